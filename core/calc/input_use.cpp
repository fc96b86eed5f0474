#include "calc/input_use.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "calc/calc_inputs.h"
#include "calc/stacking.h"
#include "fields/field_text.h"
#include "optics/optics.h"

namespace ocravel {
namespace {

struct UseContext {
    const FormState& form;
    const CalcInputs& in;
    bool camera;
    bool tube_closeup_as_tube;  // objective mode: the Raynox takes the tube lens's place
    bool finite;  // a finite objective: no tube lens, the bellows sets the magnification
};

using Reason = std::optional<std::string>;

bool positive(std::optional<double> v) {
    return v && *v > 0.0;
}

std::string_view trimmed(const UseContext& c, Field field) {
    return trim(input_text(c.form, field));
}

// Why a lenient input gives no usable number: "empty" or "at most 0"; nothing for a text
// that is no number, which the next Calculate reads, and fails on.
Reason why_no_number(const UseContext& c, Field field, std::optional<double> read) {
    const std::string_view text = trimmed(c, field);
    if (text.empty() || text == NO_VALUE) {
        return say("empty");
    }
    if (!read) {
        return std::nullopt;
    }
    return say("at most 0");
}

// `why` and what is used instead, when there is a why.
Reason unless_read(Reason why, std::string_view instead) {
    return why ? Reason(*why + std::string(instead)) : Reason();
}

Reason camera_only(const UseContext& c) {
    return c.camera ? Reason() : Reason(say("used by a camera lens only"));
}

Reason objective_only(const UseContext& c) {
    return c.camera ? Reason(say("used by an objective only")) : Reason();
}

// Inputs of the infinity objective's tube lens and Raynox; a finite objective has neither.
Reason infinity_only(const UseContext& c) {
    if (c.camera) {
        return objective_only(c);
    }
    return c.finite ? Reason(say("not used by a finite objective, which needs no tube lens"))
                    : Reason();
}

Reason finite_only(const UseContext& c) {
    return c.finite ? Reason() : Reason(say("used by a finite objective only"));
}

// An input the field table gives to other rigs than this one, with the reason.
Reason other_rig(const UseContext& c, const InputField& row) {
    if (used_in_mode(row, c.in.lens_type)) {
        return {};
    }
    if (row.enabled_in == RIG_FINITE) {
        return finite_only(c);
    }
    if (c.camera) {
        return objective_only(c);
    }
    return row.enabled_in == RIG_CAMERA ? camera_only(c) : infinity_only(c);
}

Reason magnification(const UseContext& c) {
    if (!trimmed(c, Field::Magnification).empty()) {
        return {};
    }
    const InputField& row = field_of(Field::Magnification);
    return say("empty: %1 is used", {c.camera ? row.camera_fallback : row.fallback});
}

// Empty, these two stand for nothing and need no reason.
Reason closeup_spacing(const UseContext& c) {
    if (!trimmed(c, Field::CloseUpSpacing).empty() && c.in.closeup_dpt == 0.0) {
        return say("used only with a Close-up Lens (dpt) above 0");
    }
    return {};
}

// The lens's range and distances are thin-lens figures of its focal length.
Reason lens_max_magnification(const UseContext& c) {
    if (!trimmed(c, Field::LensMaxMagnification).empty() && !positive(c.in.focal_mm)) {
        return say("used only with a Focal Length (mm) above 0");
    }
    return {};
}

Reason extension(const UseContext& c) {
    if (c.camera) {
        if (c.in.ext_mm > 0.0 && !positive(c.in.focal_mm)) {
            return say("adds no magnification without a Focal Length (mm) above 0");
        }
        return {};
    }
    if (c.finite) {
        return {};  // the sensor's distance behind the shoulder
    }
    if (c.tube_closeup_as_tube) {
        return say(
            "never changes an objective's magnification; only Raynox Extension Delta uses it");
    }
    return say("used only when a Raynox is the tube lens");
}

Reason fstop(const UseContext& c) {
    if (!c.camera) {
        return camera_only(c);
    }
    if (positive(c.in.rail_fstop)) {
        return say("Rail F-stop %1 is used for the stack",
                   {format_shortest_plain(*c.in.rail_fstop)});
    }
    const std::optional<double> typed =
        read_real(input_text(c.form, Field::FStop), unit_of(field_of(Field::FStop)));
    if (!typed) {
        return unless_read(why_no_number(c, Field::FStop, typed),
                           say(": %1 is used", {field_of(Field::FStop).fallback}));
    }
    return {};
}

Reason tube(const UseContext& c) {
    if (c.camera || c.finite) {
        return infinity_only(c);
    }
    if (c.tube_closeup_as_tube) {
        return say(
            "%1 is the tube lens (Raynox Use Mode); pick None in Raynox Lens to use this "
            "tube lens",
            {choice_text(Field::TubeCloseup, c.in.tube_closeup)});
    }
    if (!positive(c.in.tube_mm)) {
        return unless_read(why_no_number(c, Field::Tube, c.in.tube_mm),
                           say(": %1 is used", {format_shortest_plain(STD_TUBE_LEN)}));
    }
    return {};
}

Reason tube_closeup(const UseContext& c) {
    if (c.camera || c.finite) {
        return infinity_only(c);
    }
    if (c.tube_closeup_as_tube || c.in.tube_closeup == TubeCloseup::None) {
        return {};
    }
    if (c.in.tube_closeup_use == TubeCloseupUse::AsRelay) {
        return say("as a relay or corrector it does not change the magnification");
    }
    return say("the tube lens of %1 mm forms the image (Raynox Use Mode Auto)",
               {trimmed(c, Field::Tube)});
}

Reason tube_closeup_use(const UseContext& c) {
    if (c.camera || c.finite) {
        return infinity_only(c);
    }
    if (c.in.tube_closeup == TubeCloseup::None) {
        return say("no Raynox Lens is chosen");
    }
    return {};
}

Reason camera_mount(const UseContext& c) {
    if (c.camera) {
        return objective_only(c);
    }
    if (!c.tube_closeup_as_tube && !c.finite) {
        return say("used only when a Raynox is the tube lens");
    }
    return {};
}

Reason mount_register(const UseContext& c) {
    if (c.camera) {
        return objective_only(c);
    }
    if (!c.tube_closeup_as_tube && !c.finite) {
        return say("used only when a Raynox is the tube lens");
    }
    if (!positive(c.in.mount_register_mm)) {
        return unless_read(
            why_no_number(c, Field::MountRegister, c.in.mount_register_mm),
            say(": %1 is used",
                {format_shortest_plain(mount_register_or_fallback(c.in.camera_mount))}));
    }
    return {};
}

Reason overlap(const UseContext& c) {
    const double pct = c.in.overlap_pct;
    const double used = overlap_fraction(pct) * 100.0;
    if (!std::isfinite(pct) || used == pct) {
        return {};
    }
    return say("outside 0 to 95: %1 is used", {format_shortest_plain(used)});
}

Reason rail_fstop(const UseContext& c) {
    if (!c.camera) {
        return camera_only(c);
    }
    if (!trimmed(c, Field::RailFStop).empty() && !positive(c.in.rail_fstop)) {
        return unless_read(why_no_number(c, Field::RailFStop, c.in.rail_fstop),
                           say(": F-stop is used"));
    }
    return {};
}

Reason object_scale(const UseContext& c) {
    if (positive(c.in.obj_scale_mm)) {
        return {};
    }
    return unless_read(why_no_number(c, Field::ObjectScale, c.in.obj_scale_mm),
                       say(": no step count"));
}

// What an input's use rule says now, beyond the rig it belongs to (the field table's rigs,
// above); `AsRead` says nothing.
Reason use_reason(UseRule rule, const UseContext& c) {
    switch (rule) {
        case UseRule::AsRead:
            break;
        case UseRule::Magnification:
            return magnification(c);
        case UseRule::CameraOnly:
            return camera_only(c);  // the focal length: the distances use it whatever the extension
        case UseRule::CloseUpSpacing:
            return closeup_spacing(c);
        case UseRule::LensMaxMagnification:
            return lens_max_magnification(c);
        case UseRule::Extension:
            return extension(c);
        case UseRule::FStop:
            return fstop(c);
        case UseRule::ObjectiveOnly:
            return objective_only(c);
        case UseRule::Tube:
            return tube(c);
        case UseRule::TubeCloseup:
            return tube_closeup(c);
        case UseRule::TubeCloseupUse:
            return tube_closeup_use(c);
        case UseRule::CameraMount:
            return camera_mount(c);
        case UseRule::MountRegister:
            return mount_register(c);
        case UseRule::Overlap:
            return overlap(c);
        case UseRule::RailFStop:
            return rail_fstop(c);
        case UseRule::ObjectScale:
            return object_scale(c);
    }
    return {};
}

}  // namespace

std::vector<UnusedInput> unused_inputs(const FormState& form) {
    return unused_inputs(form, read_calc_inputs(form));
}

std::vector<UnusedInput> unused_inputs(const FormState& form, const CalcInputs& in) {
    const bool finite = is_finite_objective(in.lens_type);
    const UseContext context{form, in, is_camera_lens(in.lens_type),
                             !finite && tube_closeup_as_tube_lens(in), finite};
    std::vector<UnusedInput> unused;
    const auto visit = [&](Field field) {
        if (Reason reason = other_rig(context, field_of(field))) {
            unused.push_back({field, std::move(*reason)});
            return;
        }
        if (Reason reason = use_reason(field_of(field).use, context)) {
            unused.push_back({field, std::move(*reason)});
        }
    };
    for (const Field field : MAGNIFICATION_ROWS) {
        visit(field);
    }
    for (const Field field : RAIL_ROWS) {
        visit(field);
    }
    return unused;
}

std::string not_used_line(const FormState& form, const std::vector<UnusedInput>& unused) {
    // Inputs with the same reason share it: "Focal Length (mm), F-stop (used by ...)".
    std::vector<std::pair<std::string, std::string>> groups;  // names, reason
    for (const UnusedInput& item : unused) {
        if (!form.enabled[index_of(item.field)]) {
            continue;  // visibly off already; its tooltip says why
        }
        const std::string name = shown_name(form, item.field);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.second == item.reason; });
        if (group == groups.end()) {
            groups.emplace_back(name, item.reason);
        } else {
            group->first.append(", ").append(name);
        }
    }
    std::string line;
    for (const auto& [names, reason] : groups) {
        line.append(line.empty() ? say("Not used now: %1 (%2)", {names, reason})
                                 : say("; %1 (%2)", {names, reason}));
    }
    return line;
}

std::string shown_name(const FormState& form, Field field) {
    // The extension is shown under the caption of the rig.
    if (field == Field::Extension && !form.extension_caption.empty()) {
        // Translated with its colon, as the caption is shown.
        std::string caption = say(form.extension_caption);
        if (caption.ends_with(':')) {
            caption.pop_back();
        }
        return caption;
    }
    return say(field_of(field).label);
}

}  // namespace ocravel
