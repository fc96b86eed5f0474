#include "plan/shot_positions.h"

#include <charconv>
#include <limits>

namespace ocravel {
namespace {

constexpr int NM_DECIMALS = 6;
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Appends one digit to a magnitude; false on overflow.
bool push_digit(std::uint64_t& magnitude, char digit, std::uint64_t limit) {
    const auto d = static_cast<std::uint64_t>(digit - '0');
    if (magnitude > (limit - d) / 10) {
        return false;
    }
    magnitude = magnitude * 10 + d;
    return true;
}

// Appended with std::to_chars and no temporary: the G-code writes one per shot.
void append_fixed_from_nanometres(std::string& out, std::int64_t nm, std::uint64_t unit,
                                  int decimals) {
    // The magnitude as unsigned, so that the most negative value has one too.
    const bool negative = nm < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(nm)
                                             : static_cast<std::uint64_t>(nm);
    char digits[24];
    if (negative) {
        out.push_back('-');
    }
    const auto whole = std::to_chars(digits, digits + sizeof digits, magnitude / unit);
    out.append(digits, whole.ptr);
    out.push_back('.');
    const auto fraction = std::to_chars(digits, digits + sizeof digits, magnitude % unit);
    out.append(static_cast<std::size_t>(decimals) - static_cast<std::size_t>(fraction.ptr - digits),
               '0');
    out.append(digits, fraction.ptr);
}

std::string fixed_from_nanometres(std::int64_t nm, std::uint64_t unit, int decimals) {
    std::string text;
    append_fixed_from_nanometres(text, nm, unit, decimals);
    return text;
}

}  // namespace

std::optional<std::int64_t> nanometres_from_mm_text(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // The most negative value has no positive twin; one more in magnitude is allowed for it.
    const std::uint64_t limit = static_cast<std::uint64_t>(MAX) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    std::size_t i = 0;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        if (!push_digit(magnitude, text[i], limit)) {
            return std::nullopt;
        }
    }
    if (i == 0) {
        return std::nullopt;
    }
    int decimals = 0;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && is_digit(text[i]); ++i, ++decimals) {
            if (decimals == NM_DECIMALS || !push_digit(magnitude, text[i], limit)) {
                return std::nullopt;
            }
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    for (; decimals < NM_DECIMALS; ++decimals) {
        if (!push_digit(magnitude, '0', limit)) {
            return std::nullopt;
        }
    }
    if (negative) {
        return static_cast<std::int64_t>(std::uint64_t{0} - magnitude);
    }
    return static_cast<std::int64_t>(magnitude);
}

std::optional<std::int64_t> whole_from_text(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        if (!is_digit(c) || !push_digit(magnitude, c, static_cast<std::uint64_t>(MAX))) {
            return std::nullopt;
        }
    }
    return static_cast<std::int64_t>(magnitude);
}

void append_mm_from_nanometres(std::string& out, std::int64_t nm) {
    append_fixed_from_nanometres(out, nm, 1'000'000, 6);
}

void append_whole(std::string& out, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

std::string mm_text_from_nanometres(std::int64_t nm) {
    return fixed_from_nanometres(nm, 1'000'000, 6);
}

std::string um_text_from_nanometres(std::int64_t nm) {
    return fixed_from_nanometres(nm, 1'000, 3);
}

std::optional<Rail> rail_from_shown(std::string_view step_mm, std::string_view dof_mm,
                                    std::string_view steps) {
    const auto step = nanometres_from_mm_text(step_mm);
    const auto dof = nanometres_from_mm_text(dof_mm);
    const auto count = whole_from_text(steps);
    if (!step || !dof || !count || *count == MAX) {
        return std::nullopt;
    }
    // Positions run monotonically from 0 to the last shot's, so checking the last shot and
    // the depth it covers checks every shot.
    if (*count > 0 && (*step > MAX / *count || *step < MIN / *count)) {
        return std::nullopt;
    }
    const std::int64_t last = *count * *step;
    if ((*dof > 0 && last > MAX - *dof) || (*dof < 0 && last < MIN - *dof)) {
        return std::nullopt;
    }
    return Rail{*step, *dof, *count};
}

std::optional<Rail> rail_from_picometres(std::int64_t step_pm, std::int64_t dof_nm,
                                         std::int64_t steps) {
    if (step_pm <= 0 || steps < 0 || steps == MAX) {
        return std::nullopt;
    }
    // The last position in picometres, and then in nanometres with the depth it covers.
    if (steps > 0 && step_pm > (MAX - 500) / steps) {
        return std::nullopt;
    }
    Rail rail{(step_pm + 500) / 1000, dof_nm, steps, step_pm};
    const std::int64_t last = shot_position_nm(rail, rail.shots());
    if ((dof_nm > 0 && last > MAX - dof_nm) || (dof_nm < 0 && last < MIN - dof_nm)) {
        return std::nullopt;
    }
    return rail;
}

std::int64_t shot_position_nm(const Rail& rail, std::int64_t shot) {
    const std::int64_t index = shot - 1 + rail.first;
    if (rail.step_pm > 0) {
        // To the nearest nanometre, halves up on both sides of the start (floor, not `/`).
        const std::int64_t pm = index * rail.step_pm + 500;
        return pm / 1000 - (pm % 1000 < 0 ? 1 : 0);
    }
    return index * rail.step_nm;
}

}  // namespace ocravel
