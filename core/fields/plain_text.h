#pragma once
// Plain-text helpers that every document and report shares: line endings and labelled rows.

#include <string>
#include <string_view>
#include <utility>

namespace ocravel {

enum class LineEnding { Lf, CrLf };

#ifdef _WIN32
inline constexpr LineEnding PLATFORM_LINE_ENDING = LineEnding::CrLf;
#else
inline constexpr LineEnding PLATFORM_LINE_ENDING = LineEnding::Lf;
#endif

// Rewrites "\n" line breaks for the given convention.
std::string with_line_ending(std::string_view text, LineEnding ending);

// A field as CSV readers take it (RFC 4180): quoted, its quotes doubled, when it holds a
// comma, a quote or a line break.
std::string csv_field(std::string_view text);

// A row of a report: its label and its text.
using LabelledText = std::pair<std::string, std::string>;

// The text of the row with that label in a list of (label, text) pairs; empty when no row
// has it.
template <typename Rows>
std::string_view text_of_row(const Rows& rows, std::string_view label) {
    for (const auto& [name, text] : rows) {
        if (name == label) {
            return text;
        }
    }
    return {};
}

}  // namespace ocravel
