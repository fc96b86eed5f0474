#pragma once
// Outside text (a typed value, a member of a file, a file name) as a message shows it: one
// line, valid UTF-8, nothing a terminal or a text layout would act on, and bounded in length.
// Escaped first, then cut, so a cut never splits an escape.

#include <cstddef>
#include <string>
#include <string_view>

namespace ocravel {

inline constexpr std::size_t VALUE_MAX_CODE_POINTS = 40;
inline constexpr std::size_t PATH_MAX_CODE_POINTS = 120;

// A backslash as "\\"; C0 and C1 control characters and DEL as "\n", "\r", "\t" or "\u001B";
// the line and paragraph separators U+2028 and U+2029 and the bidirectional controls
// U+202A..U+202E and U+2066..U+2069 as "\u202E"; every byte that is
// not part of well-formed UTF-8 as "\xE9". Everything else as it is.
std::string escape_text(std::string_view text);

// Escaped text of more than `max` code points as its first `max` - 1 and "…".
std::string cut_end(std::string_view escaped, std::size_t max);

// Escaped text of more than `max` code points as its beginning, "…" and its end, `max` in all:
// a file's name and the start of its folder both stay in view.
std::string cut_middle(std::string_view escaped, std::size_t max);

// How many characters a text holds: its code points, each byte that starts none counting one.
std::size_t code_point_count(std::string_view text);

// A value as a message quotes it: escaped, then at most 40 code points.
std::string quoted_value(std::string_view text);

// A file name as a message shows it: escaped, then at most 120 code points.
std::string quoted_path(std::string_view path);

}  // namespace ocravel
