/*
 * Drives run_command, the command-line entry point, with argument lists and two string streams in
 * place of standard output and standard error, then checks the exit code and the text written. The
 * parameterized suite writes each case's profile document into its own temporary folder and swaps
 * placeholder arguments for real paths. It then requires each expected line somewhere on standard
 * output, nothing on standard output after any failure, and the expected fragment on standard
 * error, or no error text at all. Two further tests cover is_command_argument and what happens
 * when a stream refuses every write.
 */
#include "cli/command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "profile/profile_json.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

namespace fs = std::filesystem;

// Encodes the form's profile members with the platform line ending, so the file the command reads
// matches what the expected lines, built with EOL, assume.
std::string document_of(const FormState& form) {
    return encode_profile(profile_members(form), PLATFORM_LINE_ENDING);
}

// The start-up form with the tube close-up input switched to relay use; its case expects a
// physical magnification of 10.0000 and a dash in the Raynox extension row.
FormState relay_rig() {
    return pick(start_up(), Field::TubeCloseupUse, index_of(TubeCloseupUse::AsRelay));
}

// An empty Object Scale still calculates, but the plan case expects exit 1 because no step count
// can follow from it.
FormState without_object_scale() {
    return type_text(start_up(), Field::ObjectScale, "");
}

// 1e-160 is accepted as a magnification, so the failure appears only when depth of field is
// computed, which the plan case expects as "not a finite number".
FormState tiny_camera_magnification() {  // a depth of field of infinity
    return type_text(fixtures::camera_form(), Field::Magnification, "1e-160");
}

// Letters in Sensor Width make the calculation fail with the same message for --results, --plan
// and --table, each expected to exit with 1.
FormState bad_sensor() {
    return type_text(start_up(), Field::SensorW, "abc");
}

// Besides "{file}", args may hold "{folder}" and "{missing}". The test swaps these for a directory
// whose name ends in .json and for a path that is never created.
struct CommandCase {
    const char* name;
    std::vector<std::string> args;  // "{file}" stands for the case's profile file
    std::string file_content;       // written to the profile file when not empty
    int exit_code;
    std::vector<std::string> out_lines;  // lines standard output must hold
    // An empty err_part also demands that standard error stay completely empty.
    std::string err_part;                // what standard error must contain
};

class Command : public ::testing::TestWithParam<CommandCase> {
protected:
    // The folder name joins the case name and the run's random seed, so cases never share files.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("command_test_" + std::string(GetParam().name) + "_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(dir);
        // A directory named like a profile lets the "folder" case check that a directory is
        // refused with exit code 2 instead of being read.
        fs::create_directories(dir / "a folder.json");
    }
    // Removes the folder together with any profile.json written for the case.
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(Command, PrintsAndExitsAsExpected) {
    const auto& c = GetParam();
    const fs::path file = dir / "profile.json";
    // Cases with no content write no file; none of them reads profile.json without content, and
    // help and version take no file.
    if (!c.file_content.empty()) {
        // Binary mode writes the document's bytes untranslated, so its own line endings reach the
        // command unchanged.
        std::ofstream(file, std::ios::binary) << c.file_content;
    }
    std::vector<std::string> args;
    for (const auto& arg : c.args) {
        if (arg == "{file}") {
            args.push_back(file.string());
        } else if (arg == "{folder}") {
            args.push_back((dir / "a folder.json").string());
        } else if (arg == "{missing}") {
            args.push_back((dir / "missing.json").string());
        } else {
            args.push_back(arg);
        }
    }
    std::ostringstream out;
    std::ostringstream err;
    // On a wrong exit code the error text is shown, which usually names the cause.
    EXPECT_EQ(run_command("ocravel", args, out, err), c.exit_code) << err.str();
    for (const auto& line : c.out_lines) {
        // A substring search, so a case can pin a few lines, such as "Recommended Steps: 356",
        // without fixing the whole report.
        EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
    }
    if (c.exit_code != 0) {
        EXPECT_EQ(out.str(), "");  // nothing on standard output in any failure
    }
    // find of an empty string returns 0, so an empty err_part passes here and the next check
    // enforces silence instead.
    EXPECT_NE(err.str().find(c.err_part), std::string::npos) << err.str();
    if (c.err_part.empty()) {
        EXPECT_EQ(err.str(), "");
    }
}

// Output lines end with the platform's line ending, so expected text is built with the same one.
const std::string EOL = PLATFORM_LINE_ENDING == LineEnding::CrLf ? "\r\n" : "\n";

// Across these cases, exit 0 means success, 1 a calculation that gave no figure, 2 a profile that
// could not be read or was refused, and 64 wrong arguments. Plan figures are consistent: 356 steps
// of 0.008429 mm put shot 357 at 3.000724 mm, plus a depth of 0.012041 gives 3.012765 covered. In
// the table, f2's 0.067520 is half of f4's 0.135040.
INSTANTIATE_TEST_SUITE_P(
    Cases, Command,
    ::testing::Values(
        CommandCase{
            "startup_profile",
            {"--results", "{file}"},
            document_of(start_up()),
            0,
            {"Photomicrography Magnification & Stacking Results" + EOL,
             EOL + "Depth of Field (mm): 0.012041" + EOL, "Recommended Steps: 356" + EOL,
             EOL + EOL + "Inputs:" + EOL + "Lens Type: 1" + EOL, "Object Scale (mm): 3" + EOL,
             EOL + EOL + "Stacking Advice:" + EOL + "Effective aperture"},
            ""},
        CommandCase{"camera_lens_profile",
                    {"--results", "{file}"},
                    document_of(fixtures::camera_form()),
                    0,
                    {"Depth of Field (mm): 0.135040" + EOL, "Recommended Steps: 32" + EOL,
                     "Lens Type: 0" + EOL},
                    ""},
        CommandCase{"tube_closeup_relay_rig",
                    {"--results", "{file}"},
                    document_of(relay_rig()),
                    0,
                    {"Tube/Projection Focal Used (mm): 200.00" + EOL,
                     "Raynox Required Mount Extension (mm): \u2014" + EOL,
                     "Physical Magnification: 10.0000" + EOL},
                    ""},
        CommandCase{"failing_calculation",
                    {"--results", "{file}"},
                    document_of(bad_sensor()),
                    1,
                    {},
                    "Calculation failed: Sensor Width (mm): 'abc' is not a number\n"},
        CommandCase{"not_json", {"--results", "{file}"}, "{\"Crop Factor\": ", 2, {}, "not JSON"},
        CommandCase{"top_level_array", {"--results", "{file}"}, "[1, 2]", 2, {}, "not a profile"},
        CommandCase{"bad_drop_down_member",
                    {"--results", "{file}"},
                    "{\"Camera Mount\": 13}",
                    2,
                    {},
                    "Camera Mount"},
        CommandCase{"missing_file", {"--results", "{missing}"}, "", 2, {}, "missing.json"},
        CommandCase{"folder", {"--results", "{folder}"}, "", 2, {}, "folder"},
        CommandCase{"unknown_option", {"--results", "{file}", "--bogus"}, "{}", 64, {}, "Usage:"},
        CommandCase{"missing_file_argument", {"--results"}, "", 64, {}, "PROFILE"},
        CommandCase{"two_commands_at_once",
                    {"--results", "{file}", "--results", "{file}"},
                    "{}",
                    64,
                    {},
                    "Usage:"},
        CommandCase{"plan_of_startup_profile",
                    {"--plan", "{file}"},
                    document_of(start_up()),
                    0,
                    {"# Ocravel step plan" + EOL + "# step 0.008429 mm, 356 steps, 357 shots" +
                         EOL + "# depth of field 0.012041 mm, object scale 3.0000 mm" + EOL +
                         "# lens type: Microscope Objective (Infinity)" + EOL +
                         "shot,position_mm,position_um,depth_covered_mm" + EOL +
                         "1,0.000000,0.000,0.012041" + EOL,
                     EOL + "357,3.000724,3000.724,3.012765" + EOL},
                    ""},
        CommandCase{"plan_of_camera_lens_profile",
                    {"--plan", "{file}"},
                    document_of(fixtures::camera_form()),
                    0,
                    {"# lens type: Camera Lens" + EOL, EOL + "33,3.024896,3024.896,3.159936" + EOL},
                    ""},
        CommandCase{"plan_without_object_scale",
                    {"--plan", "{file}"},
                    document_of(without_object_scale()),
                    1,
                    {},
                    // The command line has no button to press.
                    "There is no step count: the profile needs an Object Scale (mm) above "
                    "0.\n"},
        CommandCase{"plan_with_an_infinite_depth_of_field",
                    {"--plan", "{file}"},
                    document_of(tiny_camera_magnification()),
                    1,
                    {},
                    "Calculation failed: Depth of Field (mm) is not a finite number (it follows "
                    "from Object Magnification (i.e. 10:1))\n"},
        CommandCase{"plan_of_failing_calculation",
                    {"--plan", "{file}"},
                    document_of(bad_sensor()),
                    1,
                    {},
                    "Calculation failed: Sensor Width (mm): 'abc' is not a number\n"},
        CommandCase{
            "plan_of_rejected_profile", {"--plan", "{file}"}, "[1, 2]", 2, {}, "not a profile"},
        CommandCase{"plan_missing_file_argument", {"--plan"}, "", 64, {}, "PROFILE"},
        CommandCase{"results_and_plan_at_once",
                    {"--results", "{file}", "--plan", "{file}"},
                    document_of(start_up()),
                    64,
                    {},
                    "excludes"},
        CommandCase{"plan_and_results_at_once",
                    {"--plan", "{file}", "--results", "{file}"},
                    document_of(start_up()),
                    64,
                    {},
                    "Usage:"},
        CommandCase{"table_of_camera_lens_profile",
                    {"--table", "{file}"},
                    document_of(fixtures::camera_form()),
                    0,
                    {"magnification,f2,f2.8,f4,f5.6,f8,f11,f16,f22,f32" + EOL + "0.5,",
                     EOL +
                         "1,0.067520,0.094528,0.135040,0.189056,0.270080,0.371360,0.540160,"
                         "0.742720,1.080320" +
                         EOL},
                    ""},
        CommandCase{"table_of_objective_profile",
                    {"--table", "{file}"},
                    document_of(start_up()),
                    0,
                    {"objective,na,depth_of_field_mm,step_mm,exposures,resolution_um" + EOL +
                         "This rig (10.4167\u00d7),0.25,0.012041,0.008429,357,1.342" + EOL,
                     EOL + "Mitutoyo M Plan Apo 5\u00d7/0.14,0.14,"},
                    ""},
        CommandCase{"table_of_failing_calculation",
                    {"--table", "{file}"},
                    document_of(bad_sensor()),
                    1,
                    {},
                    "Calculation failed: Sensor Width (mm): 'abc' is not a number\n"},
        CommandCase{"table_and_plan_at_once",
                    {"--table", "{file}", "--plan", "{file}"},
                    document_of(start_up()),
                    64,
                    {},
                    "Usage:"},
        CommandCase{
            "help",
            {"--help"},
            "",
            0,
            {"Usage: ocravel [OPTIONS]", "--results PROFILE", "--plan PROFILE", "--table PROFILE"},
            ""},
        CommandCase{"version", {"--version"}, "", 0, {"Ocravel "}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the exact names of the three profile commands, their "=value" forms, and the short and long
// help and version flags count. Prefixes such as "--res", names with extra letters such as
// "--planx", other options and the empty string do not.
TEST(CommandArguments, OnlyTheCommandsLeaveTheWindow) {
    for (const char* arg : {"--results", "--results=x.json", "--plan", "--plan=x.json", "--table",
                            "--table=x.json", "-h", "--help", "-v", "--version"}) {
        EXPECT_TRUE(is_command_argument(arg)) << arg;
    }
    for (const char* arg : {"profile.json", "-platform", "--style=fusion", "-reverse", "--res",
                            "--resultsx", "--planx", "-hx", ""}) {
        EXPECT_FALSE(is_command_argument(arg)) << arg;
    }
}

// A stream whose every write fails, as standard output does on a full disk.
class FullBuffer : public std::streambuf {
protected:
    // Returning eof reports that a single character could not be written.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Returning 0 reports that no character of a block was written, so bulk writes fail as well as
    // single ones.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Every command, even help and version, must return EXIT_IO_ERROR. It must also write exactly one
// line to standard error that starts with the program name passed in and the write failure.
TEST(CommandOutput, AFailedWriteIsSaidAndExitsWithTheIoCode) {
    // A fixed name in the temporary directory, deleted at the end of the test.
    const fs::path file = fs::temp_directory_path() / "command_test_full_output.json";
    std::ofstream(file, std::ios::binary) << document_of(start_up());
    const std::vector<std::vector<std::string>> commands{{"--results", file.string()},
                                                         {"--plan", file.string()},
                                                         {"--gcode", file.string()},
                                                         {"--help"},
                                                         {"--version"}};
    for (const auto& args : commands) {
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(run_command("ocravel-cli", args, out, err), EXIT_IO_ERROR) << args[0];
        const std::string said = err.str();
        // rfind from position 0 succeeds only when the text starts with the prefix.
        EXPECT_EQ(said.rfind("ocravel-cli: could not write to standard output", 0), 0u)
            << args[0] << ": " << said;
        // Exactly one newline: the failure is reported once, not once per failed write.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    // Standard error itself full: a usage error cannot be said, and the code says so.
    FullBuffer full;
    std::ostream err(&full);
    std::ostringstream out;
    EXPECT_EQ(run_command("ocravel-cli", std::vector<std::string>{"--bogus"}, out, err),
              EXIT_IO_ERROR);
    fs::remove(file);
}

}  // namespace
}  // namespace ocravel
