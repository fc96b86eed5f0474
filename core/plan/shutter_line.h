#pragma once
// The lines a rail program fires the shutter with: each dialect's own codes, and what a line
// of the person's own may hold.

#include <array>
#include <optional>
#include <string_view>

#include "fields/field_tables.h"

namespace ocravel {

// The shutter lines each dialect starts with: GRBL switches its coolant output (the usual
// relay for a camera release), Marlin triggers a camera and has nothing to switch off.
struct ShutterCodes {
    std::string_view on;
    std::string_view off;
};
inline constexpr std::array<ShutterCodes, 2> DIALECT_SHUTTER{{{"M8", "M9"}, {"M240", ""}}};

// The shutter inputs start with GRBL's codes, written in their rows.
static_assert(field_of(Field::ShutterOn).initial == DIALECT_SHUTTER[0].on &&
              field_of(Field::ShutterOff).initial == DIALECT_SHUTTER[0].off);

// What is wrong with a shutter line, if anything. A shutter line is written at every shot, so
// it may only switch something: one M-code with parameters among P, S, Q, L, T, I, J, R, D, B
// and C (letters either case, words with or without spaces), or nothing at all. A move, a
// feed, a mode change, a line number, a `$` or `%` line or a comment would change the
// program; M0, M1, M2, M30 and M60 would stop or end it.
enum class ShutterLineProblem { NotAnMCode, EndsProgram };
std::optional<ShutterLineProblem> shutter_line_problem(std::string_view line);

}  // namespace ocravel
