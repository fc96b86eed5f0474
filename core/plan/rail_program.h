#pragma once
// What the rail does with a stack: its step rounded to whole motor increments, how long the
// stack takes, and the G-code program that runs it on a GRBL or Marlin controller. Plain
// values in: the rail's own settings and the stack as the calculation settled it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "fields/field_tables.h"
#include "fields/plain_text.h"
#include "plan/shot_positions.h"
#include "plan/shutter_line.h"
#include "plan/tile_grid.h"

namespace ocravel {

// The rail as the person describes it; every number is optional.
struct RailRig {
    std::optional<double> increment_um;  // the smallest move: a (micro)step times the lead
    std::optional<double> backlash_mm;
    std::optional<double> speed_mm_s;
    std::optional<double> settle_s;    // before each shot
    std::optional<double> exposure_s;  // the shutter open
    std::optional<double> interval_s;  // after each shot: flash recycle, card write
    GcodeDialect dialect = GcodeDialect::Grbl;
    RailAxis axis = RailAxis::Z;
    RailDirection direction = RailDirection::Forward;  // backward: every move on the axis mirrored
    std::string shutter_on{DIALECT_SHUTTER[0].on};
    std::string shutter_off{DIALECT_SHUTTER[0].off};
    StackStart start = StackStart::NearEnd;
    // A subject wider than the field: the grid of stacks that covers it.
    std::optional<double> subject_w_mm;
    std::optional<double> subject_h_mm;
    double tile_overlap_pct = TILE_OVERLAP_INITIAL_PCT;
    friend bool operator==(const RailRig&, const RailRig&) = default;
};

// A speed or any of the times given: the stack can be timed.
bool is_timed(const RailRig& rig);

// How long the shutter line stays on when no exposure time is given: a release needs a
// pulse it can see, not the millisecond between two lines.
inline constexpr std::int64_t SHUTTER_HOLD_MS = 200;

// The waits of each shot as the program writes them: whole milliseconds (GRBL's seconds to 3
// decimals, Marlin's milliseconds), an empty time none, the exposure the shutter's hold when
// a shutter line fires and no exposure time of a millisecond or more is given.
struct ShotWaits {
    std::int64_t settle_ms = 0;
    std::int64_t exposure_ms = 0;
    std::int64_t interval_ms = 0;
    bool held = false;  // the exposure is the shutter's hold
};
ShotWaits shot_waits(const RailRig& rig);

// Settle + exposure + interval as written, in seconds.
double shot_cycle_s(const RailRig& rig);

// A rail step of whole increments, in picometres so that a microstep such as 0.3125 μm is
// exact.
struct RailStep {
    std::int64_t increments = 0;
    std::int64_t increment_pm = 0;
    [[nodiscard]] std::int64_t step_pm() const { return increments * increment_pm; }
    friend bool operator==(const RailStep&, const RailStep&) = default;
};

enum class RoundingProblem {
    FinerThanIncrement,  // one increment is already deeper than the step
    OutOfRange,          // the increment rounds to 0 pm, or the step does not fit in picometres
};

// The step rounded down to whole increments (down, so that the overlap only grows).
std::variant<RailStep, RoundingProblem> round_to_increments(double step_mm, double increment_um);

// The smallest whole number of rail steps not less than the object scale: nothing when the
// scale is not above 0 or the count is not finite.
std::optional<double> rail_step_count(double obj_scale_mm, const RailStep& step);

// What the rail runs: with an increment, the rounded step and its step count.
struct RoundedRail {
    RailStep step;
    double steps = 0.0;
    friend bool operator==(const RoundedRail&, const RoundedRail&) = default;
};
struct RailSetup {
    RailRig rig;
    std::optional<RoundedRail> rounded;
    std::optional<TileGrid> grid;  // with a subject width or height: a stack at every tile
    friend bool operator==(const RailSetup&, const RailSetup&) = default;
};

// The shots the rail runs: the stack's rounded step and count when the rail has no increment,
// else its rail-rounded step and count; nothing without a step count or when the positions do
// not fit in 64 bits.
std::optional<Rail> planned_rail(const StackFigures& stack, const RailSetup& setup);

// The backlash in whole nanometres; 0 without one, nothing when it does not fit.
std::optional<std::int64_t> backlash_nm(const RailRig& rig);

// A stack centred on where the rail stands: an odd number of shots (one more when the count
// is even), as many before the middle one as after it.
Rail centred(Rail rail);

// What the program moves in all: the steps, the backlash approach before the first shot and
// the return to where the stack started, approached forwards again.
std::int64_t travel_nm(const Rail& rail, std::int64_t backlash);

// What the tile axes move, both added, from the tile before to tile `number` (the first from
// where the program starts) with the backlash approach on each axis.
std::int64_t tile_approach_nm(const TileGrid& grid, std::int64_t backlash, std::int64_t number);

// What the tile axes move in all: to every tile and back to the first. 0 without a grid.
std::int64_t grid_travel_nm(const std::optional<TileGrid>& grid, std::int64_t backlash);

// When shot `shot` reaches its position, in seconds from the program's start; travel counts
// only with a speed.
double shot_start_s(const Rail& rail, const RailRig& rig, std::int64_t backlash, std::int64_t shot);

// The whole stack, rounded up to whole seconds; travel counts only with a speed.
double stack_seconds(const Rail& rail, const RailRig& rig, std::int64_t backlash);

// When shot `shot` of tile `tile` reaches its position, from the program's start: the
// stacks before it and `tiles_moved_nm`, what the tile axes moved up to it.
double grid_shot_start_s(const Rail& rail, const RailRig& rig, std::int64_t backlash,
                         std::int64_t tile, std::int64_t tiles_moved_nm, std::int64_t shot);

// Every tile's stack and the moves between them, rounded up to whole seconds.
double grid_seconds(const Rail& rail, const RailSetup& setup, std::int64_t backlash);

// Seconds to the millisecond, without trailing zeros: "1.9", "0.25", "3".
std::string seconds_text(double seconds);

// "45 s", "12 min 44 s", "1 h 02 min 10 s".
std::string duration_text(double seconds);

// The G-code program of a stack. `rig_lines` are comment lines that describe the rig; each
// line is ended by `ending`. Moves are relative and add up exactly to the positions.
std::string gcode_program(const Rail& rail, const RailSetup& setup, std::int64_t backlash,
                          std::span<const std::string> rig_lines, LineEnding ending);

}  // namespace ocravel
