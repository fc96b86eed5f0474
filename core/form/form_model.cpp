#include "form/form_model.h"

#include <algorithm>
#include <utility>

#include "fields/field_text.h"
#include "fields/quoted_text.h"
#include "form/rig_modes.h"
#include "plan/rail_program.h"

namespace ocravel {
namespace {

template <std::size_t N>
FormState load_presets(FormState form, const std::array<Preset, N>& presets) {
    for (const Preset& preset : presets) {
        InputValue& value = form[preset.field];
        if (preset.index >= 0) {
            value.index = preset.index;
            value.text.clear();
        } else {
            value.text = preset.text;
        }
    }
    return form;
}

LensType lens_type_of(const FormState& form) {
    return choice_of<LensType>(form, Field::LensType);
}

struct PickRule {
    Field field;
    PickHandler handler;
};

// Every drop-down in registry order. The lens's orientation, the depth-of-field model and the
// sensor's colour run the optics handler as the optics drop-downs do; the rail's axis, the
// stack's start and the rail's direction change nothing else in the form.
constexpr std::array PICK_RULES{
    PickRule{Field::LensType, PickHandler::LensType},
    PickRule{Field::NA, PickHandler::Optics},
    PickRule{Field::TubeCloseup, PickHandler::Optics},
    PickRule{Field::TubeCloseupUse, PickHandler::Optics},
    PickRule{Field::CameraMount, PickHandler::Optics},
    PickRule{Field::LensOrientation, PickHandler::Optics},
    PickRule{Field::DofModel, PickHandler::Optics},
    PickRule{Field::GcodeDialect, PickHandler::Dialect},
    PickRule{Field::RailAxis, PickHandler::None},
    PickRule{Field::SensorColour, PickHandler::Optics},
    PickRule{Field::StackStart, PickHandler::None},
    PickRule{Field::RailDirection, PickHandler::None},
};

// A new drop-down gets its row here before it builds.
constexpr bool rules_cover_every_drop_down() {
    std::size_t next = 0;
    for (const InputField& field : all_inputs) {
        if (field.kind != FieldKind::DropDown) {
            continue;
        }
        if (next == PICK_RULES.size() || PICK_RULES[next].field != field.id) {
            return false;
        }
        ++next;
    }
    return next == PICK_RULES.size();
}
static_assert(rules_cover_every_drop_down(), "every drop-down, once, in registry order");

}  // namespace

FormState initial_form() {
    FormState form;
    for (const InputField& field : all_inputs) {
        InputValue& value = form[field.id];
        if (field.kind == FieldKind::DropDown) {
            value.index = field.initial_index;
        } else {
            value.text = field.initial;
        }
        form.enabled[index_of(field.id)] = true;
    }
    form.extension_caption = text::CAPTION_EXTENSION;
    return form;
}

std::string_view input_text(const FormState& form, Field field) {
    const InputValue& value = form[field];
    const InputField& row = field_of(field);
    if (row.kind == FieldKind::Text) {
        return value.text;
    }
    if (value.index >= 0 && static_cast<std::size_t>(value.index) < row.choices.size()) {
        return row.choices[static_cast<std::size_t>(value.index)];
    }
    return value.text;
}

FormState on_lens_type_change(FormState form) {
    for (const Field field : LENS_TYPE_RESETS) {
        const InputField& row = field_of(field);
        form[field] = row.kind == FieldKind::DropDown ? InputValue{{}, row.initial_index}
                                                      : InputValue{std::string(row.initial), -1};
    }
    if (is_camera_lens(lens_type_of(form))) {
        form = load_presets(std::move(form), CAMERA_PRESETS);
    } else if (is_finite_objective(lens_type_of(form))) {
        // The objective presets, then the extension for the mount they select: the Raynox
        // they preset is no part of this rig.
        form = load_presets(std::move(form), OBJECTIVE_PRESETS_BEFORE_PREFILL);
        form = load_presets(std::move(form), OBJECTIVE_PRESETS_AFTER_PREFILL);
        form = on_mount_change(std::move(form));
        form = maybe_set_finite_extension_default(std::move(form), std::nullopt, true);
        return update_mode_controls(std::move(form));
    } else {
        form = load_presets(std::move(form), OBJECTIVE_PRESETS_BEFORE_PREFILL);
        // Reads the register as it stands: the refill for "Nikon F" comes after.
        form = maybe_set_raynox_extension_default(std::move(form), true);
        form = load_presets(std::move(form), OBJECTIVE_PRESETS_AFTER_PREFILL);
    }
    form = on_mount_change(std::move(form));
    return update_mode_controls(std::move(form));
}

FormState on_optics_change(FormState form) {
    const auto finite_before = finite_required_extension_mm(form);
    form = on_mount_change(std::move(form));
    form = maybe_set_raynox_extension_default(std::move(form), false);
    form = maybe_set_finite_extension_default(std::move(form), finite_before, false);
    return update_mode_controls(std::move(form));
}

FormState on_fstop_commit(FormState form, std::string_view fstop_before) {
    const std::string_view before = trim(fstop_before);
    const std::string_view rail = trim(input_text(form, Field::RailFStop));
    const auto number = read_real(before, Unit::FNumber);
    const bool linked = rail == before || (number && read_real(rail, Unit::FNumber) == number);
    if (linked && trim(input_text(form, Field::FStop)) != before) {
        form[Field::RailFStop].text = form[Field::FStop].text;
    }
    return form;
}

FormState on_finite_geometry_edit(FormState form, std::optional<double> finite_required_before_mm) {
    return maybe_set_finite_extension_default(std::move(form), finite_required_before_mm, false);
}

FormState on_mount_change(FormState form) {
    const auto mount = choice_of<CameraMount>(form, Field::CameraMount);
    if (auto register_text = mount_register_text(mount)) {
        form[Field::MountRegister].text = std::move(*register_text);
    }
    form.enabled[index_of(Field::MountRegister)] = mount == CameraMount::Custom;
    return maybe_set_raynox_extension_default(std::move(form), false);
}

FormState update_mode_controls(FormState form) {
    const ModeControls controls =
        mode_controls(lens_type_of(form), choice_of<TubeCloseup>(form, Field::TubeCloseup),
                      choice_of<TubeCloseupUse>(form, Field::TubeCloseupUse),
                      trim(input_text(form, Field::Tube)));
    for (const auto& [field, enabled] : controls.states) {
        form.enabled[index_of(field)] = enabled;
    }
    form.extension_caption = controls.extension_caption;
    form.enabled[index_of(Field::Extension)] = controls.extension_enabled;
    return form;
}

FormState maybe_set_raynox_extension_default(FormState form, bool force) {
    auto text = prefill_extension({
        lens_type_of(form),
        choice_of<TubeCloseup>(form, Field::TubeCloseup),
        choice_of<TubeCloseupUse>(form, Field::TubeCloseupUse),
        choice_of<CameraMount>(form, Field::CameraMount),
        read_real(input_text(form, Field::MountRegister), Unit::Millimetre),
        read_real(input_text(form, Field::Extension), Unit::Millimetre),
        force,
    });
    if (text) {
        form[Field::Extension].text = std::move(*text);
    }
    return form;
}

std::optional<double> finite_required_extension_mm(const FormState& form) {
    return finite_extension_mm(read_real(input_text(form, Field::ImageDistance), Unit::Millimetre),
                               read_real(input_text(form, Field::MountRegister), Unit::Millimetre),
                               choice_of<CameraMount>(form, Field::CameraMount));
}

FormState maybe_set_finite_extension_default(FormState form,
                                             std::optional<double> required_before_mm, bool force) {
    auto text = prefill_finite_extension({
        lens_type_of(form),
        required_before_mm,
        finite_required_extension_mm(form),
        read_real(input_text(form, Field::Extension), Unit::Millimetre),
        force,
    });
    if (text) {
        form[Field::Extension].text = std::move(*text);
    }
    return form;
}

double aperture_bound(const FormState& form) {
    return read_immersion_index(trim(input_text(form, Field::Immersion))).value_or(AIR_INDEX);
}

FormState start_up() {
    return on_lens_type_change(initial_form());
}

FormState on_dialect_change(FormState form) {
    const auto picked = static_cast<std::size_t>(form[Field::GcodeDialect].index);
    if (picked >= DIALECT_SHUTTER.size()) {
        return form;
    }
    const ShutterCodes& codes = DIALECT_SHUTTER[picked];
    for (std::size_t other = 0; other < DIALECT_SHUTTER.size(); ++other) {
        if (other == picked) {
            continue;
        }
        std::string& on = form[Field::ShutterOn].text;
        std::string& off = form[Field::ShutterOff].text;
        if (on == DIALECT_SHUTTER[other].on) {
            on = codes.on;
        }
        if (off == DIALECT_SHUTTER[other].off) {
            off = codes.off;
        }
    }
    return form;
}

PickHandler pick_handler(Field field) {
    const auto* rule = std::find_if(PICK_RULES.begin(), PICK_RULES.end(),
                                    [field](const PickRule& r) { return r.field == field; });
    return rule == PICK_RULES.end() ? PickHandler::None : rule->handler;
}

FormState pick(FormState form, Field field, int index) {
    form[field] = {{}, index};
    switch (pick_handler(field)) {
        case PickHandler::LensType:
            return on_lens_type_change(std::move(form));
        case PickHandler::Optics:
            return on_optics_change(std::move(form));
        case PickHandler::Dialect:
            return on_dialect_change(std::move(form));
        case PickHandler::None:
            break;
    }
    return form;
}

std::optional<FormState> commit_typed_choice(FormState form, Field field, std::string text) {
    const InputValue value = typed_value(field, std::move(text));
    if (value.index < 0) {
        return std::nullopt;
    }
    return pick(std::move(form), field, value.index);
}

InputValue typed_value(Field field, std::string text) {
    const InputField& row = field_of(field);
    if (row.kind == FieldKind::Text) {
        return {std::move(text), -1};
    }
    const std::string_view trimmed = trim(text);
    for (std::size_t i = 0; i < row.choices.size(); ++i) {
        if (row.choices[i] == trimmed) {
            return {{}, static_cast<int>(i)};
        }
    }
    return {std::move(text), -1};
}

FormState type_text(FormState form, Field field, std::string text) {
    form[field] = typed_value(field, std::move(text));
    return form;
}

FormState apply_profile(FormState form, std::span<const ProfileMember> members) {
    std::array<bool, INPUT_COUNT> present{};
    for (const ProfileMember& member : members) {
        const InputField* row = find_field(member.label);
        if (!row) {
            continue;  // the decoder keeps only members that name inputs
        }
        present[index_of(row->id)] = true;
        InputValue& value = form[row->id];
        if (const auto* index = std::get_if<int>(&member.value)) {
            value = {{}, *index};
        } else if (row->kind == FieldKind::DropDown) {
            value = {std::get<std::string>(member.value), -1};  // a typed choice
        } else {
            value.text = std::get<std::string>(member.value);
        }
    }
    // Profiles written before an input existed hold nothing for it: they mean its initial
    // value, so that they give the results they always gave.
    const FormState initial = initial_form();
    for (const InputField& row : all_inputs) {
        if (row.stored_when_changed && !present[index_of(row.id)]) {
            form[row.id] = initial[row.id];
        }
    }
    return update_mode_controls(std::move(form));
}

std::vector<ProfileMember> profile_members(const FormState& form) {
    std::vector<ProfileMember> members;
    members.reserve(all_inputs.size());
    const FormState initial = initial_form();
    for (const InputField& field : all_inputs) {
        const InputValue& value = form[field.id];
        if (field.stored_when_changed && value == initial[field.id]) {
            continue;
        }
        if (field.kind == FieldKind::DropDown) {
            if (value.index >= 0) {
                members.push_back({std::string(field.label), value.index});
            } else {
                members.push_back({std::string(field.label), value.text});  // a typed choice
            }
        } else {
            members.push_back({std::string(field.label), value.text});
        }
    }
    return members;
}

std::optional<std::string> profile_refusal(const FormState& form) {
    for (const InputField& field : all_inputs) {
        const InputValue& value = form[field.id];
        // A load refuses a text past its input's bound: no such profile is written.
        if (code_point_count(value.text) > max_chars(field)) {
            return std::string(field.label) + ": " + quote_input(value.text) + " is longer than " +
                   std::to_string(max_chars(field)) + " characters";
        }
        if (!field.editable || value.index >= 0) {
            continue;
        }
        const std::string_view text = trim(value.text);
        const double bound = aperture_bound(form);
        if (!is_no_aperture(text) && !read_aperture(text, bound)) {
            return std::string(field.label) + ": " + quote_input(text) +
                   " is not a number between 0 and " + format_shortest_plain(bound);
        }
    }
    return std::nullopt;
}

bool inputs_differ(const FormState& a, const FormState& b) {
    return a.values != b.values;
}

}  // namespace ocravel
