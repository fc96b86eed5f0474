// "Save Step Plan" and "Save G-code…": every shot's position on the rail, from the results
// the rows show, as CSV or as the rail's program.

#include "magnification_calculator.h"
#include "plan/step_plan.h"
#include "qt_text.h"
#include "report/results_text.h"
#include "result_label.h"
#include "settings_store.h"

namespace ocravel {
namespace {

const FileDialogOptions CSV_FILES{QStringLiteral("csv"),
                                  QStringLiteral(OC_TEXT("CSV files (*.csv)"))};
const FileDialogOptions GCODE_FILES{QStringLiteral("gcode"),
                                    QStringLiteral(OC_TEXT("G-code files (*.gcode *.nc)"))};

}  // namespace

void MagnificationCalculator::save_step_plan() {
    _save_plan_document(false);
}

void MagnificationCalculator::save_gcode() {
    _save_plan_document(true);
}

void MagnificationCalculator::_save_plan_document(bool gcode) {
    const FileDialogOptions& files = gcode ? GCODE_FILES : CSV_FILES;
    const QString what = gcode ? ui_text("G-code") : ui_text("step plan");
    // What is saved is what is shown: the form as it stands, calculated first when it has
    // changed; a failed Calculate has shown its box, and nothing is written.
    if (!_calculate_if_changed()) {
        return;
    }
    // Checked before the dialog: nobody should pick a file for a plan that cannot exist.
    PlanOutcome plan = NoPlan::NotCalculated;
    if (calculated_form_ && calculated_results_) {
        // The figures the shown rows were formatted from: the plan says what the window says.
        const StackFigures stack = stack_figures(*calculated_results_);
        const auto lens_type = input_text(*calculated_form_, Field::LensType);
        const RailSetup& rail = calculated_results_->rail;
        plan = gcode ? gcode_plan(stack, lens_type, _inputs_changed(), PLATFORM_LINE_ENDING, rail)
                     : step_plan(stack, lens_type, _inputs_changed(), PLATFORM_LINE_ENDING, rail);
    }
    if (const auto* why = std::get_if<NoPlan>(&plan)) {
        dialogs_->warning(this, shown(NO_PLAN_TITLE), shown(no_plan_sentence(*why)));
        return;
    }
    const auto path = ask_file(*dialogs_, *settings_, this, files, gcode ? "gcode" : "plan", true);
    if (!path) {
        return;
    }
    const std::string& text = std::get<std::string>(plan);
    if (const auto error = dialogs_->write_file(*path, bytes_of(text))) {
        dialogs_->critical(
            this, ui_text("Save Error"),
            ui_text("Could not save the %1 to %2: %3").arg(what, shown_path(*path), *error));
        return;
    }
    dialogs_->information(this, ui_text("Saved"),
                          (gcode ? ui_text("G-code") : ui_text("Step plan")) +
                              ui_text(" saved to ") + shown_path(*path));
}

}  // namespace ocravel
