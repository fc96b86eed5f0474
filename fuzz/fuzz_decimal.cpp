// The form's number reading: for any bytes, either no value or exactly the double that a
// correctly rounding reference (glibc strtod, C locale) gives for the same text.
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "form/field_text.h"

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
    return 0;
}
