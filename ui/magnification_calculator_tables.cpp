// "Tables…": the bench tables for the form as it stands, in one window beside it, made when
// first asked for; every Calculate after that brings them up to date.

#include "magnification_calculator.h"
#include "qt_text.h"
#include "tables/bench_tables.h"
#include "tables_window.h"

namespace ocravel {

void MagnificationCalculator::show_tables() {
    _on_fstop_commit();  // as Calculate: a typed F-stop is the one the rig is set to
    auto tables = bench_tables(_snapshot());
    if (const auto* failure = std::get_if<CalcFailure>(&tables)) {
        dialogs_->critical(
            this, ui_text("Error"),
            ui_text("Calculation failed: %1").arg(QString::fromStdString(failure->message)));
        return;
    }
    if (!tables_window_) {
        tables_window_ = new TablesWindow(*dialogs_, *settings_, this);
    }
    tables_window_->show_tables(std::get<BenchTables>(std::move(tables)));
    tables_window_->open();
}

void MagnificationCalculator::_refresh_tables(const FormState& form) {
    if (!tables_window_) {
        return;
    }
    auto tables = bench_tables(form);
    if (auto* shown = std::get_if<BenchTables>(&tables)) {
        tables_window_->show_tables(std::move(*shown));
    }
}

}  // namespace ocravel
