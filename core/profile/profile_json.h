#pragma once
// Profile documents: the 22 inputs of the form as one JSON object, keyed by label.
// Encoding gives the exact bytes of the file; decoding checks every member against the
// form before anything is applied, so a bad file changes nothing.

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fields/field_tables.h"
#include "fields/plain_text.h"
#include "fields/profile_member.h"

namespace ocravel {

// The document: "{", one member a line indented by 4, "}" with no line break after it;
// pure ASCII (\u escapes, surrogate pairs beyond U+FFFF).
std::string encode_profile(std::span<const ProfileMember> members, LineEnding ending);

struct ProfileError {
    std::string reason;
};

// The members of `document` that name inputs of `fields`, converted and checked, in the
// order of `fields`; or why the document cannot be applied. The names of the members that
// are no input (a misspelt label, a later program's) go to `ignored`, when given, by name.
std::variant<std::vector<ProfileMember>, ProfileError> decode_profile(
    std::string_view document, std::span<const InputField> fields = all_inputs,
    std::vector<std::string>* ignored = nullptr);

// What a load says of the members it passed over: "Ignored: F-Stop (not an input)", the
// first five names escaped, then "and N more"; "" when there are none.
std::string ignored_sentence(std::span<const std::string> names);

}  // namespace ocravel
