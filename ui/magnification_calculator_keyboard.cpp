// The keyboard's way through the window. Creation order would put every widget of a group
// together wherever it stands; the order a person expects is the form, then what to do with
// it, then what came out.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "fields/help_texts.h"
#include "language.h"
#include "library_pickers.h"
#include "magnification_calculator.h"
#include "qt_text.h"
#include "result_label.h"

namespace ocravel {

void MagnificationCalculator::_set_tab_order() {
    // The inputs as they stand on screen (not in registry order), the library drop-downs
    // among them.
    std::vector<QWidget*> chain;
    for (const auto rows :
         {std::span<const Field>(MAGNIFICATION_ROWS), std::span<const Field>(RAIL_ROWS),
          std::span<const Field>(RAIL_PROGRAM_ROWS)}) {
        for (const Field field : rows) {
            if (QComboBox* picker =
                    library_pickers_ ? library_pickers_->made_before(field) : nullptr) {
                chain.push_back(picker);
                chain.push_back(library_pickers_->gear_button_made_before(field));
            }
            if (QWidget* const* input = widgets.find(field_of(field).label)) {
                chain.push_back(*input);
            }
        }
    }
    for (QPushButton* button : buttons_) {
        chain.push_back(button);
        if (recent_button_ && button->objectName() == qs(text::LOAD_PROFILE)) {
            chain.push_back(recent_button_);
        }
    }
    // The results are read, not edited: they take no Tab stop (a click selects them for
    // Ctrl+C, and screen readers reach them as text). The advice does, after the buttons:
    // its pane may hold more than it shows. Tab then goes back to the first input.
    if (advice_label_) {
        chain.push_back(advice_label_);
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

namespace {

struct KeyHelp {
    std::string_view keys;
    std::string_view what;
};

constexpr KeyHelp KEYS[] = {
    {OC_TEXT("Enter"),
     OC_TEXT("Calculate (in any input, \"Objective\" and \"Camera Body\" included)")},
    {OC_TEXT("Ctrl+O"), OC_TEXT("Load Profile")},
    {OC_TEXT("Ctrl+S"), OC_TEXT("Save Profile (in the chart window: Save Image)")},
    {OC_TEXT("Ctrl+Shift+S"), OC_TEXT("Save Results")},
    {OC_TEXT("Alt+ the underlined letter"), OC_TEXT("the button with that caption")},
    {OC_TEXT("Tab, Shift+Tab"), OC_TEXT("the next or previous input or button, then the advice")},
    {OC_TEXT("Ctrl+C"), OC_TEXT("copy the selected result value (click it first), whole")},
    {OC_TEXT("Ctrl+Shift+C"), OC_TEXT("Copy All: the results, the inputs and the advice as text")},
    {OC_TEXT("F1"), OC_TEXT("this help")},
    {OC_TEXT("Esc, Ctrl+W"), OC_TEXT("close the chart window or this help")},
    {OC_TEXT("Ctrl+Q"), OC_TEXT("quit")},
};

}  // namespace

void MagnificationCalculator::_add_window_keys() {
    auto* quit = new QAction(ui_text("Quit"), this);
    QList<QKeySequence> quit_keys = QKeySequence::keyBindings(QKeySequence::Quit);
    // Windows binds no key to Quit; Ctrl+Q is what the README promises everywhere.
    if (!quit_keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q))) {
        quit_keys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    quit->setShortcuts(quit_keys);
    quit->setShortcutContext(Qt::WindowShortcut);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);

    auto* help = new QAction(ui_text("Keys and Inputs"), this);
    help->setShortcuts(QKeySequence::HelpContents);
    if (!help->shortcuts().contains(QKeySequence(Qt::Key_F1))) {
        help->setShortcut(QKeySequence(Qt::Key_F1));
    }
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, &MagnificationCalculator::_show_keys_help);
    addAction(help);
}

QString MagnificationCalculator::keys_help_text() const {
    // The language first: the person who cannot read the rest learns how to change it.
    QString page = ui_text("Language: %1 (ocravel --language en or de chooses another)")
                       .arg(language_name(shown_language_code())) +
                   QStringLiteral("\n\n") + ui_text("Keys") + QStringLiteral("\n\n");
    for (const KeyHelp& key : KEYS) {
        page += shown(key.keys) + QStringLiteral(": ") + shown(key.what) + QLatin1Char('\n');
    }
    page += QLatin1Char('\n') + ui_text("Inputs") + QLatin1Char('\n');
    for (const InputField& field : all_inputs) {
        QWidget* const* input = widgets.find(field.label);
        const QString help = input ? (*input)->toolTip() : QString();
        page += QLatin1Char('\n') + shown(field.label);
        if (!help.isEmpty()) {
            page += QStringLiteral(": ") + help;
        }
        page += QLatin1Char('\n');
    }
    page += QLatin1Char('\n') + ui_text("Libraries") + QLatin1Char('\n');
    for (const HelpText& picker : help::PICKERS) {
        page += QLatin1Char('\n') + shown(picker.key) + QStringLiteral(": ") + shown(picker.text) +
                QLatin1Char('\n');
    }
    return page;
}

void MagnificationCalculator::_show_keys_help() {
    if (!keys_help_) {
        auto* window = new QWidget(this, Qt::Window);
        window->setObjectName(QStringLiteral("keys_help"));
        window->setWindowTitle(ui_text("Ocravel Keys and Inputs"));
        auto* layout = new QVBoxLayout(window);
        auto* page = new QPlainTextEdit(window);
        page->setObjectName(QStringLiteral("keys_help_text"));
        page->setReadOnly(true);
        page->setAccessibleName(ui_text("Keys and Inputs"));
        layout->addWidget(page);
        for (const QKeySequence& key :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            connect(new QShortcut(key, window), &QShortcut::activated, window, &QWidget::close);
        }
        window->resize(640, 560);
        keys_help_ = window;
    }
    // Written each time: the inputs' help follows the rig (the extension's caption).
    keys_help_->findChild<QPlainTextEdit*>()->setPlainText(keys_help_text());
    keys_help_->show();
    keys_help_->raise();
    keys_help_->activateWindow();
}

}  // namespace ocravel
