// "Tables…": the window's two tables as a person sees them, and what leaves it: the CSV, the
// printed page and the PDF, read back as text.

#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

#include "gui_support.h"
#include "table_document.h"
#include "tables/bench_tables.h"
#include "tables_window.h"
#include "tests/support/fixtures.h"

namespace ocravel::testing {
namespace {

class TablesTest : public FileWindowTest {
protected:
    TablesWindow* open_tables() {
        press(TABLES_BUTTON);
        return window->tables_window();
    }
    static void press_in(QWidget* tables, const char* button) {
        auto* target = tables->findChild<QPushButton*>(QString::fromUtf8(button));
        ASSERT_NE(target, nullptr) << button;
        QTest::mouseClick(target, Qt::LeftButton);
    }
    static int rig_row(QTableWidget* grid) {
        int found = -1;
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->verticalHeaderItem(r)->font().bold()) {
                EXPECT_EQ(found, -1) << "two rows are bold";
                found = r;
            }
        }
        return found;
    }
    // A poppler tool's output on `file`, or nothing when the tool is not installed.
    static std::optional<QString> poppler(const char* tool, const QStringList& args) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (program.isEmpty()) {
            return std::nullopt;
        }
        QProcess process;
        process.start(program, args);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // The PDF's text as an extractor reads it, and its page count and size.
    struct PdfRead {
        QString text;
        QString info;
    };
    static std::optional<PdfRead> read_pdf(const QString& file) {
        auto text = poppler("pdftotext", {QStringLiteral("-layout"), file, QStringLiteral("-")});
        auto info = poppler("pdfinfo", {file});
        if (!text || !info) {
            return std::nullopt;
        }
        return PdfRead{*text, *info};
    }
};

TEST_F(TablesTest, CameraLensTableFollowsTheFormAndItsViews) {
    pick("Lens Type", QStringLiteral("Camera Lens"));
    TablesWindow* tables = open_tables();
    ASSERT_NE(tables, nullptr);
    EXPECT_TRUE(tables->isVisible());
    EXPECT_EQ(tables->windowTitle(), "Ocravel Tables");
    EXPECT_EQ(tables->tabs()->currentIndex(), 0);  // the rig's own table first
    QTableWidget* grid = tables->camera_grid();
    ASSERT_EQ(grid->rowCount(), 10);
    ASSERT_EQ(grid->columnCount(), 9);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "f/2");
    EXPECT_EQ(grid->horizontalHeaderItem(8)->text(), "f/32");
    // The presets' 1x at f/4 is a row of its own, highlighted, with the Depth of Field row's
    // figure of Calculate (0.135040 mm).
    ASSERT_EQ(rig_row(grid), 1);
    EXPECT_EQ(grid->verticalHeaderItem(1)->text(), QString::fromUtf8("1.0000\u00d7 (this rig)"));
    EXPECT_EQ(grid->item(1, 2)->text(), "0.1350");
    EXPECT_TRUE(grid->item(1, 2)->font().bold());
    // Its mark is the advice's verdict, in the legend's colour.
    press(text::CALCULATE);
    const QString advice = window->advice_text();
    const Limit limit = advice.contains(QStringLiteral("The sensor limits"))    ? Limit::Sensor
                        : advice.contains(QStringLiteral("Diffraction limits")) ? Limit::Diffraction
                                                                                : Limit::Balanced;
    EXPECT_EQ(grid->item(1, 2)->background().color(), TableDocument::mark_colour(limit));
    EXPECT_EQ(grid->item(1, 2)->toolTip(), TableDocument::mark_name(limit));
    // At 10x f/32 diffraction dominates whatever the sensor: the wave part is 60 times the
    // geometric one here.
    EXPECT_EQ(grid->item(9, 8)->background().color(),
              TableDocument::mark_colour(Limit::Diffraction));

    // The step in μm and the exposures for the object scale of 3 mm.
    tables->view_choice()->setCurrentIndex(1);
    EXPECT_EQ(grid->item(1, 2)->text(), "94.5");
    tables->view_choice()->setCurrentIndex(2);
    EXPECT_EQ(grid->item(1, 2)->text(), "33");
    EXPECT_TRUE(tables->header_label()->text().contains(
        QString::fromUtf8("Sensor 23.5 \u00d7 15.7 mm, pixels 4.22 \u03bcm")));
    EXPECT_TRUE(tables->header_label()->text().contains(QStringLiteral("Model: Geometric")));

    // A Calculate with another magnification moves the highlight to the rig's new row.
    type("Object Magnification (i.e. 10:1)", QStringLiteral("1.25"));
    press(text::CALCULATE);
    ASSERT_EQ(grid->rowCount(), 11);
    EXPECT_EQ(rig_row(grid), 2);
    EXPECT_EQ(grid->verticalHeaderItem(2)->text(), QString::fromUtf8("1.2500\u00d7 (this rig)"));
    // Its cells are marked like every other row's, on screen too.
    for (int c = 0; c < grid->columnCount(); ++c) {
        EXPECT_NE(grid->item(2, c)->background().style(), Qt::NoBrush) << c;
    }
    const QRect cell = grid->visualItemRect(grid->item(2, 8));
    const QImage drawn = grid->viewport()->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(cell.center() + QPoint(cell.width() / 2 - 3, 0)),
              grid->item(2, 8)->background().color());
}

// Opened on a rig between the table's magnifications: its own row, in order, marked on screen.
TEST_F(TablesTest, OpensOnTheRigsOwnRowMarkedLikeTheOthers) {
    pick("Lens Type", QStringLiteral("Camera Lens"));
    type("Extension Distance (mm)", QStringLiteral("50"));
    window->show();
    TablesWindow* tables = open_tables();
    ASSERT_NE(tables, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tables));
    QTableWidget* grid = tables->camera_grid();
    ASSERT_EQ(rig_row(grid), 3);
    EXPECT_EQ(grid->verticalHeaderItem(3)->text(), QString::fromUtf8("1.8333\u00d7 (this rig)"));
    const QImage drawn = grid->viewport()->grab().toImage();
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QRect cell = grid->visualItemRect(grid->item(3, c));
        EXPECT_EQ(drawn.pixelColor(cell.topLeft() + QPoint(3, 3)),
                  grid->item(3, c)->background().color())
            << c;
    }
}

TEST_F(TablesTest, ObjectivesTableStartsWithTheRigAsCalculated) {
    TablesWindow* tables = open_tables();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->tabs()->currentIndex(), 1);
    QTableWidget* grid = tables->objective_grid();
    ASSERT_GE(grid->rowCount(), 2);
    EXPECT_EQ(rig_row(grid), 0);
    EXPECT_EQ(grid->verticalHeaderItem(0)->text(), QString::fromUtf8("This rig (10.4167\u00d7)"));
    EXPECT_EQ(grid->item(0, 0)->text(), "0.25");
    EXPECT_EQ(grid->item(0, 1)->text(), "12.04");  // Depth of Field (mm) 0.012041
    EXPECT_EQ(grid->item(0, 3)->text(), "357");    // Recommended Steps 356, both ends shot
    EXPECT_EQ(grid->verticalHeaderItem(1)->text(),
              QString::fromUtf8("Mitutoyo M Plan Apo 5\u00d7/0.14"));
    EXPECT_TRUE(tables->header_label()->text().contains(QStringLiteral("Wave + Geometric")));
    // No highlighted row among the camera lens's magnifications in objective mode.
    EXPECT_EQ(rig_row(tables->camera_grid()), -1);
}

TEST_F(TablesTest, AFailingFormSaysWhyAndOpensNothing) {
    type("Sensor Width (mm)", QStringLiteral("abc"));
    EXPECT_EQ(open_tables(), nullptr);
    ASSERT_EQ(script->boxes.size(), 1U);
    EXPECT_EQ(script->boxes[0].title, "Error");
    EXPECT_EQ(script->boxes[0].text,
              "Calculation failed: Sensor Width (mm): 'abc' is not a number");
}

TEST_F(TablesTest, SavesTheTableShownAsCsv) {
    pick("Lens Type", QStringLiteral("Camera Lens"));
    TablesWindow* tables = open_tables();
    ASSERT_NE(tables, nullptr);
    tables->view_choice()->setCurrentIndex(1);
    script->paths = {path(QStringLiteral("step.csv")), path(QStringLiteral("objectives.csv"))};
    press_in(tables, "Save CSV\u2026");
    const auto expected = std::get<BenchTables>(bench_tables(fixtures::camera_form()));
    EXPECT_EQ(read(path(QStringLiteral("step.csv"))),
              QByteArray::fromStdString(
                  camera_table_csv(expected.camera, TableView::Step, PLATFORM_LINE_ENDING)));
    EXPECT_EQ(script->asked.back().default_suffix, "csv");
    tables->tabs()->setCurrentIndex(1);
    press_in(tables, "Save CSV\u2026");
    EXPECT_TRUE(read(path(QStringLiteral("objectives.csv")))
                    .startsWith(written("objective,na,depth_of_field_mm,step_mm,exposures,"
                                        "resolution_um\nMitutoyo M Plan Apo 5\u00d7/0.14,0.14,")));
    ASSERT_EQ(script->boxes.size(), 2U);
    EXPECT_EQ(script->boxes[1].title, "Saved");
}

// The PDF's text is real and on one page, A4 or Letter by the locale; Print offers the same
// page and draws the same text.
TEST_F(TablesTest, PdfAndPrintAreOnePageOfRealText) {
    pick("Lens Type", QStringLiteral("Camera Lens"));
    TablesWindow* tables = open_tables();
    ASSERT_NE(tables, nullptr);
    struct Case {
        QLocale locale;
        const char* size;  // as pdfinfo names the page
        QPageSize::PageSizeId page;
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "(A4)", QPageSize::A4},
        {QLocale(QLocale::English, QLocale::UnitedStates), "(letter)", QPageSize::Letter}};
    const QLocale before;
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        const QString pdf = path(QStringLiteral("table-%1.pdf").arg(c.size));
        const QString printed = path(QStringLiteral("printed-%1.pdf").arg(c.size));
        script->paths = {pdf};
        script->prints = {printed, std::nullopt};
        press_in(tables, "Save PDF\u2026");
        press_in(tables, "Print\u2026");
        press_in(tables, "Print\u2026");  // cancelled: nothing more is drawn
        ASSERT_EQ(script->print_pages.size(), 2U);
        EXPECT_EQ(script->print_pages[0].id(), c.page);
        script->print_pages.clear();
        for (const QString& file : {pdf, printed}) {
            const auto read = read_pdf(file);
            if (!read) {
                QLocale::setDefault(before);
                GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
            }
            EXPECT_TRUE(read->info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
                << read->info.toStdString();
            EXPECT_TRUE(read->info.contains(QString::fromLatin1(c.size)))
                << read->info.toStdString();
            for (const QString& want :
                 {QStringLiteral("Camera lens: Depth of Field (mm) by magnification"),
                  QString::fromUtf8("Sensor 23.5 \u00d7 15.7 mm"), QStringLiteral("overlap 30 %"),
                  QStringLiteral("wavelength 550 nm"), QStringLiteral("Model: Geometric"),
                  QStringLiteral("f/32"), QString::fromUtf8("1.0000\u00d7 (this rig)"),
                  QStringLiteral("0.1350"), QStringLiteral("Diffraction dominates")}) {
                EXPECT_TRUE(read->text.contains(want)) << want.toStdString() << "\n"
                                                       << read->text.toStdString();
            }
            // Every magnification is on the page: the default rows fit.
            EXPECT_TRUE(read->text.contains(QString::fromUtf8("10\u00d7")));
        }
        EXPECT_TRUE(QFile::exists(printed));
    }
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace ocravel::testing
