/*
 * Tests Save Profile, Load Profile and Save Results through a FileWindowTest window. Each press
 * that needs a file takes the next answer queued in `script->paths`, and `std::nullopt` answers as
 * a cancel. The message boxes raised are read back from `script->boxes` and the file requests from
 * `script->asked`. Setting `script->fail_write` makes writes fail with that text. The tests check
 * what reaches the disk and that a load is all or nothing: a bad member, a bad file or an
 * oversized file leaves every input as it was. They also check that `run_command --results`
 * produces the same bytes as Save Results.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <sstream>

#include "calc/advice.h"
#include "cli/command.h"
#include "fields/field_tables.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

class ProfileTest : public FileWindowTest {
protected:
    // Reads the texts in the order `vars` iterates. OnlyTheNamedInputsChange indexes into this
    // list by position.
    QStringList all_inputs_text() const {
        QStringList values;
        for (const auto& [name, holder] : window->vars) {
            values << holder.text();
        }
        return values;
    }
};

TEST_F(ProfileTest, SavingAfterStartupWritesTheDocumentAndConfirms) {
    const QString file = path("startup.json");
    script->paths.push_back(file);
    press(text::SAVE_PROFILE);
    const QByteArray saved = read(file);
    EXPECT_TRUE(saved.startsWith(
        written("{\n    \"Lens Type\": 1,\n    \"Object Magnification (i.e. 10:1)\": \"10\",\n")));
    EXPECT_TRUE(saved.contains(written("\n    \"Pixel Size (\\u03bcm)\": \"4.22\",\n")));
    EXPECT_TRUE(saved.endsWith(written("\n    \"Object Scale (mm)\": \"3\"\n}")));
    // The file holds 23 line breaks. The second count checks that each of them is the EOL sequence
    // and that no bare '\n' appears anywhere else.
    EXPECT_EQ(saved.count(EOL), 23);
    EXPECT_EQ(saved.count('\n'), 23);  // no other line break
    ASSERT_EQ(script->asked.size(), 1u);
    EXPECT_EQ(script->asked[0].default_suffix, "json");
    EXPECT_EQ(script->asked[0].name_filter, "JSON files (*.json)");
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Saved");
    EXPECT_EQ(script->boxes[0].text, "Profile saved to " + file);
}

TEST_F(ProfileTest, SaveThenLoadRestoresAChangedForm) {
    const QString file = path("rig.json");
    pick(label::CAMERA_MOUNT, "Sony E");
    type(label::PIXEL, "3.76");
    // Quotes, a backslash, a micro sign and a character outside the Basic Multilingual Plane all
    // have to survive JSON escaping on save and unescaping on load.
    type(label::WORKING_DISTANCE, "\"quoted\" \\ \u00b5 \U0001F52C");
    const QStringList saved_values = all_inputs_text();
    script->paths.push_back(file);
    press(text::SAVE_PROFILE);

    // The form is changed in three ways before loading the same path again. Only the load can
    // bring the saved values back.
    pick(label::LENS_TYPE, "Camera Lens");
    type(label::PIXEL, "5.0");
    type(label::WORKING_DISTANCE, "");
    script->paths.push_back(file);
    press(text::LOAD_PROFILE);
    EXPECT_EQ(all_inputs_text(), saved_values);
    ASSERT_EQ(script->boxes.size(), 2u);
    EXPECT_EQ(script->boxes[1].title, "Loaded");
    EXPECT_EQ(script->boxes[1].text, "Profile loaded from " + file);
}

// The profile line says "(changed)" as soon as the form is no longer what the file holds,
// and a member that is no input is named in the "Loaded" box.
TEST_F(ProfileTest, TheProfileLineSaysWhenTheFormNoLongerMatchesItsFile) {
    const QString file = path("rig.json");
    // The key "F-Stop" with a capital S matches no input; the "F-stop" loaded in the camera
    // profile test does. The load goes ahead and names the key in the "Loaded" box.
    write(file, "{\"Lens Type\": 1, \"F-Stop\": \"8\", \"Crop Factor\": \"1.6\"}");
    script->paths.push_back(file);
    press(text::LOAD_PROFILE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Loaded");
    EXPECT_EQ(script->boxes[0].text,
              "Profile loaded from " + file + "\nIgnored: F-Stop (not an input)");
    const auto line = [this] { return window->findChild<QLabel*>("status")->text(); };
    EXPECT_EQ(line(), "Profile: rig.json");
    type(label::CROP, "1.5");
    EXPECT_EQ(line(), "Profile: rig.json (changed)");
    // "(changed)" clears once the text is typed back. So the line compares the form with the
    // file's values rather than remembering that an edit took place.
    type(label::CROP, "1.6");
    EXPECT_EQ(line(), "Profile: rig.json") << "typed back, the form is the file's again";
    pick(label::LENS_TYPE, "Camera Lens");
    EXPECT_EQ(line(), "Profile: rig.json (changed)");
    script->paths.push_back(path("camera.json"));
    press(text::SAVE_PROFILE);
    EXPECT_EQ(line(), "Profile: camera.json");
}

TEST_F(ProfileTest, ABadMemberChangesNothingAndSaysWhy) {
    const QString file = path("bad.json");
    // The valid crop factor is not applied either, because one bad member ("Camera Mount": 13)
    // rejects the whole file.
    write(file,
          R"j({"Lens Type": 0, "Crop Factor": "1.6", "Camera Mount": 13, "Rail F-stop": "8"})j");
    const QStringList before = all_inputs_text();
    script->paths.push_back(file);
    press(text::LOAD_PROFILE);
    EXPECT_EQ(all_inputs_text(), before);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].kind, "critical");
    EXPECT_EQ(script->boxes[0].title, "Load Error");
    EXPECT_TRUE(script->boxes[0].text.contains(file));
    EXPECT_TRUE(script->boxes[0].text.contains("\"Camera Mount\": 13"));
}

TEST_F(ProfileTest, NotJsonOrMissingFileChangesNothing) {
    // The file begins with a UTF-8 byte order mark and must be refused as a load error. Both loads
    // leave the crop factor at its start-up 1.5.
    write(path("bom.json"), "\xEF\xBB\xBF{\"Crop Factor\": \"9\"}");
    for (const QString& name : {QStringLiteral("bom.json"), QStringLiteral("absent.json")}) {
        script->paths.push_back(path(name));
        press(text::LOAD_PROFILE);
    }
    EXPECT_EQ(text(label::CROP), "1.5");
    ASSERT_EQ(script->boxes.size(), 2u);
    EXPECT_EQ(script->boxes[0].title, "Load Error");
    EXPECT_EQ(script->boxes[1].title, "Load Error");
}

// Save Results calculates first whenever the form has changed: the export is of the form as
// it stands, advice included; a failed Calculate shows its box and writes nothing.
TEST_F(ProfileTest, ExportIsOfTheFormAsItStands) {
    const QString file = path("results.txt");
    script->paths.push_back(file);
    press(text::SAVE_RESULTS);
    // No Calculate has been pressed, yet the export already holds the advice, because Save Results
    // calculates first.
    EXPECT_TRUE(read(file).contains("Stacking Advice"));

    press(text::CALCULATE);
    type(label::CROP, "1.6");
    script->paths.push_back(file);
    press(text::SAVE_RESULTS);
    const QString saved = QString::fromUtf8(read(file));
    // The crop factor changed after Calculate, so the export recalculates rather than writing
    // stale advice.
    EXPECT_FALSE(saved.contains(QString::fromUtf8(ADVICE_STALE)));
    EXPECT_TRUE(saved.contains(written("Effective Magnification: 16.6667\n")));
    EXPECT_TRUE(saved.contains(written("Crop Factor: 1.6\n")));

    script->boxes.clear();
    type(label::CROP, "x");
    // No path is queued here. A file dialog would find no answer, so the Calculate error box must
    // come before any dialog.
    press(text::SAVE_RESULTS);  // a file dialog here would fail the test
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Error");
    EXPECT_EQ(QString::fromUtf8(read(file)), saved);
}

struct LoadErrorCase {
    const char* name;
    QByteArray bytes;
    const char* reason;  // what the box says after the file's path
};

// Combines the file fixture with a parameter so that each bad file runs in a fresh window.
class LoadError : public ProfileTest, public ::testing::WithParamInterface<LoadErrorCase> {};

TEST_P(LoadError, NamesTheFileAndWhatIsWrongAndChangesNothing) {
    const QString file = path("bad.json");
    write(file, GetParam().bytes);
    const QStringList before = all_inputs_text();
    script->paths.push_back(file);
    press(text::LOAD_PROFILE);
    EXPECT_EQ(all_inputs_text(), before);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Load Error");
    EXPECT_EQ(script->boxes[0].text,
              "Could not load the profile " + file + ": " + QString::fromUtf8(GetParam().reason));
}

// The object is 22 bytes, and spaces pad it to `size` bytes in total. `size` must be at least 22.
QByteArray padded_profile(qsizetype size) {
    QByteArray bytes = R"j({"Crop Factor": "1.6"})j";
    return bytes + QByteArray(size - bytes.size(), ' ');
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadError,
    ::testing::Values(
        LoadErrorCase{"text_ends", R"j({"Crop Factor": )j",
                      "not JSON: the text ends at line 1, column 17"},
        LoadErrorCase{"array", "[1, 2]", "not a profile: the top level is an array, not an object"},
        LoadErrorCase{"one_byte_over_a_mebibyte", padded_profile(1'048'577),
                      "it is too large to be a profile (1048577 bytes; a profile has at most "
                      "1048576)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Exactly 1048576 bytes is allowed, one byte under the 1048577 that is refused above.
TEST_F(ProfileTest, AProfileOfExactlyAMebibyteLoads) {
    const QString file = path("big.json");
    write(file, padded_profile(1'048'576));
    script->paths.push_back(file);
    press(text::LOAD_PROFILE);
    EXPECT_EQ(text(label::CROP), "1.6");
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Loaded");
}

TEST_F(ProfileTest, AFolderIsRefusedWithoutOpeningIt) {
    // The path is the temporary folder itself.
    script->paths.push_back(dir.path());
    press(text::LOAD_PROFILE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_TRUE(script->boxes[0].text.endsWith(": it is a folder, not a file"));
}

TEST_F(ProfileTest, CameraProfileInObjectiveModeBringsItsControlStates) {
    const QString file = path("camera.json");
    write(
        file,
        R"j({"Lens Type": 0, "Focal Length (mm)": 100, "F-stop": "8", "Numerical Aperture (NA)": "3"})j");
    script->paths.push_back(file);
    press(text::LOAD_PROFILE);
    EXPECT_EQ(text(label::LENS_TYPE), "Camera Lens");
    EXPECT_EQ(text(label::FOCAL), "100");  // loaded, not the camera preset 60
    EXPECT_EQ(text(label::FSTOP), "8");
    // The extension keeps its existing value because a loaded lens type brings no preset or
    // prefill. The physical magnification below uses it: 10 + 161.83 / 100 = 11.6183.
    EXPECT_EQ(text(label::EXTENSION), "161.83");  // no preset, no prefill
    EXPECT_EQ(text(label::MAGNIFICATION), "10");
    EXPECT_TRUE(enabled(label::FOCAL));
    EXPECT_TRUE(enabled(label::FSTOP));
    EXPECT_FALSE(enabled(label::CAMERA_MOUNT));
    EXPECT_EQ((*window->labels.find(label::EXTENSION))->text(), "Extension Distance (mm):");

    press(text::CALCULATE);
    EXPECT_EQ(row(result::TUBE_USED), "\u2014");      // computed in camera-lens mode
    EXPECT_EQ(row(result::PHYSICAL_MAG), "11.6183");  // 10 + 161.83 / 100, on extension
}

TEST_F(ProfileTest, OnlyTheNamedInputsChange) {
    const QString file = path("crop.json");
    // An unknown key with an array value is skipped, and the remaining key loads.
    write(file, R"j({"Crop Factor": "1.6", "Unknown": [1, 2]})j");
    QStringList expected = all_inputs_text();
    // Index 13 is where the crop factor's text falls in the order of `vars`.
    expected[13] = "1.6";
    script->paths.push_back(file);
    press(text::LOAD_PROFILE);
    EXPECT_EQ(all_inputs_text(), expected);
}

TEST_F(ProfileTest, SaveThatCannotWriteSaysSoAndKeepsTheOldFile) {
    const QString file = path("keep.json");
    write(file, "old contents");
    script->fail_write = QStringLiteral("disk full");
    script->paths.push_back(file);
    press(text::SAVE_PROFILE);
    EXPECT_EQ(read(file), "old contents");
    // Only keep.json remains in the folder, so the failed save leaves no other file beside it.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).size() == 1);  // no stray temporary
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Save Error");
    EXPECT_TRUE(script->boxes[0].text.contains("disk full"));

    script->fail_write.reset();
    write(path("file"), "x");
    // The parent "file" is a regular file, so nothing can be created beneath it and the save must
    // report an error.
    script->paths.push_back(path("file") + "/under-a-file.json");  // its parent is a file
    press(text::SAVE_PROFILE);
    ASSERT_EQ(script->boxes.size(), 2u);
    EXPECT_EQ(script->boxes[1].title, "Save Error");

    // Save Results names the file it could not write, as the other saves do.
    script->boxes.clear();
    write(path("results.txt"), "old results");
    script->fail_write = QStringLiteral("disk full");
    script->paths.push_back(path("results.txt"));
    press(text::SAVE_RESULTS);
    EXPECT_EQ(read(path("results.txt")), "old results");
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Save Error");
    EXPECT_EQ(script->boxes[0].text,
              "Could not save the results to " + path("results.txt") + ": disk full");
}

TEST_F(ProfileTest, CancelChangesAndShowsNothing) {
    const QStringList before = all_inputs_text();
    // Both dialogs are answered as cancelled. The test expects no box at all, unlike Save Results,
    // where a cancel warns.
    script->paths.push_back(std::nullopt);
    press(text::SAVE_PROFILE);
    script->paths.push_back(std::nullopt);
    press(text::LOAD_PROFILE);
    EXPECT_EQ(all_inputs_text(), before);
    EXPECT_TRUE(script->boxes.empty());
}

// The command line's --results is what a person gets from a fresh window: Load Profile,
// Calculate, Save Results, byte for byte.
TEST_F(ProfileTest, CommandLineResultsAreWhatSaveResultsWrites) {
    write(path("rig.json"), R"json({"Lens Type": 0, "Extension Distance (mm)": "60",
                               "Focal Length (mm)": "60", "Object Magnification (i.e. 10:1)": "1",
                               "Working Distance (mm)": "45.5"})json");
    // The two answers are used in order: the first by Load Profile, the second by Save Results.
    script->paths = {path("rig.json"), path("results.txt")};
    press(text::LOAD_PROFILE);
    press(text::CALCULATE);
    press(text::SAVE_RESULTS);
    const QByteArray saved = read(path("results.txt"));
    ASSERT_TRUE(saved.contains("Extension-based Magnification (camera lens): 2.0000"));

    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"--results", path("rig.json").toStdString()};
    // With --results, the results text is written to `out`. A zero exit status and byte equality
    // with the saved file show that both paths produce the same export.
    EXPECT_EQ(run_command("ocravel", args, out, err), 0) << err.str();
    EXPECT_EQ(QByteArray::fromStdString(out.str()), saved);
}

TEST_F(ProfileTest, ResultsExportListsRowsAndInputs) {
    press(text::CALCULATE);
    const QString file = path("results.txt");
    script->paths.push_back(file);
    press(text::SAVE_RESULTS);
    const QString saved = QString::fromUtf8(read(file));
    const QStringList lines = written_lines(saved);
    EXPECT_EQ(lines[0], "Photomicrography Magnification & Stacking Results");
    // The underline is 40 '=' characters.
    EXPECT_EQ(lines[1], QString(40, '='));
    EXPECT_EQ(lines[2], "Effective Magnification: 15.6250");
    EXPECT_TRUE(lines.contains("Field of View Width (\u03bcm): 2256.00"));
    EXPECT_TRUE(lines.contains("Inputs:"));
    EXPECT_TRUE(lines.contains("Lens Type: 1"));
    EXPECT_TRUE(lines.contains("Pixel Size (\u03bcm): 4.22"));
    // The advice follows the inputs, after an empty line, exactly as the group shows it.
    const QString advice = written("\nStacking Advice:\n" + window->advice_text() + "\n");
    EXPECT_TRUE(saved.endsWith(advice)) << saved.toStdString();
    EXPECT_LT(saved.indexOf("Inputs:"), saved.indexOf("Stacking Advice:"));
    EXPECT_EQ(script->asked.back().name_filter, "Text files (*.txt)");
    EXPECT_EQ(script->boxes.back().title, "Saved");
    EXPECT_EQ(script->boxes.back().text, "Results saved to " + file);

    script->paths.push_back(std::nullopt);
    // Cancelling Save Results raises a warning box, whereas cancelling the profile dialogs raises
    // none.
    press(text::SAVE_RESULTS);
    EXPECT_EQ(script->boxes.back().kind, "warning");
    EXPECT_EQ(script->boxes.back().title, "No Output File");
    EXPECT_EQ(script->boxes.back().text, "Specify a file path.");
}

}  // namespace
}  // namespace ocravel::testing
