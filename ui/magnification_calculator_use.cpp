// An honest form: inputs the next Calculate leaves unread are dimmed with the reason, and
// results from earlier inputs are dimmed under a heading that says so.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "calc/input_use.h"
#include "fields/help_texts.h"
#include "form/results_state.h"
#include "magnification_calculator.h"
#include "qt_text.h"
#include "result_label.h"

namespace ocravel {
namespace {

// Drawn in the style's disabled text colour, while the control keeps its own state.
void set_dimmed(QWidget* widget, bool dimmed) {
    if (widget->property("dimmed").toBool() == dimmed) {
        return;
    }
    widget->setProperty("dimmed", dimmed);
    if (!dimmed) {
        widget->setPalette(QPalette());  // back to what the widget inherits
        return;
    }
    QPalette palette = QApplication::palette(widget);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        const QColor grey = palette.color(QPalette::Disabled, role);
        palette.setColor(QPalette::Active, role, grey);
        palette.setColor(QPalette::Inactive, role, grey);
    }
    widget->setPalette(palette);
}

void set_help(QWidget* widget, const QString& help) {
    if (widget->toolTip() != help) {
        widget->setToolTip(help);
    }
    if (widget->accessibleDescription() != help) {
        widget->setAccessibleDescription(help);
    }
}

}  // namespace

void MagnificationCalculator::_refresh_use() {
    if (!not_used_label_) {
        return;  // the form is still being built
    }
    _refresh_use(_snapshot());
}

void MagnificationCalculator::_refresh_use(const FormState& form) {
    if (!not_used_label_) {
        return;
    }
    std::vector<UnusedInput> unused = unused_inputs(form);
    UseShown shown{unused, form.enabled, form.extension_caption};
    if (use_shown_ == shown) {
        return;  // every Calculate and keystroke comes here; most change nothing
    }
    use_shown_ = std::move(shown);
    for (const InputField& field : all_inputs) {
        QWidget* const* input = widgets.find(field.label);
        QLabel* caption = captions_[index_of(field.id)];
        if (!input || !caption) {
            continue;
        }
        const auto item = std::find_if(unused.begin(), unused.end(),
                                       [&](const UnusedInput& u) { return u.field == field.id; });
        const bool is_unused = item != unused.end();
        set_dimmed(*input, is_unused);
        set_dimmed(caption, is_unused || !(*input)->isEnabled());

        const std::string_view base = field.id == Field::Extension
                                          ? help_for(help::EXTENSION, form.extension_caption)
                                          : help_for(help::INPUTS, field.label);
        QString help = ocravel::shown(base);
        if (is_unused) {
            help = ui_text("Not used now: %1.").arg(qs(item->reason)) +
                   (help.isEmpty() ? QString() : QStringLiteral("\n") + help);
        }
        set_help(*input, help);
        set_help(caption, help);
        if (auto* combo = qobject_cast<QComboBox*>(*input); combo && combo->lineEdit()) {
            set_help(combo->lineEdit(), help);  // a typed choice's own editor is announced too
        }
    }
    const QString line = qs(not_used_line(form, unused));
    if (not_used_label_->text() != line) {
        not_used_label_->setText(line);
    }
}

void MagnificationCalculator::_show_results_stale(bool stale) {
    if (results_group_) {
        const QString heading = qs(results_heading(stale));
        if (results_group_->accessibleName() != heading) {
            results_group_->setTitle(
                QString(heading).replace(QLatin1Char('&'), QLatin1String("&&")));
            results_group_->setAccessibleName(heading);
        }
    }
    for (const auto& [name, value] : result_vars) {
        set_dimmed(value, stale);
    }
    if (advice_label_) {
        set_dimmed(advice_label_, stale);
    }
}

}  // namespace ocravel
