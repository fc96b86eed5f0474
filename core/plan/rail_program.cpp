#include "plan/rail_program.h"

#include <algorithm>
#include <cmath>

#include "fields/field_text.h"

namespace ocravel {
namespace {

constexpr double PM_PER_MM = 1e9;
constexpr double PM_PER_UM = 1e6;
constexpr double NM_PER_MM = 1e6;
// Beyond these a step, an increment or a backlash is no rail's: a kilometre in picometres
// still leaves a 100 000-shot stack room in 64 bits.
constexpr double MAX_PM = 1e15;
constexpr double MAX_BACKLASH_NM = 1e15;

double given(std::optional<double> value) {
    return value.value_or(0.0);
}

// Fixed-point without the zeros a person would not write: 0.0075, -0.05, 300.
std::string trimmed_fixed(double value, int decimals) {
    std::string text = format_fixed(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

std::string mm_from_nm(std::int64_t nm) {
    std::string text = mm_text_from_nanometres(nm);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

bool is_timed(const RailRig& rig) {
    return rig.speed_mm_s || rig.settle_s || rig.exposure_s || rig.interval_s;
}

namespace {

// A wait to the millisecond, as both dialects write it (ties to even, as the text would be).
std::int64_t written_ms(std::optional<double> seconds) {
    if (!seconds || !(*seconds >= 0.0)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::nearbyint(*seconds * 1000.0));
}

}  // namespace

ShotWaits shot_waits(const RailRig& rig) {
    ShotWaits waits{written_ms(rig.settle_s), written_ms(rig.exposure_s),
                    written_ms(rig.interval_s), false};
    // A pulse under a millisecond is none: no release sees it.
    if (waits.exposure_ms == 0 && !trim(rig.shutter_on).empty()) {
        waits.exposure_ms = SHUTTER_HOLD_MS;
        waits.held = true;
    }
    return waits;
}

double shot_cycle_s(const RailRig& rig) {
    const ShotWaits waits = shot_waits(rig);
    return static_cast<double>(waits.settle_ms + waits.exposure_ms + waits.interval_ms) / 1000.0;
}

std::variant<RailStep, RoundingProblem> round_to_increments(double step_mm, double increment_um) {
    const double increment_pm = increment_um * PM_PER_UM;
    const double step_pm = step_mm * PM_PER_MM;
    if (!(std::isfinite(increment_pm) && increment_pm <= MAX_PM && std::isfinite(step_pm) &&
          step_pm <= MAX_PM)) {
        return RoundingProblem::OutOfRange;
    }
    const auto r = static_cast<std::int64_t>(std::llround(increment_pm));
    if (r < 1) {
        return RoundingProblem::OutOfRange;
    }
    // The step to the picometre first, so that 7.5 μm over 1.25 μm is 6, not 5.9999...
    const auto s = static_cast<std::int64_t>(std::llround(std::max(step_pm, 0.0)));
    const std::int64_t n = s / r;
    if (n < 1) {
        return RoundingProblem::FinerThanIncrement;
    }
    return RailStep{n, r};
}

std::optional<double> rail_step_count(double obj_scale_mm, const RailStep& step) {
    const double scale_pm = obj_scale_mm * PM_PER_MM;
    if (!(scale_pm > 0.0) || step.step_pm() <= 0) {
        return std::nullopt;
    }
    if (scale_pm < 9e18) {
        const auto scale = static_cast<std::int64_t>(std::llround(scale_pm));
        const std::int64_t count = scale / step.step_pm() + (scale % step.step_pm() != 0 ? 1 : 0);
        return static_cast<double>(count);
    }
    const double count = std::ceil(scale_pm / static_cast<double>(step.step_pm()));
    return std::isfinite(count) ? std::optional(count) : std::nullopt;
}

namespace {

std::optional<Rail> near_end_rail(const StackFigures& stack, const RailSetup& setup) {
    if (!stack.dof_nm) {
        return std::nullopt;
    }
    if (!setup.rounded) {
        const auto steps = stack.steps ? whole_count(*stack.steps) : std::nullopt;
        if (!stack.step_nm || !steps) {
            return std::nullopt;
        }
        return rail_of(*stack.step_nm, *stack.dof_nm, *steps);
    }
    const double count = setup.rounded->steps;
    if (!(count >= 0.0 && count < 9e18)) {
        return std::nullopt;
    }
    return rail_from_picometres(setup.rounded->step.step_pm(), *stack.dof_nm,
                                static_cast<std::int64_t>(count));
}

}  // namespace

std::optional<Rail> planned_rail(const StackFigures& stack, const RailSetup& setup) {
    auto rail = near_end_rail(stack, setup);
    if (rail && setup.rig.start == StackStart::Centred) {
        // One step more at most, and the positions only shrink: it fits wherever the rail did.
        return centred(*rail);
    }
    return rail;
}

Rail centred(Rail rail) {
    if (rail.shots() % 2 == 0) {
        ++rail.steps;  // the middle shot on the focus plane
    }
    rail.first = -(rail.steps / 2);
    return rail;
}

std::optional<std::int64_t> backlash_nm(const RailRig& rig) {
    const double nm = given(rig.backlash_mm) * NM_PER_MM;
    if (!(std::isfinite(nm) && nm >= 0.0 && nm <= MAX_BACKLASH_NM)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::llround(nm));
}

std::int64_t travel_nm(const Rail& rail, std::int64_t backlash) {
    const std::int64_t first = shot_position_nm(rail, 1);  // 0, or before the start when centred
    const std::int64_t last = shot_position_nm(rail, rail.shots());
    // From the start back to the first shot, out to the last and back to the start, and a
    // backlash out and back at each end.
    return 2 * (last - first) + 4 * backlash;
}

double shot_start_s(const Rail& rail, const RailRig& rig, std::int64_t backlash,
                    std::int64_t shot) {
    double t = static_cast<double>(shot - 1) * shot_cycle_s(rig);
    if (rig.speed_mm_s) {
        // Back to the first shot past the backlash and forwards over it, then the steps.
        const std::int64_t first = shot_position_nm(rail, 1);
        const auto moved =
            static_cast<double>(2 * backlash + shot_position_nm(rail, shot) - 2 * first);
        t += moved / NM_PER_MM / *rig.speed_mm_s;
    }
    return t;
}

namespace {

// A tile axis's move of `nm` ended forwards over the backlash: nm - b, then b.
std::int64_t approach_nm(std::int64_t nm, std::int64_t backlash) {
    const std::int64_t back = nm - backlash;
    return (back < 0 ? -back : back) + backlash;
}

}  // namespace

std::int64_t tile_approach_nm(const TileGrid& grid, std::int64_t backlash, std::int64_t number) {
    const Tile to = tile_at(grid, number);
    const Tile from = number > 1 ? tile_at(grid, number - 1) : Tile{};
    return approach_nm(to.x_nm - from.x_nm, backlash) + approach_nm(to.y_nm - from.y_nm, backlash);
}

std::int64_t grid_travel_nm(const std::optional<TileGrid>& grid, std::int64_t backlash) {
    if (!grid) {
        return 0;
    }
    std::int64_t moved = 0;
    for (std::int64_t number = 1; number <= grid->tiles(); ++number) {
        moved += tile_approach_nm(*grid, backlash, number);
    }
    const Tile last = tile_at(*grid, grid->tiles());
    return moved + approach_nm(-last.x_nm, backlash) + approach_nm(-last.y_nm, backlash);
}

namespace {

// One tile's stack with its rail moves, unrounded.
double stack_exact_s(const Rail& rail, const RailRig& rig, std::int64_t backlash) {
    double total = static_cast<double>(rail.shots()) * shot_cycle_s(rig);
    if (rig.speed_mm_s) {
        total += static_cast<double>(travel_nm(rail, backlash)) / NM_PER_MM / *rig.speed_mm_s;
    }
    return total;
}

double moved_s(std::int64_t nm, const RailRig& rig) {
    return rig.speed_mm_s ? static_cast<double>(nm) / NM_PER_MM / *rig.speed_mm_s : 0.0;
}

// To the microsecond first: 401 x 1.9 s must not come out a hair above 761.9 s.
double whole_seconds_up(double seconds) {
    return std::ceil(std::round(seconds * 1e6) / 1e6);
}

}  // namespace

double grid_shot_start_s(const Rail& rail, const RailRig& rig, std::int64_t backlash,
                         std::int64_t tile, std::int64_t tiles_moved_nm, std::int64_t shot) {
    return static_cast<double>(tile - 1) * stack_exact_s(rail, rig, backlash) +
           moved_s(tiles_moved_nm, rig) + shot_start_s(rail, rig, backlash, shot);
}

double grid_seconds(const Rail& rail, const RailSetup& setup, std::int64_t backlash) {
    const double tiles = setup.grid ? static_cast<double>(setup.grid->tiles()) : 1.0;
    return whole_seconds_up(tiles * stack_exact_s(rail, setup.rig, backlash) +
                            moved_s(grid_travel_nm(setup.grid, backlash), setup.rig));
}

double stack_seconds(const Rail& rail, const RailRig& rig, std::int64_t backlash) {
    return whole_seconds_up(stack_exact_s(rail, rig, backlash));
}

std::string seconds_text(double seconds) {
    return trimmed_fixed(seconds, 3);
}

std::string duration_text(double seconds) {
    if (!std::isfinite(seconds)) {
        return format_fixed(seconds, 0) + " s";
    }
    const auto two = [](double v) {
        std::string text = format_whole(v);
        return text.size() < 2 ? "0" + text : text;
    };
    if (seconds < 60.0) {
        return format_whole(seconds) + " s";
    }
    const double s = std::fmod(seconds, 60.0);
    const double minutes = std::floor(seconds / 60.0);
    if (seconds < 3600.0) {
        return format_whole(minutes) + " min " + two(s) + " s";
    }
    return format_whole(std::floor(seconds / 3600.0)) + " h " + two(std::fmod(minutes, 60.0)) +
           " min " + two(s) + " s";
}

std::string gcode_program(const Rail& rail, const RailSetup& setup, std::int64_t backlash,
                          std::span<const std::string> rig_lines, LineEnding ending) {
    const RailRig& rig = setup.rig;
    const bool marlin = rig.dialect == GcodeDialect::Marlin;
    const std::string_view axis = choice_text(Field::RailAxis, rig.axis);
    const std::string_view eol = ending == LineEnding::CrLf ? "\r\n" : "\n";
    std::string text;
    const auto line = [&](std::string_view content) { text.append(content).append(eol); };
    // Feed in mm/min; a rail without a speed moves at the controller's own rapid rate.
    const std::string feed =
        rig.speed_mm_s ? " F" + trimmed_fixed(*rig.speed_mm_s * 60.0, 6) : std::string();
    const std::string move_word = std::string(rig.speed_mm_s ? "G1 " : "G0 ") + std::string(axis);
    // Every shot moves by one of a few distances (a step, or a step a nanometre off it when
    // positions are rounded from picometres): their lines are made once.
    std::int64_t cached_nm = 0;
    std::string cached_move;
    // A rail set up the other way round runs the same stack with every move mirrored.
    const std::int64_t direction = rig.direction == RailDirection::Backward ? -1 : 1;
    const auto move = [&](std::int64_t along) {
        const std::int64_t nm = direction * along;
        if (nm == 0) {
            return;
        }
        if (nm != cached_nm || cached_move.empty()) {
            cached_nm = nm;
            cached_move = move_word + mm_from_nm(nm) + feed;
            cached_move.append(eol);
        }
        text.append(cached_move);
    };
    // The waits are the same at every shot: each is its lines, made once ("" for none).
    const auto wait_lines = [&](std::int64_t ms) {
        std::string lines;
        if (ms <= 0) {
            return lines;  // nothing to wait for, to the millisecond
        }
        if (marlin) {
            // Marlin's G4 does not wait for the moves before it.
            lines.append("M400").append(eol).append("G4 P" + std::to_string(ms));
        } else {
            lines.append("G4 P" + trimmed_fixed(static_cast<double>(ms) / 1000.0, 3));
        }
        return lines.append(eol);
    };
    const ShotWaits waits = shot_waits(rig);
    const std::string settle = wait_lines(waits.settle_ms);
    const std::string exposure = wait_lines(waits.exposure_ms);
    const std::string interval = wait_lines(waits.interval_ms);
    const std::string_view on = trim(rig.shutter_on);
    const std::string_view off = trim(rig.shutter_off);
    // What follows the shot's comment line, the same at every shot.
    std::string after_comment = settle;
    if (!on.empty()) {
        if (marlin && settle.empty()) {
            after_comment.append("M400").append(eol);  // fire only once the rail has stopped
        }
        after_comment.append(on).append(eol);
    }
    after_comment.append(exposure);
    if (!off.empty()) {
        after_comment.append(off).append(eol);
    }
    after_comment.append(interval);

    line(std::string("; Ocravel focus stack for ") +
         std::string(choice_text(Field::GcodeDialect, rig.dialect)) + ", rail axis " +
         std::string(axis) +
         (direction < 0 ? std::string(", backward: every move on it is mirrored") : std::string()));
    for (const auto& rig_line : rig_lines) {
        line("; " + rig_line);
    }
    std::string step = "; step " + mm_text_from_nanometres(rail.step_nm) + " mm";
    if (setup.rounded) {
        step = "; step " + format_fixed(static_cast<double>(rail.step_pm) / PM_PER_MM, 6) +
               " mm (" + std::to_string(setup.rounded->step.increments) + " x " +
               trimmed_fixed(static_cast<double>(setup.rounded->step.increment_pm) / PM_PER_UM, 6) +
               " um increments)";
    }
    line(step + ", " + std::to_string(rail.steps) + " steps, " + std::to_string(rail.shots()) +
         " shots");
    if (rail.first != 0) {
        line("; centred: shot " + std::to_string(1 - rail.first) +
             " is where the rail stands, positions are measured from it");
    }
    if (setup.grid) {
        const auto [x_axis, y_axis] = tile_axes(rig.axis);
        line("; grid " + std::to_string(setup.grid->columns) + " x " +
             std::to_string(setup.grid->rows) + " tiles on " + std::string(x_axis) + " and " +
             std::string(y_axis) + ", " + mm_from_nm(setup.grid->pitch_x_nm) + " x " +
             mm_from_nm(setup.grid->pitch_y_nm) + " mm apart, " +
             std::to_string(setup.grid->tiles() * rail.shots()) + " shots in all");
    }
    if (backlash > 0) {
        line("; backlash " + mm_from_nm(backlash) + " mm: every shot is approached " +
             (direction < 0 ? "backwards" : "forwards"));
    }
    if (waits.held) {
        line("; no exposure time of a millisecond or more: the shutter is held on for " +
             trimmed_fixed(static_cast<double>(SHUTTER_HOLD_MS) / 1000.0, 3) + " s at each shot");
    }
    line("G21");
    line("G91");
    // One shot's lines at most: its move, its comment and what follows it.
    const std::size_t per_shot =
        move_word.size() + feed.size() + 24 + 48 + after_comment.size() + 2 * eol.size();
    const std::int64_t tiles = setup.grid ? setup.grid->tiles() : 1;
    text.reserve(text.size() + per_shot * static_cast<std::size_t>(rail.shots() * tiles) +
                 256 * static_cast<std::size_t>(tiles));
    const std::int64_t first = shot_position_nm(rail, 1);
    const auto stack = [&] {
        move(first - backlash);
        move(backlash);
        std::int64_t at = first;
        for (std::int64_t shot = 1; shot <= rail.shots(); ++shot) {
            const std::int64_t position = shot_position_nm(rail, shot);
            move(position - at);  // from the shot before: the differences add up to the position
            at = position;
            text.append("; shot ");
            append_whole(text, shot);
            text.append(" at ");
            append_mm_from_nanometres(text, position);
            text.append(" mm").append(eol).append(after_comment);
        }
        line(first == 0 ? "; back to the first shot" : "; back to the centre");
        move(-(at + backlash));
        move(backlash);
    };
    if (!setup.grid) {
        stack();
    } else {
        // The tiles on the other two axes, each reached forwards over the backlash as the
        // rail's shots are; the stack at each, and back to the first tile.
        // Not a structured binding: the lambdas below capture them.
        const std::string_view x_axis = tile_axes(rig.axis)[0];
        const std::string_view y_axis = tile_axes(rig.axis)[1];
        const std::string move_head = rig.speed_mm_s ? "G1 " : "G0 ";
        const auto tile_move = [&](std::string_view axis_word, std::int64_t nm) {
            if (nm != 0) {
                line(move_head + std::string(axis_word) + mm_from_nm(nm) + feed);
            }
        };
        const auto approach = [&](std::int64_t dx, std::int64_t dy) {
            tile_move(x_axis, dx - backlash);
            tile_move(x_axis, backlash);
            tile_move(y_axis, dy - backlash);
            tile_move(y_axis, backlash);
        };
        Tile at;
        for (std::int64_t number = 1; number <= tiles; ++number) {
            const Tile tile = tile_at(*setup.grid, number);
            line("; tile " + std::to_string(number) + " of " + std::to_string(tiles) + " at " +
                 std::string(x_axis) + mm_text_from_nanometres(tile.x_nm) + " " +
                 std::string(y_axis) + mm_text_from_nanometres(tile.y_nm) + " mm (column " +
                 std::to_string(tile.column + 1) + ", row " + std::to_string(tile.row + 1) + ")");
            approach(tile.x_nm - at.x_nm, tile.y_nm - at.y_nm);
            at = tile;
            stack();
        }
        line("; back to the first tile");
        approach(-at.x_nm, -at.y_nm);
    }
    line("G90");  // leave the controller in absolute moves, as senders expect
    return text;
}

}  // namespace ocravel
