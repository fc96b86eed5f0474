#pragma once
// Text rules of the form: how an input's text becomes a number and how a number becomes
// the text of a result row. Pure and locale-independent.

#include <optional>
#include <string>
#include <string_view>

namespace ocravel {

// The mark a result row shows when it has no value (U+2014 EM DASH).
inline constexpr std::string_view NO_VALUE = "\u2014";

// Strips leading and trailing white space in the Unicode sense (tabs, line breaks,
// U+00A0, U+3000, ...) from UTF-8 text.
std::string_view trim(std::string_view text);

// Reads a decimal real: optional sign, digits with an optional point (at least one digit),
// optional exponent; nothing else. The nearest double; overflow gives a signed infinity and
// underflow a signed zero. Text outside the grammar gives nothing.
std::optional<double> parse_decimal(std::string_view text);

// The unit an input's caption names, which a number typed into it may carry.
enum class Unit {
    None,
    Millimetre,
    Micrometre,
    Nanometre,
    Pixel,
    Percent,
    Times,  // a ratio: "1.4x", "1.4×"
    Dioptre,
    Second,
    MillimetrePerSecond,
    FNumber,  // "f/8", "F/8", "f8", "F8"
};

// A number as photographers write it, made plain for the grammar above: the input's own unit
// after it, with or without a space ("100mm", "4.22 μm", "4.22 µm", "4.22 um", "6000 px",
// "30 %", "1.4x", "+8 dpt"), an f-number's "f/" before it, and one comma with no point as the
// decimal point ("5,6"). `trimmed_text` is already trimmed; anything else is left as it is
// (so "100 cm", or "4 mm" for a pixel size, stays no number).
std::string plain_number(std::string_view trimmed_text, Unit unit);

// The strict reading of "Object Magnification": a number of the grammar above, or a ratio
// "A:B" (one colon, each side trimmed and in the grammar, finite and above 0) read as A / B
// when the quotient is finite and above 0. `trimmed_text` is already trimmed; any other text
// gives nothing.
std::optional<double> read_magnification(std::string_view trimmed_text);

// The lenient reading of an input: trimmed text, the no-value mark and non-numbers give nothing.
// A number may carry `unit` as plain_number reads it.
std::optional<double> read_real(std::string_view text, Unit unit = Unit::None);

// A typed numerical aperture: a number of the grammar strictly between 0 and `bound` (the
// refractive index of the medium in front of the objective, 1 for air); `trimmed_text` is
// already trimmed. The calculation, the profile load and the profile save share this rule.
std::optional<double> read_aperture(std::string_view trimmed_text, double bound = 1.0);

// A typed immersion index: empty means air (1); otherwise a number of the grammar from 1 to
// 2, else nothing. `trimmed_text` is already trimmed.
inline constexpr double AIR_INDEX = 1.0;
std::optional<double> read_immersion_index(std::string_view trimmed_text);

// Whether a typed aperture's text means "no aperture": empty, or the no-value mark.
bool is_no_aperture(std::string_view trimmed_text);

// As read_real, truncated toward zero; infinities give nothing. The result is a whole double.
std::optional<double> read_whole(std::string_view text, Unit unit = Unit::None);

// An input's text as a failure quotes it: in single quotes, escaped and cut as
// `quoted_value` does (a text of more than 40 code points shows its first 39 and "…").
std::string quote_input(std::string_view text);

// Fixed-point text with exactly `decimals` digits after the point, correctly rounded
// (exact ties to even), keeping the sign of a negative value that rounds to zero;
// infinities and NaN are "inf", "-inf" and "nan".
std::string format_fixed(double value, int decimals);

// format_fixed with its sign always written: "+" before zero and positive values (and NaN).
std::string signed_fixed(double value, int decimals);
// `decimals` decimals, or an empty text for no value (a CSV's empty field).
std::string fixed_or_empty(std::optional<double> value, int decimals);

// The shortest text that reads back as the same double, always with a decimal point
// (46.5 -> "46.5", 44.0 -> "44.0", 200.0 -> "200.0").
std::string format_shortest(double value);

// The shortest text that reads back as the same double, as people write it: 4, 5.6, 95.
std::string format_shortest_plain(double value);

// A whole number with every digit (the value is truncated toward zero first).
std::string format_whole(double value);

}  // namespace ocravel
