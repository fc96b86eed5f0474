/*
 * Decides how the program starts, before any Qt object exists. An argument anywhere in the list
 * that the command line claims hands everything over to it. Otherwise a single pass picks out the
 * profile, --language and Qt's own options, skips single-dash words, and stops at the first
 * unknown double-dash option. display_missing then checks the chosen platform list against the
 * environment's display variables, so the window is not attempted where it cannot open.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <array>

#include "cli/command.h"
#include "fields/field_text.h"

namespace ocravel {
namespace {

// QApplication's and QGuiApplication's documented options, by whether a value follows.
constexpr std::array<std::string_view, 14> QT_VALUE_OPTIONS{
    "platform",    "platformpluginpath", "platformtheme", "plugin",    "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display",   "geometry",
    "style",       "stylesheet",         "dialogs",       "fontengine"};
// These take no value, so the loop never consumes the following argument for them.
constexpr std::array<std::string_view, 6> QT_FLAG_OPTIONS{
    "reverse", "widgetcount", "nograb", "dograb", "sync", "qmljsdebugger"};

bool is_one_of(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

LaunchPlan plan_launch(std::span<const std::string> args) {
    LaunchPlan plan;
    // Every argument is checked, not only the first, so "--language de --plan p.json" still goes
    // to the command line.
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& a) { return is_command_argument(a); })) {
        plan.launch = Launch::Command;
        return plan;
    }
    std::size_t positional = 0;
    bool options_end = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and everything after "--" count as positional; only the first one becomes the
        // profile, and the rest are counted for the check after the loop.
        if (options_end || !arg.starts_with("-") || arg == "-") {
            ++positional;
            if (!plan.profile) {
                plan.profile = arg;
            }
            continue;
        }
        if (arg == "--") {
            options_end = true;
            continue;
        }
        if (arg == "--language" || arg.starts_with("--language=")) {
            // "--language=de" is 13 characters against 10, so its code is taken from after the
            // '='; "--language=" gives an empty code, which the LANGUAGES check rejects.
            const bool joined = arg.size() > std::string_view("--language").size();
            if (!joined && i + 1 >= args.size()) {
                plan.launch = Launch::Usage;
                plan.reason = "--language needs a language: en or de";
                return plan;
            }
            const std::string code = joined ? arg.substr(arg.find('=') + 1) : args[++i];
            if (std::find(LANGUAGES.begin(), LANGUAGES.end(), code) == LANGUAGES.end()) {
                plan.launch = Launch::Usage;
                plan.reason = "unknown language " + quote_input(code) + " (there are: en, de)";
                return plan;
            }
            plan.language = code;
            continue;
        }
        // Qt takes "-name" and "--name"; some also "-name=value".
        std::string_view name = std::string_view(arg).substr(arg.starts_with("--") ? 2 : 1);
        const auto equals = name.find('=');
        const bool has_value = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (is_one_of(name, QT_VALUE_OPTIONS)) {
            std::string value = has_value ? arg.substr(arg.find('=') + 1) : std::string();
            // Without "=", the next argument is always taken as the value, even one that starts
            // with a dash; at the end of the list the value stays empty. Only -platform's value is
            // kept.
            if (!has_value && i + 1 < args.size()) {
                value = args[++i];
            }
            if (name == "platform") {
                plan.platform = value;
            }
            continue;
        }
        // An unknown single-dash word is passed over; an unknown double-dash one is a usage error.
        if (is_one_of(name, QT_FLAG_OPTIONS) || !arg.starts_with("--")) {
            continue;  // Qt's, or a single-dash word Qt passes over, as it always did
        }
        plan.launch = Launch::Usage;
        plan.reason = "unknown option " + quote_input(arg);
        return plan;
    }
    // Two profiles, such as "a.json b.json", give a usage error, and the profile already taken is
    // dropped.
    if (positional > 1) {
        plan.launch = Launch::Usage;
        plan.reason = "give one profile to open, not " + std::to_string(positional);
        plan.profile.reset();
    }
    return plan;
}

bool display_missing(std::string_view platform, std::string_view display,
                     std::string_view wayland_display) {
    if (platform.empty()) {
        return display.empty() && wayland_display.empty();
    }
    std::size_t start = 0;
    // The "<=" makes the loop visit an empty entry after a trailing ';'; empty names are skipped.
    // With "wayland;xcb", an empty WAYLAND_DISPLAY and DISPLAY set, the second entry returns
    // false.
    while (start <= platform.size()) {
        std::size_t end = platform.find(';', start);
        if (end == std::string_view::npos) {
            end = platform.size();
        }
        const std::string_view entry = platform.substr(start, end - start);
        // Only the part before ':' names the platform, so "xcb:arg" counts as xcb.
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name == "xcb") {
            if (!display.empty()) {
                return false;
            }
        } else if (name.starts_with("wayland")) {
            if (!wayland_display.empty()) {
                return false;
            }
        } else if (!name.empty()) {
            return false;  // offscreen, minimal, vnc, eglfs, linuxfb, windows, …
        }
        start = end + 1;
    }
    // No entry in the list had what it needs.
    return true;
}

}  // namespace ocravel
