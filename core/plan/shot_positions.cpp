#include "plan/shot_positions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ocravel {
namespace {

constexpr int NM_DECIMALS = 6;
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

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

namespace {

constexpr double TWO_TO_52 = 4503599627370496.0;
// Beyond it an integer-valued double may not fit in 64 bits.
constexpr double INT64_BOUND = 9223372036854775808.0;

// `value` × `scale` rounded to the nearest whole number, a tie to the even one, from the exact
// product: std::fma gives the part of it the double product lost, so that the rounding is the
// one a fixed-point text of the double makes (std::to_chars rounds its exact value so).
std::optional<std::int64_t> rounded_product(double value, double scale) {
    const double q = value * scale;
    if (!std::isfinite(q) || !(std::fabs(q) < INT64_BOUND)) {
        return std::nullopt;
    }
    const double lost = std::fma(value, scale, -q);
    if (std::fabs(q) < TWO_TO_52) {
        // Below 2^52 the product's grid holds 0.5, so only an exact half of q can be turned
        // either way by what was lost; a lost part of 0 leaves the tie, which nearbyint broke
        // to the even number already.
        double n = std::nearbyint(q);
        const double off = q - n;
        if (off == 0.5 && lost > 0.0) {
            n += 1.0;
        } else if (off == -0.5 && lost < 0.0) {
            n -= 1.0;
        }
        return static_cast<std::int64_t>(n);
    }
    // From 2^52 on q is whole and the lost part holds the fraction, added as an integer (the
    // double sum would round it away): its tie goes to the whole number that is even.
    const double t = std::nearbyint(lost);
    const double left = lost - t;
    std::int64_t n = static_cast<std::int64_t>(q);
    const auto whole = static_cast<std::int64_t>(t);
    if ((whole > 0 && n > MAX - whole) || (whole < 0 && n < MIN - whole)) {
        return std::nullopt;
    }
    n += whole;
    if (std::fabs(left) == 0.5 && n % 2 != 0) {
        if (n == MAX || n == MIN) {
            return std::nullopt;
        }
        n += left > 0.0 ? 1 : -1;
    }
    return n;
}

}  // namespace

std::optional<std::int64_t> scaled_as_shown(double value, int decimals) {
    if (decimals < 0 || decimals > 18) {
        return std::nullopt;
    }
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10.0;  // exact: every power of ten up to 10^22 is a double
    }
    return rounded_product(value, scale);
}

std::optional<std::int64_t> nanometres_as_shown(double mm, int decimals) {
    if (decimals < 0 || decimals > NM_DECIMALS) {
        return std::nullopt;
    }
    std::int64_t unit = 1;  // nanometres in the last shown decimal
    for (int i = decimals; i < NM_DECIMALS; ++i) {
        unit *= 10;
    }
    const auto whole = scaled_as_shown(mm, decimals);
    if (!whole || *whole > MAX / unit || *whole < MIN / unit) {
        return std::nullopt;
    }
    return *whole * unit;
}

std::optional<std::int64_t> whole_count(double count) {
    if (!(count >= 0.0 && count < INT64_BOUND) || std::trunc(count) != count) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(count);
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

std::optional<Rail> rail_of(std::int64_t step_nm, std::int64_t dof_nm, std::int64_t steps) {
    if (steps < 0 || steps == MAX) {
        return std::nullopt;
    }
    // Positions run monotonically from 0 to the last shot's, so checking the last shot and
    // the depth it covers checks every shot.
    if (steps > 0 && (step_nm > MAX / steps || step_nm < MIN / steps)) {
        return std::nullopt;
    }
    const std::int64_t last = steps * step_nm;
    if ((dof_nm > 0 && last > MAX - dof_nm) || (dof_nm < 0 && last < MIN - dof_nm)) {
        return std::nullopt;
    }
    return Rail{step_nm, dof_nm, steps};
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
