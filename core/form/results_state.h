#pragma once
// Whether the results on screen still describe the form, and the heading that says so.

#include <optional>
#include <string>

#include "form/form_model.h"

namespace ocravel {

inline constexpr std::string_view RESULTS_STALE_NOTE =
    OC_TEXT("changed since the last Calculate: press Calculate");

// The inputs have changed since the last successful Calculate (none yet: nothing is stale).
bool results_stale(const std::optional<FormState>& calculated, const FormState& now);

// "Results & Recommendations", or the stale note when the results are from earlier inputs.
std::string results_heading(bool stale);

}  // namespace ocravel
