/*
 * Checks a shutter line word by word and returns its first problem, or nothing when it passes. The
 * first word must be M and a whole number; each later word must be a letter from PARAMETERS and a
 * number that may have a sign and a decimal fraction. Spaces and tabs before and between words are
 * skipped, so an empty or blank line passes.
 */
#include "plan/shutter_line.h"

namespace ocravel {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::optional<ShutterLineProblem> shutter_line_problem(std::string_view line) {
    constexpr std::string_view PARAMETERS = "PSQLTIJRDBC";
    std::size_t i = 0;
    bool first = true;
    const auto skip_spaces = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
    };
    skip_spaces();
    while (i < line.size()) {
        // Any character can land here as the letter: the comparisons below reject non-letters and
        // lowercase is upper-cased first.
        const char letter = upper(line[i++]);
        // The number: a sign and a decimal fraction for a parameter, whole for the M-code.
        const std::size_t start = i;
        if (!first && i < line.size() && (line[i] == '-' || line[i] == '+')) {
            ++i;
        }
        const std::size_t digits = i;
        while (i < line.size() && is_digit(line[i])) {
            ++i;
        }
        std::size_t whole_end = i;
        // The M-code never reads a point, so "M8.5" fails at the next word, whose letter is '.'.
        if (!first && i < line.size() && line[i] == '.') {
            for (++i; i < line.size() && is_digit(line[i]); ++i) {
            }
        }
        // There must be a digit before the point or at least one after it, so "S." and "S-" fail
        // while "S.5" and "S5." pass.
        const bool has_digit = whole_end > digits || i > whole_end + 1;
        if (first) {
            if (letter != 'M' || whole_end == start) {
                return ShutterLineProblem::NotAnMCode;
            }
            std::string_view number = line.substr(start, whole_end - start);
            // Leading zeros are stripped but one digit is kept, so "M030" ends the program like
            // M30 and "M00" like M0.
            while (number.size() > 1 && number.front() == '0') {
                number.remove_prefix(1);
            }
            for (const std::string_view end : {"0", "1", "2", "30", "60"}) {
                if (number == end) {
                    return ShutterLineProblem::EndsProgram;
                }
            }
            first = false;
        } else if (PARAMETERS.find(letter) == std::string_view::npos || !has_digit) {
            return ShutterLineProblem::NotAnMCode;
        }
        skip_spaces();
    }
    return std::nullopt;
}

}  // namespace ocravel
