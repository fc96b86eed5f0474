// The window in German: every text a person sees differs from its English wherever the two
// languages differ, after Calculate in both lens-type rigs, while files stay English.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <string>

#include "fields/field_tables.h"
#include "gui_support.h"
#include "language.h"
#include "qt_text.h"

namespace ocravel::testing {
namespace {

// What a person reads in the window, by the widget's place in it: captions, titles, buttons,
// the shown choice, placeholders, tooltips and the advice.
QMap<QString, QString> visible_texts(QWidget* root, const QSet<QWidget*>& library) {
    QMap<QString, QString> texts;
    int n = 0;
    const auto add = [&](const QString& kind, const QString& text) {
        if (!text.trimmed().isEmpty()) {
            texts.insert(QStringLiteral("%1#%2").arg(kind).arg(n), text);
        }
    };
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        ++n;
        if (!widget->isVisibleTo(root)) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(QStringLiteral("label"), label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(QStringLiteral("button"), button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            add(QStringLiteral("group"), group->title());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget);
                   combo && !combo->isEditable() && !library.contains(combo)) {
            add(QStringLiteral("choice"), combo->currentText());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            add(QStringLiteral("placeholder"), edit->placeholderText());
        }
        add(QStringLiteral("tooltip"), widget->toolTip());
    }
    add(QStringLiteral("title"), root->windowTitle());
    return texts;
}

// Texts the two languages share: numbers and units, names of products and mounts, which the
// catalogue gives unchanged on purpose.
bool same_in_both(const QString& english) {
    static const QRegularExpression no_words(QStringLiteral("^[^A-Za-z]*$"));
    if (no_words.match(english).hasMatch()) {
        return true;
    }
    QTranslator german;
    if (!german.load(QStringLiteral(":/i18n/ocravel_de.qm"))) {
        return false;
    }
    const QString translated = german.translate(TEXT_CONTEXT, english.toUtf8().constData());
    return translated == english;  // an entry whose German is its English
}

struct Rig {
    const char* name;
    int lens_type;  // index in "Lens Type"
};

class GermanWindowTest : public ::testing::TestWithParam<Rig> {
protected:
    // The window in `code`, calculated in the rig of this case.
    QMap<QString, QString> texts_in(const std::string& code) {
        const ShownLanguage language(code);
        auto script = std::make_shared<Script>();
        MagnificationCalculator window(StartOptions{StartMode::Immediate, {}},
                                       std::make_unique<ScriptedDialogs>(script));
        QComboBox* lens = window.vars.find(label::LENS_TYPE)->combo();
        lens->setCurrentIndex(GetParam().lens_type);
        emit lens->activated(GetParam().lens_type);
        window.calculate();
        advice[code] = window.advice_text();
        // Copy All puts the results text on the clipboard, as Save Results writes it.
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)) {
                action->trigger();
                break;
            }
        }
        results_file[code] = QApplication::clipboard()->text();
        // The libraries' rows are names of products, the same in every language.
        QSet<QWidget*> library;
        for (QComboBox* combo : window.findChildren<QComboBox*>()) {
            if (!window.vars.find(label::LENS_TYPE) ||
                combo->property("ocravel_library").isValid() ||
                combo->accessibleName() == shown("Objective") ||
                combo->accessibleName() == shown("Camera Body")) {
                library.insert(combo);
            }
        }
        return visible_texts(&window, library);
    }
    std::map<std::string, QString> advice;
    std::map<std::string, QString> results_file;
};

TEST_P(GermanWindowTest, EveryVisibleTextDiffersFromItsEnglish) {
    const QMap<QString, QString> english = texts_in("en");
    const QMap<QString, QString> german = texts_in("de");
    ASSERT_EQ(english.keys(), german.keys());  // the same widgets, the same ones visible
    int compared = 0;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (same_in_both(it.value())) {
            continue;
        }
        ++compared;
        EXPECT_NE(german.value(it.key()), it.value())
            << it.key().toStdString() << ": " << it.value().toStdString();
    }
    EXPECT_GT(compared, 100);  // the walk saw the form, not an empty window
    // The advice after Calculate, line by line.
    const QStringList en_lines = advice["en"].split('\n');
    const QStringList de_lines = advice["de"].split('\n');
    ASSERT_EQ(en_lines.size(), de_lines.size());
    for (qsizetype i = 0; i < en_lines.size(); ++i) {
        EXPECT_NE(en_lines[i], de_lines[i]) << en_lines[i].toStdString();
    }
}

TEST_P(GermanWindowTest, TheResultsFileStaysEnglish) {
    texts_in("en");
    texts_in("de");
    EXPECT_EQ(results_file["de"], results_file["en"]);
    EXPECT_TRUE(results_file["de"].contains(QStringLiteral("Effective aperture")));
}

INSTANTIATE_TEST_SUITE_P(Rigs, GermanWindowTest,
                         ::testing::Values(Rig{"camera_lens", 0}, Rig{"infinity_objective", 1},
                                           Rig{"finite_objective", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageChoice, FollowsTheFirstOfThePersonsLanguagesThatWeSpeak) {
    struct Case {
        QStringList ui_languages;
        std::string code;
    };
    for (const Case& c :
         {Case{{"de-DE"}, "de"}, Case{{"de-CH", "en-US"}, "de"}, Case{{"fr-FR", "de-AT"}, "de"},
          Case{{"fr-FR"}, "en"}, Case{{"en-GB", "de-DE"}, "en"}, Case{{}, "en"}}) {
        EXPECT_EQ(system_language(c.ui_languages), c.code)
            << c.ui_languages.join(',').toStdString();
    }
}

}  // namespace
}  // namespace ocravel::testing
