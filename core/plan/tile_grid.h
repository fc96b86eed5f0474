#pragma once
// A grid of stacks for a subject wider than the field ("stack and stitch"): how many tiles
// cover it for a field and an overlap, where each tile sits and the order the rail visits
// them. Everything in whole nanometres, so that an exact fit is not a tile more.

#include <array>
#include <cstdint>
#include <optional>

#include "fields/field_tables.h"

namespace ocravel {

inline constexpr double TILE_OVERLAP_INITIAL_PCT = 20.0;
// Below this stitchers find too little common detail; above it shots are wasted.
inline constexpr double TILE_OVERLAP_SANE_MIN_PCT = 10.0;
inline constexpr double TILE_OVERLAP_SANE_MAX_PCT = 60.0;

// Tiles of `field_nm` that overlap by `overlap_nm` along a subject of `subject_nm`:
// ceil((W - o) / (w - o)), 1 when the subject fits in one field (the first tile covers w,
// each further one w - o more). Nothing when the tiles do not advance (w - o below 1 nm).
std::optional<std::int64_t> tiles_along(std::int64_t subject_nm, std::int64_t field_nm,
                                        std::int64_t overlap_nm);

// The overlap of a field in whole nanometres, `pct` of it, to the nearest.
std::int64_t overlap_nm(std::int64_t field_nm, double pct);

struct TileGrid {
    std::int64_t columns = 1;     // along the first tile axis, the field's width
    std::int64_t rows = 1;        // along the second, its height
    std::int64_t pitch_x_nm = 0;  // from one tile to the next: the field less the overlap
    std::int64_t pitch_y_nm = 0;
    std::int64_t field_w_nm = 0;
    std::int64_t field_h_nm = 0;
    double overlap_pct = TILE_OVERLAP_INITIAL_PCT;
    [[nodiscard]] std::int64_t tiles() const { return columns * rows; }
    friend bool operator==(const TileGrid&, const TileGrid&) = default;
};

// Why a subject gives no grid.
enum class GridProblem {
    FieldTooSmall,  // the field, less its overlap, is under a nanometre
    TooManyTiles,   // more tiles along a side than a plan can hold
};

// The grid for a subject of the given width and height (either may be missing: a single row
// or column) over a field of `fov_w_mm` × `fov_h_mm`; nothing without either side.
struct GridOutcome {
    std::optional<TileGrid> grid;
    std::optional<GridProblem> problem;
    Field side = Field::SubjectWidth;  // the input the problem comes from
};
GridOutcome tile_grid(std::optional<double> subject_w_mm, std::optional<double> subject_h_mm,
                      double overlap_pct, double fov_w_mm, double fov_h_mm);

// One tile as the rail visits it: row by row, every other row backwards (serpentine), so
// that no move crosses the grid.
struct Tile {
    std::int64_t number = 1;  // 1 to tiles(), in visiting order
    std::int64_t column = 0;  // from 0
    std::int64_t row = 0;
    std::int64_t x_nm = 0;  // from the first tile, along the first and second tile axes
    std::int64_t y_nm = 0;
    friend bool operator==(const Tile&, const Tile&) = default;
};
Tile tile_at(const TileGrid& grid, std::int64_t number);

// The controller's two axes the tiles move on: X and Y under a Z or A rail, else the other
// two of X, Y and Z.
std::array<std::string_view, 2> tile_axes(RailAxis rail);

}  // namespace ocravel
