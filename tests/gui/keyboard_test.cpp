// The window driven from the keyboard alone: Enter calculates, shortcuts and mnemonics reach
// every button, Tab walks the form before the results. Keys go to a shown, active window.

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "chart/chart_text.h"
#include "fields/field_tables.h"
#include "gui_support.h"
#include "plan/step_plan.h"
#include "rig/rig_search.h"

namespace ocravel::testing {
namespace {

class KeyboardTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QPushButton* button(std::string_view name) const {
        return window->findChild<QPushButton*>(QString::fromUtf8(name.data(), name.size()));
    }
};

struct EnterCase {
    const char* name;
    std::string_view label;
    Qt::Key key;
};

class EnterCalculates : public KeyboardTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterCalculates, FromTheFocusedInput) {
    type(label::SENSOR_W, "11.75");  // half the width: the field of view halves
    QWidget* target = input(GetParam().label);
    target->setFocus();
    QTest::keyClick(target, GetParam().key);
    EXPECT_TRUE(script->boxes.empty());
    EXPECT_EQ(row(result::FOV_W_MM), "1.1280");
    EXPECT_EQ(row(result::STEPS), "356");
    EXPECT_EQ(QApplication::focusWidget(), target);  // typing can go on where it was
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EnterCalculates,
    ::testing::Values(EnterCase{"return_in_sensor_width", label::SENSOR_W, Qt::Key_Return},
                      EnterCase{"keypad_enter_in_crop_factor", label::CROP, Qt::Key_Enter},
                      EnterCase{"return_in_a_rail_input", label::OBJECT_SCALE, Qt::Key_Return},
                      EnterCase{"return_in_a_closed_drop_down", label::NA, Qt::Key_Return},
                      EnterCase{"enter_in_a_closed_drop_down", label::CAMERA_MOUNT, Qt::Key_Enter}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, EnterInAnOpenDropDownPicksWithoutCalculating) {
    QComboBox* box = combo(label::NA);
    box->setFocus();
    box->showPopup();
    ASSERT_TRUE(box->view()->isVisible());
    box->view()->setCurrentIndex(box->model()->index(2, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), "0.40");
    EXPECT_EQ(row(result::PHYSICAL_MAG), "");
}

TEST_F(KeyboardTest, EnterOnAFocusedButtonPressesIt) {
    for (QPushButton* each : window->findChildren<QPushButton*>()) {
        EXPECT_TRUE(each->autoDefault()) << each->objectName().toStdString();
    }
    button(text::SAVE_PROFILE)->setFocus();
    script->paths.push_back(std::nullopt);  // the save dialog opens; the person cancels
    QTest::keyClick(button(text::SAVE_PROFILE), Qt::Key_Return);
    ASSERT_EQ(script->asked.size(), 1u);
    EXPECT_EQ(script->asked[0].name_filter, "JSON files (*.json)");
    EXPECT_EQ(row(result::PHYSICAL_MAG), "");  // not Calculate
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* dialog_filter;  // the file dialog the key opens; none: it calculates
};

class WindowKeys : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WindowKeys, ReachTheirButtonFromAnyInput) {
    QLineEdit* focus = edit(label::PIXEL);
    focus->setFocus();
    if (GetParam().dialog_filter) {
        script->paths.push_back(std::nullopt);
    }
    QTest::keyClick(focus, GetParam().key, GetParam().modifiers);
    // A mnemonic presses its button visibly: the click lands a moment later.
    (void)QTest::qWaitFor(
        [&] { return !script->asked.empty() || !row(result::PHYSICAL_MAG).isEmpty(); }, 1000);
    if (GetParam().dialog_filter) {
        ASSERT_EQ(script->asked.size(), 1u);
        EXPECT_EQ(script->asked[0].name_filter, GetParam().dialog_filter);
    } else {
        EXPECT_TRUE(script->asked.empty());
        EXPECT_EQ(row(result::PHYSICAL_MAG), "10.4167");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeys,
    ::testing::Values(
        KeyCase{"ctrl_o_loads", Qt::Key_O, Qt::ControlModifier, "JSON files (*.json)"},
        KeyCase{"ctrl_s_saves", Qt::Key_S, Qt::ControlModifier, "JSON files (*.json)"},
        KeyCase{"ctrl_shift_s_saves_results", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier,
                "Text files (*.txt)"},
        KeyCase{"alt_l_loads", Qt::Key_L, Qt::AltModifier, "JSON files (*.json)"},
        KeyCase{"alt_s_saves", Qt::Key_S, Qt::AltModifier, "JSON files (*.json)"},
        KeyCase{"alt_r_saves_results", Qt::Key_R, Qt::AltModifier, "Text files (*.txt)"},
        KeyCase{"alt_c_calculates", Qt::Key_C, Qt::AltModifier, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, CtrlOLoadsTheChosenProfile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("rig.json");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(R"j({"Crop Factor": "1.6"})j");
    out.close();
    script->paths.push_back(file);
    QTest::keyClick(edit(label::PIXEL), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(text(label::CROP), "1.6");
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Loaded");
}

TEST_F(KeyboardTest, TabWalksTheInputsThenTheButtonsAndTheAdviceAndSkipsTheResults) {
    // The inputs top to bottom as they stand on screen, the library drop-downs among them.
    std::vector<QWidget*> expected;
    const auto named = [&](const QString& name) -> QWidget* {
        for (auto* box : window->findChildren<QComboBox*>()) {
            if (box->accessibleName() == name) {
                return box;
            }
        }
        return nullptr;
    };
    for (const auto rows :
         {std::span<const Field>(MAGNIFICATION_ROWS), std::span<const Field>(RAIL_ROWS),
          std::span<const Field>(RAIL_PROGRAM_ROWS)}) {
        for (const Field field : rows) {
            QWidget* picker = field == Field::Magnification ? named("Objective")
                              : field == Field::SensorW     ? named("Camera Body")
                                                            : nullptr;
            if (picker && picker->isEnabled()) {
                expected.push_back(picker);
                // Its "My…" button, the user's own rows, follows it.
                expected.push_back(window->findChild<QWidget*>(
                    field == Field::Magnification ? QStringLiteral("My Objectives")
                                                  : QStringLiteral("My Camera Bodies")));
            }
            QWidget* widget = *window->widgets.find(field_of(field).label);
            if (widget->isEnabled()) {
                expected.push_back(widget);
            }
        }
    }
    for (const auto name : {text::LOAD_PROFILE, std::string_view("Recent Profiles"),
                            text::SAVE_PROFILE, text::CALCULATE, text::SAVE_RESULTS, PLAN_BUTTON,
                            GCODE_BUTTON, chart_text::BUTTON, FIND_RIG_BUTTON}) {
        auto* found = window->findChild<QWidget*>(QString::fromUtf8(name.data(), name.size()));
        ASSERT_NE(found, nullptr) << name;
        expected.push_back(found);
    }
    // The advice last: its pane may hold more than it shows.
    expected.push_back(window->findChild<QWidget*>(QStringLiteral("advice")));
    expected.front()->setFocus();
    std::vector<QWidget*> walked{QApplication::focusWidget()};
    for (std::size_t i = 1; i < expected.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget());
    }
    // After the advice Tab comes round to the first input: no result takes a Tab stop.
    EXPECT_EQ(walked.back(), expected.front());
    walked.pop_back();
    EXPECT_EQ(walked, expected);
    for (const auto& [name, value] : window->result_vars) {
        EXPECT_EQ(value->focusPolicy(), Qt::ClickFocus) << name;
    }
}

}  // namespace
}  // namespace ocravel::testing
