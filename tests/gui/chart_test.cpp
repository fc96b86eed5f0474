/*
 * Drives the chart window through the main window's test fixture. Each test presses the chart
 * button or Calculate, then reads back what the chart's canvas scene holds as labels and boxes, or
 * what the scripted dialogs recorded. ChartTest adds helpers that open the chart, find it among
 * the shown windows by title, click a named button inside it, and join every label text into one
 * string for `contains` checks. Saving is checked through files written into a temporary
 * directory. The last test drives the real Qt save dialog from a zero-delay timer while the
 * dialog's own event loop runs.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <set>

#include "chart/chart_text.h"
#include "chart_canvas.h"
#include "chart_window.h"
#include "fields/field_tables.h"
#include "gui_support.h"
#include "tests/support/offscreen.h"

namespace ocravel::testing {
namespace {

class ChartTest : public WindowTest {
protected:
    // Presses the main window's chart button and returns the window then shown. EXPECT_NE only
    // records a failure and still returns null, so every caller ASSERTs on the result before using
    // it.
    ChartWindow* open_chart() {
        press(chart_text::BUTTON);
        ChartWindow* chart = shown_chart();
        EXPECT_NE(chart, nullptr);
        return chart;
    }
    static ChartWindow* shown_chart() {
        // The window is found by its title, and qobject_cast gives null if the window with that
        // title is not a ChartWindow.
        return qobject_cast<ChartWindow*>(shown_window_titled(QStringLiteral("Ocravel Chart")));
    }
    static void press_in(QWidget* chart, std::string_view button) {
        // The button is found by object name, so the name passed must equal that object name.
        // ASSERT_NE inside a void helper returns only from the helper, so the calling test goes on
        // after a missing button.
        auto* target =
            chart->findChild<QPushButton*>(QString::fromUtf8(button.data(), button.size()));
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton);
    }
    // Every text the chart shows, one string.
    QString shown(ChartWindow* chart) const {
        QString all;
        // Only Label items are read, in scene order; every other kind of scene item is skipped.
        for (const auto& item : chart->canvas()->scene().items) {
            if (const auto* label = std::get_if<Label>(&item)) {
                // The trailing space keeps neighbouring labels apart, so a lone label such as a
                // tile number reads as " 3 " with the previous label's space in front of it.
                all += QString::fromStdString(label->text) + " ";  // wrapped lines read on
            }
        }
        return all;
    }
};

TEST_F(ChartTest, OpensOneNonModalWindowAtItsOpeningSize) {
    ChartWindow* chart = open_chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(chart->isWindow());
    EXPECT_EQ(chart->windowModality(), Qt::NonModal);
    EXPECT_EQ(chart->windowTitle(), "Ocravel Chart");
    // The chart's title must not carry the main window's title inside it.
    EXPECT_FALSE(chart->windowTitle().contains(window->windowTitle()));
    const QSize room = chart->screen()->availableGeometry().size();
    // The opening size is 900 × 700, clamped to the screen's free area: on a screen 800 wide, the
    // expected width is min(900, 800) = 800.
    EXPECT_EQ(chart->size(), QSize(std::min(900, room.width()), std::min(700, room.height())));
    EXPECT_TRUE(shown(chart).contains("Press Calculate"));

    // A size unlike the opening one, so a second press that re-applied the opening size would fail
    // the check below.
    chart->resize(700, 500);
    press(chart_text::BUTTON);  // a second press brings the same window back, as it was
    EXPECT_EQ(shown_chart(), chart);
    EXPECT_EQ(chart->size(), QSize(700, 500));
}

// Beside a framed main window the chart opens with its own frame inside the screen (the
// offscreen screen is 800 wide, narrower than the chart's 900), even when the main window
// stands low on the screen.
TEST_F(ChartTest, OpensWithItsFrameInsideTheScreen) {
    // Putting the main window low and showing it first means a chart placed next to it would reach
    // past the bottom unless it is kept on the screen.
    window->move(0, 500);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ChartWindow* chart = open_chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    const QRect room = chart->screen()->availableGeometry();
    // Guards the premise: the frame thickness (frame width minus client width) plus the 900
    // opening width must exceed the screen, or the checks below would pass without any clamping.
    ASSERT_LT(room.width(), 900 + (chart->frameGeometry().width() - chart->width()));
    EXPECT_LE(chart->frameGeometry().width(), room.width());
    EXPECT_LE(chart->frameGeometry().height(), room.height());
    // Placed on that screen as a whole, not where a window manager might drop it.
    EXPECT_TRUE(room.contains(chart->frameGeometry()))
        << chart->frameGeometry().x() << "," << chart->frameGeometry().y();
}

TEST_F(ChartTest, FollowsEveryCalculateAndSaysWhenTheFormChanged) {
    ChartWindow* chart = open_chart();
    ASSERT_NE(chart, nullptr);
    press(text::CALCULATE);
    QString texts = shown(chart);
    EXPECT_TRUE(
        texts.contains("Your setting NA 0.25: wave 0.008800 + geometric 0.003241 = "
                       "0.012041 mm"));
    EXPECT_TRUE(texts.contains("357 shots, 0.008429 mm apart"));
    // Right after a Calculate the chart matches the form, so no stale line is shown.
    EXPECT_FALSE(texts.contains(QString::fromUtf8(chart_text::STALE.data())));

    type(label::CROP, "1.6");
    EXPECT_TRUE(shown(chart).contains(QString::fromUtf8(chart_text::STALE.data())));
    // Going back to the same inputs clears the stale line, so staleness compares values rather
    // than counting edits.
    type(label::CROP, "1.5");  // the inputs of the last Calculate again
    EXPECT_FALSE(shown(chart).contains(QString::fromUtf8(chart_text::STALE.data())));

    pick(label::LENS_TYPE, "Camera Lens");
    EXPECT_TRUE(shown(chart).contains(QString::fromUtf8(chart_text::STALE.data())));
    press(text::CALCULATE);
    texts = shown(chart);
    EXPECT_FALSE(texts.contains(QString::fromUtf8(chart_text::STALE.data())));
    EXPECT_TRUE(texts.contains("Your setting f/4: wave 0.140800 + geometric 0.135040"));
    EXPECT_TRUE(texts.contains("33 shots"));

    // A sensor width that does not parse makes this Calculate fail; the chart keeps the 33-shot
    // results and marks them stale.
    type(label::SENSOR_W, "abc");  // a failed Calculate leaves the chart of the last good one
    press(text::CALCULATE);
    texts = shown(chart);
    EXPECT_TRUE(texts.contains("33 shots"));
    EXPECT_TRUE(texts.contains(QString::fromUtf8(chart_text::STALE.data())));
}

TEST_F(ChartTest, DrawsTheGridOfStacksUnderTheStack) {
    ChartWindow* chart = open_chart();
    ASSERT_NE(chart, nullptr);
    type(label::SUBJECT_WIDTH, "5");
    type(label::SUBJECT_HEIGHT, "2");
    press(text::CALCULATE);
    const QString texts = shown(chart);
    EXPECT_TRUE(texts.contains("The grid of stacks, to scale"));
    // With a 5 by 2 subject, the header line must name the grid, the stacks and the overlap.
    EXPECT_TRUE(texts.contains(
        QString::fromUtf8("3 \u00d7 2 tiles on X and Y, 6 stacks of 357 shots, 20 % overlap")));
    // Every tile in its place, numbered in the order the rail visits them.
    int tile_boxes = 0;
    for (const auto& item : chart->canvas()->scene().items) {
        if (const auto* box = std::get_if<ocravel::Box>(&item)) {
            // A tile is a Box whose outline is drawn in the Total or Current ink. Boxes with no
            // outline or with any other ink are not counted.
            tile_boxes += box->outline && (box->outline->ink == Ink::Total ||
                                           box->outline->ink == Ink::Current)
                              ? 1
                              : 0;
        }
    }
    EXPECT_EQ(tile_boxes, 6);
    // The spaces on both sides come from the joining in shown(), so " 1 " matches only a label
    // that is exactly "1".
    for (const char* number : {" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 "}) {
        EXPECT_TRUE(texts.contains(number)) << number;
    }
    // Empty subject sizes take the grid section out of the chart on the next Calculate.
    type(label::SUBJECT_WIDTH, "");
    type(label::SUBJECT_HEIGHT, "");
    press(text::CALCULATE);
    EXPECT_FALSE(shown(chart).contains("The grid of stacks"));
}

TEST_F(ChartTest, OpenedAfterCalculateShowsThoseResultsAndTheStaleLine) {
    press(text::CALCULATE);
    // An input changed after Calculate but before the chart opens must show as stale from the
    // first drawing.
    type(label::OBJECT_SCALE, "5");
    ChartWindow* chart = open_chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(shown(chart).contains("357 shots"));
    EXPECT_TRUE(shown(chart).contains(QString::fromUtf8(chart_text::STALE.data())));
}

TEST_F(ChartTest, SavesAPngOfTheChartThatIsNotBlank) {
    press(text::CALCULATE);
    ChartWindow* chart = open_chart();
    ASSERT_NE(chart, nullptr);
    // Runs pending events first, so the canvas has been laid out at the size compared below.
    QApplication::processEvents();
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.png");
    // The queued path is the answer the scripted save dialog gives, and `asked` records each
    // dialog that was opened.
    script->paths.push_back(path);
    press_in(chart, chart_text::SAVE_IMAGE);
    ASSERT_EQ(script->asked.size(), 1u);
    EXPECT_EQ(script->asked[0].name_filters,
              QStringList({"PNG images (*.png)", "SVG images (*.svg)"}));
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Saved");
    EXPECT_EQ(script->boxes[0].text, "Chart saved to " + path);

    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    const auto* canvas = chart->findChild<ChartCanvas*>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(image.size(), canvas->size());  // the drawing, without the button under it
    EXPECT_LT(image.height(), chart->height());
    std::set<QRgb> colours;
    // Samples every third pixel in both directions, a ninth of the image, which is enough to count
    // its distinct colours.
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            colours.insert(image.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 20u);  // curves, marks, slices and text, not one flat colour
}

// The chart window saves from the keyboard as the main window does: Ctrl+S, and Alt+S for
// its button's mnemonic.
TEST_F(ChartTest, TheKeyboardSavesTheImage) {
    press(text::CALCULATE);
    ChartWindow* chart = open_chart();
    ASSERT_NE(chart, nullptr);
    // Key clicks reach the chart's shortcuts only once it is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    auto* button = chart->findChild<QPushButton*>(QString::fromUtf8(chart_text::SAVE_IMAGE.data()));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "&Save Image\u2026");
    EXPECT_EQ(button->accessibleName(), "Save Image\u2026");
    script->paths = {std::nullopt, std::nullopt};  // both dialogs cancelled: nothing written
    // Ctrl+S opens the dialog before keyClick returns, so the count is 1 at once.
    QTest::keyClick(chart, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(script->asked.size(), 1u);
    QTest::keyClick(chart, Qt::Key_S, Qt::AltModifier);
    // A mnemonic presses its button visibly: the click lands a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return script->asked.size() == 2; }, 1000));
    // Both dialogs were cancelled, so no "Saved" or error box appears.
    EXPECT_TRUE(script->boxes.empty());
}

TEST_F(ChartTest, SavesAnSvgThatParsesWithItsSeries) {
    press(text::CALCULATE);
    ChartWindow* chart = open_chart();
    ASSERT_NE(chart, nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.svg");
    script->paths.push_back(path);
    press_in(chart, chart_text::SAVE_IMAGE);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int series = 0;
    while (!xml.atEnd()) {
        // Counts start elements carrying class="series"; the chart is expected to write four.
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.attributes().value("class") == QLatin1String("series")) {
            ++series;
        }
    }
    // Checked after the loop, so the whole file must parse to its end without an error.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(series, 4);
}

TEST_F(ChartTest, AFailedSaveSaysWhyAndKeepsTheOldFile) {
    press(text::CALCULATE);
    ChartWindow* chart = open_chart();
    ASSERT_NE(chart, nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.svg");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // The scripted writer fails with this message, and the error box must repeat it.
    script->fail_write = "disk full";
    script->paths.push_back(path);
    press_in(chart, chart_text::SAVE_IMAGE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].kind, "critical");
    EXPECT_EQ(script->boxes[0].title, "Save Error");
    EXPECT_TRUE(script->boxes[0].text.contains("disk full"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // A failed save leaves the earlier file's bytes unchanged.
    EXPECT_EQ(old.readAll(), "old");
}

// The real save dialog: its default suffix follows the filter a person picks.
TEST(ImageSaveDialog, DefaultSuffixFollowsTheSelectedFilter) {
    QtDialogs dialogs;
    FileDialogOptions options{"png", "PNG images (*.png)"};
    options.name_filters = {"PNG images (*.png)", "SVG images (*.svg)"};
    QStringList suffixes;
    // save_file_name blocks in the dialog's modal loop, so this zero-delay timer runs inside that
    // loop, with the dialog as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        suffixes << dialog->defaultSuffix();
        // This is the dialog's file-type drop-down, found by its object name.
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        // Down moves to the second filter in the list.
        QTest::keyClick(types, Qt::Key_Down);  // as a person picks "SVG images (*.svg)"
        suffixes << dialog->defaultSuffix();
        dialog->reject();
    });
    // reject() cancels the dialog, so the call returns nullopt.
    EXPECT_EQ(dialogs.save_file_name(nullptr, options), std::nullopt);
    EXPECT_EQ(suffixes, QStringList({"png", "svg"}));
}

}  // namespace
}  // namespace ocravel::testing
