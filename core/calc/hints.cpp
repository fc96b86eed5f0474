#include "calc/hints.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "fields/field_text.h"
#include "form/rig_modes.h"

namespace ocravel {
namespace {

std::string f_number(double n) {
    return format_shortest_plain(n);
}

// Inputs that no rig has at zero or below (the focal length only matters for a camera lens).
constexpr std::array POSITIVE_INPUTS{Field::Magnification, Field::SensorW, Field::SensorH,
                                     Field::Crop,          Field::Pixel,   Field::ResW,
                                     Field::ResH,          Field::Focal};

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts) {
        out.append(out.empty() ? "" : ", ").append(part);
    }
    return out;
}

std::string_view default_of(const InputField& row, LensType mode) {
    return mode == LensType::CameraLens ? row.camera_fallback : row.fallback;
}

// Inputs that read through their row's rule and are used in this mode.
bool used_in(const InputField& row, LensType mode) {
    return used_in_mode(row, mode);
}

std::string from_rail_hint(std::string_view f) {
    return say("Aperture used: f/%1 from Rail F-stop; F-stop is ignored while Rail F-stop is set",
               {f});
}

std::string both_empty_hint(std::string_view f) {
    return say("Aperture used: f/%1, the default (F-stop and Rail F-stop are empty)", {f});
}

std::string none_above_zero_hint(std::string_view f) {
    return say(
        "Aperture used: f/%1, the default (neither F-stop nor Rail F-stop gives one above 0)", {f});
}

std::string overlap_hint(std::string_view typed, std::string_view taken) {
    return say("Step Overlap (%) %1 was taken as %2 %", {typed, taken});
}

std::string not_positive_hint(const std::vector<std::string>& labels) {
    return say("Zero or negative, which no rig has: %1", {joined(labels)});
}

std::string defaulted_hint(const std::vector<std::string>& inputs) {
    return say("Empty, so the default was used: %1", {joined(inputs)});
}

std::string aperture_hint(const FormState& form, const CalcInputs& in) {
    const double used = fstop_used(in);
    if (in.rail_fstop && *in.rail_fstop > 0.0) {
        return from_rail_hint(f_number(used));
    }
    if (read_real(input_text(form, Field::FStop), unit_of(field_of(Field::FStop)))) {
        return say("Aperture used: f/%1 from F-stop", {f_number(used)});
    }
    // Said as it is: empty, or holding no aperture above 0.
    const bool both_empty = trim(input_text(form, Field::FStop)).empty() &&
                            trim(input_text(form, Field::RailFStop)).empty();
    return both_empty ? both_empty_hint(f_number(used)) : none_above_zero_hint(f_number(used));
}

}  // namespace

std::vector<std::string> hint_lines(const FormState& form, const CalcInputs& in) {
    std::vector<std::string> lines;
    const LensType mode = in.lens_type;
    if (is_camera_lens(mode)) {
        lines.push_back(aperture_hint(form, in));
    }

    const double overlap = overlap_fraction(in.overlap_pct) * 100.0;
    if (std::isfinite(in.overlap_pct) && overlap != in.overlap_pct) {
        lines.push_back(
            overlap_hint(format_shortest_plain(in.overlap_pct), format_shortest_plain(overlap)));
    }

    std::vector<std::string> not_positive;
    for (const Field field : POSITIVE_INPUTS) {
        if (field == Field::Focal && !is_camera_lens(mode)) {
            continue;
        }
        const FieldReading read = read_field(form, field, mode);
        // A camera lens focused at infinity states 0, and extension alone magnifies it.
        const bool lens_at_infinity_on_extension =
            field == Field::Magnification && is_camera_lens(mode) && read.number == 0.0 &&
            in.ext_mm > 0.0 && in.focal_mm && *in.focal_mm > 0.0;
        if (read.number && *read.number <= 0.0 && !lens_at_infinity_on_extension) {
            not_positive.push_back(say(field_of(field).label));
        }
    }
    if (!not_positive.empty()) {
        lines.push_back(not_positive_hint(not_positive));
    }

    std::vector<std::string> defaulted;
    for (const InputField& row : all_inputs) {
        const std::string_view fallback = default_of(row, mode);
        if (fallback.empty() || !used_in(row, mode) || !trim(input_text(form, row.id)).empty()) {
            continue;
        }
        if (row.id == Field::FStop &&
            (!is_camera_lens(mode) || (in.rail_fstop && *in.rail_fstop > 0.0))) {
            continue;  // said by the aperture hint, or not used at all
        }
        defaulted.push_back(say(row.label) + " " + std::string(fallback));
    }
    if (!defaulted.empty()) {
        lines.push_back(defaulted_hint(defaulted));
    }
    return lines;
}

std::vector<std::string> fullest_hint_lines() {
    std::vector<std::string> not_positive;
    not_positive.reserve(POSITIVE_INPUTS.size());
    for (const Field field : POSITIVE_INPUTS) {
        not_positive.push_back(say(field_of(field).label));
    }
    std::vector<std::string> defaulted;
    for (const InputField& row : all_inputs) {
        if (!row.fallback.empty()) {
            defaulted.push_back(say(row.label) + " " + std::string(row.fallback));
        }
    }
    // The longest text a number takes in its shortest form (a typed f-number or overlap
    // shows as typed, up to 17 digits with a sign and an exponent).
    const std::string widest = format_shortest_plain(-2.2250738585072014e-308);
    return {
        both_empty_hint(widest),    none_above_zero_hint(widest),    from_rail_hint(widest),
        overlap_hint(widest, "95"), not_positive_hint(not_positive), defaulted_hint(defaulted),
    };
}

std::string placeholder_text(const FormState& form, Field field) {
    const InputField& row = field_of(field);
    const LensType mode = choice_of<LensType>(form, Field::LensType);
    const std::string_view fallback = default_of(row, mode);
    if (row.kind != FieldKind::Text || (fallback.empty() && row.empty_means.empty()) ||
        !form.enabled[index_of(field)] || !used_in(row, mode)) {
        return {};
    }
    if (fallback.empty()) {
        return say(row.empty_means);  // the neutral value, which no hint reports
    }
    return say("%1 (default)", {fallback});
}

}  // namespace ocravel
