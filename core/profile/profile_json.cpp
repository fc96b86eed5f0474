#include "profile/profile_json.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "fields/field_text.h"
#include "fields/quoted_text.h"
#include "profile/json_reader.h"

namespace ocravel {
namespace {

using nlohmann::json;

std::string describe(const RawValue& value) {
    switch (value.kind) {
        case RawKind::String:  // in JSON's quotes, so "1" and 1 stay apart
            return "\"" + quoted_value(value.text) + "\"";
        case RawKind::Integer:
        case RawKind::Real:
            return quoted_value(value.text);
        case RawKind::Boolean:
            return value.boolean ? "true" : "false";
        case RawKind::Null:
            return "null";
        case RawKind::Array:
            return say("an array");
        case RawKind::Object:
            return say("an object");
    }
    return {};
}

bool is_integer_numeral(std::string_view s) {
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (i == s.size()) {
        return false;
    }
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
    }
    return true;
}

// A drop-down member as an index: a real truncated toward zero, true and false as 1 and
// 0, a string holding an integer numeral. Nothing when it is no integer at all.
std::optional<double> as_integer(const RawValue& value) {
    switch (value.kind) {
        case RawKind::Integer:
            return value.real;
        case RawKind::Real:
            return std::isfinite(value.real) ? std::optional(std::trunc(value.real)) : std::nullopt;
        case RawKind::Boolean:
            return value.boolean ? 1.0 : 0.0;
        case RawKind::String: {
            const std::string_view s = trim(value.text);
            if (!is_integer_numeral(s)) {
                return std::nullopt;
            }
            return parse_decimal(s);
        }
        default:
            return std::nullopt;
    }
}

// An editable drop-down also takes its choice's text, and a number strictly between 0 and
// `bound` (as a JSON number, or a string in the number grammar) or a text meaning "no aperture"
// (empty, "—": the box can be saved so) as a typed text, kept as written. Nothing when the
// member is for the index rules instead.
std::optional<std::variant<std::string, int>> typed_choice(const InputField& field,
                                                           const RawValue& value, double bound) {
    if (value.kind == RawKind::String) {
        const std::string_view s = trim(value.text);
        if (is_integer_numeral(s)) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < field.choices.size(); ++i) {
            if (field.choices[i] == s) {
                return static_cast<int>(i);
            }
        }
        if (is_no_aperture(s) || read_aperture(s, bound)) {
            return value.text;
        }
        return std::nullopt;
    }
    if (value.kind == RawKind::Real && value.real > 0.0 && value.real < bound) {
        return value.text;
    }
    return std::nullopt;
}

// An input's label in quotation marks, as the person reads it.
std::string quoted_label(const InputField& field) {
    std::string out = "\"";
    out.append(say(field.label)).append("\"");
    return out;
}

// A text longer than its input takes would fail at Calculate; refused here, before it is applied.
std::optional<ProfileError> too_long(const InputField& field, std::string_view text) {
    if (code_point_count(text) <= max_chars(field)) {
        return std::nullopt;
    }
    return ProfileError{
        say("%1: \"%2\" is longer than %3 characters",
            {quoted_label(field), quoted_value(text), std::to_string(max_chars(field))})};
}

}  // namespace

std::string encode_profile(std::span<const ProfileMember> members, LineEnding ending) {
    const EnglishOnly english;  // a file: its words are keys that readers rely on
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& member : members) {
        std::visit([&](const auto& value) { doc[member.label] = value; }, member.value);
    }
    return with_line_ending(doc.dump(4, ' ', true, json::error_handler_t::replace), ending);
}

std::string ignored_sentence(std::span<const std::string> names) {
    constexpr std::size_t NAMED = 5;
    if (names.empty()) {
        return {};
    }
    std::string listed;
    for (std::size_t i = 0; i < names.size() && i < NAMED; ++i) {
        listed.append(i == 0 ? "" : ", ").append(quoted_value(names[i]));
    }
    if (names.size() > NAMED) {
        listed = say("%1 and %2 more", {listed, std::to_string(names.size() - NAMED)});
    }
    return names.size() == 1 ? say("Ignored: %1 (not an input)", {listed})
                             : say("Ignored: %1 (not inputs)", {listed});
}

std::variant<std::vector<ProfileMember>, ProfileError> decode_profile(
    std::string_view document, std::span<const InputField> fields,
    std::vector<std::string>* ignored) {
    auto read = read_json_members(document, OC_TEXT("profile"));
    if (auto* error = std::get_if<JsonReadError>(&read)) {
        return ProfileError{std::move(error->reason)};
    }
    auto& members = std::get<std::map<std::string, RawValue>>(read);
    if (ignored) {
        ignored->clear();
        for (const auto& member : members) {
            const std::string& name = member.first;
            if (std::none_of(fields.begin(), fields.end(),
                             [&](const InputField& field) { return field.label == name; })) {
                ignored->push_back(name);
            }
        }
    }

    // A typed NA is judged against the same profile's immersion index (air without one, or
    // with one that does not read: that fails at Calculate).
    double aperture_bound = AIR_INDEX;
    if (const auto index = members.find(std::string(label::IMMERSION));
        index != members.end() &&
        (index->second.kind == RawKind::String || index->second.kind == RawKind::Integer ||
         index->second.kind == RawKind::Real)) {
        aperture_bound = read_immersion_index(trim(index->second.text)).value_or(AIR_INDEX);
    }

    std::vector<ProfileMember> applied;
    for (const auto& field : fields) {
        const auto found = members.find(std::string(field.label));
        if (found == members.end()) {
            continue;
        }
        const RawValue& value = found->second;
        if (field.kind == FieldKind::Text) {
            if (value.kind != RawKind::String && value.kind != RawKind::Integer &&
                value.kind != RawKind::Real) {
                return ProfileError{say("%1: %2 is not a text or a number",
                                        {quoted_label(field), describe(value)})};
            }
            if (auto error = too_long(field, value.text)) {
                return std::move(*error);
            }
            applied.push_back({std::string(field.label), value.text});
            continue;
        }
        if (field.editable) {
            if (auto error = too_long(field, value.text)) {
                return std::move(*error);
            }
            if (auto typed = typed_choice(field, value, aperture_bound)) {
                std::visit(
                    [&](auto& v) {
                        applied.push_back({std::string(field.label), std::move(v)});
                    },
                    *typed);
                continue;
            }
        }
        const auto index = as_integer(value);
        const auto count = static_cast<double>(field.choices.size());
        if (!index) {
            return ProfileError{say("%1: %2 is not the number of a choice",
                                    {quoted_label(field), describe(value)})};
        }
        if (*index < 0.0 || *index >= count) {
            return ProfileError{
                say("%1: %2 is not one of its choices (0 to %3)",
                    {quoted_label(field), describe(value), format_whole(count - 1.0)})};
        }
        applied.push_back({std::string(field.label), static_cast<int>(*index)});
    }
    return applied;
}

}  // namespace ocravel
