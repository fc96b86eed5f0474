// "Calculate": read the form, compute in the core, write every row or none.

#include <QLabel>
#include "magnification_calculator.h"
#include "qt_text.h"

#include "calc/advice.h"
#include "calc/calc_inputs.h"
#include "calc/calculation.h"
#include "calc/hints.h"
#include "calc/stacking.h"
#include "chart_window.h"
#include "form/form_model.h"
#include "form/results_state.h"

namespace ocravel {

// Steps run in this order: commit the F-stop, take one snapshot, read the inputs, then compute. On
// failure a dialog shows and the method returns before any row is written, so the rows and
// calculated_form_ of the last good run remain. calculated_form_ is set before _show_advice, so
// its stale check compares against this form.
void MagnificationCalculator::calculate() {
    _on_fstop_commit();  // a typed F-stop is committed by Calculate too
    const FormState form = _snapshot();
    const CalcInputs inputs = read_calc_inputs(form);
    const CalcOutcome outcome = run_calculation(inputs);
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        dialogs_->critical(
            this, ui_text("Error"),
            ui_text("Calculation failed: ") + QString::fromStdString(failure->message));
        return;
    }
    const auto& results = std::get<CalcResults>(outcome);
    for (const auto& [name, text] : result_rows(results)) {
        _set_res(name, text);
    }
    std::string lines;
    for (const auto& line : advice_lines(form, inputs, results)) {
        // Puts a newline between lines but none before the first, e.g. "a" and "b" give "a\nb".
        lines.append(lines.empty() ? "" : "\n").append(line);
    }
    calculated_form_ = form;
    calculated_results_ = results;
    if (chart_) {
        chart_->show_results(results);
    }
    _refresh_tables(form);
    _show_advice(lines);
}

void MagnificationCalculator::_show_advice(const std::string& lines) {
    advice_lines_ = lines;
    _refresh_stale();
}

void MagnificationCalculator::_refresh_stale() {
    // _apply sets applying_ while it writes the form and calls this method itself once it has
    // finished.
    if (!advice_label_ || applying_) {
        return;  // the form is still being built, or being written as a whole
    }
    std::string shown = advice_lines_;
    // The same snapshot serves the stale check, _refresh_use and _refresh_profile_line.
    const FormState now = _snapshot();  // one read of the widgets for both marks
    const bool stale = results_stale(calculated_form_, now);
    if (stale) {
        shown.append("\n").append(say(ADVICE_STALE));
    }
    advice_label_->setText(QString::fromStdString(shown));
    if (chart_) {
        chart_->set_stale(stale);
    }
    _show_results_stale(stale);
    _refresh_use(now);
    _refresh_profile_line(now);
}

bool MagnificationCalculator::_calculate_if_changed() {
    if (!calculated_form_ || _inputs_changed()) {
        calculate();
    }
    // This is true only if a calculation exists and still matches the form. After a failed
    // calculate, calculated_form_ is unchanged, so changed inputs give false.
    return calculated_form_ && !_inputs_changed();
}

bool MagnificationCalculator::_inputs_changed() const {
    return results_stale(calculated_form_, _snapshot());
}

QString MagnificationCalculator::advice_text() const {
    // This returns the text as shown, including any stale mark, and is empty before the label is
    // built.
    return advice_label_ ? advice_label_->text() : QString();
}

}  // namespace ocravel
