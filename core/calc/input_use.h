#pragma once
// Which inputs the next Calculate will not read as they stand, and why: inputs of the other
// rig, inputs another input overrides, and values the calculation silently replaces. The
// window dims each one and says the reason, so nothing a person typed is ignored unseen.

#include <string>
#include <vector>

#include "calc/calc_inputs.h"
#include "fields/field_tables.h"
#include "form/form_model.h"

namespace ocravel {

struct UnusedInput {
    Field field;
    std::string reason;  // a short sentence, without a final stop
    friend bool operator==(const UnusedInput&, const UnusedInput&) = default;
};

// In the order the form shows the inputs.
std::vector<UnusedInput> unused_inputs(const FormState& form);
// The same from the form's inputs as already read (the read itself asks this).
std::vector<UnusedInput> unused_inputs(const FormState& form, const CalcInputs& in);

// "Not used now: F-stop (Rail F-stop 4 is used for the stack); ..."; empty when all are used.
// Inputs are named as the form shows them (the extension by its caption); disabled inputs
// are left out, their state already says that they are off.
std::string not_used_line(const FormState& form, const std::vector<UnusedInput>& unused);

// An input's name as its caption shows it, without the colon.
std::string shown_name(const FormState& form, Field field);

}  // namespace ocravel
