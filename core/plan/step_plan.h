#pragma once
// The step plan for the rail: every shot's position as a small CSV text with `#` comment
// lines, made from the stack's figures as the calculation rounded them, so that it says
// exactly what the window says.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "fields/catalogue.h"
#include "fields/plain_text.h"
#include "plan/rail_program.h"

namespace ocravel {

// More shots than a rail controller or a spreadsheet wants typed in.
inline constexpr std::int64_t MAX_PLAN_SHOTS = 100'000;

// Why there is no plan, in the order they are checked.
enum class NoPlan {
    NotCalculated,        // no Calculate yet
    OutOfLimits,          // too many shots, or a step or depth that is not a finite number
    NoMagnification,      // no depth of field: the magnification is not above 0
    NoFStop,              // no depth of field: a camera lens without an aperture above 0
    NoNumericalAperture,  // no depth of field: an objective without an NA above 0
    NoObjectScale,        // a depth of field, but no object scale to count steps over
    BeyondTheRail,        // G-code: the stack and its backlash are longer than the rail's 10 m
};

// What the largest plan can take on disk: its inputs are bounded (a shutter line at most 60
// characters, a move within the rail's 10 m, a feed up to 60 000 mm/min, a wait up to a day),
// so each shot's lines are too. A G-code shot is at most its move (32 bytes with CR LF), its
// comment (36), three Marlin waits (19 each), the M400 before the shutter (6) and two shutter
// lines (62 each): 255; a plan row is at most 98 (its time up to 100 000 shots of 3 days each).
// A grid adds at each tile its comment (80 with CR LF), four tile moves (32 each) and the
// stack's approach, comment and return (2 x 32, 26, 2 x 32): 362; and to each plan row its
// tile and two positions (31) and a longer time (every tile's moves at the slowest feed, 6).
inline constexpr std::int64_t GCODE_MAX_BYTES_PER_SHOT = 256;
inline constexpr std::int64_t GCODE_MAX_BYTES_PER_TILE = 384;
inline constexpr std::int64_t PLAN_MAX_BYTES_PER_SHOT = 100;
inline constexpr std::int64_t PLAN_GRID_MAX_BYTES_PER_SHOT = 40;
inline constexpr std::int64_t DOCUMENT_HEAD_MAX_BYTES = 4096;  // the comment lines before
// Without a grid; with one each tile holds at least one shot, so 100 000 tiles at most.
inline constexpr std::int64_t GCODE_MAX_BYTES =
    MAX_PLAN_SHOTS * GCODE_MAX_BYTES_PER_SHOT + DOCUMENT_HEAD_MAX_BYTES;
inline constexpr std::int64_t GRID_GCODE_MAX_BYTES =
    GCODE_MAX_BYTES + MAX_PLAN_SHOTS * GCODE_MAX_BYTES_PER_TILE;
inline constexpr std::int64_t PLAN_MAX_BYTES =
    MAX_PLAN_SHOTS * PLAN_MAX_BYTES_PER_SHOT + DOCUMENT_HEAD_MAX_BYTES;
inline constexpr std::int64_t GRID_PLAN_MAX_BYTES =
    PLAN_MAX_BYTES + MAX_PLAN_SHOTS * PLAN_GRID_MAX_BYTES_PER_SHOT;

inline constexpr std::string_view PLAN_BUTTON = OC_TEXT("Save Step Plan");
inline constexpr std::string_view NO_PLAN_TITLE = OC_TEXT("No Step Plan");
// Who reads the sentence: the window's "No Step Plan" box, or the command line, which has
// no buttons to press.
enum class PlanReader { Window, CommandLine };
std::string_view no_plan_sentence(NoPlan why, PlanReader reader = PlanReader::Window);

inline constexpr std::string_view PLAN_STALE_LINE =
    "# from earlier inputs: press Calculate for the current form";
inline constexpr std::string_view PLAN_HEADER = "shot,position_mm,position_um,depth_covered_mm";
inline constexpr std::string_view PLAN_TIME_COLUMN = ",time_s";
inline constexpr std::string_view PLAN_GRID_COLUMNS = ",tile,x_mm,y_mm";

using PlanOutcome = std::variant<std::string, NoPlan>;

// The plan from the stack of the last successful Calculate (nothing before one) and its "Lens
// Type" text; `stale` when the form has changed since, which adds a comment line.
// ASCII, each line ended by `ending`. With a rail increment the shots are the rounded
// rail's; with a speed or any time each shot also gets its start time.
PlanOutcome step_plan(const std::optional<StackFigures>& stack, std::string_view lens_type,
                      bool stale, LineEnding ending, const RailSetup& setup = {});

inline constexpr std::string_view GCODE_BUTTON = OC_TEXT("Save G-code\u2026");
inline constexpr std::string_view GCODE_STALE_LINE =
    "; from earlier inputs: press Calculate for the current form";

// The G-code program of the same plan, under the same rules as the plan.
PlanOutcome gcode_plan(const std::optional<StackFigures>& stack, std::string_view lens_type,
                       bool stale, LineEnding ending, const RailSetup& setup);

}  // namespace ocravel
