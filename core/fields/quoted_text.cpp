#include "fields/quoted_text.h"

#include <vector>

namespace ocravel {
namespace {

constexpr char HEX[] = "0123456789ABCDEF";
constexpr std::string_view ELLIPSIS = "\u2026";

// The length of the well-formed UTF-8 sequence at `pos` and its code point, or 0 when the
// byte there starts none (overlong forms, surrogates and values past U+10FFFF included).
std::size_t sequence_at(std::string_view s, std::size_t pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t need = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() - pos <= need) {
        return 0;
    }
    for (std::size_t i = 1; i <= need; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return need + 1;
}

bool needs_escape(char32_t cp) {
    // The line and paragraph separators break a line as a line feed does.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

void append_code_point_escape(std::string& out, char32_t cp) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += HEX[(cp >> shift) & 0xF];
    }
}

// Escaped text as its units: one code point, or one whole escape.
std::vector<std::string_view> units_of(std::string_view escaped) {
    std::vector<std::string_view> units;
    for (std::size_t pos = 0; pos < escaped.size();) {
        std::size_t length = 1;
        const auto byte = static_cast<unsigned char>(escaped[pos]);
        if (byte == '\\' && pos + 1 < escaped.size()) {
            const char kind = escaped[pos + 1];
            length = kind == 'u' ? 6 : kind == 'x' ? 4 : 2;
        } else if (byte >= 0xF0) {
            length = 4;
        } else if (byte >= 0xE0) {
            length = 3;
        } else if (byte >= 0xC0) {
            length = 2;
        }
        units.push_back(escaped.substr(pos, length));
        pos += length;
    }
    return units;
}

// How many code points the units from `first` to `last` take.
std::size_t code_points(const std::vector<std::string_view>& units, std::size_t first,
                        std::size_t last) {
    std::size_t count = 0;
    for (std::size_t i = first; i < last; ++i) {
        count += units[i][0] == '\\' ? units[i].size() : 1;
    }
    return count;
}

}  // namespace

std::string escape_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t length = sequence_at(text, pos, cp);
        if (length == 0) {
            const auto byte = static_cast<unsigned char>(text[pos]);
            out.append("\\x").append(1, HEX[byte >> 4]).append(1, HEX[byte & 0xF]);
            ++pos;
            continue;
        }
        if (cp == '\\') {
            out += "\\\\";
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (needs_escape(cp)) {
            append_code_point_escape(out, cp);
        } else {
            out.append(text.substr(pos, length));
        }
        pos += length;
    }
    return out;
}

std::string cut_end(std::string_view escaped, std::size_t max) {
    const auto units = units_of(escaped);
    if (max == 0 || code_points(units, 0, units.size()) <= max) {
        return std::string(escaped);
    }
    std::string out;
    std::size_t used = 0;
    for (const auto unit : units) {
        const std::size_t size = unit[0] == '\\' ? unit.size() : 1;
        if (used + size > max - 1) {
            break;
        }
        out.append(unit);
        used += size;
    }
    return out.append(ELLIPSIS);
}

std::string cut_middle(std::string_view escaped, std::size_t max) {
    const auto units = units_of(escaped);
    if (max == 0 || code_points(units, 0, units.size()) <= max) {
        return std::string(escaped);
    }
    // The end gets the larger half: it holds the file's own name.
    const std::size_t room = max - 1;
    const std::size_t head_room = room / 2;
    const std::size_t tail_room = room - head_room;
    std::size_t head = 0;
    std::size_t used = 0;
    while (head < units.size() && used + code_points(units, head, head + 1) <= head_room) {
        used += code_points(units, head, head + 1);
        ++head;
    }
    std::size_t tail = units.size();
    used = 0;
    while (tail > head && used + code_points(units, tail - 1, tail) <= tail_room) {
        used += code_points(units, tail - 1, tail);
        --tail;
    }
    std::string out;
    for (std::size_t i = 0; i < head; ++i) {
        out.append(units[i]);
    }
    out.append(ELLIPSIS);
    for (std::size_t i = tail; i < units.size(); ++i) {
        out.append(units[i]);
    }
    return out;
}

std::size_t code_point_count(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Every byte but a UTF-8 continuation byte starts a character of its own.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

std::string quoted_value(std::string_view text) {
    return cut_end(escape_text(text), VALUE_MAX_CODE_POINTS);
}

std::string quoted_path(std::string_view path) {
    return cut_middle(escape_text(path), PATH_MAX_CODE_POINTS);
}

}  // namespace ocravel
