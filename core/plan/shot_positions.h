#pragma once
// Where each shot of a stack sits on the rail, in whole nanometres: the step and the depth of
// field rounded once to what their rows show (6 decimals of a millimetre), so that no position
// drifts however many shots there are. The step plan and the chart's stack both go through
// here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ocravel {

// A figure rounded to `decimals` decimals as its row's text rounds it (to the nearest, a tie
// to the even digit, from the double's exact value), counted in its last decimal: 1.25 at 1
// decimal is 12. Nothing when it is not finite or does not fit in 64 bits.
std::optional<std::int64_t> scaled_as_shown(double value, int decimals);

// The same for millimetres at 0 to 6 decimals, in whole nanometres: formatted with those
// decimals again, it is the row's text.
std::optional<std::int64_t> nanometres_as_shown(double mm, int decimals);

// A count as "Recommended Steps" shows it; nothing when it is not a whole number from 0 that
// fits in 64 bits.
std::optional<std::int64_t> whole_count(double count);

// Nanometres as millimetres with 6 decimals and as micrometres with 3 ("3.000724",
// "3000.724").
std::string mm_text_from_nanometres(std::int64_t nm);
// The same millimetre text appended to `out`, and a whole number with every digit.
void append_mm_from_nanometres(std::string& out, std::int64_t nm);
void append_whole(std::string& out, std::int64_t value);
std::string um_text_from_nanometres(std::int64_t nm);

// The rail of one stack: steps + 1 shots, `step_nm` apart, each covering `dof_nm`.
struct Rail {
    std::int64_t step_nm = 0;
    std::int64_t dof_nm = 0;
    std::int64_t steps = 0;
    // A rail stepping in whole increments finer than a nanometre: the step in picometres,
    // each position rounded to the nanometre from it (so no rounding adds up). 0: `step_nm`.
    std::int64_t step_pm = 0;
    // Where shot 1 sits, in steps from the point the stack starts at: 0 from the near end,
    // minus half the steps for a stack centred on it.
    std::int64_t first = 0;
    [[nodiscard]] std::int64_t shots() const { return steps + 1; }
};

// The rail of `steps` steps of `step_nm`, each shot covering `dof_nm`; nothing when the step
// count is negative or the last shot's position and the depth it covers do not fit in 64 bits.
std::optional<Rail> rail_of(std::int64_t step_nm, std::int64_t dof_nm, std::int64_t steps);

// The rail of `steps` steps of `step_pm` picometres (above 0), each shot covering `dof_nm`;
// nothing when the count is negative or a position does not fit in 64 bits.
std::optional<Rail> rail_from_picometres(std::int64_t step_pm, std::int64_t dof_nm,
                                         std::int64_t steps);

// The stack as a Calculate settled it, in numbers: what the step plan, the G-code, the rail
// advice and the chart take, each figure rounded once, as its result row shows it.
struct StackFigures {
    double m_phys = 0.0;
    std::optional<double> dof_mm;           // nothing: the rig has no depth of field
    std::optional<double> obj_scale_mm;     // as read
    std::optional<double> steps;            // "Recommended Steps": nothing without a count
    std::optional<std::int64_t> dof_nm;     // the depth of field and the step to the nanometre
    std::optional<std::int64_t> step_nm;    // (nothing: beyond 64 bits)
    std::optional<std::int64_t> object_nm;  // the object scale to its row's 0.1 μm
    friend bool operator==(const StackFigures&, const StackFigures&) = default;
};

// Position of shot `shot` (1 to rail.shots()) from where the stack starts:
// (shot - 1 + first) × step. Exact for every shot of a rail that rail_of accepted.
std::int64_t shot_position_nm(const Rail& rail, std::int64_t shot);

}  // namespace ocravel
