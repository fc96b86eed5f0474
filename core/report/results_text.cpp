#include "report/results_text.h"

#include "calc/calc_inputs.h"
#include "calc/hints.h"

#include "calc/advice.h"
#include "fields/quoted_text.h"

namespace ocravel {

std::string results_text(std::span<const LabelledText> rows, std::span<const LabelledText> inputs,
                         LineEnding ending, std::span<const std::string> advice) {
    const EnglishOnly english;  // a file: its words are keys that readers rely on
    std::string text = "Photomicrography Magnification & Stacking Results\n";
    text.append(40, '=').append("\n");
    for (const auto& [name, value] : rows) {
        if (!value.empty()) {
            text.append(name).append(": ").append(value).append("\n");
        }
    }
    text.append("\nInputs:\n");
    // An input's text as typed, escaped as messages escape it, so that each input stays on its
    // own line and no control reaches a terminal.
    for (const auto& [name, value] : inputs) {
        text.append(name).append(": ").append(escape_text(value)).append("\n");
    }
    if (!advice.empty()) {
        text.append("\nStacking Advice:\n");
        for (const auto& line : advice) {
            text.append(line).append("\n");
        }
    }
    return with_line_ending(text, ending);
}

std::vector<LabelledText> export_inputs(const FormState& form) {
    std::vector<LabelledText> inputs;
    inputs.reserve(all_inputs.size());
    for (const InputField& field : all_inputs) {
        const InputValue& value = form[field.id];
        const bool choice = field.kind == FieldKind::DropDown && value.index >= 0;
        inputs.emplace_back(field.label, choice ? std::to_string(value.index) : value.text);
    }
    return inputs;
}

std::vector<LabelledText> display_rows(const CalcResults& results) {
    std::vector<LabelledText> rows;
    rows.reserve(RESULT_COUNT);
    for (auto& [label, text] : result_rows(results)) {
        rows.emplace_back(std::string(label), std::move(text));
    }
    return rows;
}

std::string calculated_results_text(const FormState& form, const CalcResults& results,
                                    LineEnding ending) {
    const EnglishOnly english;  // a file: its words are keys that readers rely on
    // Right after a Calculate the advice is as fresh as the results: no stale line.
    return results_text(display_rows(results), export_inputs(form), ending,
                        advice_lines(form, read_calc_inputs(form), results));
}

}  // namespace ocravel
