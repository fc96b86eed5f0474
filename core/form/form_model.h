#pragma once
// The form as a value: every stored input in registry order, every input's enabled state
// and the extension caption, with the transitions the window runs on it. Each transition
// takes a state and returns the next one; the window only copies states in and out.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/field_tables.h"
#include "fields/profile_member.h"

namespace ocravel {

struct InputValue {
    std::string text;  // a text input's text; an editable drop-down's typed text
    int index = -1;    // a drop-down's choice; -1 for a text input or a typed text
    friend bool operator==(const InputValue&, const InputValue&) = default;
};

struct FormState {
    std::array<InputValue, INPUT_COUNT> values{};
    std::array<bool, INPUT_COUNT> enabled{};
    std::string extension_caption;

    [[nodiscard]] const InputValue& operator[](Field field) const {
        return values[index_of(field)];
    }
    InputValue& operator[](Field field) { return values[index_of(field)]; }
    friend bool operator==(const FormState&, const FormState&) = default;
};

// The form as the tables build it: initial values, every input enabled, the camera-lens
// caption of the extension.
FormState initial_form();

// What an input shows: a text input's text, a drop-down's current choice ("" for none).
std::string_view input_text(const FormState& form, Field field);

template <typename Choice>
Choice choice_of(const FormState& form, Field field) {
    return static_cast<Choice>(form[field].index);
}

// --- The handlers, each a fixed sequence of the steps below ----------------------------

// A pick in "Lens Type" (and the start-up call): the lens type's presets, with the forced
// extension prefill between the objective presets that come before and after it, then the
// mount register refill, then the control states.
FormState on_lens_type_change(FormState form);
// A pick in "Numerical Aperture (NA)", "Raynox Lens", "Raynox Use Mode", "Camera Mount" (and
// the other drop-downs whose PickHandler is Optics): the mount register refill (which runs
// the prefill), the prefill again, the control states. A finite objective's extension then
// follows a changed register (see maybe_set_finite_extension_default), judged against the
// form as it enters: the new choice with the register it had before the refill.
FormState on_optics_change(FormState form);
// A committed edit of "Mount Register (mm)" or "Objective Image Distance (mm)": a finite
// objective's extension follows the change, as on a pick. `finite_required_before_mm` is
// finite_required_extension_mm of the form before the edit.
FormState on_finite_geometry_edit(FormState form, std::optional<double> finite_required_before_mm);

// A committed edit of "F-stop" (Enter, leaving the box, Calculate): while "Rail F-stop" holds
// what "F-stop" held before the edit (as the camera-lens presets leave the two), it takes the
// new value too; a "Rail F-stop" of the person's own stays.
FormState on_fstop_commit(FormState form, std::string_view fstop_before);

// A pick in "G-code Dialect": each shutter line that still holds the other dialect's
// initial code takes this dialect's; one the person wrote stays. "Rail Axis" runs nothing.
FormState on_dialect_change(FormState form);

// --- Steps -----------------------------------------------------------------------------

// Refills the register from the mount's table value ("Custom" keeps it), enables it only
// for "Custom", then runs the prefill without force.
FormState on_mount_change(FormState form);
// Enables the inputs of the rig and sets the extension's caption and state.
FormState update_mode_controls(FormState form);
// Writes the mount-to-Raynox distance into the extension when forced, or when the
// extension is empty, 0 or within 0.5 mm of it.
FormState maybe_set_raynox_extension_default(FormState form, bool force);
// A finite objective: writes the extension that puts the sensor at the image distance when
// forced, or when that distance has changed from `required_before_mm` and the extension is
// empty, 0 or within 0.5 mm of what it was.
FormState maybe_set_finite_extension_default(FormState form,
                                             std::optional<double> required_before_mm, bool force);
// The extension that puts the sensor at a finite objective's image distance, from the
// form's image distance, register and mount (whatever the lens type); nothing without an
// image distance.
std::optional<double> finite_required_extension_mm(const FormState& form);

// The refractive index in front of the objective that bounds its NA: the immersion index
// when it reads, else air's.
double aperture_bound(const FormState& form);

// --- What a person does ----------------------------------------------------------------

// The start-up call that `_show_main` makes, on the form as built.
FormState start_up();
// What a person's pick in a drop-down runs once the drop-down holds the new choice.
enum class PickHandler : std::uint8_t {
    None,      // nothing else in the form depends on the choice
    LensType,  // on_lens_type_change
    Optics,    // on_optics_change
    Dialect,   // on_dialect_change
};
// The handler of a drop-down's pick, written once per drop-down; None for a text input.
PickHandler pick_handler(Field field);
// A person's pick in a drop-down: the new choice, then the drop-down's handler. The window
// sends every pick here; a pick whose handler is None changes the choice alone.
FormState pick(FormState form, Field field, int index);
// A committed text in an editable drop-down (Enter, or the focus leaving it): a text equal to
// a choice (trimmed) is a pick of that choice; any other text runs nothing.
std::optional<FormState> commit_typed_choice(FormState form, Field field, std::string text);
// What a typed text stores: for an editable drop-down, the choice it equals (trimmed), else
// the text itself.
InputValue typed_value(Field field, std::string text);
// Typing runs nothing: only the text changes.
FormState type_text(FormState form, Field field, std::string text);
// A decoded profile: its members' values, then the control states of the loaded rig
// (values stay exactly as loaded).
FormState apply_profile(FormState form, std::span<const ProfileMember> members);

// Every input as a profile stores it: a text, or a drop-down's index (a typed choice as its
// text); the inputs added later only when they differ from their initial value.
std::vector<ProfileMember> profile_members(const FormState& form);

// Why a profile of this form could not be loaded again, if it could not: a typed choice that
// is not empty, "—" or a number the load takes (for the NA, between 0 and the immersion
// index, 1 without one). Saving such a
// form would report success and write a file that every load refuses.
std::optional<std::string> profile_refusal(const FormState& form);

// Whether the stored inputs differ (states and caption do not count).
bool inputs_differ(const FormState& a, const FormState& b);

}  // namespace ocravel
