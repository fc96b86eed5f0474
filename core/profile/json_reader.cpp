#include "profile/json_reader.h"
#include "fields/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "fields/field_text.h"

namespace ocravel {
namespace {

using nlohmann::json;

RawValue raw(RawKind kind, std::string text = {}, double real = 0.0, bool boolean = false) {
    return {kind, std::move(text), real, boolean};
}

// Collects the top-level members; deeper values only count as "an array" or "an object".
class MemberCollector {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    bool null() { return scalar(raw(RawKind::Null)); }
    bool boolean(bool value) { return scalar(raw(RawKind::Boolean, {}, 0.0, value)); }
    // Every number reaches the parser as a placeholder 0; see numbers_taken_out.
    bool number_integer(number_integer_t /*placeholder*/) { return number(); }
    bool number_unsigned(number_unsigned_t /*placeholder*/) { return number(); }
    bool number_float(number_float_t /*placeholder*/, const string_t& /*as_written*/) {
        return number();
    }
    bool string(string_t& value) { return scalar(raw(RawKind::String, value)); }
    bool binary(binary_t& /*value*/) { return false; }
    bool start_object(std::size_t /*size*/) { return open(RawKind::Object); }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*size*/) { return open(RawKind::Array); }
    bool end_array() { return close(); }
    bool key(string_t& name) {
        if (depth_ == 1) {
            key_ = name;
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string& /*last_token*/,
                     const nlohmann::detail::exception& /*error*/) {
        error_position = position;
        return false;
    }

    bool top_is_object = false;
    std::map<std::string, RawValue> members;  // a repeated name keeps its last value
    std::map<std::string, std::size_t> number_index;
    // Where the parser gave up: the count of bytes it had read.
    std::size_t error_position = 0;

private:
    bool scalar(RawValue value) {
        if (depth_ == 0) {
            return true;  // a scalar document: rejected by the caller
        }
        if (depth_ == 1) {
            members[key_] = std::move(value);
            number_index.erase(key_);
        }
        return true;
    }
    bool number() {
        const std::size_t index = numbers_seen_++;
        if (depth_ == 1) {
            members[key_] = raw(RawKind::Integer);
            number_index[key_] = index;
        }
        return true;
    }
    bool open(RawKind kind) {
        if (depth_ == 0) {
            top_is_object = kind == RawKind::Object;
        } else if (depth_ == 1) {
            members[key_] = raw(kind);
            number_index.erase(key_);
        }
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    std::size_t numbers_seen_ = 0;
    std::string key_;
};

bool is_json_number(std::string_view t) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
        }
        return i - start;
    };
    if (i < t.size() && t[i] == '-') {
        ++i;
    }
    if (i < t.size() && t[i] == '0') {
        ++i;
    } else if (digits() == 0) {
        return false;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (digits() == 0) {
            return false;
        }
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return i == t.size();
}

// An input shows the digits a file holds ("1.50", "-0", 30-digit integers, 1e400), and
// the parser would hand out values (and refuses numbers beyond a double). So every number
// token is taken out as written and the parser sees a plain 0 in its place; malformed
// tokens stay, for the parser to reject.
// A place in the prepared text is a place in the file's text: each taken-out number moves
// everything after it, and its placeholder stands for the number's first character.
struct Shift {
    std::size_t prepared;
    std::size_t original;
};

// A string of the prepared text, from its opening quote to just after its closing one.
struct Span {
    std::size_t begin;
    std::size_t end;
};

std::size_t original_offset(std::span<const Shift> shifts, std::size_t prepared) {
    Shift at{0, 0};
    for (const Shift& shift : shifts) {
        if (shift.prepared > prepared) {
            break;
        }
        at = shift;
    }
    return at.original + (prepared - at.prepared);
}

std::string numbers_taken_out(std::string_view doc, std::vector<std::string>& numbers,
                              std::vector<Shift>& shifts, std::vector<Span>& strings) {
    std::string out;
    out.reserve(doc.size());
    for (std::size_t i = 0; i < doc.size();) {
        const char c = doc[i];
        if (c == '"') {
            const std::size_t start = i;
            for (++i; i < doc.size() && doc[i] != '"'; ++i) {
                if (doc[i] == '\\') {
                    ++i;
                }
            }
            i = std::min(i + 1, doc.size());
            strings.push_back({out.size(), out.size() + (i - start)});
            out.append(doc.substr(start, i - start));
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t start = i;
            while (i < doc.size() &&
                   (doc[i] == '-' || doc[i] == '+' || doc[i] == '.' || doc[i] == 'e' ||
                    doc[i] == 'E' || (doc[i] >= '0' && doc[i] <= '9'))) {
                ++i;
            }
            const std::string_view token = doc.substr(start, i - start);
            if (is_json_number(token)) {
                numbers.emplace_back(token);
                shifts.push_back({out.size(), start});
                out += '0';
                shifts.push_back({out.size(), i});
            } else {
                out.append(token);
            }
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// "line 3, column 7", counting code points from 1, for a byte offset into `text`.
std::string line_and_column(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {  // continuation bytes belong to the code point before
            ++column;
        }
    }
    return say("line %1, column %2", {std::to_string(line), std::to_string(column)});
}

// The code point that starts at `offset`, as a failure shows it.
std::string shown_character(std::string_view text, std::size_t offset) {
    const auto byte = static_cast<unsigned char>(text[offset]);
    std::size_t length = 1;
    if (byte >= 0xC0) {
        length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    }
    const std::string_view unit = text.substr(offset, length);
    const bool well_formed =
        unit.size() == length && std::all_of(unit.begin() + 1, unit.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        });
    constexpr char HEX[] = "0123456789ABCDEF";
    if (byte < 0x20) {
        return say("control character U+00%1", {std::string{HEX[byte >> 4], HEX[byte & 0xF]}});
    }
    if (byte >= 0x80 && (byte < 0xC0 || byte >= 0xF8 || !well_formed)) {
        return say("byte 0x%1 (not UTF-8)", {std::string{HEX[byte >> 4], HEX[byte & 0xF]}});
    }
    return quote_input(unit);
}

// What the parser stopped on, in the file's own terms: the text ends, or this character,
// number or string, at its line and column.
std::string syntax_error(std::string_view document, std::string_view prepared,
                         std::span<const Shift> shifts, std::span<const Span> strings,
                         std::size_t position) {
    // The parser counts the bytes it has read, the one it stopped on included (the end of
    // the text counts as one).
    const std::size_t at = position == 0 ? 0 : position - 1;
    if (at >= prepared.size()) {
        return say("not JSON: the text ends at %1", {line_and_column(document, document.size())});
    }
    std::string what;
    std::size_t from = original_offset(shifts, at);
    const auto string = std::find_if(strings.begin(), strings.end(),
                                     [&](const Span& span) { return span.end == at + 1; });
    bool number = false;  // shifts come in pairs: a placeholder's start, then its end
    for (std::size_t k = 0; k + 1 < shifts.size(); k += 2) {
        number = number || shifts[k].prepared == at;
    }
    if (string != strings.end()) {  // a whole string where none belongs
        from = original_offset(shifts, string->begin);
        const std::string_view text =
            document.substr(from, original_offset(shifts, string->end) - from);
        // A string cut short at the end of the file: its first control character (a line
        // break) is what is wrong, and a one-line message cannot show it quoted.
        const auto control = std::find_if(
            text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
        if (control != text.end()) {
            from += static_cast<std::size_t>(control - text.begin());
            what = shown_character(document, from);
        } else {
            what = quote_input(text);
        }
    } else if (number) {
        what = quote_input(document.substr(from, original_offset(shifts, at + 1) - from));
    } else {
        what = shown_character(document, from);
    }
    return say("not JSON: unexpected %1 at %2", {what, line_and_column(document, from)});
}

std::string top_level_kind(std::string_view prepared) {
    const std::size_t first = prepared.find_first_not_of(" \t\r\n");
    switch (first == std::string_view::npos ? ' ' : prepared[first]) {
        case '[':
            return say("an array");
        case '"':
            return say("a string");
        case 't':
        case 'f':
            return say("true or false");
        case 'n':
            return "null";
        default:
            return say("a number");
    }
}

}  // namespace

std::variant<std::map<std::string, RawValue>, JsonReadError> read_json_members(
    std::string_view document, std::string_view what) {
    if (document.starts_with("\xEF\xBB\xBF")) {
        return JsonReadError{
            say("not JSON: the text starts with a byte-order mark (line 1, column 1)")};
    }
    std::vector<std::string> numbers;
    std::vector<Shift> shifts;
    std::vector<Span> strings;
    const std::string prepared = numbers_taken_out(document, numbers, shifts, strings);
    MemberCollector collector;
    bool parsed = false;
    try {
        parsed = json::sax_parse(prepared, &collector, json::input_format_t::json, true);
    } catch (const json::exception& /*error*/) {
        // sax_parse reports through parse_error; nothing else of the parser throws here
    }
    if (!parsed) {
        return JsonReadError{
            syntax_error(document, prepared, shifts, strings, collector.error_position)};
    }
    if (!collector.top_is_object) {
        return JsonReadError{say("not a %1: the top level is %2, not an object",
                                 {say(what), top_level_kind(prepared)})};
    }
    for (const auto& [name, index] : collector.number_index) {
        RawValue& value = collector.members[name];
        value.text = numbers.at(index);
        value.kind =
            value.text.find_first_of(".eE") == std::string::npos ? RawKind::Integer : RawKind::Real;
        value.real = parse_decimal(value.text).value_or(0.0);
    }
    return std::move(collector.members);
}

}  // namespace ocravel
