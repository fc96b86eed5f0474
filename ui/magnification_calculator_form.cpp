// The bridge between the widgets and the form model: the snapshot, the one writer, and the
// accessors that read inputs and write result rows.

#include <QComboBox>
#include <QLineEdit>

#include "calc/hints.h"
#include "fields/field_tables.h"
#include "fields/field_text.h"
#include "magnification_calculator.h"
#include "qt_text.h"
#include "result_label.h"

namespace ocravel {

std::string MagnificationCalculator::_text(std::string_view key) const {
    const ValueHolder* holder = vars.find(key);
    return holder ? holder->text().toStdString() : std::string();
}

FormState MagnificationCalculator::_snapshot() const {
    FormState form;
    for (const InputField& field : all_inputs) {
        const ValueHolder* holder = vars.find(field.label);
        QWidget* const* input = widgets.find(field.label);
        if (!holder || !input) {
            continue;  // the form is still being built
        }
        InputValue& value = form[field.id];
        if (field.editable) {
            // While a person types, the box keeps its old item: what counts is the text.
            value = typed_value(field.id, holder->text().toStdString());
        } else if (holder->combo()) {
            value.index = holder->current_index();
        } else {
            value.text = holder->text().toStdString();
        }
        form.enabled[index_of(field.id)] = (*input)->isEnabled();
    }
    if (QLabel* const* caption = labels.find(label::EXTENSION)) {
        // The caption in English, its key; the label shows it translated.
        form.extension_caption = (*caption)->property(CAPTION_KEY).toString().toStdString();
    }
    return form;
}

void MagnificationCalculator::_apply(const FormState& next) {
    // Each widget written would refresh the marks for a form half written: once, at the end
    // of the outermost write.
    const bool outermost = !applying_;
    applying_ = true;
    finite_required_mm_ = finite_required_extension_mm(next);
    fstop_committed_ = next[Field::FStop].text;
    for (const InputField& field : all_inputs) {
        const ValueHolder* holder = vars.find(field.label);
        QWidget* const* input = widgets.find(field.label);
        if (!holder || !input) {
            continue;
        }
        const InputValue& value = next[field.id];
        if (QComboBox* combo = holder->combo()) {
            if (value.index >= 0 && combo->currentIndex() != value.index) {
                combo->setCurrentIndex(value.index);
            }
            const QString shown = qs(input_text(next, field.id));
            if (combo->isEditable() && combo->currentText() != shown) {
                combo->setEditText(shown);
            }
        } else {
            QLineEdit* edit = holder->edit();
            if (const QString text = QString::fromStdString(value.text); edit->text() != text) {
                edit->setText(text);
            }
            // An empty input that the calculation fills in says with what.
            if (const QString hint = QString::fromStdString(placeholder_text(next, field.id));
                edit->placeholderText() != hint) {
                edit->setPlaceholderText(hint);
            }
        }
        const bool enabled = next.enabled[index_of(field.id)];
        if ((*input)->isEnabled() != enabled) {
            (*input)->setEnabled(enabled);
        }
    }
    QLabel* const* caption = labels.find(label::EXTENSION);
    QWidget* const* extension = widgets.find(label::EXTENSION);
    if (caption && extension) {
        const QString key = QString::fromStdString(next.extension_caption);
        if ((*caption)->property(CAPTION_KEY).toString() != key) {
            const QString text = shown(next.extension_caption);
            (*caption)->setProperty(CAPTION_KEY, key);
            (*caption)->setText(text);
            // The input is announced by its caption, so the name follows it (the key does not).
            (*extension)->setAccessibleName(text.chopped(1));  // its help follows below
        }
    }
    // What the box holds now counts as committed: leaving it later must not run the optics
    // handler for a text no person chose (a load, a preset, a library pick).
    for (const InputField& field : all_inputs) {
        const ValueHolder* holder = vars.find(field.label);
        if (field.editable && holder && holder->combo()) {
            typed_choice_committed_ = holder->combo()->currentText();
        }
    }
    if (outermost) {
        applying_ = false;
        _refresh_stale();  // and the enabled states, which may have changed without a text
    }
}

std::string MagnificationCalculator::_safe_get(std::string_view key,
                                               std::string_view fallback) const {
    const std::string text = _text(key);
    const std::string_view trimmed = trim(text);
    return std::string(trimmed.empty() ? fallback : trimmed);
}

namespace {

// The unit an input's number may carry; a key that is no input's label takes none.
Unit unit_of_label(std::string_view key) {
    const InputField* field = find_field(key);
    return field ? unit_of(*field) : Unit::None;
}

}  // namespace

std::optional<double> MagnificationCalculator::_safe_float(std::string_view key) const {
    return read_real(_safe_get(key), unit_of_label(key));
}

std::optional<double> MagnificationCalculator::_safe_int(std::string_view key) const {
    return read_whole(_safe_get(key), unit_of_label(key));
}

void MagnificationCalculator::_set_res(std::string_view label,
                                       const std::optional<std::string>& value) {
    if (ResultLabel* const* row = result_vars.find(label)) {
        (*row)->set_full_text(value ? QString::fromStdString(*value) : QString());
    }
}

// No production caller: the rows are formatted in the core (result_rows, with the same
// format_fixed), which cannot call into the window; _fmt is that rule at the window's edge.
std::optional<std::string> MagnificationCalculator::_fmt(std::optional<double> x, int nd) {
    if (!x) {
        return std::nullopt;
    }
    return format_fixed(*x, nd);
}

}  // namespace ocravel
