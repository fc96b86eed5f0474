// "Chart": one chart window beside the form, made when first asked for.

#include "chart_window.h"
#include "magnification_calculator.h"

namespace ocravel {

void MagnificationCalculator::show_chart() {
    if (!chart_) {
        chart_ = new ChartWindow(*dialogs_, *settings_, this);
        if (calculated_results_) {
            chart_->show_results(*calculated_results_);
        }
    }
    chart_->set_stale(_inputs_changed());
    chart_->open();
}

}  // namespace ocravel
