// The G-code writer: for any rail within what the calculation lets through, the program it
// writes is read back by its own lines. Every shot's comment comes where the moves before it
// have put the rail (and, with a grid of stacks, every tile's comment and shots where the
// tile axes' moves have put them), the moves add up to zero, nothing but the known lines
// appears, and the size stays within the stated bound.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fields/field_text.h"
#include "plan/rail_program.h"
#include "plan/shot_positions.h"
#include "plan/step_plan.h"
#include "plan/tile_grid.h"

namespace {

// A move's millimetres as the program writes them ("-0.0125", "3"), read back in whole
// nanometres; nothing for any other text, or more than six decimals.
std::optional<std::int64_t> written_nanometres(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > 12 || fraction.size() > 6 ||
        (point != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    std::int64_t nm = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        nm = nm * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < 6; ++i) {
        const char c = i < fraction.size() ? fraction[i] : '0';
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        nm = nm * 10 + (c - '0');
    }
    return negative ? -nm : nm;
}

// Bytes taken from the front of the input, zero once it runs out.
struct Bytes {
    std::string_view data;
    std::uint64_t take(int count) {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = value << 8;
            if (!data.empty()) {
                value |= static_cast<unsigned char>(data.front());
                data.remove_prefix(1);
            }
        }
        return value;
    }
    // A number from 0 to 1, from eight bytes.
    double fraction() { return static_cast<double>(take(4)) / 4294967295.0; }
    std::optional<double> maybe(double max) {
        if (take(1) % 2 == 0) {
            return std::nullopt;
        }
        return fraction() * max;
    }
    // A shutter line: the rest of a byte-counted piece, kept only when it is one.
    std::string line() {
        const auto length = static_cast<std::size_t>(take(1) % 61);
        std::string text(data.substr(0, length));
        data.remove_prefix(std::min(length, data.size()));
        for (const char c : text) {
            if (c < 0x20 || c > 0x7E) {
                return "M8";
            }
        }
        return ocravel::shutter_line_problem(text) ? "M8" : text;
    }
};

[[noreturn]] void fail(const std::string& why) {
    std::fputs(why.c_str(), stderr);
    std::fputc('\n', stderr);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in{std::string_view(reinterpret_cast<const char*>(data), size)};
    const auto steps = static_cast<std::int64_t>(in.take(2) % 3000);
    const auto dof_nm = static_cast<std::int64_t>(in.take(4));
    const bool from_picometres = in.take(1) % 2 == 1;
    std::optional<ocravel::Rail> rail;
    if (from_picometres) {
        // A step of whole increments, up to the rail's 10 m over all the steps.
        const auto step_pm = static_cast<std::int64_t>(
            1 + in.take(6) % static_cast<std::uint64_t>(10'000'000'000'000LL / (steps + 1)));
        rail = ocravel::rail_from_picometres(step_pm, dof_nm, steps);
    } else {
        const auto step_nm = static_cast<std::int64_t>(
            in.take(5) % static_cast<std::uint64_t>(10'000'000'000LL / (steps + 1)));
        rail = ocravel::rail_of(step_nm, dof_nm, steps);
    }
    if (!rail) {
        return 0;
    }
    ocravel::RailSetup setup;
    ocravel::RailRig& rig = setup.rig;
    rig.dialect = in.take(1) % 2 ? ocravel::GcodeDialect::Marlin : ocravel::GcodeDialect::Grbl;
    rig.axis = static_cast<ocravel::RailAxis>(in.take(1) % 4);
    rig.direction = static_cast<ocravel::RailDirection>(in.take(1) % 2);
    // A backward rail's moves are mirrored: read back, they put it at minus each position.
    const std::int64_t sign = rig.direction == ocravel::RailDirection::Backward ? -1 : 1;
    if (in.take(1) % 2) {
        rig.speed_mm_s =
            ocravel::RAIL_SPEED_MIN_MM_S +
            in.fraction() * (ocravel::RAIL_SPEED_MAX_MM_S - ocravel::RAIL_SPEED_MIN_MM_S);
    }
    rig.settle_s = in.maybe(ocravel::RAIL_WAIT_MAX_S);
    rig.exposure_s = in.maybe(ocravel::RAIL_WAIT_MAX_S);
    rig.interval_s = in.maybe(ocravel::RAIL_WAIT_MAX_S);
    rig.shutter_on = in.line();
    rig.shutter_off = in.line();
    const auto backlash =
        static_cast<std::int64_t>(in.take(5) % static_cast<std::uint64_t>(10'000'000'001LL));
    const auto ending = in.take(1) % 2 ? ocravel::LineEnding::CrLf : ocravel::LineEnding::Lf;

    if (in.take(1) % 2) {
        rig.start = ocravel::StackStart::Centred;
        *rail = ocravel::centred(*rail);
    }
    // A grid within the plan's shots and the tile axes' 10 m, as the calculation lets through.
    if (in.take(1) % 2) {
        const std::int64_t most = std::min<std::int64_t>(ocravel::MAX_PLAN_SHOTS / rail->shots(),
                                                         2000);  // 2000: a quick run
        ocravel::TileGrid grid;
        grid.columns = 1 + static_cast<std::int64_t>(in.take(2) % static_cast<std::uint64_t>(most));
        grid.rows = 1 + static_cast<std::int64_t>(in.take(2) %
                                                  static_cast<std::uint64_t>(most / grid.columns));
        grid.pitch_x_nm =
            1 + static_cast<std::int64_t>(
                    in.take(5) % static_cast<std::uint64_t>(10'000'000'000LL / grid.columns));
        grid.pitch_y_nm =
            1 + static_cast<std::int64_t>(in.take(5) %
                                          static_cast<std::uint64_t>(10'000'000'000LL / grid.rows));
        setup.grid = grid;
    }

    const std::string program = ocravel::gcode_program(*rail, setup, backlash, {}, ending);
    const std::int64_t tiles = setup.grid ? setup.grid->tiles() : 1;
    if (static_cast<std::int64_t>(program.size()) >
        tiles * rail->shots() * ocravel::GCODE_MAX_BYTES_PER_SHOT +
            (setup.grid ? tiles * ocravel::GCODE_MAX_BYTES_PER_TILE : 0) +
            ocravel::DOCUMENT_HEAD_MAX_BYTES) {
        fail("the program is larger than its bound");
    }
    const std::string_view eol = ending == ocravel::LineEnding::CrLf ? "\r\n" : "\n";
    const std::string axis(ocravel::choice_text(ocravel::Field::RailAxis, rig.axis));
    const std::string move_head = rig.speed_mm_s ? "G1 " : "G0 ";
    const std::string move_word = move_head + axis;
    const auto tile_axes = ocravel::tile_axes(rig.axis);
    const std::string x_word = move_head + std::string(tile_axes[0]);
    const std::string y_word = move_head + std::string(tile_axes[1]);
    // The rail starts each stack where the one before it ended, at its start point.
    std::int64_t at = 0;
    std::int64_t shots = 0;
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t tile = setup.grid ? 0 : 1;
    std::int64_t all_shots = 0;
    const auto moved = [&](std::string_view line, std::string_view word, std::int64_t& on) {
        if (!line.starts_with(word)) {
            return false;
        }
        std::string_view mm = line.substr(word.size());
        mm = mm.substr(0, mm.find(' '));
        const auto nm = written_nanometres(mm);
        if (!nm || *nm == 0) {
            fail("a move that is no whole nanometres: " + std::string(line));
        }
        on += *nm;
        return true;
    };
    std::string_view rest = program;
    while (!rest.empty()) {
        const std::size_t end = rest.find(eol);
        if (end == std::string_view::npos) {
            fail("a line without its ending");
        }
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + eol.size());
        const bool a_move = moved(line, move_word, at) ||
                            (setup.grid && (moved(line, x_word, x) || moved(line, y_word, y)));
        if (a_move) {
            continue;  // counted where it moved the rail or the tile axes
        }
        if (setup.grid && line.starts_with("; tile ")) {
            if (tile > 0 && shots != rail->shots()) {
                fail("tile " + std::to_string(tile) + " is left before its last shot");
            }
            ++tile;
            shots = 0;
            const ocravel::Tile want = ocravel::tile_at(*setup.grid, tile);
            // Its moves come after its comment: the position is checked at its first shot.
            if (line !=
                "; tile " + std::to_string(tile) + " of " + std::to_string(tiles) + " at " +
                    std::string(tile_axes[0]) + ocravel::mm_text_from_nanometres(want.x_nm) + " " +
                    std::string(tile_axes[1]) + ocravel::mm_text_from_nanometres(want.y_nm) +
                    " mm (column " + std::to_string(want.column + 1) + ", row " +
                    std::to_string(want.row + 1) + ")") {
                fail("tile " + std::to_string(tile) + " is not described as it is");
            }
        } else if (line.starts_with("; shot ")) {
            ++shots;
            ++all_shots;
            if (sign * at != ocravel::shot_position_nm(*rail, shots) ||
                line != "; shot " + std::to_string(shots) + " at " +
                            ocravel::mm_text_from_nanometres(sign * at) + " mm") {
                fail("shot " + std::to_string(shots) + " is not where the moves put it");
            }
            if (setup.grid) {
                const ocravel::Tile want = ocravel::tile_at(*setup.grid, tile);
                if (x != want.x_nm || y != want.y_nm) {
                    fail("tile " + std::to_string(tile) + " is not where the moves put it");
                }
            }
        } else if (!(line.starts_with(";") || line == "G21" || line == "G91" || line == "G90" ||
                     line == "M400" || line.starts_with("G4 P") ||
                     line == ocravel::trim(rig.shutter_on) ||
                     line == ocravel::trim(rig.shutter_off))) {
            fail("a line the program does not write: " + std::string(line));
        }
    }
    if (shots != rail->shots() || all_shots != tiles * rail->shots() || tile != tiles || at != 0 ||
        x != 0 || y != 0) {
        fail("not every shot of every tile, or not back where it started");
    }
    return 0;
}
