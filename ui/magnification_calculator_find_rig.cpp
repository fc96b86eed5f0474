// "Find a Rig…" and "My Gear…": each a window of its own beside the form, made when first
// asked for. The search runs on the form as it stands, with the gear as stored.

#include "find_rig_window.h"
#include "gear_store.h"
#include "gear_window.h"
#include "library_pickers.h"
#include "magnification_calculator.h"
#include "qt_text.h"
#include "rig/rig_search.h"

namespace ocravel {

void MagnificationCalculator::show_find_rig() {
    if (!find_rig_) {
        find_rig_ = new FindRigWindow([this](const Rig& rig) { use_found_rig(rig); },
                                      [this] { show_my_gear(); }, this);
    }
    _search_rigs();
    find_rig_->open();
}

void MagnificationCalculator::_search_rigs() {
    const FormState form = _snapshot();
    const auto found = find_rigs(form, gear_->gear());
    if (const auto* failure = std::get_if<SearchFailure>(&found)) {
        find_rig_->show_failure(qs(failure->message));
    } else {
        find_rig_->show_search(std::get<RigSearch>(found),
                               static_cast<DofModel>(form[Field::DofModel].index));
    }
}

void MagnificationCalculator::use_found_rig(const Rig& rig) {
    _apply(use_rig(_snapshot(), rig));
    calculate();
}

void MagnificationCalculator::show_my_gear() {
    if (!my_gear_) {
        my_gear_ = new GearWindow(
            *gear_, *dialogs_,
            [this] {
                if (library_pickers_) {
                    library_pickers_->gear_changed();
                }
                // The rigs shown are of the gear as it was.
                if (find_rig_ && find_rig_->isVisible()) {
                    _search_rigs();
                }
            },
            this);
    }
    my_gear_->open();
}

}  // namespace ocravel
