#pragma once
// The advice's rail lines: what the rail does with the step (whole increments, the overlap
// they leave) and how long the stack takes.

#include <string>

#include "calc/stacking.h"

namespace ocravel {

// "Rail step: 6 × 1.25 μm = 7.50 μm, overlap 37.7 %, 400 steps, 401 exposures"; nothing
// without a rail increment.
std::optional<std::string> rail_step_line(const CalcResults& r);

// "Stack time: 12 min 44 s (401 exposures, 1.9 s each)"; nothing without a speed or a time.
std::optional<std::string> stack_time_line(const CalcResults& r);

// "Grid: 6 × 3 tiles of 2.3495 × 1.5663 mm (20 % overlap), 18 stacks of 401 exposures,
// 7218 exposures in all, total time 3 h 12 min 05 s"; nothing without a subject width or height.
std::optional<std::string> grid_line(const CalcResults& r);

// The tile overlap when stitchers may find it too small or too large; nothing when it is
// within 10 to 60 % or there is no grid.
std::optional<std::string> tile_overlap_line(const CalcResults& r);

// The rail the results run: the rounded one with an increment, else the shown step's.
std::optional<Rail> results_rail(const CalcResults& r);

// The longest wordings of both lines, for the advice's reserved height.
std::string fullest_rail_step_line();
std::string fullest_stack_time_line();
std::string fullest_grid_line();
std::string fullest_tile_overlap_line();

}  // namespace ocravel
