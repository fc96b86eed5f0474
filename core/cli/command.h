#pragma once
// The headless command line: a profile's results or step plan without the window. Shared
// by `ocravel` (which hands over before any Qt object exists) and the Qt-free `ocravel-cli`.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace ocravel {

// Exit codes, as scripts see them.
inline constexpr int EXIT_CALCULATION_FAILED = 1;
inline constexpr int EXIT_PROFILE_REJECTED = 2;
inline constexpr int EXIT_USAGE = 64;
inline constexpr int EXIT_IO_ERROR = 74;  // standard output or error could not be written

// Whether `ocravel`'s first argument asks for the command line; any other argument list
// (none, a file name, Qt's own options) starts the window.
bool is_command_argument(std::string_view first);

// Runs the command for `args` (without the program's name) and returns the exit code.
// Documents go to `out` as bytes (the platform's line ending already in them); failures and
// usage to `err`. Nothing is written to `out` on any failure. A write to either stream that
// fails (a full disk, a closed pipe) is one line on `err`, when it can still be written, and
// EXIT_IO_ERROR.
int run_command(std::string_view program, std::span<const std::string> args, std::ostream& out,
                std::ostream& err);

// A closed pipe (`ocravel --gcode p.json | head -1`) is a failed write like any other, said
// and exit 74, not a signal that ends the process without a word.
void report_closed_pipes();

// The process's standard output takes bytes as they are (Windows would turn each "\n" into
// "\r\n" once more).
void use_binary_stdout();

}  // namespace ocravel
