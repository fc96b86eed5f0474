// Whole-file writes: the old file survives every failure, and the box says what the file
// system said. The seam's fakes stand for a disk that fails where real ones do; the real
// full and read-only file systems run through full_disk.sh (root, a private mount namespace).

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#ifdef _WIN32
#include <winerror.h>
#endif

#include "chart/chart_text.h"
#include "checked_write.h"
#include "fields/field_tables.h"
#include "gui_support.h"
#include "plan/step_plan.h"
#include "tests/support/offscreen.h"

namespace ocravel::testing {
namespace {

// A save file whose flush fails as it does on a full disk, after the writes were taken.
class FlushFailingFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
    bool flush() {
        failed_ = true;
        return false;
    }
    QString errorString() const {
        return failed_ ? QStringLiteral("No space left on device") : QSaveFile::errorString();
    }

private:
    bool failed_ = false;
};

// A save file that takes at most three bytes a write, as a nearly full disk may.
class ShortWritingFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
    qint64 write(const char* data, qint64 size) {
        return QSaveFile::write(data, std::min<qint64>(size, 3));
    }
};

class CheckedWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = dir.filePath("profile.json");
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
    }
    QByteArray contents() const {
        QFile file(target);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir dir;
    QString target;
};

TEST_F(CheckedWriteTest, AFailedFlushKeepsTheOldFileAndSaysWhy) {
    FlushFailingFile file(target);
    EXPECT_EQ(write_checked(file, "new bytes"), QStringLiteral("No space left on device"));
    EXPECT_EQ(contents(), "old bytes");
    EXPECT_EQ(files(), QStringList{"profile.json"});  // the temporary file is gone
}

TEST_F(CheckedWriteTest, ShortWritesAreCarriedOnUntilEveryByteIsWritten) {
    ShortWritingFile file(target);
    EXPECT_EQ(write_checked(file, "ten bytes!"), std::nullopt);
    EXPECT_EQ(contents(), "ten bytes!");
}

TEST_F(CheckedWriteTest, TheSystemsReasonWhenTheFileCannotBeMade) {
    QFile plain(dir.filePath("a file"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const auto reason = write_file_checked(dir.filePath("a file/under it.json"), "x");
    ASSERT_TRUE(reason.has_value());
#ifdef _WIN32
    // Windows has no "not a directory": a file where a folder should be is a path not found,
    // in the system's own words (Wine's differ from Windows').
    EXPECT_EQ(*reason, qt_error_string(ERROR_PATH_NOT_FOUND));
#else
    EXPECT_EQ(*reason, "Not a directory");
#endif
    EXPECT_EQ(write_file_checked(target, "new bytes"), std::nullopt);
    EXPECT_EQ(contents(), "new bytes");
}

// --- Boxes quote outside text as every message does ---------------------------------------

class QuotedBoxes : public FileWindowTest {
protected:
    // One box, its text on one line with no control character left raw.
    QString only_box_text() const {
        EXPECT_EQ(script->boxes.size(), 1u);
        if (script->boxes.empty()) {
            return {};
        }
        QString text = script->boxes[0].text;
        for (const QChar c : text) {
            EXPECT_FALSE(c.category() == QChar::Other_Control || c.unicode() == 0x202E)
                << "raw U+" << std::hex << int(c.unicode()) << " in " << text.toStdString();
        }
        return text;
    }
};

TEST_F(QuotedBoxes, AFileNameWithControlsIsEscapedInEveryBox) {
#ifdef _WIN32
    // Windows refuses C0 controls in a name but takes the C1 ones and the bidirectional ones:
    // a next-line, an eight-bit control sequence introducer and a right-to-left override.
    const QString name =
        QStringLiteral("rig") + QChar(0x85) + QChar(0x9B) + "31m" + QChar(0x202E) + "gnp.json";
    const QString shown = dir.path() + "/rig\\u0085\\u009B31m\\u202Egnp.json";
#else
    const QString name =
        QStringLiteral("rig") + QChar('\n') + QChar(0x1B) + "[31m" + QChar(0x202E) + "gnp.json";
    const QString shown = dir.path() + "/rig\\n\\u001B[31m\\u202Egnp.json";
#endif
    script->paths.push_back(path(name));
    press(text::SAVE_PROFILE);
    EXPECT_EQ(only_box_text(), "Profile saved to " + shown);

    script->boxes.clear();
    write(path(name), "{\"Crop Factor\": ");
    script->paths.push_back(path(name));
    press(text::LOAD_PROFILE);
    EXPECT_TRUE(only_box_text().startsWith("Could not load the profile " + shown + ": not JSON"));
}

TEST_F(QuotedBoxes, ALongFileNameIsCutInTheMiddle) {
    const QString name = QString(200, QChar('n')) + ".json";
    script->paths.push_back(path(name));
    press(text::SAVE_PROFILE);
    const QString text = only_box_text();
    EXPECT_TRUE(text.startsWith("Profile saved to " + dir.path().left(20))) << text.toStdString();
    EXPECT_TRUE(text.endsWith("nnnnnnnnnn.json")) << text.toStdString();
    EXPECT_TRUE(text.contains(QChar(0x2026)));
    EXPECT_EQ(text.size(), QString("Profile saved to ").size() + 120);
}

TEST_F(QuotedBoxes, ATypedValueIsEscapedAndAnInfiniteResultFails) {
    press(text::CALCULATE);
    const QStringList before = all_rows();
    edit(label::CROP)->setText(QStringLiteral("1.5") + QChar(0x1B) + "[2J");
    press(text::CALCULATE);
    EXPECT_EQ(only_box_text(), "Calculation failed: Crop Factor: '1.5\\u001B[2J' is not a number");
    script->boxes.clear();
    type(label::CROP, "1.5");
    type(label::SENSOR_W, "1e400");
    press(text::CALCULATE);
    EXPECT_EQ(only_box_text(),
              "Calculation failed: Field of View Width (mm) is not a finite number (it follows "
              "from Sensor Width (mm))");
    EXPECT_EQ(all_rows(), before);
}

// --- Real file systems: a full tmpfs and a read-only one, set up by full_disk.sh -----------

enum class Before { Nothing, Calculate, CalculateADeepStack };

struct FullDiskSave {
    const char* name;
    const char* file;  // the existing file the save replaces
    Before before;
    std::string_view button;  // on the main window, or on the chart window when `chart`
    bool chart = false;
};

class FullDisk : public WindowTest, public ::testing::WithParamInterface<FullDiskSave> {
protected:
    // The save onto the existing file in `folder` fails with `reason` and leaves it as it was.
    void expect_old_file_kept(const QString& folder, const QString& reason) {
        const FullDiskSave& save = GetParam();
        const QString path = QDir(folder).filePath(save.file);
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray old = before.readAll();
        before.close();
        ASSERT_FALSE(old.isEmpty());

        if (save.before == Before::CalculateADeepStack) {
            type(label::OBJECT_SCALE, QStringLiteral("800"));  // about 95 000 shots, 3 MB
        }
        if (save.before != Before::Nothing) {
            press(text::CALCULATE);
        }
        script->paths.push_back(path);
        if (save.chart) {
            press(chart_text::BUTTON);
            auto* chart = shown_window_titled(QStringLiteral("Ocravel Chart"));
            ASSERT_NE(chart, nullptr);
            auto* button = chart->findChild<QPushButton*>(
                QString::fromUtf8(save.button.data(), static_cast<qsizetype>(save.button.size())));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            chart->close();
        } else {
            press(save.button);
        }
        ASSERT_EQ(script->boxes.size(), 1u);
        EXPECT_EQ(script->boxes[0].kind, "critical");
        EXPECT_EQ(script->boxes[0].title, "Save Error");
        EXPECT_TRUE(script->boxes[0].text.contains(reason)) << script->boxes[0].text.toStdString();
        EXPECT_TRUE(script->boxes[0].text.contains(save.file))
            << script->boxes[0].text.toStdString();
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), old);
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(save.file).size(), 1);
    }
};

TEST_P(FullDisk, OntoAFullFileSystemTheOldFileStays) {
    const QString folder = qEnvironmentVariable("OCRAVEL_FULL_DIR");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "needs OCRAVEL_FULL_DIR: a full tmpfs (tests/gui/full_disk.sh)";
    }
    {  // full to the last byte: not even one more byte goes in
        QFile probe(QDir(folder).filePath("probe"));
        ASSERT_TRUE(probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        EXPECT_EQ(probe.write("x", 1), -1);
        probe.remove();
    }
    expect_old_file_kept(folder, QStringLiteral("No space left on device"));
}

TEST_P(FullDisk, OntoAReadOnlyFileSystemTheOldFileStays) {
    const QString folder = qEnvironmentVariable("OCRAVEL_READONLY_DIR");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "needs OCRAVEL_READONLY_DIR: a read-only tmpfs (tests/gui/full_disk.sh)";
    }
    expect_old_file_kept(folder, QStringLiteral("Read-only file system"));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FullDisk,
    ::testing::Values(
        FullDiskSave{"profile", "profile.json", Before::Nothing, text::SAVE_PROFILE},
        FullDiskSave{"results", "results.txt", Before::Calculate, text::SAVE_RESULTS},
        FullDiskSave{"small_step_plan", "plan.csv", Before::Calculate, PLAN_BUTTON},
        FullDiskSave{"large_step_plan", "plan.csv", Before::CalculateADeepStack, PLAN_BUTTON},
        FullDiskSave{"chart_png", "chart.png", Before::Calculate, chart_text::SAVE_IMAGE, true},
        FullDiskSave{"chart_svg", "chart.svg", Before::Calculate, chart_text::SAVE_IMAGE, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ocravel::testing
