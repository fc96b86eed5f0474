// Desktop habits: a profile opened from the command line, recent profiles and last folders,
// the keys that close, quit and explain.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include "chart/chart_text.h"
#include "chart_window.h"
#include "gui_support.h"
#include "profile/gear_file.h"
#include "profile/profile_file.h"
#include "profile/recent_files.h"
#include "qt_text.h"
#include "tests/support/offscreen.h"

namespace ocravel::testing {
namespace {

// Builds on the file-backed window fixture, with a settings store cleared before each test, and
// adds helpers for the recent-profiles menu, the status label, activating windows and saving a
// profile through a scripted path.
class DesktopTest : public FileWindowTest {
protected:
    void SetUp() override {
        // Each test starts with nothing remembered.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ocravel"),
                  QStringLiteral("Ocravel"))
            .clear();
        FileWindowTest::SetUp();
    }
    QMenu* recent_menu() const {
        auto* button = window->findChild<QToolButton*>(QStringLiteral("Recent Profiles"));
        // Null when no tool button has that object name.
        return button ? button->menu() : nullptr;
    }
    QStringList recent_entries() const {
        QMenu* menu = recent_menu();
        // Emitting aboutToShow makes the menu rebuild its entries as it would just before opening,
        // without showing it. Separators are left out of the returned names.
        emit menu->aboutToShow();
        QStringList names;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                names << action->text();
            }
        }
        return names;
    }
    QString status() const { return window->findChild<QLabel*>(QStringLiteral("status"))->text(); }
    // What a window manager does for a window that is shown: the offscreen platform has none.
    static bool activate(QWidget* top) {
        QApplication::setActiveWindow(top);
        // qWaitFor polls up to its default timeout and returns false if the window never becomes
        // active.
        return QTest::qWaitFor([top] { return QApplication::activeWindow() == top; });
    }
    void save_profile_as(const QString& file) {
        // The path is queued before the press, so the scripted save dialog answers with it.
        script->paths.push_back(file);
        press(text::SAVE_PROFILE);
    }
};

TEST_F(DesktopTest, AProfileGivenAtStartIsLoadedAndNamed) {
    type(label::SENSOR_W, QStringLiteral("23.5"));
    save_profile_as(path(QStringLiteral("aps-c.json")));
    script->boxes.clear();
    // The third StartOptions value is the profile to open at start, here the one saved just above.
    auto started = std::make_unique<MagnificationCalculator>(
        StartOptions{StartMode::Immediate, {}, path(QStringLiteral("aps-c.json"))},
        std::make_unique<ScriptedDialogs>(script));
    EXPECT_EQ(qobject_cast<QLineEdit*>(*started->widgets.find(label::SENSOR_W))->text(),
              QStringLiteral("23.5"));
    // Exactly one box is raised, the "Loaded" notice, and the status line names the file.
    ASSERT_EQ(script->boxes.size(), 1U);
    EXPECT_EQ(script->boxes[0].title, QStringLiteral("Loaded"));
    EXPECT_EQ(started->findChild<QLabel*>(QStringLiteral("status"))->text(),
              QStringLiteral("Profile: aps-c.json"));
    EXPECT_EQ(started->windowTitle(), window->windowTitle());  // the title stays

    script->boxes.clear();
    // A profile that does not exist raises a single "Load Error" box and leaves the status line
    // empty.
    auto broken = std::make_unique<MagnificationCalculator>(
        StartOptions{StartMode::Immediate, {}, path(QStringLiteral("missing.json"))},
        std::make_unique<ScriptedDialogs>(script));
    ASSERT_EQ(script->boxes.size(), 1U);
    EXPECT_EQ(script->boxes[0].title, QStringLiteral("Load Error"));
    EXPECT_TRUE(broken->findChild<QLabel*>(QStringLiteral("status"))->text().isEmpty());
}

TEST_F(DesktopTest, RecentProfilesNewestFirstWithoutMissingFiles) {
    // With nothing stored, the menu holds a single placeholder entry.
    EXPECT_EQ(recent_entries(), QStringList{QStringLiteral("No recent profiles")});
    save_profile_as(path(QStringLiteral("a.json")));
    save_profile_as(path(QStringLiteral("b.json")));
    script->paths.push_back(path(QStringLiteral("a.json")));
    press(text::LOAD_PROFILE);
    // Loading a.json after saving b.json moves a.json back to the front.
    EXPECT_EQ(recent_entries(), (QStringList{QStringLiteral("a.json"), QStringLiteral("b.json")}));
    EXPECT_EQ(status(), QStringLiteral("Profile: a.json"));

    // Once b.json is deleted, the first listing drops it and says so. The next listing shows only
    // what is still there.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("b.json"))));
    EXPECT_EQ(recent_entries(),
              (QStringList{QStringLiteral("a.json"),
                           QStringLiteral("Dropped 1 profile that is no longer there")}));
    EXPECT_EQ(recent_entries(), QStringList{QStringLiteral("a.json")});  // gone for good

    // A pick in the menu loads it as Load Profile does.
    const QString saved = text(label::SENSOR_W);
    type(label::SENSOR_W, QStringLiteral("99"));
    script->boxes.clear();
    // The first action is a.json, so picking it must bring back the sensor width that profile
    // saved.
    recent_menu()->actions().front()->trigger();
    EXPECT_EQ(text(label::SENSOR_W), saved);
    ASSERT_EQ(script->boxes.size(), 1U);
    EXPECT_EQ(script->boxes[0].title, QStringLiteral("Loaded"));
}

// A store grown by hand (or by another program) is read only as far as the menu goes.
TEST_F(DesktopTest, RecentProfilesReadOnlyTheFirstEntriesOfAHugeStore) {
    QStringList stored;
    // 100,000 stored paths, of which only p0 to p9 are saved and exist on disk.
    for (int i = 0; i < 100'000; ++i) {
        const QString file = path(QStringLiteral("p%1.json").arg(i));
        if (i < 10) {
            save_profile_as(file);  // the first ten exist
        }
        stored << file;
    }
    // Written as another program would: QSettings' own writer takes minutes for this many
    // under the sanitizers, growing its buffer a little at a time.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ocravel"),
                       QStringLiteral("Ocravel"));
    // Sync first, so QSettings has flushed its own state before the file is replaced under it.
    settings.sync();
    write(settings.fileName(),
          "[recent]\nprofiles=" + stored.join(QStringLiteral(", ")).toUtf8() + "\n");
    settings.sync();  // the file changed on disk: read again
    // The file really holds all 100,000 entries before the menu reads it.
    ASSERT_EQ(settings.value(QStringLiteral("recent/profiles")).toStringList().size(), 100'000);
    QStringList first;
    for (int i = 0; i < static_cast<int>(RECENT_PROFILES_MAX); ++i) {
        first << QStringLiteral("p%1.json").arg(i);
    }
    // The menu reads only the first RECENT_PROFILES_MAX entries and lists them in stored order.
    EXPECT_EQ(recent_entries(), first);
    // The next write keeps only what was read: a pick in the menu (no dialog, so no other
    // setting is written beside it while the huge list is still in the file).
    recent_menu()->actions().at(1)->trigger();
    settings.sync();
    EXPECT_EQ(settings.value(QStringLiteral("recent/profiles")).toStringList().size(),
              static_cast<qsizetype>(RECENT_PROFILES_MAX));
    EXPECT_EQ(recent_entries().front(), QStringLiteral("p1.json"));
}

TEST_F(DesktopTest, DialogsOpenInTheFolderLastUsedForTheirKind) {
    save_profile_as(path(QStringLiteral("rig.json")));
    // A cancelled load dialog still records the folder it opened in, which is the folder of the
    // profile just saved.
    script->paths.push_back(std::nullopt);
    press(text::LOAD_PROFILE);
    EXPECT_EQ(script->asked.back().directory, dir.path());
    script->paths.push_back(std::nullopt);
    press(text::SAVE_RESULTS);  // another kind: its own folder, none yet
    EXPECT_TRUE(script->asked.back().directory.isEmpty());
    script->boxes.clear();
    // The chart's image: its own kind, remembered as the others are.
    press(text::CALCULATE);
    press(chart_text::BUTTON);
    auto* chart = qobject_cast<ChartWindow*>(shown_window_titled(QStringLiteral("Ocravel Chart")));
    ASSERT_NE(chart, nullptr);
    const QString images = path(QStringLiteral("images"));
    ASSERT_TRUE(QDir().mkpath(images));
    script->paths.push_back(images + QStringLiteral("/chart.png"));
    // save_image is called directly, so the test does not depend on the button or on keys.
    chart->save_image();
    // The first image dialog has no folder yet; after saving into `images`, the next one opens
    // there.
    EXPECT_TRUE(script->asked.back().directory.isEmpty());
    script->paths.push_back(std::nullopt);
    chart->save_image();
    EXPECT_EQ(script->asked.back().directory, images);
    script->boxes.clear();
}

TEST_F(DesktopTest, KeysQuitCloseAndExplain) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // F1 opens the window with the keys_help object name, listing the shortcuts and one line per
    // field.
    QTest::keyClick(window.get(), Qt::Key_F1);
    auto* help = window->findChild<QWidget*>(QStringLiteral("keys_help"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The help window must be active before Escape can reach it.
    ASSERT_TRUE(activate(help));
    const QString page = help->findChild<QPlainTextEdit*>()->toPlainText();
    EXPECT_TRUE(page.contains(QStringLiteral("Ctrl+Q: quit")));
    EXPECT_TRUE(page.contains(qs(label::COC) + QStringLiteral(": How many pixels")));
    EXPECT_TRUE(page.contains(qs(label::TARGET_FIELD) + QStringLiteral(": Optional: how wide")));
    EXPECT_TRUE(page.contains(qs(label::SENSOR_COLOUR) + QStringLiteral(": \"Bayer\": a colour")));
    EXPECT_TRUE(page.contains(QStringLiteral("Camera Body: Camera bodies by maker")));
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    press(text::CALCULATE);
    press(chart_text::BUTTON);
    QWidget* chart = nullptr;
    // Finds the chart among the visible top-level widgets by its title; if several match, the last
    // one wins.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowTitle() == qs(chart_text::WINDOW_TITLE)) {
            chart = top;
        }
    }
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(activate(chart));
    // Escape and Ctrl+W each hide the chart. The button shows it again in between, so the second
    // key is tested on its own.
    QTest::keyClick(chart, Qt::Key_Escape);
    EXPECT_FALSE(chart->isVisible());
    press(chart_text::BUTTON);
    ASSERT_TRUE(activate(chart));
    QTest::keyClick(chart, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(chart->isVisible());

    ASSERT_TRUE(activate(window.get()));
    // Ctrl+Q hides the main window.
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DesktopTest, EnterOnALibraryDropDownPicksAndCalculates) {
    QComboBox* body = nullptr;
    for (auto* box : window->findChildren<QComboBox*>()) {
        if (box->accessibleName() == QStringLiteral("Camera Body")) {
            body = box;
        }
    }
    ASSERT_NE(body, nullptr);
    // No result before the key press, so any value after it comes from that press.
    ASSERT_TRUE(row(result::PHYSICAL_MAG).isEmpty());
    body->setFocus();
    // Return on the camera body drop-down both picks the entry and runs a calculation.
    QTest::keyClick(body, Qt::Key_Return);
    EXPECT_FALSE(row(result::PHYSICAL_MAG).isEmpty());
}

QString gear_path() {
    // The gear file sits in the application's writable data folder, shared by every window built
    // during a test.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("gear.json"));
}

class GearTest : public DesktopTest {
protected:
    // The gear file is removed before the window is built and again after each test, so saved
    // bodies never pass from one test to the next.
    void SetUp() override {
        QFile::remove(gear_path());
        DesktopTest::SetUp();
    }
    void TearDown() override { QFile::remove(gear_path()); }
    QComboBox* picker(const QString& name) const {
        // Returns the first drop-down with that accessible name, or null if there is none.
        for (auto* box : window->findChildren<QComboBox*>()) {
            if (box->accessibleName() == name) {
                return box;
            }
        }
        return nullptr;
    }
    QComboBox* body() const { return picker(QStringLiteral("Camera Body")); }
    QAction* menu_action(const QString& starts,
                         const QString& gear = QStringLiteral("My Camera Bodies")) const {
        auto* button = window->findChild<QToolButton*>(gear);
        // aboutToShow refreshes the menu first. The first action whose text starts with the prefix
        // is returned, so an action with extra words after its name still matches.
        emit button->menu()->aboutToShow();
        for (QAction* action : button->menu()->actions()) {
            if (action->text().startsWith(starts)) {
                return action;
            }
        }
        return nullptr;
    }
};

TEST_F(GearTest, SavedBodiesAreListedPickedAndRemoved) {
    type(label::SENSOR_W, QStringLiteral("35.9"));
    type(label::SENSOR_H, QStringLiteral("23.9"));
    type(label::RES_W, QStringLiteral("8256"));
    // Sizes that match no listed body show as "Custom", and Remove stays disabled while nothing of
    // the user's own is picked.
    EXPECT_EQ(body()->currentText(), QStringLiteral("Custom"));
    EXPECT_FALSE(menu_action(QStringLiteral("Remove"))->isEnabled());
    // The queued text answers the name prompt. Its apostrophe, quotes and non-ASCII letter must
    // come back unchanged, with " (mine)" added.
    script->texts.push_back(QStringLiteral("Zoë's \"big\" body"));
    menu_action(QStringLiteral("Save as My Camera Body"))->trigger();
    const QString entry = QStringLiteral("Zoë's \"big\" body (mine)");
    EXPECT_EQ(body()->currentText(), entry);
    EXPECT_TRUE(QFile::exists(gear_path()));

    type(label::SENSOR_W, QStringLiteral("24"));
    // Changing one size moves the pick back to "Custom".
    EXPECT_EQ(body()->currentText(), QStringLiteral("Custom"));
    const int index = body()->findText(entry);
    ASSERT_GT(index, 0);
    body()->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's pick
    // would.
    emit body()->activated(index);
    EXPECT_EQ(text(label::SENSOR_W), QStringLiteral("35.9"));

    // Another window reads the same file: the row is the user's for good, and no profile
    // holds it.
    auto again = std::make_unique<MagnificationCalculator>(
        StartOptions{StartMode::Immediate, {}}, std::make_unique<ScriptedDialogs>(script));
    bool listed = false;
    // A new window reads the gear file and lists the entry at a place past the first row.
    for (auto* box : again->findChildren<QComboBox*>()) {
        listed = listed || box->findText(entry) > 0;
    }
    EXPECT_TRUE(listed);

    // The saved body is still the one picked, so Remove deletes it and the pick falls back to
    // "Custom".
    menu_action(QStringLiteral("Remove"))->trigger();
    EXPECT_EQ(body()->findText(entry), -1);
    EXPECT_EQ(body()->currentText(), QStringLiteral("Custom"));
}

// The objective list holds finite or infinity objectives by the rig; the user's own rows
// follow whichever built-in rows are listed and are picked by their place there.
TEST_F(GearTest, MyObjectivesFollowTheBuiltInRowsOfEitherObjectiveKind) {
    QComboBox* objective = picker(QStringLiteral("Objective"));
    ASSERT_NE(objective, nullptr);
    type(label::MAGNIFICATION, QStringLiteral("7.5"));
    script->texts.push_back(QStringLiteral("Old 7.5x"));
    menu_action(QStringLiteral("Save as My Objective"), QStringLiteral("My Objectives"))->trigger();
    const QString entry = QStringLiteral("Old 7.5x (mine)");
    EXPECT_EQ(objective->currentText(), entry);
    // The user's rows come after the built-in ones, so the new entry is the last row.
    EXPECT_EQ(objective->findText(entry), objective->count() - 1);
    const int infinity_count = objective->count();

    QComboBox* lens = combo(label::LENS_TYPE);
    lens->setCurrentIndex(index_of(LensType::FiniteObjective));
    // Switching to finite objectives swaps in the other built-in rows; the user's entry must still
    // be last.
    emit lens->activated(index_of(LensType::FiniteObjective));
    EXPECT_NE(objective->count(), infinity_count);  // the other kind's built-in rows
    EXPECT_TRUE(objective->isEnabled());
    EXPECT_TRUE(window->findChild<QToolButton*>(QStringLiteral("My Objectives"))->isEnabled());
    const int index = objective->findText(entry);
    EXPECT_EQ(index, objective->count() - 1);
    // A different magnification first, so picking the entry must bring 7.5 back.
    type(label::MAGNIFICATION, QStringLiteral("4"));
    objective->setCurrentIndex(index);
    emit objective->activated(index);
    EXPECT_EQ(text(label::MAGNIFICATION), QStringLiteral("7.5"));
    EXPECT_EQ(objective->currentText(), entry);
}

// Near its bound the gear file still loads; a save past it is refused and the file kept.
TEST_F(GearTest, AGearFileNearItsBoundLoadsAndASavePastItIsRefused) {
    // Rows of long names (a file written elsewhere), the last one filling to 100 bytes short.
    Gear gear;
    // 167 bodies, each named by its index followed by 100,000 'b's.
    for (int i = 0; gear.camera_bodies.size() < 167; ++i) {
        gear.camera_bodies.push_back({std::to_string(i) + std::string(100'000, 'b'), {}});
    }
    // room is the number of bytes still free under GEAR_MAX_BYTES.
    const std::size_t room = GEAR_MAX_BYTES - encode_gear(gear, PLATFORM_LINE_ENDING).size();
    // The last name grows by room − 100 characters, leaving the file exactly 100 bytes short. The
    // ASSERT below checks that each added 'b' costs one byte.
    gear.camera_bodies.back().name.append(room - 100, 'b');
    const std::string near = encode_gear(gear, PLATFORM_LINE_ENDING);
    ASSERT_EQ(near.size(), GEAR_MAX_BYTES - 100);
    QDir().mkpath(QFileInfo(gear_path()).absolutePath());
    write(gear_path(), QByteArray::fromStdString(near));
    script->boxes.clear();
    // Building a new window makes it read the file that was just written.
    window = std::make_unique<MagnificationCalculator>(StartOptions{StartMode::Immediate, {}},
                                                       std::make_unique<ScriptedDialogs>(script));
    EXPECT_TRUE(script->boxes.empty());  // no "Gear File" warning: it loaded
    EXPECT_GT(body()->findText(QString::fromStdString(gear.camera_bodies[0].name) +
                               QStringLiteral(" (mine)")),
              0);

    // A name past its bound is refused at once; one within it makes the file too large.
    script->texts.push_back(QString(201, QLatin1Char('c')));
    menu_action(QStringLiteral("Save as My Camera Body"))->trigger();
    ASSERT_EQ(script->boxes.size(), 1U);
    EXPECT_EQ(script->boxes[0].title, QStringLiteral("Name Too Long"));
    script->boxes.clear();
    // 200 characters passes the name check, but the file would then pass GEAR_MAX_BYTES, so the
    // save fails.
    script->texts.push_back(QString(200, QLatin1Char('c')));
    menu_action(QStringLiteral("Save as My Camera Body"))->trigger();
    ASSERT_EQ(script->boxes.size(), 1U);
    EXPECT_EQ(script->boxes[0].title, QStringLiteral("Save Error"));
    EXPECT_TRUE(script->boxes[0].text.contains(QStringLiteral("more than a gear file holds")))
        << script->boxes[0].text.toStdString();
    // The refused save leaves the file byte for byte as it was.
    EXPECT_EQ(read(gear_path()).toStdString(), near);
}

TEST_F(GearTest, ADamagedGearFileIsSetAsideWithAWarning) {
    QDir().mkpath(QFileInfo(gear_path()).absolutePath());
    // Cut-off JSON, so the file cannot be parsed.
    write(gear_path(), "{\"camera bodies\": [");
    script->boxes.clear();
    auto started = std::make_unique<MagnificationCalculator>(
        StartOptions{StartMode::Immediate, {}}, std::make_unique<ScriptedDialogs>(script));
    ASSERT_EQ(script->boxes.size(), 1U);
    EXPECT_EQ(script->boxes[0].title, QStringLiteral("Gear File"));
    EXPECT_TRUE(script->boxes[0].text.contains(QStringLiteral("not JSON")));
    // The damaged file is moved aside under a gear.damaged-*.json name with its bytes intact, and
    // the original path is left empty.
    EXPECT_FALSE(QFile::exists(gear_path()));
    const QStringList aside = QFileInfo(gear_path())
                                  .dir()
                                  .entryList({QStringLiteral("gear.damaged-*.json")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    const QString kept = QFileInfo(gear_path()).dir().filePath(aside.front());
    EXPECT_EQ(read(kept), QByteArray("{\"camera bodies\": ["));
    // Removes the set-aside copy so it does not affect later tests.
    QFile::remove(kept);
}

}  // namespace
}  // namespace ocravel::testing
