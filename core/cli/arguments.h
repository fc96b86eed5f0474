#pragma once
// What `ocravel` does with its arguments, decided before any Qt object exists: the command
// line, the window (with a profile to open), or a usage error. Qt's own options are left
// for QApplication, in both dash forms it accepts.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ocravel {

// The window was asked for but no display can be reached; 1 already means "the
// calculation failed".
inline constexpr int EXIT_NO_DISPLAY = 69;
inline constexpr std::string_view NO_DISPLAY_MESSAGE =
    "no display to open the window on; the command line needs none: ocravel --help";

// The usage a usage error ends with.
inline constexpr std::string_view WINDOW_USAGE =
    "Usage: ocravel [--language en|de] [PROFILE] | --results PROFILE | --plan PROFILE | --table "
    "PROFILE | --help | --version";

// The languages the window speaks, English first.
inline constexpr std::array<std::string_view, 2> LANGUAGES{"en", "de"};

enum class Launch { Command, Window, Usage };

struct LaunchPlan {
    Launch launch = Launch::Window;
    std::optional<std::string> profile;  // Window: the one argument that is not an option
    std::string reason;                  // Usage: what is wrong, one line
    std::string platform;                // the value of a -platform option, if any
    std::string language;                // --language's code; empty: the system's
};

// `args` without the program's name.
LaunchPlan plan_launch(std::span<const std::string> args);

// Whether the window's platform needs a display that the environment does not name: the
// default and "xcb" need DISPLAY, "wayland…" WAYLAND_DISPLAY; "offscreen", "minimal" and
// the other platforms of their own need none. `platform` is the -platform option's value,
// else QT_QPA_PLATFORM (a ";" list: any one that can start will do).
bool display_missing(std::string_view platform, std::string_view display,
                     std::string_view wayland_display);

}  // namespace ocravel
