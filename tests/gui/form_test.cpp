/*
 * Checks the main form's structure without searching rigs: the order of the input, caption and
 * result registries, the drop-downs' choices, the accessors that read and write fields, and
 * accessible names and descriptions. It also covers button order, how an over-long result is shown
 * and copied, and that every label shows plain text. A separate plain test checks that the GUI
 * test main's watchdog turns a real modal dialog into a failure; gtest-spi supplies the macro that
 * expects that failure.
 */
#include <gtest/gtest-spi.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "fields/field_tables.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

using FormTest = WindowTest;

// Returns the names in the registry's own iteration order, so the comparisons check order as well
// as membership.
std::vector<std::string> keys_of(const auto& registry) {
    std::vector<std::string> keys;
    for (const auto& [name, value] : registry) {
        keys.push_back(name);
    }
    return keys;
}

// all_inputs gives the row order; the value and widget registries must both list exactly those
// labels in that order.
TEST_F(FormTest, RegistriesHoldEveryLabelInRowOrder) {
    std::vector<std::string> inputs;
    inputs.reserve(all_inputs.size());
    for (const auto& field : all_inputs) {
        inputs.emplace_back(field.label);
    }
    EXPECT_EQ(keys_of(window->vars), inputs);
    EXPECT_EQ(keys_of(window->widgets), inputs);
    EXPECT_EQ(inputs.front(), "Lens Type");
    EXPECT_EQ(inputs[21], "Object Scale (mm)");  // the 22 of the first profiles, then ...
    EXPECT_EQ(inputs[22], "Design Tube Lens (mm)");
    EXPECT_EQ(inputs[23], "Field Number (mm)");
    EXPECT_EQ(inputs[24], "Close-up Lens (dpt)");         // the camera-lens rig's
    EXPECT_EQ(inputs[29], "Rail Increment (\xce\xbcm)");  // the rail's own inputs
    EXPECT_EQ(inputs[38], "Shutter Off G-code");
    EXPECT_EQ(inputs[39], "Objective Image Distance (mm)");  // the finite objective's
    EXPECT_EQ(inputs[41], "Immersion Index (n)");
    EXPECT_EQ(inputs[42], "Target Field Width (mm)");  // what the subject asks of the rig
    EXPECT_EQ(inputs[46], "Sensor Colour");
    EXPECT_EQ(inputs[47], "Subject Width (mm)");  // the grid of stacks, and where each starts
    EXPECT_EQ(inputs[50], "Stack Start");
    EXPECT_EQ(inputs[51], "Rail Direction");           // which way the rail moves
    EXPECT_EQ(inputs.back(), "Target Tolerance (%)");  // how near Find a Rig keeps to the target
    // Captions of the magnification rows only, as for the rail rows before them.
    std::vector<std::string> captions(inputs.begin(), inputs.begin() + 19);
    captions.insert(captions.end(), inputs.begin() + 22, inputs.begin() + 29);
    captions.insert(captions.end(), inputs.begin() + 39, inputs.begin() + 47);
    captions.push_back(inputs.back());
    EXPECT_EQ(keys_of(window->labels), captions);
    std::vector<std::string> results(result_labels.begin(), result_labels.end());
    // Result rows follow result_labels in the same order.
    EXPECT_EQ(keys_of(window->result_vars), results);
    // The micro sign is U+03BC, the times sign U+00D7.
    EXPECT_TRUE(window->vars.contains("Pixel Size (\xce\xbcm)"));
    EXPECT_TRUE(window->vars.contains("CoC Factor (\xc3\x97 pixel) (optional)"));
}

TEST_F(FormTest, DropDownsOfferTheirChoicesOnly) {
    EXPECT_EQ(combo(label::CAMERA_MOUNT)->count(), 13);
    EXPECT_EQ(combo(label::CAMERA_MOUNT)->itemText(7), "Fujifilm X");  // later mounts come last
    EXPECT_FALSE(combo(label::LENS_TYPE)->isEditable());
    EXPECT_EQ(text(label::LENS_TYPE), "Microscope Objective (Infinity)");
    EXPECT_EQ(combo(label::TUBE_CLOSEUP_USE)->itemText(2), "As Relay/Corrector");
    EXPECT_EQ(combo(label::LENS_TYPE)->minimumContentsLength(), 30);
    EXPECT_EQ(combo(label::NA)->minimumContentsLength(), 12);
}

TEST_F(FormTest, ResultsStartEmptyAndCaptionsCarryColons) {
    for (const QString& value : all_rows()) {
        EXPECT_TRUE(value.isEmpty());
    }
    EXPECT_EQ((*window->labels.find(label::SENSOR_W))->text(), "Sensor Width (mm):");
    EXPECT_EQ(window->windowTitle(), "talvo_tools - Ocravel");
    EXPECT_EQ(window->main_frame->title(), "talvo_tools");
    const auto groups = window->findChildren<QGroupBox*>();
    QStringList titles;
    for (const QGroupBox* group : groups) {
        titles << group->accessibleName();
    }
    EXPECT_TRUE(titles.contains("Results & Recommendations"));
    EXPECT_TRUE(titles.contains("Macro Rail Parameters"));
}

TEST_F(FormTest, AccessorsTrimParseAndFallBack) {
    type(label::CROP, "   ");
    // A blank entry counts as missing: the fallback is returned and no number is parsed.
    EXPECT_EQ(window->_safe_get(label::CROP, "1.5"), "1.5");
    EXPECT_EQ(window->_safe_float(label::CROP), std::nullopt);
    type(label::CROP, " 2.5 ");
    EXPECT_EQ(window->_safe_float(label::CROP), 2.5);
    type(label::RES_W, "3712.9");
    // A fraction is cut off, not rounded: 3712.9 reads as 3712.
    EXPECT_EQ(window->_safe_int(label::RES_W), 3712.0);
    type(label::RES_W, "1e400");
    // 1e400 is beyond a double's range and reads as no value.
    EXPECT_EQ(window->_safe_int(label::RES_W), std::nullopt);
    EXPECT_EQ(window->_safe_get("No Such Input", "fallback"), "fallback");
    EXPECT_EQ(window->_safe_float(label::NA), 0.25);  // a drop-down reads by its text
    // The sign is kept even when the rounded value is zero.
    EXPECT_EQ(MagnificationCalculator::_fmt(-0.001, 2), "-0.00");
    EXPECT_EQ(MagnificationCalculator::_fmt(std::nullopt), std::nullopt);

    window->_set_res(result::DOF, "1.000000");
    window->_set_res(result::DOF, std::nullopt);
    // Setting no value clears a row that held text.
    EXPECT_EQ(row(result::DOF), "");
    window->_set_res(result::STEPS, "356");
    const QStringList before = all_rows();
    // A name that is not a result row changes nothing.
    window->_set_res("Not A Row", "x");
    EXPECT_EQ(all_rows(), before);  // ignored: no row took the text
}

TEST_F(FormTest, InputsAreAnnouncedByTheirCaptions) {
    // Each input's accessible name is its registry key, except the extension, whose name is the
    // infinity rig's caption without the colon.
    for (const auto& [name, input] : window->widgets) {
        EXPECT_EQ(input->accessibleName().toStdString(),
                  name == label::EXTENSION ? "Bellows/Ext to Raynox (mm)" : name);
    }
    for (const auto& [name, caption] : window->labels) {
        // Each caption is the buddy label of the input with the same key.
        EXPECT_EQ(caption->buddy(), *window->widgets.find(name));
    }
    for (const auto& [name, value] : window->result_vars) {
        // Result values carry no name of their own; their row label is their description.
        EXPECT_TRUE(value->accessibleName().isEmpty());
        EXPECT_EQ(value->accessibleDescription().toStdString(), name);
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        // The mnemonic's "&" is for the keyboard, not for the name a screen reader says.
        EXPECT_EQ(button->accessibleName(), QString(button->text()).remove('&'));
    }
}

TEST_F(FormTest, ButtonsInTheirOrderAndCalculateIsLightGrey) {
    QStringList names;
    auto buttons = window->findChildren<QPushButton*>();
    // Line by line, left to right.
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) {
        const QPoint pa = a->mapTo(a->window(), QPoint());
        const QPoint pb = b->mapTo(b->window(), QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    for (const QPushButton* button : buttons) {
        names << button->text();
    }
    EXPECT_EQ(names, QStringList({"&Load Profile", "&Save Profile", "&Calculate", "Save &Results",
                                  "Save Step &Plan", "Save &G-code\u2026", "C&hart",
                                  "&Tables\u2026", "&Find a Rig\u2026"}));
    const auto* calculate = window->findChild<QPushButton*>("Calculate");
    EXPECT_TRUE(calculate->styleSheet().contains("#d3d3d3"));
}

TEST_F(FormTest, LongResultIsElidedVisiblyAndCopiedWhole) {
    window->show();
    // Shown and active so the label has a real width and the long text is actually elided.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ResultLabel* value = *window->result_vars.find(result::STEPS);
    const QString digits = "1000000000000000019884624838656";
    window->_set_res(result::STEPS, digits.toStdString());
    EXPECT_TRUE(value->is_elided());
    EXPECT_TRUE(value->text().endsWith(QChar(0x2026)));
    // Elision cuts the end, so the leading digits stay visible.
    EXPECT_TRUE(value->text().startsWith("1000"));  // never the last digits alone
    EXPECT_EQ(value->toolTip(), digits);
    value->setFocus();
    // Ctrl+C on the focused label copies the full text, not the elided display.
    QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), digits);

    window->_set_res(result::STEPS, "356");
    EXPECT_FALSE(value->is_elided());
    EXPECT_EQ(value->text(), "356");
    EXPECT_TRUE(value->toolTip().isEmpty());
    // The long text did not leave the label wider than its minimum.
    EXPECT_EQ(value->width(), value->minimumWidth());  // a long text never widened it
}

// The watchdog of the GUI test main: a real modal dialog fails the test instead of hanging.
TEST(ModalWatchdog, ARealModalDialogFailsTheTestInsteadOfHanging) {
    // Passes only if the call records a nonfatal failure whose message contains the given text,
    // rather than blocking.
    EXPECT_NONFATAL_FAILURE(
        QtDialogs().information(nullptr, QStringLiteral("Waiting"), QStringLiteral("for a person")),
        "a modal dialog waited for a person");
}

TEST_F(FormTest, HelpIsATooltipAndTheAccessibleDescription) {
    const auto help_of = [](const QWidget* widget) {
        // Every help text checked is both the tooltip and the accessible description.
        EXPECT_EQ(widget->toolTip(), widget->accessibleDescription());
        return widget->toolTip();
    };
    EXPECT_TRUE(help_of(input(label::MOUNT_REGISTER)).contains("flange"));
    EXPECT_TRUE(help_of(input(label::COC)).contains("circle of confusion"));
    EXPECT_TRUE(help_of(input(label::DESIGN_TUBE)).contains("164.5 for Zeiss"));
    EXPECT_TRUE(help_of(input(label::FIELD_NUMBER)).contains("covers the sensor"));
    // The extension's help follows its caption from one rig to the other.
    EXPECT_TRUE(help_of(input(label::EXTENSION)).contains("camera mount to the Raynox"));
    pick(label::LENS_TYPE, "Camera Lens");
    EXPECT_TRUE(help_of(input(label::EXTENSION)).contains("Extension tubes or bellows"));

    QComboBox* use = combo(label::TUBE_CLOSEUP_USE);
    QStringList item_help;
    for (int i = 0; i < use->count(); ++i) {
        item_help << use->itemData(i, Qt::ToolTipRole).toString();
        // Each choice's tooltip is also its accessible description.
        EXPECT_EQ(use->itemData(i, Qt::AccessibleDescriptionRole), item_help.back());
    }
    EXPECT_TRUE(item_help[0].contains("empty or 200"));
    EXPECT_TRUE(item_help[1].contains("forms the image"));
    EXPECT_TRUE(item_help[2].contains("does not change the magnification"));

    QStringList captions_with_help;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Captions with help but no buddy, other than the values themselves, must be exactly the
        // result row captions, each with its colon.
        if (!label->toolTip().isEmpty() && !qobject_cast<const ResultLabel*>(label) &&
            label->buddy() == nullptr) {
            captions_with_help << label->text();
            EXPECT_EQ(label->accessibleDescription(), label->toolTip());
        }
    }
    captions_with_help.sort();
    QStringList result_captions;  // every result row explains itself
    for (const auto name : result_labels) {
        result_captions << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                               ":";
    }
    result_captions.sort();
    EXPECT_EQ(captions_with_help, result_captions);
    // A value's description stays its row label.
    EXPECT_EQ(result(result::DOF)->accessibleDescription(), "Depth of Field (mm)");
}

TEST_F(FormTest, MarkupIsShownAsTyped) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Plain text for every label, so markup typed into a field is shown literally and never
        // rendered.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
}

}  // namespace
}  // namespace ocravel::testing
