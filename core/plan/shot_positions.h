#pragma once
// Where each shot of a stack sits on the rail, in whole nanometres: the shown step and
// depth of field (6 decimals of a millimetre) read as integers, so that no position drifts
// however many shots there are. The step plan and the chart's stack both go through here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ocravel {

// A millimetre text as the result rows show it ("0.008429", "-1.5", "12") in whole
// nanometres: at most 6 decimals, nothing else; nothing when it is not such a number
// ("inf", "nan", "—") or does not fit in 64 bits.
std::optional<std::int64_t> nanometres_from_mm_text(std::string_view text);

// A whole-number text as "Recommended Steps" shows it; nothing when it is not one or
// does not fit in 64 bits.
std::optional<std::int64_t> whole_from_text(std::string_view text);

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

// The rail from the texts of "Macro Step Size (mm)", "Depth of Field (mm)" and
// "Recommended Steps"; nothing unless all three are numbers, the step count is not negative
// and the last shot's position and the depth it covers fit in 64 bits.
std::optional<Rail> rail_from_shown(std::string_view step_mm, std::string_view dof_mm,
                                    std::string_view steps);

// The rail of `steps` steps of `step_pm` picometres (above 0), each shot covering `dof_nm`;
// nothing when the count is negative or a position does not fit in 64 bits.
std::optional<Rail> rail_from_picometres(std::int64_t step_pm, std::int64_t dof_nm,
                                         std::int64_t steps);

// Position of shot `shot` (1 to rail.shots()) from where the stack starts:
// (shot - 1 + first) × step. Exact for every shot of a rail that rail_from_shown accepted.
std::int64_t shot_position_nm(const Rail& rail, std::int64_t shot);

}  // namespace ocravel
