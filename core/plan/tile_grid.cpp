/*
 * Converts subject and field sizes from millimetres to whole nanometres, counts the overlapping
 * tiles that cover each side, and places tiles in serpentine visiting order. tile_grid is the
 * entry point. It converts the field first, then checks width before height through one lambda
 * that records the side it is working on, so a failure names its input. A grid is stored only when
 * both sides pass. tile_at then turns a visiting number into a column, row and offset using the
 * grid's pitches.
 */
#include "plan/tile_grid.h"

#include <cmath>
#include <limits>

namespace ocravel {
namespace {

constexpr double NM_PER_MM = 1e6;
// More tiles along one side than a plan of 100 000 shots could visit.
constexpr std::int64_t MAX_TILES_ALONG = 100'000;

// Nothing for a missing, negative or non-finite size, or one of 9e18 nm or more, which keeps
// llround within int64. For example, 1.5 mm gives 1 500 000 nm.
std::optional<std::int64_t> nm_of(std::optional<double> mm) {
    if (!mm) {
        return std::nullopt;
    }
    const double nm = *mm * NM_PER_MM;
    if (!(std::isfinite(nm) && nm >= 0.0 && nm < 9e18)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::llround(nm));
}

}  // namespace

std::optional<std::int64_t> tiles_along(std::int64_t subject_nm, std::int64_t field_nm,
                                        std::int64_t overlap_nm) {
    const std::int64_t pitch = field_nm - overlap_nm;
    if (pitch < 1) {
        return std::nullopt;
    }
    if (subject_nm <= field_nm) {
        return 1;
    }
    // ceil((W - o) / (w - o)) in integers: whole, so an exact fit takes no tile more.
    const std::int64_t covered = subject_nm - overlap_nm;
    // Example: W = 10 000, w = 4 000, o = 800 gives pitch 3 200 and covered 9 200. That is 9 200 /
    // 3 200 = 2 with remainder 2 800, so 3 tiles, which reach 4 000 + 2 × 3 200 = 10 400.
    return covered / pitch + (covered % pitch != 0 ? 1 : 0);
}

std::int64_t overlap_nm(std::int64_t field_nm, double pct) {
    // Example: a 4 000 000 nm field at 20 % gives 800 000 nm.
    return static_cast<std::int64_t>(std::llround(static_cast<double>(field_nm) * pct / 100.0));
}

GridOutcome tile_grid(std::optional<double> subject_w_mm, std::optional<double> subject_h_mm,
                      double overlap_pct, double fov_w_mm, double fov_h_mm) {
    GridOutcome outcome;
    // With no side at all the outcome holds neither grid nor problem.
    if (!subject_w_mm && !subject_h_mm) {
        return outcome;
    }
    const auto field_w = nm_of(fov_w_mm);
    const auto field_h = nm_of(fov_h_mm);
    if (!field_w || !field_h) {
        outcome.problem = GridProblem::FieldTooSmall;
        // A bad field is blamed on the width when one is given, else on the height.
        outcome.side = subject_w_mm ? Field::SubjectWidth : Field::SubjectHeight;
        return outcome;
    }
    TileGrid grid;
    grid.field_w_nm = *field_w;
    grid.field_h_nm = *field_h;
    grid.overlap_pct = overlap_pct;
    grid.pitch_x_nm = *field_w - overlap_nm(*field_w, overlap_pct);
    grid.pitch_y_nm = *field_h - overlap_nm(*field_h, overlap_pct);
    // A side not given is one tile, whatever its field.
    const auto along = [&](std::optional<double> subject_mm, std::int64_t field,
                           std::int64_t& count, Field side) {
        if (!subject_mm) {
            return true;
        }
        // Set before the checks, so a failure reports this side; on success the last side given
        // stays here.
        outcome.side = side;
        const auto subject = nm_of(subject_mm);
        const auto n =
            subject ? tiles_along(*subject, field, overlap_nm(field, overlap_pct)) : std::nullopt;
        if (!n) {
            outcome.problem = GridProblem::FieldTooSmall;
            return false;
        }
        if (*n > MAX_TILES_ALONG) {
            outcome.problem = GridProblem::TooManyTiles;
            return false;
        }
        count = *n;
        return true;
    };
    // The && stops at a width failure, so height is never examined and the problem stays the
    // width's.
    if (along(subject_w_mm, *field_w, grid.columns, Field::SubjectWidth) &&
        along(subject_h_mm, *field_h, grid.rows, Field::SubjectHeight)) {
        outcome.grid = grid;
    }
    return outcome;
}

Tile tile_at(const TileGrid& grid, std::int64_t number) {
    Tile tile;
    tile.number = number;
    // Numbers count from 1. Example with 3 columns: number 5 gives row 1 and along 1, and row 1
    // runs backwards, so column 3 − 1 − 1 = 1.
    tile.row = (number - 1) / grid.columns;
    const std::int64_t along = (number - 1) % grid.columns;
    tile.column = tile.row % 2 == 0 ? along : grid.columns - 1 - along;
    tile.x_nm = tile.column * grid.pitch_x_nm;
    tile.y_nm = tile.row * grid.pitch_y_nm;
    return tile;
}

std::array<std::string_view, 2> tile_axes(RailAxis rail) {
    // Z, A and any value outside the enum fall through to X and Y.
    switch (rail) {
        case RailAxis::X:
            return {"Y", "Z"};
        case RailAxis::Y:
            return {"X", "Z"};
        case RailAxis::Z:
        case RailAxis::A:
            break;
    }
    return {"X", "Y"};
}

}  // namespace ocravel
