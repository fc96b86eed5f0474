/*
 * Runs the headless commands. run_command wraps run_unchecked, which builds a CLI11 parser,
 * rejects an empty file name and sends the request to print_document or print_rigs. Each of these
 * loads the profile onto a fresh form through load and warns on err about members the profile
 * passed over. It writes its document to out only after every step has succeeded, so a failure
 * leaves out empty. run_command then flushes both streams and turns a failed write into
 * EXIT_IO_ERROR, whatever the command's own code was.
 */
#include "cli/command.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cerrno>
#include <csignal>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "calc/advice.h"
#include "calc/calc_inputs.h"
#include "calc/calculation.h"
#include "calc/stacking.h"
#include "fields/quoted_text.h"
#include "form/form_model.h"
#include "plan/step_plan.h"
#include "profile/profile_file.h"
#include "profile/profile_json.h"
#include "report/results_text.h"
#include "rig/rig_csv.h"
#include "rig/rig_search.h"
#include "tables/bench_tables.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#endif

#include <cstdlib>
#include <filesystem>

#ifndef OCRAVEL_VERSION
// The version text used when the build defines no OCRAVEL_VERSION.
#define OCRAVEL_VERSION "unknown"
#endif

namespace ocravel {
namespace {

// Both the short and the long forms; is_command_argument accepts the "=value" form only for the
// ones that begin with "--".
constexpr std::array<std::string_view, 10> COMMAND_ARGUMENTS{
    "--results", "--plan", "--gcode", "--table", "--find",
    "--gear",    "-h",     "--help",  "-v",      "--version"};

// A profile applied to a freshly started form, or why it cannot be; what it passed over.
struct Loaded {
    std::optional<FormState> form;
    std::string reason;
    std::vector<std::string> ignored;
};

// A read failure and a decode failure both give an empty form and a reason; otherwise the decoded
// members go onto the start_up form, and decode_profile fills `ignored` through the pointer.
Loaded load(const std::string& path) {
    const auto bytes = read_profile_file(path);
    if (const auto* error = std::get_if<FileError>(&bytes)) {
        return {std::nullopt, error->reason, {}};
    }
    Loaded loaded;
    const auto decoded = decode_profile(std::get<std::string>(bytes), all_inputs, &loaded.ignored);
    if (const auto* error = std::get_if<ProfileError>(&decoded)) {
        return {std::nullopt, error->reason, {}};
    }
    loaded.form = apply_profile(start_up(), std::get<std::vector<ProfileMember>>(decoded));
    return loaded;
}

enum class Document { Results, Plan, Gcode, Table };

// Load Profile, Calculate, then what "Save Results", "Save Step Plan" or "Save G-code…"
// would write.
int print_document(Document document, const std::string& path, std::ostream& out,
                   std::ostream& err) {
    const Loaded loaded = load(path);
    if (!loaded.form) {
        err << "Could not load the profile " << quoted_path(path) << ": " << loaded.reason << '\n';
        return EXIT_PROFILE_REJECTED;
    }
    if (!loaded.ignored.empty()) {  // a warning: the exit status stays the command's own
        err << "Warning: the profile " << quoted_path(path) << ": "
            << ignored_sentence(loaded.ignored) << '\n';
    }
    // The table comes from bench_tables on the form itself, without run_calculation.
    if (document == Document::Table) {
        const auto tables = bench_tables(*loaded.form);
        if (const auto* failure = std::get_if<CalcFailure>(&tables)) {
            err << "Calculation failed: " << failure->message << '\n';
            return EXIT_CALCULATION_FAILED;
        }
        out << rig_table_csv(std::get<BenchTables>(tables), PLATFORM_LINE_ENDING);
        return 0;
    }
    const CalcOutcome outcome = run_calculation(read_calc_inputs(*loaded.form));
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        err << "Calculation failed: " << failure->message << '\n';
        return EXIT_CALCULATION_FAILED;
    }
    const auto& results = std::get<CalcResults>(outcome);
    if (document == Document::Results) {
        out << calculated_results_text(*loaded.form, results, PLATFORM_LINE_ENDING);
        return 0;
    }
    // The same stack_figures and rail that stack_chart passes to planned_rail, so the printed plan
    // and the chart place the shots alike.
    const StackFigures stack = stack_figures(results);
    const std::string_view lens_type = input_text(*loaded.form, Field::LensType);
    const PlanOutcome plan =
        document == Document::Plan
            ? step_plan(stack, lens_type, false, PLATFORM_LINE_ENDING, results.rail)
            : gcode_plan(stack, lens_type, false, PLATFORM_LINE_ENDING, results.rail);
    // The NoPlan reason is worded for the command-line reader, and no document is written.
    if (const auto* why = std::get_if<NoPlan>(&plan)) {
        err << no_plan_sentence(*why, PlanReader::CommandLine) << '\n';
        return EXIT_CALCULATION_FAILED;
    }
    out << std::get<std::string>(plan);
    return 0;
}

std::string env_text(const char* name) {
    // An unset variable and an empty one both give "", so every caller treats them alike.
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): one thread
    return value ? value : "";
}

// Where the window keeps the user's gear: the application's data folder, as Qt names it for
// "Ocravel".
std::filesystem::path default_gear_path() {
#ifdef _WIN32
    const std::filesystem::path base = env_text("APPDATA");
#elif defined(__APPLE__)
    const std::filesystem::path base =
        std::filesystem::path(env_text("HOME")) / "Library" / "Application Support";
#else
    std::filesystem::path base = env_text("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is ignored: with HOME=/home/u the file is
    // /home/u/.local/share/Ocravel/gear.json.
    if (!base.is_absolute()) {
        base = std::filesystem::path(env_text("HOME")) / ".local" / "share";
    }
#endif
    return base / "Ocravel" / "gear.json";
}

// Load Profile, then "Find a Rig…" with the gear of `gear_path` (the window's gear file when
// empty; none there yet is no gear of one's own).
int print_rigs(const std::string& path, const std::string& gear_path, std::ostream& out,
               std::ostream& err) {
    const Loaded loaded = load(path);
    if (!loaded.form) {
        err << "Could not load the profile " << quoted_path(path) << ": " << loaded.reason << '\n';
        return EXIT_PROFILE_REJECTED;
    }
    if (!loaded.ignored.empty()) {
        err << "Warning: the profile " << quoted_path(path) << ": "
            << ignored_sentence(loaded.ignored) << '\n';
    }
    Gear gear;
    const std::filesystem::path gear_file =
        gear_path.empty() ? default_gear_path() : std::filesystem::path(gear_path);
    // The error_code form keeps exists from throwing; a failed check counts as no file.
    std::error_code missing;
    // A file named with --gear must be readable, so its absence is an error; the default file's
    // absence just means no gear.
    if (!gear_path.empty() || std::filesystem::exists(gear_file, missing)) {
        const auto bytes = read_gear_file(gear_file);
        std::string reason;
        if (const auto* error = std::get_if<FileError>(&bytes)) {
            reason = error->reason;
        } else {
            auto decoded = decode_gear(std::get<std::string>(bytes));
            if (auto* read = std::get_if<Gear>(&decoded)) {
                gear = std::move(*read);
            } else {
                reason = std::get<GearError>(decoded).reason;
            }
        }
        // A read failure or a gear that cannot be decoded both end here with exit code
        // EXIT_PROFILE_REJECTED and the path quoted.
        if (!reason.empty()) {
            err << "Could not read the gear file " << quoted_path(gear_file.string()) << ": "
                << reason << '\n';
            return EXIT_PROFILE_REJECTED;
        }
    }
    const auto found = find_rigs(*loaded.form, gear);
    if (const auto* failure = std::get_if<SearchFailure>(&found)) {
        err << "Find a Rig failed: " << failure->message << '\n';
        return EXIT_CALCULATION_FAILED;
    }
    const auto& search = std::get<RigSearch>(found);
    if (!search.skipped.empty()) {
        std::string names;
        for (const std::string& name : search.skipped) {
            // The skipped names are joined with "; " and escaped once, as a single line.
            names += (names.empty() ? "" : "; ") + name;
        }
        err << "Warning: gear passed over: " << escape_text(names) << '\n';
    }
    // The summary goes to err, so that out holds only the CSV.
    err << "Tried " << search.tried << " rigs; " << search.rows.size() << " within "
        << format_shortest_plain(search.tolerance_pct) << " % of a "
        << format_fixed(search.target_width_mm, 4) << " mm field.\n";
    out << rigs_csv(search, PLATFORM_LINE_ENDING);
    return 0;
}

// The options on one line, as a reminder after a usage error (the whole help is for --help).
std::string usage_line(const CLI::App& app, std::string_view program) {
    std::string line = "Usage: " + std::string(program);
    for (const CLI::Option* option : app.get_options()) {
        line += " [" + option->get_name(false, true);
        // Flags show no type name; "--plan" shows as "[--plan PROFILE]".
        if (!option->get_type_name().empty() && option->get_type_name() != "BOOLEAN") {
            line += " " + option->get_type_name();
        }
        line += "]";
    }
    return line;
}

// A usage error: one line that says what is wrong, then the usage line. The parser's own
// message repeats the arguments, which are outside text like any other.
int usage_error(const CLI::App& app, std::string_view program, std::string_view what,
                std::ostream& err) {
    constexpr std::size_t USAGE_MESSAGE_MAX_CODE_POINTS = 200;
    // The message goes through escape_text and is then cut to at most 200 code points.
    err << program << ": " << cut_middle(escape_text(what), USAGE_MESSAGE_MAX_CODE_POINTS) << '\n'
        << usage_line(app, program) << '\n';
    return EXIT_USAGE;
}

}  // namespace

bool is_command_argument(std::string_view first) {
    for (const auto argument : COMMAND_ARGUMENTS) {
        // "--plan=p.json" matches, but "--planner" does not, because the character after the name
        // must be '='; "-v=x" never matches, since only "--" arguments take the joined form.
        if (first == argument || (first.starts_with(argument) && argument.starts_with("--") &&
                                  first.substr(argument.size()).starts_with("="))) {
            return true;
        }
    }
    return false;
}

namespace {

int run_unchecked(std::string_view program, std::span<const std::string> args, std::ostream& out,
                  std::ostream& err);

}  // namespace

int run_command(std::string_view program, std::span<const std::string> args, std::ostream& out,
                std::ostream& err) {
    errno = 0;  // so that a failed write's own reason is the one said
    const int code = run_unchecked(program, args, out, err);
    // Flushing first makes a buffered write that fails show in the stream's state.
    out.flush();
    if (!out) {
        // errno is read before anything more is written to err, which could change it.
        const int reason = errno;
        err << program << ": could not write to standard output";
        if (reason != 0) {
            err << ": " << std::generic_category().message(reason);
        }
        err << '\n';
        err.flush();
        return EXIT_IO_ERROR;
    }
    err.flush();
    // A failure to write to err also replaces the command's code with EXIT_IO_ERROR.
    return err ? code : EXIT_IO_ERROR;
}

namespace {

int run_unchecked(std::string_view program, std::span<const std::string> args, std::ostream& out,
                  std::ostream& err) {
    CLI::App app{
        "Ocravel: magnification, field of view, depth of field and the focus-stacking "
        "plan of a saved profile, without the window.",
        std::string(program)};
    app.set_version_flag("-v,--version", std::string("Ocravel ") + OCRAVEL_VERSION);
    std::string results_path;
    app.add_option("--results", results_path,
                   "print what \"Save Results\" writes after loading PROFILE and pressing "
                   "Calculate")
        ->type_name("PROFILE");
    std::string plan_path;
    app.add_option("--plan", plan_path,
                   "print what \"Save Step Plan\" writes after loading PROFILE and pressing "
                   "Calculate: every shot's position on the rail")
        ->type_name("PROFILE")
        ->excludes("--results");
    std::string gcode_path;
    app.add_option("--gcode", gcode_path,
                   "print what \"Save G-code\u2026\" writes after loading PROFILE and pressing "
                   "Calculate: the rail's program for the stack")
        ->type_name("PROFILE")
        ->excludes("--results")
        ->excludes("--plan");
    std::string table_path;
    app.add_option("--table", table_path,
                   "print the table \"Tables\u2026\" shows for PROFILE's rig, as CSV: a camera "
                   "lens's depth of field in mm by magnification and f-number, or the "
                   "objectives' depth of field, step, exposures and resolution")
        ->type_name("PROFILE")
        ->excludes("--results")
        ->excludes("--plan")
        ->excludes("--gcode");
    std::string find_path;
    app.add_option("--find", find_path,
                   "print, as CSV, every rig the gear can build for the target of PROFILE "
                   "(\"Find a Rig\u2026\"), finest resolution first")
        ->type_name("PROFILE")
        ->excludes("--results")
        ->excludes("--plan")
        ->excludes("--gcode")
        ->excludes("--table");
    std::string gear_path;
    app.add_option("--gear", gear_path,
                   "with --find: the gear file to search (default: the window's \"My Gear\")")
        ->type_name("FILE")
        ->needs("--find");

    // CLI11 wants the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        out << "Ocravel " << OCRAVEL_VERSION << '\n';
        return 0;
    } catch (const CLI::ParseError& error) {
        // The parser's message goes to usage_error, which escapes and shortens it.
        return usage_error(app, program, error.what(), err);
    }
    // Given, but empty ("--plan=", or a script's unset variable): no file can have that name.
    const std::pair<std::string_view, const std::string*> commands[] = {
        {"--results", &results_path}, {"--plan", &plan_path}, {"--gcode", &gcode_path},
        {"--table", &table_path},     {"--find", &find_path}, {"--gear", &gear_path}};
    for (const auto& [name, path] : commands) {
        // count tells a given option from an absent one: "--plan=" is given with an empty path,
        // and is rejected here.
        if (app.count(std::string(name)) > 0 && path->empty()) {
            return usage_error(app, program, std::string(name) + ": the file name is empty", err);
        }
    }
    // The exclusions leave at most one document path set, so the order of these tests only decides
    // which function runs.
    if (!plan_path.empty()) {
        return print_document(Document::Plan, plan_path, out, err);
    }
    if (!gcode_path.empty()) {
        return print_document(Document::Gcode, gcode_path, out, err);
    }
    if (!table_path.empty()) {
        return print_document(Document::Table, table_path, out, err);
    }
    if (!find_path.empty()) {
        return print_rigs(find_path, gear_path, out, err);
    }
    // Reached with no options at all, for instance by ocravel-cli started without arguments.
    if (results_path.empty()) {
        return usage_error(app, program,
                           "nothing to do: give --results PROFILE, --plan PROFILE, --gcode "
                           "PROFILE, --table PROFILE or --find PROFILE",
                           err);
    }
    return print_document(Document::Results, results_path, out, err);
}

}  // namespace

void report_closed_pipes() {
#ifndef _WIN32
    // With SIGPIPE ignored, a write to a closed pipe fails instead of ending the process; the
    // stream goes bad, and run_command reports it.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

void use_binary_stdout() {
#ifdef _WIN32
    // Binary mode keeps the "\r\n" already in the documents from becoming "\r\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace ocravel
