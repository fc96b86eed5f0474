#pragma once
// The plain-text export of the results pane and the inputs behind it.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/stacking.h"
#include "fields/plain_text.h"
#include "form/form_model.h"

namespace ocravel {

// The most a results file made right after a Calculate can hold: every input is then within
// its bound (at most 200 characters, each escaped to at most 6), beside 21 rows of finite
// figures and the advice.
inline constexpr std::size_t RESULTS_MAX_BYTES = 64 * 1024;

// Header, a rule, every result row that has a text (display order), an empty line,
// "Inputs:" and every input; then, when there is advice (after a Calculate), an empty line,
// "Stacking Advice:" and its lines as shown. UTF-8, each line ended by `ending`.
std::string results_text(std::span<const LabelledText> rows, std::span<const LabelledText> inputs,
                         LineEnding ending, std::span<const std::string> advice = {});

// The inputs as the export lists them: every input of the form in registry order, a
// drop-down as its index (a typed choice as its text).
std::vector<LabelledText> export_inputs(const FormState& form);

// The rows of a calculation in display order, as the results pane shows them.
std::vector<LabelledText> display_rows(const CalcResults& results);

// The export right after a Calculate of `form` gave `results`, its advice included.
std::string calculated_results_text(const FormState& form, const CalcResults& results,
                                    LineEnding ending);

}  // namespace ocravel
