// The memory floor for start-up figures: a logic-free Qt 6 form the size of the program's
// own (two group boxes, every input the form shows, the 21 result rows, four buttons) with
// the same texts, shown at once. Unlike a bare window it loads fonts and the widget code
// every form with text needs; what only the program has (the scrolling panes, the advice,
// the library pickers and gear buttons, the other buttons) stays out of it. An argument WxH
// gives the window the program's size, so that both hold the same window buffer.
//   form_floor [WxH]
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "fields/field_tables.h"
#include "ui/qt_text.h"

int main(int argc, char** argv) {
    using namespace ocravel;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("logic-free form"));
    auto* top = new QGridLayout(&window);

    auto* inputs = new QGroupBox(qs(text::GROUP_MAGNIFICATION), &window);
    auto* input_grid = new QGridLayout(inputs);
    int row = 0;
    for (const auto ids :
         {std::span<const Field>(MAGNIFICATION_ROWS), std::span<const Field>(RAIL_ROWS),
          std::span<const Field>(RAIL_PROGRAM_ROWS)}) {
        for (const Field id : ids) {
            const InputField& field = field_of(id);
            input_grid->addWidget(new QLabel(qs(field.label) + QLatin1Char(':'), inputs), row, 0);
            if (field.kind == FieldKind::DropDown) {
                auto* combo = new QComboBox(inputs);
                for (const auto choice : field.choices) {
                    combo->addItem(qs(choice));
                }
                combo->setCurrentIndex(field.initial_index);
                input_grid->addWidget(combo, row, 1);
            } else {
                input_grid->addWidget(new QLineEdit(qs(field.initial), inputs), row, 1);
            }
            ++row;
        }
    }
    auto* buttons = new QHBoxLayout;
    for (const auto name :
         {text::LOAD_PROFILE, text::SAVE_PROFILE, text::CALCULATE, text::SAVE_RESULTS}) {
        buttons->addWidget(new QPushButton(qs(name), &window));
    }

    auto* results = new QGroupBox(
        qs(text::GROUP_RESULTS).replace(QLatin1Char('&'), QLatin1String("&&")), &window);
    auto* result_grid = new QGridLayout(results);
    row = 0;
    for (const auto name : result_labels) {
        result_grid->addWidget(new QLabel(qs(name) + QLatin1Char(':'), results), row, 0);
        result_grid->addWidget(new QLabel(QStringLiteral("—"), results), row, 1);
        ++row;
    }

    top->addWidget(inputs, 0, 0);
    top->addLayout(buttons, 1, 0);
    top->addWidget(results, 0, 1, 2, 1);
    if (argc > 1) {
        const QStringList size = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (size.size() == 2) {
            window.resize(size[0].toInt(), size[1].toInt());
        }
    }
    window.show();
    return QApplication::exec();
}
