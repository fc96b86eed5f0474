#include "calc/calc_inputs.h"

#include <algorithm>

#include "calc/input_use.h"

#include <cmath>

#include "fields/field_text.h"
#include "fields/quoted_text.h"
#include "optics/optics.h"

namespace ocravel {

namespace {

// A bound as people write it: 0.000001, 86400.
std::string bound_text(double value) {
    std::string text = format_fixed(value, 6);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

FieldReading read_field(const FormState& form, Field field, LensType mode,
                        const FieldReadings& earlier) {
    const InputField& row = field_of(field);
    const std::string_view shown = input_text(form, field);
    FieldReading reading;
    const auto fail_with = [&](std::string message) {
        reading.failure = CalcFailure{FailureKind::NotANumber, std::move(message)};
    };
    const auto fail = [&](std::string_view text, std::string_view what) {
        fail_with(say("%1: %2 is not %3", {say(row.label), quote_input(text), what}));
    };
    // Every input's text goes into the results file and the profile, used or not.
    if (code_point_count(shown) > max_chars(row)) {
        fail_with(say("%1: %2 is longer than %3 characters",
                      {say(row.label), quote_input(shown), std::to_string(max_chars(row))}));
        return reading;
    }
    if (!used_in_mode(row, mode)) {
        return reading;  // not part of this rig's calculation, whatever it holds
    }
    switch (row.read) {
        case ReadRule::Choice:
            reading.text = shown;
            break;
        case ReadRule::Strict:
        case ReadRule::Positive: {
            const std::string_view trimmed = trim(shown);
            const std::string_view fallback =
                mode == LensType::CameraLens ? row.camera_fallback : row.fallback;
            const std::string_view text = trimmed.empty() ? fallback : trimmed;
            reading.text = text;
            // The magnification's caption invites a ratio such as 10:1.
            reading.number = field == Field::Magnification
                                 ? read_magnification(text)
                                 : parse_decimal(plain_number(text, unit_of(row)));
            if (row.read == ReadRule::Positive) {
                if (!(reading.number && std::isfinite(*reading.number) && *reading.number > 0.0)) {
                    reading.number.reset();
                    fail(text, say("a positive number"));
                }
            } else if (!reading.number) {
                fail(text, say("a number"));
            }
            break;
        }
        case ReadRule::Aperture: {
            const std::string_view text = trim(shown);
            reading.text = text;
            if (is_no_aperture(text)) {
                break;  // no aperture: the depth of field is left out
            }
            // An immersion objective's NA reaches up to the medium's index, as read.
            const double bound = earlier[index_of(Field::Immersion)].number.value_or(AIR_INDEX);
            if (const auto value = read_aperture(text, bound)) {
                reading.number = value;
            } else {
                fail(text, say("a number between 0 and %1", {format_shortest_plain(bound)}));
            }
            break;
        }
        case ReadRule::Medium: {
            const std::string_view text = trim(shown);
            reading.text = text;
            reading.number = read_immersion_index(text);
            if (!reading.number) {
                fail(text, say("a number from 1 to 2"));
            }
            break;
        }
        case ReadRule::WavelengthNm: {
            const std::string_view text = trim(shown);
            reading.text = text;
            if (text.empty()) {
                break;  // the green of the usual figures
            }
            const auto value = parse_decimal(plain_number(text, unit_of(row)));
            if (value && *value >= MIN_WAVELENGTH_NM && *value <= MAX_WAVELENGTH_NM) {
                reading.number = value;
            } else {
                fail(text,
                     say("a number from %1 to %2", {format_shortest_plain(MIN_WAVELENGTH_NM),
                                                    format_shortest_plain(MAX_WAVELENGTH_NM)}));
            }
            break;
        }
        case ReadRule::OptionalNonNegative:
        case ReadRule::OptionalPositive: {
            const std::string_view text = trim(shown);
            reading.text = text;
            if (text.empty()) {
                break;  // none: the neutral value
            }
            const auto value = parse_decimal(plain_number(text, unit_of(row)));
            const bool non_negative = row.read == ReadRule::OptionalNonNegative;
            if (!(value && std::isfinite(*value) &&
                  (non_negative ? *value >= 0.0 : *value > 0.0))) {
                fail(text, non_negative ? say("a number of 0 or more") : say("a positive number"));
                break;
            }
            reading.number = value;
            // A close-up lens adds its power to the camera lens's: without a focal length
            // there is nothing to add it to.
            if (field == Field::CloseUp && *value > 0.0) {
                const auto& focal = earlier[index_of(Field::Focal)].number;
                if (!(focal && *focal > 0.0)) {
                    reading.failure =
                        CalcFailure{FailureKind::NotANumber,
                                    say("%1: needs a %2 above 0",
                                        {say(row.label), say(field_of(Field::Focal).label)})};
                }
            }
            break;
        }
        case ReadRule::NonNegative:
        case ReadRule::AboveZero: {
            const std::string_view text = trim(shown);
            reading.text = text;
            if (text.empty()) {
                break;  // not given
            }
            const bool above = row.read == ReadRule::AboveZero;
            const auto value = parse_decimal(plain_number(text, unit_of(row)));
            if (!(value && std::isfinite(*value) && (above ? *value > 0.0 : *value >= 0.0))) {
                fail(text, above ? say("a number above 0") : say("a number of 0 or more"));
            } else if (row.range_max > 0.0 &&
                       !(*value >= row.range_min && *value <= row.range_max)) {
                fail(text, say("a number from %1 to %2",
                               {bound_text(row.range_min), bound_text(row.range_max)}));
            } else {
                reading.number = value;
            }
            break;
        }
        case ReadRule::Line: {
            const std::string_view text = trim(shown);
            reading.text = text;
            // Written into the G-code as a line of its own: a line break or a byte a
            // controller cannot read would change the program.
            for (const char c : text) {
                if (c < 0x20 || c > 0x7E) {
                    fail(text, say("one line of plain ASCII"));
                    return reading;
                }
            }
            if (const auto problem = shutter_line_problem(text)) {
                if (*problem == ShutterLineProblem::EndsProgram) {
                    fail_with(say("%1: %2 would stop or end the rail's program at the first shot",
                                  {say(row.label), quote_input(text)}));
                } else {
                    fail(text,
                         say("one M-code with its parameters (P, S, Q, L, T, I, J, R, D, B, C)"));
                }
            }
            break;
        }
        case ReadRule::LenientReal:
        case ReadRule::LenientWhole:
        case ReadRule::TextAndReal:
            reading.text = trim(shown);
            reading.number = row.read == ReadRule::LenientWhole ? read_whole(shown, unit_of(row))
                                                                : read_real(shown, unit_of(row));
            // Empty (or the no-value mark) stands for nothing; any other text must be a number.
            if (!reading.number && !reading.text.empty() && reading.text != NO_VALUE &&
                !read_real(shown, unit_of(row))) {
                fail(reading.text, say("a number"));
                reading.unread_lenient = true;
            }
            if (!reading.number && !row.fallback.empty()) {
                reading.number = parse_decimal(row.fallback);
            }
            break;
    }
    return reading;
}

FieldReading read_field(const FormState& form, Field field, LensType mode) {
    FieldReadings earlier{};
    if (const auto first = field_of(field).reads_after) {
        earlier[index_of(*first)] = read_field(form, *first, mode, earlier);
    }
    return read_field(form, field, mode, earlier);
}

CalcInputs read_calc_inputs(const FormState& form) {
    CalcInputs in;
    in.lens_type = choice_of<LensType>(form, Field::LensType);
    FieldReadings read{};
    for (const Field field : READ_ORDER) {
        read[index_of(field)] = read_field(form, field, in.lens_type, read);
    }
    const auto number = [&](Field field) { return read[index_of(field)].number; };
    const auto strict = [&](Field field) { return number(field).value_or(0.0); };

    in.m_stated = strict(Field::Magnification);
    in.sensor_w_mm = strict(Field::SensorW);
    in.sensor_h_mm = strict(Field::SensorH);
    in.crop = strict(Field::Crop);
    in.px_um = strict(Field::Pixel);
    in.coc_factor = strict(Field::Coc);
    in.ext_mm = strict(Field::Extension);
    in.overlap_pct = strict(Field::Overlap);
    in.design_tube_mm = number(Field::DesignTube).value_or(STD_TUBE_LEN);
    in.field_number_mm = number(Field::FieldNumber);
    in.image_distance_mm = number(Field::ImageDistance).value_or(0.0);
    in.parfocal_mm = number(Field::ParfocalDistance).value_or(0.0);
    in.immersion_n = number(Field::Immersion).value_or(AIR_INDEX);
    in.focal_mm = number(Field::Focal);
    in.fstop = strict(Field::FStop);
    in.rail_fstop = number(Field::RailFStop);
    in.na = number(Field::NA);
    in.working_distance_mm = number(Field::WorkingDistance);
    in.res_w = number(Field::ResW);
    in.res_h = number(Field::ResH);
    in.obj_scale_mm = number(Field::ObjectScale);
    in.tube_text = read[index_of(Field::Tube)].text;
    in.tube_mm = number(Field::Tube);
    in.mount_register_mm = number(Field::MountRegister);
    in.tube_closeup = choice_of<TubeCloseup>(form, Field::TubeCloseup);
    in.tube_closeup_use = choice_of<TubeCloseupUse>(form, Field::TubeCloseupUse);
    in.camera_mount = choice_of<CameraMount>(form, Field::CameraMount);
    in.closeup_dpt = number(Field::CloseUp).value_or(0.0);
    in.teleconverter = number(Field::Teleconverter).value_or(1.0);
    in.pupil_magnification = number(Field::PupilMagnification).value_or(1.0);
    if (is_camera_lens(in.lens_type)) {
        in.orientation = choice_of<LensOrientation>(form, Field::LensOrientation);
        in.dof_model = choice_of<DofModel>(form, Field::DofModel);
    }
    in.closeup_spacing_mm = number(Field::CloseUpSpacing).value_or(0.0);
    in.lens_max_m = number(Field::LensMaxMagnification);
    in.target_field_mm = number(Field::TargetFieldWidth);
    in.target_tolerance_pct = number(Field::TargetTolerance).value_or(TARGET_TOLERANCE_INITIAL_PCT);
    if (const auto nm = number(Field::Wavelength)) {
        in.wavelength_mm = *nm / 1e6;
        in.wavelength_given = true;
    }
    in.sensor_colour = choice_of<SensorColour>(form, Field::SensorColour);
    in.rail.increment_um = number(Field::RailIncrement);
    in.rail.backlash_mm = number(Field::Backlash);
    in.rail.speed_mm_s = number(Field::RailSpeed);
    in.rail.settle_s = number(Field::SettleTime);
    in.rail.exposure_s = number(Field::ExposureTime);
    in.rail.interval_s = number(Field::ShotInterval);
    in.rail.dialect = choice_of<GcodeDialect>(form, Field::GcodeDialect);
    in.rail.axis = choice_of<RailAxis>(form, Field::RailAxis);
    in.rail.shutter_on = read[index_of(Field::ShutterOn)].text;
    in.rail.shutter_off = read[index_of(Field::ShutterOff)].text;
    in.rail.start = choice_of<StackStart>(form, Field::StackStart);
    in.rail.direction = choice_of<RailDirection>(form, Field::RailDirection);
    in.rail.subject_w_mm = number(Field::SubjectWidth);
    in.rail.subject_h_mm = number(Field::SubjectHeight);
    in.rail.tile_overlap_pct = number(Field::TileOverlap).value_or(TILE_OVERLAP_INITIAL_PCT);
    // A lenient input that is no number fails, unless the next Calculate does not use it as
    // it stands (the "Not used now" list names it): what it holds then changes nothing.
    const std::vector<UnusedInput> unused = unused_inputs(form, in);
    for (const Field field : CALC_READ_ORDER) {
        const FieldReading& reading = read[index_of(field)];
        const bool passed_over = reading.unread_lenient && std::any_of(unused.begin(), unused.end(),
                                                                       [&](const UnusedInput& u) {
                                                                           return u.field == field;
                                                                       });
        if (reading.failure && field == Field::TargetTolerance) {
            in.tolerance_failure = reading.failure;
        } else if (reading.failure && !passed_over) {
            in.failures.push_back({field, *reading.failure});
        }
    }
    return in;
}

}  // namespace ocravel
