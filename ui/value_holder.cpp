#include "value_holder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace ocravel {

QString ValueHolder::text() const {
    if (edit_) {
        return edit_->text();
    }
    // A choice's English is its item data: what the core reads, whatever the window shows.
    const QVariant key = combo_->currentData();
    return combo_->isEditable() || !key.isValid() ? combo_->currentText() : key.toString();
}

void ValueHolder::set_text(const QString& text) const {
    if (edit_) {
        edit_->setText(text);
        return;
    }
    int index = combo_->findData(text);
    if (index < 0) {
        index = combo_->findText(text, Qt::MatchExactly);
    }
    if (index >= 0) {
        combo_->setCurrentIndex(index);
    }
}

int ValueHolder::current_index() const {
    return combo_ ? combo_->currentIndex() : -1;
}

}  // namespace ocravel
