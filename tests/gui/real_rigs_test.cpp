// Any NA typed into its box, the design tube lens and the field number, on real widgets.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "calc/advice.h"
#include "fields/field_tables.h"
#include "geometry/window_geometry.h"
#include "gui_support.h"
#include "rig/rig_search.h"
#include "tables/bench_tables.h"

namespace ocravel::testing {
namespace {

class RealRigsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        show_active();
    }
    QLineEdit* na_line() const { return combo(label::NA)->lineEdit(); }
    // Types into the NA box as a person would, then leaves it with `key`.
    void type_na(const QString& text, Qt::Key key) const {
        na_line()->setFocus();
        na_line()->selectAll();
        QTest::keyClicks(na_line(), text);
        QTest::keyClick(na_line(), key);
    }
    QTemporaryDir dir;
};

TEST_F(RealRigsTest, TheNaBoxTakesAnyTextWithoutCompletingOrAdding) {
    QComboBox* box = combo(label::NA);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->completer(), nullptr);
    EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(na_line()->accessibleName(), "Numerical Aperture (NA)");
    type_na("0.2", Qt::Key_Return);
    EXPECT_EQ(box->currentText(), "0.2");  // not completed to 0.25
    EXPECT_EQ(box->count(), 4);            // not added as a fifth choice
}

TEST_F(RealRigsTest, ATypedNaIsUsedByCalculate) {
    type_na("0.28", Qt::Key_Tab);
    press(text::CALCULATE);
    EXPECT_EQ(row(result::DOF), "0.009909");
    EXPECT_TRUE(script->boxes.empty());
    type_na("1.2", Qt::Key_Return);  // Enter commits the typed NA, then calculates
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].text,
              "Calculation failed: Numerical Aperture (NA): '1.2' is not a number between 0 and "
              "1");
    EXPECT_EQ(row(result::DOF), "0.009909");  // the pane keeps the last results
}

// Committing a text equal to a choice picks it: the optics handler runs once (here it
// snaps a near extension back to the prefill).
TEST_F(RealRigsTest, CommittingAChoicesTextPicksIt) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        type(label::EXTENSION, "161.6");
        type_na("0.40", key);
        EXPECT_EQ(combo(label::NA)->currentIndex(), 2) << key;
        EXPECT_EQ(text(label::EXTENSION), "161.83") << key;
    }
    // Other typing runs nothing.
    type(label::EXTENSION, "161.6");
    type_na("0.33", Qt::Key_Return);
    EXPECT_EQ(text(label::EXTENSION), "161.6");
}

TEST_F(RealRigsTest, TypingInTheNaBoxMakesTheResultsStale) {
    press(text::CALCULATE);
    EXPECT_FALSE(window->advice_text().contains("earlier inputs"));
    na_line()->setFocus();
    QTest::keyClick(na_line(), Qt::Key_End);
    QTest::keyClicks(na_line(), "5");
    EXPECT_TRUE(window->advice_text().contains("earlier inputs"));
}

TEST_F(RealRigsTest, ATypedNaSurvivesSaveAndLoad) {
    type_na("0.28", Qt::Key_Tab);
    type(label::DESIGN_TUBE, "180");
    const QString file = dir.filePath("typed.json");
    script->paths = {file};
    press(text::SAVE_PROFILE);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.contains("\"Numerical Aperture (NA)\": \"0.28\",")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith(written("    \"Design Tube Lens (mm)\": \"180\"\n}")))
        << bytes.toStdString();

    pick(label::LENS_TYPE, "Microscope Objective (Infinity)");  // presets: NA 0.25 again
    type(label::DESIGN_TUBE, "200");
    EXPECT_EQ(text(label::NA), "0.25");
    script->paths = {file};
    press(text::LOAD_PROFILE);
    EXPECT_EQ(text(label::NA), "0.28");
    EXPECT_EQ(text(label::DESIGN_TUBE), "180");
    press(text::CALCULATE);
    EXPECT_EQ(row(result::PHYSICAL_MAG), "11.5741");
}

// A typed NA that no load takes back is refused before a file is asked for; an emptied box
// saves and loads as it is.
TEST_F(RealRigsTest, SavingOnlyWhatALoadTakesBack) {
    type_na("1.2", Qt::Key_Tab);
    press(text::SAVE_PROFILE);
    EXPECT_TRUE(script->asked.empty());
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Save Error");
    EXPECT_EQ(script->boxes[0].text,
              "Could not save the profile: Numerical Aperture (NA): '1.2' is not a number "
              "between 0 and 1; a profile holding it could not be loaded again.");

    na_line()->selectAll();
    QTest::keyClick(na_line(), Qt::Key_Delete);
    QTest::keyClick(na_line(), Qt::Key_Tab);
    const QString file = dir.filePath("no-na.json");
    script->paths = {file};
    press(text::SAVE_PROFILE);
    ASSERT_EQ(script->boxes.size(), 2u);
    EXPECT_EQ(script->boxes[1].title, "Saved");
    type_na("0.28", Qt::Key_Tab);
    script->paths = {file};
    press(text::LOAD_PROFILE);
    ASSERT_EQ(script->boxes.size(), 3u);
    EXPECT_EQ(script->boxes[2].title, "Loaded") << script->boxes[2].text.toStdString();
    EXPECT_EQ(text(label::NA), "");
}

TEST_F(RealRigsTest, TheNewInputsBelongToTheObjective) {
    for (const auto name : {label::DESIGN_TUBE, label::FIELD_NUMBER}) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    pick(label::LENS_TYPE, "Camera Lens");
    for (const auto name : {label::DESIGN_TUBE, label::FIELD_NUMBER, label::NA}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
}

TEST_F(RealRigsTest, EmptyInputsShowTheDefaultTheyStandFor) {
    type(label::PIXEL, "");
    EXPECT_EQ(edit(label::PIXEL)->placeholderText(), "4.22 (default)");
    EXPECT_EQ(edit(label::MAGNIFICATION)->placeholderText(), "10 (default)");
    EXPECT_EQ(edit(label::DESIGN_TUBE)->placeholderText(), "200 (default)");
    EXPECT_EQ(edit(label::FSTOP)->placeholderText(), "");  // disabled here
    EXPECT_EQ(edit(label::WORKING_DISTANCE)->placeholderText(), "");
    pick(label::LENS_TYPE, "Camera Lens");
    EXPECT_EQ(edit(label::MAGNIFICATION)->placeholderText(), "1 (default)");
    EXPECT_EQ(edit(label::FSTOP)->placeholderText(), "4 (default)");
    EXPECT_EQ(edit(label::DESIGN_TUBE)->placeholderText(), "");
    press(text::CALCULATE);
    EXPECT_TRUE(window->advice_text().contains(
        "Empty, so the default was used: Pixel Size (\u03bcm) 4.22"));
}

TEST_F(RealRigsTest, TheAdviceGroupHoldsTheFullestAdvice) {
    // A window as tall as the form asks for shows the fullest advice whole; a shorter one
    // scrolls it in its pane.
    window->_center_window();
    window->resize(window->minimumWidth(),
                   window->main_frame->sizeHint().height() + HEIGHT_ALLOWANCE);
    window->show();
    QApplication::processEvents();
    auto* advice = window->findChild<QLabel*>(QStringLiteral("advice"));
    auto* pane = window->findChild<QScrollArea*>(QStringLiteral("advice_pane"));
    ASSERT_NE(advice, nullptr);
    ASSERT_NE(pane, nullptr);
    QString fullest;
    for (const auto& line : fullest_advice_lines()) {
        fullest += (fullest.isEmpty() ? "" : "\n") + QString::fromStdString(line);
    }
    advice->setText(fullest);
    QApplication::processEvents();
    EXPECT_LE(advice->heightForWidth(pane->viewport()->width()), pane->viewport()->height())
        << pane->viewport()->width() << " px wide";
    EXPECT_FALSE(pane->verticalScrollBar()->isVisible());
    window->resize(window->minimumSize());
    QApplication::processEvents();
    EXPECT_TRUE(pane->verticalScrollBar()->isVisible());
    EXPECT_EQ(pane->widget(), advice);
    // The keyboard reads it all: Tab from the last button, then Page Down.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* last_button = window->findChild<QWidget*>(QString::fromUtf8(FIND_RIG_BUTTON.data()));
    ASSERT_NE(last_button, nullptr);
    last_button->setFocus();
    QTest::keyClick(last_button, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), advice);
    EXPECT_EQ(pane->verticalScrollBar()->value(), 0);  // from its start
    for (int page = 0; page < 10; ++page) {
        QTest::keyClick(advice, Qt::Key_PageDown);
    }
    EXPECT_EQ(pane->verticalScrollBar()->value(), pane->verticalScrollBar()->maximum());
    QTest::keyClick(advice, Qt::Key_Up);
    EXPECT_LT(pane->verticalScrollBar()->value(), pane->verticalScrollBar()->maximum());
}

}  // namespace
}  // namespace ocravel::testing
