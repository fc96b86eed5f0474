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

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#endif

#ifndef OCRAVEL_VERSION
#define OCRAVEL_VERSION "unknown"
#endif

namespace ocravel {
namespace {

constexpr std::array<std::string_view, 7> COMMAND_ARGUMENTS{"--results", "--plan", "--gcode",  "-h",
                                                            "--help",    "-v",     "--version"};

// A profile applied to a freshly started form, or why it cannot be; what it passed over.
struct Loaded {
    std::optional<FormState> form;
    std::string reason;
    std::vector<std::string> ignored;
};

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

enum class Document { Results, Plan, Gcode };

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
    const StackFigures stack = stack_figures(results);
    const std::string_view lens_type = input_text(*loaded.form, Field::LensType);
    const PlanOutcome plan =
        document == Document::Plan
            ? step_plan(stack, lens_type, false, PLATFORM_LINE_ENDING, results.rail)
            : gcode_plan(stack, lens_type, false, PLATFORM_LINE_ENDING, results.rail);
    if (const auto* why = std::get_if<NoPlan>(&plan)) {
        err << no_plan_sentence(*why, PlanReader::CommandLine) << '\n';
        return EXIT_CALCULATION_FAILED;
    }
    out << std::get<std::string>(plan);
    return 0;
}

// The options on one line, as a reminder after a usage error (the whole help is for --help).
std::string usage_line(const CLI::App& app, std::string_view program) {
    std::string line = "Usage: " + std::string(program);
    for (const CLI::Option* option : app.get_options()) {
        line += " [" + option->get_name(false, true);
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
    err << program << ": " << cut_middle(escape_text(what), USAGE_MESSAGE_MAX_CODE_POINTS) << '\n'
        << usage_line(app, program) << '\n';
    return EXIT_USAGE;
}

}  // namespace

bool is_command_argument(std::string_view first) {
    for (const auto argument : COMMAND_ARGUMENTS) {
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
    out.flush();
    if (!out) {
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
        return usage_error(app, program, error.what(), err);
    }
    // Given, but empty ("--plan=", or a script's unset variable): no file can have that name.
    const std::pair<std::string_view, const std::string*> commands[] = {
        {"--results", &results_path}, {"--plan", &plan_path}, {"--gcode", &gcode_path}};
    for (const auto& [name, path] : commands) {
        if (app.count(std::string(name)) > 0 && path->empty()) {
            return usage_error(app, program, std::string(name) + ": the file name is empty", err);
        }
    }
    if (!plan_path.empty()) {
        return print_document(Document::Plan, plan_path, out, err);
    }
    if (!gcode_path.empty()) {
        return print_document(Document::Gcode, gcode_path, out, err);
    }
    if (results_path.empty()) {
        return usage_error(app, program,
                           "nothing to do: give --results PROFILE, --plan PROFILE or --gcode "
                           "PROFILE",
                           err);
    }
    return print_document(Document::Results, results_path, out, err);
}

}  // namespace

void report_closed_pipes() {
#ifndef _WIN32
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

void use_binary_stdout() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace ocravel
