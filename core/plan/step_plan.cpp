/*
 * Turns the stack of the last Calculate into the CSV step plan or a G-code program, or into the
 * NoPlan reason there is none. Both documents first go through plan_rail, which checks the figures
 * and the shot limits and returns the Rail. step_plan writes `#` comment lines, the column header
 * and one row per shot, tile after tile. gcode_plan checks the backlash and the rail's travel,
 * then passes the rail and its comment lines to gcode_program. no_plan_sentence turns a reason
 * into the text shown to the user.
 */
#include "plan/step_plan.h"

#include "fields/field_tables.h"
#include "fields/field_text.h"
#include "plan/shot_positions.h"

#include <limits>
#include <vector>

#include "fields/plain_text.h"

namespace ocravel {
namespace {

// The file is ASCII whatever a text holds: anything else becomes '?'.
std::string ascii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else if ((byte & 0xC0) != 0x80) {  // one mark per code point, not per byte
            out.push_back('?');
        }
    }
    return out;
}

}  // namespace

std::string_view no_plan_sentence(NoPlan why, PlanReader reader) {
    const bool command_line = reader == PlanReader::CommandLine;
    switch (why) {
        // NotCalculated uses the sentence after the switch, as does any value outside the
        // enumerators.
        case NoPlan::NotCalculated:
            break;
        case NoPlan::OutOfLimits:
            return OC_TEXT(
                "The plan would have more than 100 000 shots or a step that is not a finite "
                "number.");
        case NoPlan::NoMagnification:
            return OC_TEXT(
                "There is no depth of field to step through: it needs a magnification above "
                "0.");
        case NoPlan::NoFStop:
            return OC_TEXT(
                "There is no depth of field to step through: it needs an F-stop or Rail "
                "F-stop above 0.");
        case NoPlan::NoNumericalAperture:
            return OC_TEXT(
                "There is no depth of field to step through: it needs a Numerical Aperture "
                "(NA) above 0.");
        case NoPlan::BeyondTheRail:
            return OC_TEXT(
                "The stack would run the rail further than its 10 m: make the Object Scale "
                "(mm) smaller.");
        case NoPlan::NoObjectScale:
            // This is the only reason whose sentence depends on the reader: the command line has
            // no Calculate button.
            return command_line
                       ? OC_TEXT(
                             "There is no step count: the profile needs an Object Scale "
                             "(mm) above 0.")
                       : OC_TEXT(
                             "There is no step count: set an Object Scale (mm) above 0 and "
                             "press Calculate.");
    }
    return command_line ? OC_TEXT("There are no results to make the plan from.")
                        : OC_TEXT("Press Calculate first: the plan is made from its results.");
}

namespace {

// The rail both documents describe, or why there is none.
std::variant<Rail, NoPlan> plan_rail(const std::optional<StackFigures>& stack,
                                     std::string_view lens_type, const RailSetup& setup) {
    if (!stack) {
        return NoPlan::NotCalculated;
    }
    // Without a step count, a depth of field means only the object scale is missing; with no depth
    // of field either, the checks below name the input the depth of field lacks.
    if (!stack->steps) {
        if (stack->dof_mm) {
            return NoPlan::NoObjectScale;
        }
        // The depth of field needs a magnification above 0 (as its row shows it) and, with it,
        // an aperture.
        const auto shown = scaled_as_shown(stack->m_phys, result_row(Result::PhysicalMag).decimals);
        // A magnification its row would show as 0 counts as none; when it cannot be rounded to 64
        // bits, the raw value decides, and NaN fails that test.
        if (!(shown ? *shown > 0 : stack->m_phys > 0.0)) {
            return NoPlan::NoMagnification;
        }
        // Only the camera lens choice asks for an F-stop; any other Lens Type text is told it
        // needs an NA.
        return lens_type == choice_text(Field::LensType, LensType::CameraLens)
                   ? NoPlan::NoFStop
                   : NoPlan::NoNumericalAperture;
    }
    const auto rail = planned_rail(*stack, setup);
    // steps >= 100 000 means more than 100 000 shots; 99 999 steps gives exactly 100 000 shots,
    // which passes.
    if (!rail || rail->steps >= MAX_PLAN_SHOTS) {
        return NoPlan::OutOfLimits;
    }
    // Every tile's shots count (each side's tiles are at most the bound, so this fits).
    if (setup.grid && setup.grid->tiles() * rail->shots() > MAX_PLAN_SHOTS) {
        return NoPlan::OutOfLimits;
    }
    return *rail;
}

// A figure as its row shows it.
std::string shown(double value, Result row) {
    return format_fixed(value, result_row(row).decimals);
}

std::string depth_words(const StackFigures& stack) {
    return mm_text_from_nanometres(*stack.dof_nm) + " mm, object scale " +
           shown(stack.obj_scale_mm.value_or(0.0), Result::ObjectScale) + " mm";
}

// "0.007500 mm (6 x 1.25 um rail increments)" with an increment, else the step as shown.
std::string step_words(const Rail& rail, const RailSetup& setup) {
    if (!setup.rounded) {
        return mm_text_from_nanometres(rail.step_nm) + " mm";
    }
    const RailStep& step = setup.rounded->step;
    // Picometres over 1e9 give millimetres and over 1e6 micrometres: 6 increments of 1250 pm are
    // 7500 pm, which prints as "0.007500 mm (6 x 1.25 um rail increments)".
    return format_fixed(static_cast<double>(step.step_pm()) / 1e9, 6) + " mm (" +
           std::to_string(step.increments) + " x " +
           format_shortest_plain(static_cast<double>(step.increment_pm) / 1e6) +
           " um rail increments)" +
           (rail.step_pm % 1000 != 0 ? ", positions to the nanometre" : "");
}

}  // namespace

PlanOutcome step_plan(const std::optional<StackFigures>& stack, std::string_view lens_type,
                      bool stale, LineEnding ending, const RailSetup& setup) {
    const auto planned = plan_rail(stack, lens_type, setup);
    if (const auto* why = std::get_if<NoPlan>(&planned)) {
        return *why;
    }
    const Rail* rail = &std::get<Rail>(planned);
    const auto backlash = backlash_nm(setup.rig);
    const bool timed = is_timed(setup.rig);
    // Start times and tile moves both need the backlash; without it there is no plan rather than a
    // plan missing its times or tiles.
    if ((timed || setup.grid) && !backlash) {
        return NoPlan::OutOfLimits;
    }

    const std::string_view eol = ending == LineEnding::CrLf ? "\r\n" : "\n";
    std::string text;
    const auto line = [&](std::string_view content) { text.append(content).append(eol); };
    line("# Ocravel step plan");
    line("# step " + step_words(*rail, setup) + ", " + std::to_string(rail->steps) + " steps, " +
         std::to_string(rail->shots()) + " shots");
    line("# depth of field " + depth_words(*stack));
    line("# lens type: " + ascii(lens_type));
    if (rail->first != 0) {
        // Shot s sits at (s - 1 + first) × step, so position 0 is shot 1 - first: with 10 steps
        // and first = -5, that is shot 6.
        line("# centred: shot " + std::to_string(1 - rail->first) +
             " is where the rail stands, positions are measured from it");
    }
    const std::optional<TileGrid>& grid = setup.grid;
    if (grid) {
        const auto [x_axis, y_axis] = tile_axes(setup.rig.axis);
        line("# grid " + std::to_string(grid->columns) + " x " + std::to_string(grid->rows) +
             " tiles (x_mm on " + std::string(x_axis) + ", y_mm on " + std::string(y_axis) +
             "), overlap " + format_shortest_plain(grid->overlap_pct) + " %, " +
             std::to_string(grid->tiles() * rail->shots()) + " shots in all");
    }
    if (stale) {
        line(PLAN_STALE_LINE);
    }
    std::string header(PLAN_HEADER);
    if (grid) {
        header.append(PLAN_GRID_COLUMNS);
    }
    // header.append changes the header itself and returns it, so the time column follows the grid
    // columns when both are present.
    line(timed ? header.append(PLAN_TIME_COLUMN) : header);
    const std::int64_t tiles = grid ? grid->tiles() : 1;
    std::int64_t tiles_moved = 0;
    for (std::int64_t number = 1; number <= tiles; ++number) {
        std::string tile_columns;
        if (grid) {
            const Tile tile = tile_at(*grid, number);
            // The running total of tile approaches is taken before this tile's shots, so every
            // start time in the tile counts this tile's move too.
            tiles_moved += tile_approach_nm(*grid, *backlash, number);
            tile_columns = "," + std::to_string(number) + "," + mm_text_from_nanometres(tile.x_nm) +
                           "," + mm_text_from_nanometres(tile.y_nm);
        }
        for (std::int64_t shot = 1; shot <= rail->shots(); ++shot) {
            const std::int64_t position = shot_position_nm(*rail, shot);
            std::string row = std::to_string(shot) + "," + mm_text_from_nanometres(position) + "," +
                              um_text_from_nanometres(position) + "," +
                              mm_text_from_nanometres(position + rail->dof_nm) + tile_columns;
            if (timed) {
                const double start =
                    grid ? grid_shot_start_s(*rail, setup.rig, *backlash, number, tiles_moved, shot)
                         : shot_start_s(*rail, setup.rig, *backlash, shot);
                row.append(",").append(format_fixed(start, 3));
            }
            line(row);
        }
    }
    return text;
}

PlanOutcome gcode_plan(const std::optional<StackFigures>& stack, std::string_view lens_type,
                       bool stale, LineEnding ending, const RailSetup& setup) {
    const auto planned = plan_rail(stack, lens_type, setup);
    if (const auto* why = std::get_if<NoPlan>(&planned)) {
        return *why;
    }
    const Rail& rail = std::get<Rail>(planned);
    const auto backlash = backlash_nm(setup.rig);
    // The return move goes back over the last position and the backlash at once.
    if (!backlash ||
        shot_position_nm(rail, rail.shots()) >
            std::numeric_limits<std::int64_t>::max() - *backlash ||
        shot_position_nm(rail, 1) < std::numeric_limits<std::int64_t>::min() + *backlash) {
        return NoPlan::OutOfLimits;
    }
    // No move may go past the rail's travel.
    if (static_cast<double>(shot_position_nm(rail, rail.shots())) + static_cast<double>(*backlash) >
        RAIL_TRAVEL_MAX_MM * 1e6) {
        return NoPlan::BeyondTheRail;
    }
    std::vector<std::string> rig_lines{"rig: " + ascii(lens_type) + ", physical magnification " +
                                       shown(stack->m_phys, Result::PhysicalMag) +
                                       ", depth of field " + depth_words(*stack)};
    if (stale) {
        // The first two characters, "; ", are dropped, so only the sentence goes into rig_lines.
        rig_lines.emplace_back(GCODE_STALE_LINE.substr(2));
    }
    return gcode_program(rail, setup, *backlash, rig_lines, ending);
}

}  // namespace ocravel
