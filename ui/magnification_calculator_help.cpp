// Help where a caption cannot say enough: tooltips, also read out as accessible descriptions.

#include <QComboBox>
#include <QLabel>

#include "fields/help_texts.h"
#include "magnification_calculator.h"
#include "qt_text.h"

namespace ocravel {
void MagnificationCalculator::_apply_help() {
    // Each input's help, with why it is not used when it is not
    // (ui/magnification_calculator_use.cpp).
    _refresh_use();
    if (const ValueHolder* use = vars.find(label::TUBE_CLOSEUP_USE); use && use->combo()) {
        QComboBox* combo = use->combo();
        for (int i = 0; i < combo->count(); ++i) {
            const QString help = shown(
                help_for(help::TUBE_CLOSEUP_USE, combo->itemData(i).toString().toStdString()));
            combo->setItemData(i, help, Qt::ToolTipRole);
            combo->setItemData(i, help, Qt::AccessibleDescriptionRole);
        }
    }
}

}  // namespace ocravel
