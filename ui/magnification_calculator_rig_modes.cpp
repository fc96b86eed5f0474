// Picks, commits and the rig-mode handlers: a snapshot of the form through the core's
// transition, written back. What each pick runs, and the sequences themselves, are in
// core/form/form_model.h.

#include "form/form_model.h"
#include "magnification_calculator.h"

namespace ocravel {

void MagnificationCalculator::_on_pick(Field field) {
    // A pick that runs nothing writes nothing: the writer would also take what "F-stop" and
    // the register hold as committed, which only their own commits may do.
    if (pick_handler(field) == PickHandler::None) {
        return;
    }
    const FormState now = _snapshot();  // which holds the choice just picked
    _apply(pick(now, field, now[field].index));
}

void MagnificationCalculator::_on_lens_type_change() {
    _on_pick(Field::LensType);
}

void MagnificationCalculator::_on_optics_change() {
    _apply(on_optics_change(_snapshot()));
}

void MagnificationCalculator::_on_finite_geometry_edit() {
    _apply(on_finite_geometry_edit(_snapshot(), finite_required_mm_));
}

void MagnificationCalculator::_on_fstop_commit() {
    const FormState now = _snapshot();
    if (now[Field::FStop].text != fstop_committed_) {
        _apply(on_fstop_commit(now, fstop_committed_));  // which takes the new F-stop as committed
    }
}

void MagnificationCalculator::_on_mount_change() {
    _apply(on_mount_change(_snapshot()));
}

void MagnificationCalculator::_update_mode_controls() {
    _apply(update_mode_controls(_snapshot()));
}

void MagnificationCalculator::_maybe_set_raynox_extension_default(bool force) {
    _apply(maybe_set_raynox_extension_default(_snapshot(), force));
}

}  // namespace ocravel
