#pragma once
// The stack to scale: the subject's depth and every shot's depth of field at its rail
// position, from the shown results (the same positions as the step plan). A long stack
// shows its two ends and says how many shots lie between them.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/stacking.h"
#include "chart/aperture_chart.h"
#include "plan/shot_positions.h"

namespace ocravel {

// Up to this many shots every one is drawn; above it only the first and last few.
inline constexpr std::int64_t STACK_DRAWN_IN_FULL = 200;
inline constexpr std::int64_t STACK_ENDS_DRAWN = 50;

struct StackSlice {
    std::int64_t shot = 0;  // 1 to the number of shots
    std::int64_t start_nm = 0;
    std::int64_t end_nm = 0;  // start + the depth of field
};

// The grid of stacks seen from above: the subject and every tile's field where the rail
// shoots it, numbered in the order it visits them.
inline constexpr std::int64_t GRID_DRAWN_IN_FULL = 400;
struct GridView {
    TileGrid grid;
    std::int64_t subject_w_nm = 0;  // the field's own side where the subject's is not given
    std::int64_t subject_h_nm = 0;
    std::string x_axis;
    std::string y_axis;
};

struct StackChart {
    std::int64_t object_nm = 0;  // "Object Scale (mm)" as shown
    // Slices are measured from the first shot; the subject starts here (a centred stack
    // spans it around the middle shot).
    std::int64_t subject_start_nm = 0;
    std::optional<GridView> grid;
    Rail rail;
    std::vector<StackSlice> slices;  // ascending by shot
    std::int64_t left_out = 0;       // shots between the two drawn ends; 0 when all are drawn
    std::size_t gap_before = 0;      // index of the first slice after the gap
    std::string depth_model;         // camera lens: the depth-of-field model the slices use
};

std::variant<StackChart, ChartGap> stack_chart(const CalcResults& r);

}  // namespace ocravel
