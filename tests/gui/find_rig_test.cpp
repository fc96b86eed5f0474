/*
 * Exercises the Find a Rig window and the gear editor it opens, with real widgets driven from the
 * keyboard, against a gear file placed in the application's writable data location before each
 * test. The fixture writes the sample gear there and only then runs the base setup, so the window
 * starts with that gear. Each test presses Find a Rig and takes the window from the main window.
 * It then compares the table with what find_rigs computes from the same inputs, or the gear file's
 * bytes with an expected encoding. The file is removed after each test, so no edit carries over to
 * the next.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "fields/field_tables.h"
#include "fields/field_text.h"
#include "find_rig_window.h"
#include "gear_window.h"
#include "gui_support.h"
#include "rig/rig_search.h"
#include "tests/support/sample_gear.h"

namespace ocravel::testing {
namespace {

// The one path both the fixture's seeding and gear_bytes use, so a test reads back exactly the
// file it seeded.
QString gear_file() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("gear.json"));
}

// A missing or unreadable file yields an empty array, so a later byte comparison fails instead of
// the test stopping.
QByteArray gear_bytes() {
    QFile file(gear_file());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window starts with the sample gear as the user's own.
class FindRigTest : public WindowTest {
protected:
    void SetUp() override {
        // QFile cannot create a file in a missing directory, so the data directory is made first;
        // on a fresh profile it may not exist yet.
        QDir().mkpath(QFileInfo(gear_file()).absolutePath());
        QFile file(gear_file());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Seeded with LF endings. Later checks expect PLATFORM_LINE_ENDING, so they pass only once
        // the window itself has rewritten the file.
        const std::string text = encode_gear(fixtures::sample_gear(), LineEnding::Lf);
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        // Runs after the file is closed, so whatever the base setup builds finds the sample gear
        // already on disk.
        WindowTest::SetUp();
    }
    void TearDown() override { QFile::remove(gear_file()); }

    // Uses EXPECT rather than ASSERT because a gtest ASSERT cannot return a value from a non-void
    // function. Callers that go on to dereference the result check it themselves.
    FindRigWindow* find() {
        press(FIND_RIG_BUTTON);
        FindRigWindow* found = window->find_rig_window();
        EXPECT_NE(found, nullptr);
        return found;
    }
    // The cell must hold an item; the lookup dereferences it without a check.
    static QString cell(QTableWidget* table, int row, int column) {
        return table->item(row, column)->text();
    }
};

// Every row, used from the keyboard (Enter on it) and calculated, shows its figures in the
// result rows.
TEST_F(FindRigTest, EveryRowUsedIsWhatCalculateShows) {
    show_active();
    type(label::TARGET_FIELD, QStringLiteral("11.75"));
    FindRigWindow* rigs = find();
    ASSERT_NE(rigs, nullptr);
    QTableWidget* table = rigs->table();
    // The reference search: the start-up state with the same 11.75 target typed in, over the same
    // sample gear the window was seeded with.
    const auto expected =
        find_rigs(type_text(start_up(), Field::TargetFieldWidth, "11.75"), fixtures::sample_gear());
    // find_rigs returns a variant, and only the RigSearch alternative carries rows and a tried
    // count; any other alternative stops the test here.
    ASSERT_TRUE(std::holds_alternative<RigSearch>(expected));
    ASSERT_EQ(table->rowCount(), static_cast<int>(std::get<RigSearch>(expected).rows.size()));
    // More than five rows, so the loop below covers several different rigs rather than one or two.
    ASSERT_GT(table->rowCount(), 5);
    EXPECT_TRUE(rigs->summary()->text().contains(
        QStringLiteral("Tried %1 rigs").arg(std::get<RigSearch>(expected).tried)));
    for (int r = 0; r < table->rowCount(); ++r) {
        SCOPED_TRACE(cell(table, r, 0).toStdString());
        table->setFocus();
        table->setCurrentCell(r, 0);
        QTest::keyClick(table, Qt::Key_Return);
        // If a box appeared, its text is streamed into the failure message so the refused row can
        // be identified.
        EXPECT_TRUE(script->boxes.empty())
            << (script->boxes.empty() ? "" : script->boxes.back().text.toStdString());
        EXPECT_EQ(row(result::PHYSICAL_MAG), cell(table, r, 1));
        EXPECT_EQ(row(result::FOV_W_MM), cell(table, r, 2));
        EXPECT_EQ(row(result::DOF), cell(table, r, 5));
        EXPECT_EQ(row(result::STEP_MM), cell(table, r, 6));
        // The table counts one more than the STEPS result: a STEPS of 356 must show 357 in column
        // 7.
        EXPECT_EQ(row(result::STEPS).toDouble() + 1.0, cell(table, r, 7).toDouble());
        // An objective's distance is its working distance, as the row shows it.
        const bool camera = text(label::LENS_TYPE) == QStringLiteral("Camera Lens");
        // Column 9 is filled exactly when the rig used is a camera lens, and empty for every
        // objective.
        EXPECT_EQ(cell(table, r, 9).isEmpty(), !camera);
        if (!camera && !cell(table, r, 8).isEmpty()) {
            EXPECT_EQ(row(result::WORKING_DISTANCE), cell(table, r, 8));
        }
        // A camera lens's planning aperture goes into both apertures.
        if (camera) {
            EXPECT_EQ(text(label::FSTOP), QStringLiteral("5.6"));
            EXPECT_EQ(text(label::RAIL_FSTOP), QStringLiteral("5.6"));
        }
        // Cleared so each row's check of "no box" sees only boxes raised by that row.
        script->boxes.clear();
    }
}

TEST_F(FindRigTest, SortsByAnyColumnFromTheKeyboard) {
    show_active();
    type(label::TARGET_FIELD, QStringLiteral("11.75"));
    FindRigWindow* rigs = find();
    QTableWidget* table = rigs->table();
    // Empty cells become 1e300, so they count as sorted only when they sit after every filled
    // cell.
    const auto column_values = [&](int column) {
        std::vector<double> values;
        values.reserve(static_cast<std::size_t>(table->rowCount()));
        for (int r = 0; r < table->rowCount(); ++r) {
            values.push_back(cell(table, r, column).isEmpty() ? 1e300
                                                              : cell(table, r, column).toDouble());
        }
        return values;
    };
    // First the finest resolution.
    const auto resolution = column_values(FindRigWindow::RESOLUTION_COLUMN);
    EXPECT_TRUE(std::is_sorted(resolution.begin(), resolution.end()));
    // Down in "Sort by" from the resolution: the depth of field, shallowest first.
    auto* sort = rigs->findChild<QComboBox*>(QStringLiteral("find_rig_sort"));
    ASSERT_NE(sort, nullptr);
    sort->setFocus();
    // One step down the sort list, from resolution to depth of field, chosen from the keyboard as
    // a person would.
    QTest::keyClick(sort, Qt::Key_Down);
    const auto depth = column_values(5);
    EXPECT_TRUE(std::is_sorted(depth.begin(), depth.end()));
    // Guards against both orders passing only because the columns happen to be ordered alike.
    EXPECT_NE(depth, resolution);
    // Use follows the sorted table: the row shown first is the rig used.
    const QString first = cell(table, 0, 0);
    // rig_at maps the displayed row, after sorting, to its rig; its name must match the first
    // cell.
    const Rig* rig = rigs->rig_at(0);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(QString::fromStdString(rig_name(*rig)), first);
    table->setCurrentCell(0, 0);
    rigs->use_current();
    EXPECT_EQ(row(result::DOF), cell(table, 0, 5));
}

TEST_F(FindRigTest, MyGearAddsEditsAndRemovesFromTheKeyboard) {
    show_active();
    FindRigWindow* rigs = find();
    auto* gear_button = rigs->findChild<QPushButton*>(QStringLiteral("find_rig_gear"));
    ASSERT_NE(gear_button, nullptr);
    gear_button->setFocus();
    // Space activates the focused button, which opens the gear window the main window then holds.
    QTest::keyClick(gear_button, Qt::Key_Space);
    GearWindow* gear = window->gear_window();
    ASSERT_NE(gear, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gear));
    // The gear window is made active so that the Ctrl+Tab and Alt shortcuts below reach it.
    QApplication::setActiveWindow(gear);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gear));
    // Ctrl+Tab to "Camera Bodies", then to "Camera Lenses".
    QTest::keyClick(gear->tabs(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(gear->tabs(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(gear->tabs()->currentIndex(), static_cast<int>(GearKind::CameraLens));
    QTableWidget* lenses = gear->table(GearKind::CameraLens);
    // Alt+A: a new row, its name being edited.
    // (a mnemonic presses its button visibly: the click lands a moment later)
    QTest::keyClick(gear, Qt::Key_A, Qt::AltModifier);
    // The seeded lens table holds one row, so two means the new row is in; the wait covers the
    // delayed click of the mnemonic.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lenses->rowCount() == 2; }, 1000));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Macro 60"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Right to the focal length, F2, type, Enter.
    QApplication::processEvents();  // the closed editor goes
    ASSERT_EQ(QApplication::focusWidget(), lenses);
    QTest::keyClick(lenses, Qt::Key_Right);
    ASSERT_EQ(lenses->currentColumn(), 1);
    // F2 opens the cell's editor, which must then be the focused QLineEdit.
    QTest::keyClick(lenses, Qt::Key_F2);
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("60"));
    EXPECT_EQ(editor->text(), QStringLiteral("60"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(script->boxes.empty());
    Gear expected = fixtures::sample_gear();
    expected = with_row(expected, GearKind::CameraLens,
                        gear_row(GearKind::CameraLens, "Macro 60", std::vector<std::string>{"60"}));
    // The edit is already on disk: the file matches the sample gear with the new lens row, in the
    // platform's line ending.
    EXPECT_EQ(gear_bytes().toStdString(), encode_gear(expected, PLATFORM_LINE_ENDING));
    // The open search follows the gear: the new lens is in it.
    bool listed = false;
    for (int r = 0; r < rigs->table()->rowCount(); ++r) {
        // A prefix match, because the table's first column may show more than the lens name.
        listed = listed || cell(rigs->table(), r, 0).startsWith(QStringLiteral("Macro 60"));
    }
    EXPECT_TRUE(listed);
    // A name taken twice is refused, said, and undone.
    QTest::keyClick(lenses, Qt::Key_Left);
    QTest::keyClick(lenses, Qt::Key_F2);
    QApplication::processEvents();
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The whole name is selected so the typed text replaces it instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("100 macro"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // Exactly one box, the refusal; the cell shows the old name again and the file is unchanged.
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, QStringLiteral("Gear Not Changed"));
    EXPECT_EQ(lenses->item(1, 0)->text(), QStringLiteral("Macro 60"));
    EXPECT_EQ(gear_bytes().toStdString(), encode_gear(expected, PLATFORM_LINE_ENDING));
    // Alt+R removes the current row.
    QTest::keyClick(gear, Qt::Key_R, Qt::AltModifier);
    // Removing the current row, the new lens, leaves one row and rewrites the file to the sample
    // gear alone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lenses->rowCount() == 1; }, 1000));
    EXPECT_EQ(gear_bytes().toStdString(),
              encode_gear(fixtures::sample_gear(), PLATFORM_LINE_ENDING));
}

TEST_F(FindRigTest, AFailedWriteChangesNothing) {
    show_active();
    FindRigWindow* rigs = find();
    rigs->findChild<QPushButton*>(QStringLiteral("find_rig_gear"))->click();
    GearWindow* gear = window->gear_window();
    // Every write now fails with this message, so the add must be refused.
    script->fail_write = QStringLiteral("No space left on device");
    const QByteArray before = gear_bytes();
    gear->add_row();
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_TRUE(script->boxes[0].text.contains(QStringLiteral("No space left on device")));
    // The objective table keeps its two seeded rows: a failed save adds no row on screen.
    EXPECT_EQ(gear->table(GearKind::Objective)->rowCount(), 2);
    // The file's bytes are exactly what they were before the add.
    EXPECT_EQ(gear_bytes(), before);
}

TEST_F(FindRigTest, ABadToleranceIsSaidInTheWindow) {
    show_active();
    // A tolerance that is not a number; the search must report it in its own window rather than
    // list rigs.
    type(label::TARGET_TOLERANCE, QStringLiteral("ten"));
    FindRigWindow* rigs = find();
    EXPECT_EQ(rigs->table()->rowCount(), 0);
    EXPECT_TRUE(rigs->summary()->text().contains(QStringLiteral("Target Tolerance (%)")));
    // With no rows there is nothing to use, so the use button is disabled.
    EXPECT_FALSE(rigs->findChild<QPushButton*>(QStringLiteral("find_rig_use"))->isEnabled());
}

}  // namespace
}  // namespace ocravel::testing
