// The form's number reading: for any bytes, either no value or exactly the double that a
// correctly rounding reference (glibc strtod, C locale) gives for the same text. The
// magnification's reading (its unit, a decimal comma, the ratio "A:B") is held to the same
// reference after the notation is made plain, side by side.
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "fields/field_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)ocravel::read_real(text);
    (void)ocravel::read_whole(text);
    const auto value = ocravel::parse_decimal(text);

    // An independent statement of the grammar, on texts short enough for std::regex.
    if (size <= 200) {
        static const std::regex grammar(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
        if (std::regex_match(text, grammar) != value.has_value()) {
            std::abort();
        }
    }
    if (value) {
        char* end = nullptr;
        errno = 0;
        const double reference = std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size()) {
            std::abort();
        }
        if (std::bit_cast<std::uint64_t>(reference) != std::bit_cast<std::uint64_t>(*value)) {
            std::abort();
        }
    }

    // A number as photographers write it is made plain first: the plain text is the input
    // itself or shorter, and reads by the grammar above.
    const std::string plain = ocravel::plain_number(text, ocravel::Unit::Times);
    if (plain.size() > text.size()) {
        std::abort();
    }
    const auto times = ocravel::parse_decimal(plain);

    // Without a colon the magnification reads as such a number ("10", "10x", "2,5"); with
    // one, as the quotient of two finite positive sides, itself finite and positive.
    const auto magnification = ocravel::read_magnification(text);
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        if (magnification.has_value() != times.has_value() ||
            (times && std::bit_cast<std::uint64_t>(*magnification) !=
                          std::bit_cast<std::uint64_t>(*times))) {
            std::abort();
        }
    } else {
        const std::string_view whole(text);
        const auto side = [](std::string_view part) {
            return ocravel::parse_decimal(
                ocravel::plain_number(ocravel::trim(part), ocravel::Unit::None));
        };
        const auto a = side(whole.substr(0, colon));
        const auto b = side(whole.substr(colon + 1));
        const auto usable = [](std::optional<double> v) {
            return v && std::isfinite(*v) && *v > 0.0;
        };
        const bool expected = usable(a) && usable(b) && std::isfinite(*a / *b) && *a / *b > 0.0;
        if (magnification.has_value() != expected) {
            std::abort();
        }
        if (magnification && (*magnification != *a / *b || !(*magnification > 0.0))) {
            std::abort();
        }
    }
    return 0;
}
