/*
 * Converts between the text of the form's fields and numbers without using the locale. trim
 * decodes UTF-8 by hand so that it can strip Unicode white space from both ends. parse_decimal
 * checks a strict grammar itself, passes the digits to std::from_chars, and uses its own scan to
 * tell overflow from underflow. plain_number strips a unit spelling, an f-number prefix and a
 * decimal comma, so the read_* functions can all rely on that one grammar. The format_* functions
 * go the other way through std::to_chars, and every function here is free of state.
 */
#include "fields/field_text.h"

#include <algorithm>
#include <initializer_list>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "fields/quoted_text.h"

namespace ocravel {
namespace {

// The set includes the C0 separators 0x1C to 0x1F, NEL (0x85) and, through the default branch,
// U+2000 to U+200A. It excludes U+200B, so that character survives trimming.
bool is_unicode_space(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x1C:
        case 0x1D:
        case 0x1E:
        case 0x1F:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// Decodes the code point that starts at `pos`; malformed bytes count as one non-space unit.
char32_t decode_at(std::string_view s, std::size_t pos, std::size_t& len) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t need = 0;
    char32_t cp = 0;
    // An ASCII byte decodes to itself in one byte. That is the only path for plain digits and
    // units.
    if (b0 < 0x80) {
        len = 1;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        cp = b0 & 0x07;
    } else {
        len = 1;
        return 0xFFFD;
    }
    // The need continuation bytes must all lie inside the view. For example, "é" is C3 A9 with
    // size 2: at pos 0 with need 1, 1 >= 2 is false, so it decodes; the lone C3 at the end of a
    // string stops here.
    if (pos + need >= s.size()) {
        len = 1;
        return 0xFFFD;
    }
    for (std::size_t i = 1; i <= need; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        // A byte that is not a continuation byte ends the sequence early. Only the lead byte is
        // consumed, so the next byte is decoded on its own.
        if ((b & 0xC0) != 0x80) {
            len = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    len = need + 1;
    return cp;
}

// Start of the code point that ends just before `end`.
std::size_t start_before(std::string_view s, std::size_t end) {
    // The caller must pass end > 0. The loop steps back over at most three continuation bytes and
    // never below index 0, so the index found may not start a valid sequence; trim checks that
    // with start + len.
    std::size_t i = end - 1;
    while (i > 0 && end - i < 4 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
        --i;
    }
    return i;
}

// Only ASCII 0 to 9 count as digits, so the result is the same whatever the locale; full-width or
// other-script digits make the text no number.
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string_view trim(std::string_view text) {
    std::size_t begin = 0;
    // Leading pass. Each decoded code point that is a space moves begin past all of its bytes; a
    // malformed byte counts as text that is not a space and stops the pass.
    while (begin < text.size()) {
        std::size_t len = 0;
        if (!is_unicode_space(decode_at(text, begin, len))) {
            break;
        }
        begin += len;
    }
    std::size_t end = text.size();
    // Trailing pass, stepping back one code point at a time. It never crosses begin, so text made
    // only of spaces ends with begin equal to the size and an empty view.
    while (end > begin) {
        const std::size_t start = start_before(text, end);
        std::size_t len = 0;
        const char32_t cp = decode_at(text, start, len);
        // The step back must land on one complete code point that ends exactly at end. For
        // example, with "a\xC2\xA0": start_before(3) gives 1, decode gives U+00A0 with length 2,
        // and 1 + 2 = 3, so end becomes 1 and the result is "a". A broken tail such as a lone
        // continuation byte stops trimming.
        if (start + len != end || !is_unicode_space(cp)) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::optional<double> parse_decimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    // Only one sign is taken. A second sign, as in "+-5", leaves no digits, and the check below
    // rejects it.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign is left out of the span handed to from_chars, which does not accept '+'. It is
    // reapplied at the end, so "-0" gives -0.0 and "-1e999" gives -infinity.
    const std::size_t number_start = i;
    std::size_t int_digits = 0;
    std::size_t frac_digits = 0;
    // Decimal position of the first significant digit, relative to the point: only its
    // sign matters, to tell an overflow from an underflow.
    std::int64_t lead_pos = 0;
    bool seen_nonzero = false;
    while (i < text.size() && is_digit(text[i])) {
        if (!seen_nonzero && text[i] != '0') {
            seen_nonzero = true;
        }
        // After the first non-zero integer digit, every integer digit counts. In "00123.4",
        // lead_pos ends at 3.
        if (seen_nonzero) {
            ++lead_pos;
        }
        ++int_digits;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) {
            // Zeros after the point and before the first non-zero digit count down. In "0.001",
            // lead_pos ends at -2. The value's magnitude is then about 10^(lead_pos + exponent -
            // 1).
            if (!seen_nonzero) {
                if (text[i] != '0') {
                    seen_nonzero = true;
                } else {
                    --lead_pos;
                }
            }
            ++frac_digits;
            ++i;
        }
    }
    // A point alone, or an empty text, has no digits. Both "5." and ".5" pass here.
    if (int_digits + frac_digits == 0) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exp_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exp_negative = text[i] == '-';
            ++i;
        }
        const std::size_t exp_start = i;
        while (i < text.size() && is_digit(text[i])) {
            // The cap keeps exponent below 10^10, so the int64 arithmetic cannot overflow however
            // many exponent digits are typed.
            if (exponent < 1'000'000'000) {  // saturate: far beyond any double's range
                exponent = exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        // "1e" and "1e+" have no exponent digits and give nothing.
        if (i == exp_start) {
            return std::nullopt;
        }
        if (exp_negative) {
            exponent = -exponent;
        }
    }
    // Anything left over, such as a unit, a space or a second point, gives nothing. Callers must
    // therefore trim the text and strip units before calling this.
    if (i != text.size()) {
        return std::nullopt;
    }

    double value = 0.0;
    const char* first = text.data() + number_start;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars leaves value unchanged when the result is out of range, so the code sets the
    // saturated value itself. For example, "1e400" has lead_pos 1, and 1 + 400 > 0 gives infinity;
    // "0.001e-400" gives -2 - 400 < 0, so 0.
    if (result.ec == std::errc::result_out_of_range) {
        const bool overflow = seen_nonzero && lead_pos + exponent > 0;
        value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc() || result.ptr != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string plain_number(std::string_view text, Unit unit) {
    // Only the first spelling that matches is removed, and only once. The text must be longer than
    // the spelling, so a bare "mm" stays as it is and then fails to parse. The match is
    // case-sensitive ("100MM" stays), and the rest is trimmed again so that "100 mm" becomes
    // "100".
    const auto ends_with_unit = [&](std::initializer_list<std::string_view> spellings) {
        for (const std::string_view spelling : spellings) {
            if (text.size() > spelling.size() && text.ends_with(spelling)) {
                text = trim(text.substr(0, text.size() - spelling.size()));
                return;
            }
        }
    };
    switch (unit) {
        case Unit::None:
            break;
        case Unit::Millimetre:
            ends_with_unit({"mm"});
            break;
        case Unit::Micrometre:
            ends_with_unit({"\u03bcm", "\u00b5m", "um"});
            break;
        case Unit::Nanometre:
            ends_with_unit({"nm"});
            break;
        case Unit::Pixel:
            ends_with_unit({"px"});
            break;
        case Unit::Percent:
            ends_with_unit({"%"});
            break;
        case Unit::Times:
            ends_with_unit({"\u00d7", "x", "X"});
            break;
        case Unit::Dioptre:
            ends_with_unit({"dpt"});
            break;
        case Unit::Second:
            ends_with_unit({"s"});
            break;
        case Unit::MillimetrePerSecond:
            ends_with_unit({"mm/s"});
            break;
        case Unit::FNumber:
            // "f/" is tried before "f". If "f" came first, "f/8" would leave "/8", which is no
            // number.
            for (const std::string_view prefix : {"f/", "F/", "f", "F"}) {
                if (text.size() > prefix.size() && text.starts_with(prefix)) {
                    text = trim(text.substr(prefix.size()));
                    break;
                }
            }
            break;
    }
    // The text is copied because the decimal comma may be replaced in place.
    std::string plain(text);
    // "5,6": a comma where no point is, as a decimal comma; "1,000.5" stays no number.
    if (std::count(plain.begin(), plain.end(), ',') == 1 && plain.find('.') == std::string::npos) {
        plain[plain.find(',')] = '.';
    }
    return plain;
}

std::optional<double> read_magnification(std::string_view trimmed_text) {
    const std::size_t colon = trimmed_text.find(':');
    // Without a colon, a number with a "×", "x" or "X" suffix is read as it stands. There is no
    // range check on this path, so 0 and negative values come back as typed.
    if (colon == std::string_view::npos) {
        return parse_decimal(plain_number(trimmed_text, Unit::Times));
    }
    // Each side of the ratio accepts a decimal comma ("2,5:1" gives 2.5) but no unit. Zero,
    // negative and infinite sides are rejected.
    const auto side = [](std::string_view part) -> std::optional<double> {
        const auto value = parse_decimal(plain_number(trim(part), Unit::None));
        if (!value || !std::isfinite(*value) || !(*value > 0.0)) {
            return std::nullopt;
        }
        return value;
    };
    const auto a = side(trimmed_text.substr(0, colon));
    const auto b = side(trimmed_text.substr(colon + 1));  // a second colon fails the grammar
    if (!a || !b) {
        return std::nullopt;
    }
    // For example, "10:1" gives 10 and "1:2" gives 0.5. A quotient that overflows or underflows,
    // such as "1e300:1e-300", is rejected by the next check.
    const double quotient = *a / *b;
    if (!std::isfinite(quotient) || !(quotient > 0.0)) {
        return std::nullopt;
    }
    return quotient;
}

std::optional<double> read_aperture(std::string_view trimmed_text, double bound) {
    const auto value = parse_decimal(plain_number(trimmed_text, Unit::None));
    // Both bounds are exclusive, so 0, the bound itself and infinity all give nothing. An empty
    // text fails to parse and also gives nothing; a decimal comma is accepted ("0,25").
    if (value && *value > 0.0 && *value < bound) {
        return value;
    }
    return std::nullopt;
}

std::optional<double> read_immersion_index(std::string_view trimmed_text) {
    if (trimmed_text.empty()) {
        return AIR_INDEX;
    }
    const auto value = parse_decimal(plain_number(trimmed_text, Unit::None));
    // Both ends are inclusive, so 1 and 2 are accepted. Units are not stripped.
    if (value && *value >= 1.0 && *value <= 2.0) {
        return value;
    }
    return std::nullopt;
}

bool is_no_aperture(std::string_view trimmed_text) {
    return trimmed_text.empty() || trimmed_text == NO_VALUE;
}

std::optional<double> read_real(std::string_view text, Unit unit) {
    const std::string_view s = trim(text);
    if (s.empty() || s == NO_VALUE) {
        return std::nullopt;
    }
    return parse_decimal(plain_number(s, unit));
}

std::optional<double> read_whole(std::string_view text, Unit unit) {
    const auto value = read_real(text, unit);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    // Truncation is toward zero: "2.9" gives 2 and "-2.9" gives -2, while "-0.5" gives -0.0.
    return std::trunc(*value);
}

std::string quote_input(std::string_view text) {
    // quoted_value does the escaping and cutting; this only adds the surrounding quotes.
    return "'" + quoted_value(text) + "'";
}

std::string fixed_or_empty(std::optional<double> value, int decimals) {
    return value ? format_fixed(*value, decimals) : std::string();
}

std::string signed_fixed(double value, int decimals) {
    std::string text = format_fixed(value, decimals);
    // signbit is used rather than value < 0 so that -0.0 keeps the "-0.00" from format_fixed. For
    // example, 0.004 at 2 decimals gives "+0.00" and -0.004 gives "-0.00".
    if (std::isnan(value) || !std::signbit(value)) {
        return "+" + text;
    }
    return text;
}

std::string format_fixed(double value, int decimals) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    // 309 integer digits, a sign, a point and the decimals asked for.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    // When the text does not fit in 400 characters, to_chars fails and the result is an empty
    // text. That happens for a value such as -1e308 with more than 89 decimals.
    if (result.ec != std::errc()) {
        return {};
    }
    return {buffer.data(), result.ptr};
}

std::string format_shortest_plain(double value) {
    std::string text = format_shortest(value);
    // The only way the text ends in ".0" is through the suffix that format_shortest appends, so
    // removing it gives 44 as "4" style integer text ("44"). Scientific text such as "1e+20" and
    // the non-finite words pass unchanged.
    if (text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

std::string format_shortest(double value) {
    if (!std::isfinite(value)) {
        return format_fixed(value, 0);
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    // Shortest to_chars writes whole values with no point ("200"), so ".0" is added to give
    // "200.0". Scientific text contains 'e' and is left as it is.
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

std::string format_whole(double value) {
    if (!std::isfinite(value)) {
        return format_fixed(value, 0);
    }
    const double whole = std::trunc(value);
    // The comparison is also true for -0.0, so an input such as -0.4 truncates to -0.0 and is
    // written as "0" rather than "-0".
    return format_fixed(whole == 0.0 ? 0.0 : whole, 0);
}

}  // namespace ocravel
