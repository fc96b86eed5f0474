/*
 * Describes each gear kind in a table, maps kinds to Gear's vectors, builds and edits rows, and
 * converts Gear to and from a JSON document. KINDS is indexed by GearKind, and gear_kind_info
 * reads it directly. encode_gear and decode_gear both walk KINDS, so the file's member order
 * follows the table. Both skip empty members held only when given, so a file that is read is
 * written back unchanged. with_row and without_row take the Gear by value and return the edited
 * copy.
 */
#include "profile/gear_file.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace ocravel {
namespace {

using nlohmann::ordered_json;

constexpr std::string_view NAME_KEY = "name";

// The label comes from the field table, so file keys match the input labels used by profiles.
constexpr GearMember input(Field field, bool only_when_given = false) {
    return {field_of(field).label, only_when_given};
}

// The last two are held only when given, so an objective row without them has six figures.
constexpr std::array OBJECTIVE_MEMBERS{
    input(Field::Magnification),       input(Field::NA),
    input(Field::DesignTube),          input(Field::WorkingDistance),
    input(Field::FieldNumber),         input(Field::Immersion),
    input(Field::ImageDistance, true), input(Field::ParfocalDistance, true)};
constexpr std::array BODY_MEMBERS{input(Field::SensorW), input(Field::SensorH), input(Field::Crop),
                                  input(Field::Pixel),   input(Field::ResW),    input(Field::ResH)};
// "F-stop" is the aperture to plan the lens at.
constexpr std::array LENS_MEMBERS{input(Field::Focal), input(Field::LensMaxMagnification),
                                  input(Field::PupilMagnification), input(Field::FStop)};
constexpr std::array TUBE_MEMBERS{input(Field::Extension)};  // one tube's length
// A bellows's two ends are no input, so their members are built straight from their own labels,
// always held.
constexpr std::array BELLOWS_MEMBERS{GearMember{gear_label::BELLOWS_MIN},
                                     GearMember{gear_label::BELLOWS_MAX}};
constexpr std::array CLOSEUP_MEMBERS{input(Field::CloseUp)};
constexpr std::array TELECONVERTER_MEMBERS{input(Field::Teleconverter)};
constexpr std::array TUBE_LENS_MEMBERS{input(Field::Tube)};

// The table is in GearKind's order.
constexpr std::array<GearKindInfo, 8> KINDS{{
    {GearKind::Objective, "objectives", OC_TEXT("Objectives"), OBJECTIVE_MEMBERS, true},
    {GearKind::CameraBody, "camera bodies", OC_TEXT("Camera Bodies"), BODY_MEMBERS, true},
    {GearKind::CameraLens, "camera lenses", OC_TEXT("Camera Lenses"), LENS_MEMBERS, false},
    {GearKind::ExtensionTube, "extension tubes", OC_TEXT("Extension Tubes"), TUBE_MEMBERS, false},
    {GearKind::Bellows, "bellows", OC_TEXT("Bellows"), BELLOWS_MEMBERS, false},
    {GearKind::CloseUpLens, "close-up lenses", OC_TEXT("Close-up Lenses"), CLOSEUP_MEMBERS, false},
    {GearKind::Teleconverter, "teleconverters", OC_TEXT("Teleconverters"), TELECONVERTER_MEMBERS,
     false},
    {GearKind::TubeLens, "tube lenses", OC_TEXT("Tube Lenses"), TUBE_LENS_MEMBERS, false},
}};
// Fails the build unless each KINDS entry sits at its kind's index and GEAR_KINDS lists the enum's
// values in order; gear_kind_info's plain indexing relies on both.
static_assert([] {
    for (std::size_t i = 0; i < KINDS.size(); ++i) {
        if (KINDS[i].kind != GEAR_KINDS[i] || static_cast<std::size_t>(GEAR_KINDS[i]) != i) {
            return false;
        }
    }
    return true;
}());

}  // namespace

const GearKindInfo& gear_kind_info(GearKind kind) {
    return KINDS[static_cast<std::size_t>(kind)];
}

// Linear search, first match. An absent member gives the same empty view as an empty text.
std::string_view figure_of(const GearRow& row, std::string_view label) {
    for (const auto& [member, text] : row.figures) {
        if (member == label) {
            return text;
        }
    }
    return {};
}

// Shares the const overload's switch. The Gear here is non-const, so the returned vector may be
// written.
std::vector<GearRow>& rows_of(Gear& gear, GearKind kind) {
    return const_cast<std::vector<GearRow>&>(rows_of(std::as_const(gear), kind));
}

const std::vector<GearRow>& rows_of(const Gear& gear, GearKind kind) {
    switch (kind) {
        case GearKind::Objective:
            return gear.objectives;
        case GearKind::CameraBody:
            return gear.camera_bodies;
        case GearKind::CameraLens:
            return gear.camera_lenses;
        case GearKind::ExtensionTube:
            return gear.extension_tubes;
        case GearKind::Bellows:
            return gear.bellows;
        case GearKind::CloseUpLens:
            return gear.closeup_lenses;
        case GearKind::Teleconverter:
            return gear.teleconverters;
        case GearKind::TubeLens:
            break;
    }
    // Reached by TubeLens's break and by any value outside the enum.
    return gear.tube_lenses;
}

GearRow gear_row(GearKind kind, std::string name, std::span<const std::string> texts) {
    GearRow row{std::move(name), {}};
    const auto members = gear_kind_info(kind).members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Texts missing past the end count as empty, and texts beyond the kind's members are
        // ignored. Example: an objective given six texts leaves both finite members empty, so they
        // are omitted.
        const std::string text = i < texts.size() ? texts[i] : std::string();
        if (!(members[i].only_when_given && text.empty())) {
            row.figures.emplace_back(members[i].label, text);
        }
    }
    return row;
}

Gear with_row(Gear gear, GearKind kind, GearRow row) {
    auto& rows = rows_of(gear, kind);
    // Names must match exactly. Only the first match is replaced; with no match the row is
    // appended.
    const auto same = std::find_if(rows.begin(), rows.end(),
                                   [&](const GearRow& r) { return r.name == row.name; });
    if (same != rows.end()) {
        *same = std::move(row);
    } else {
        rows.push_back(std::move(row));
    }
    return gear;
}

Gear without_row(Gear gear, GearKind kind, std::string_view name) {
    // Removes every row with that name, not just the first.
    std::erase_if(rows_of(gear, kind), [&](const GearRow& r) { return r.name == name; });
    return gear;
}

std::string encode_gear(const Gear& gear, LineEnding ending) {
    const EnglishOnly english;  // a file: its words are keys that readers rely on
    ordered_json doc = ordered_json::object();
    for (const GearKindInfo& info : KINDS) {
        const auto& kind_rows = rows_of(gear, info.kind);
        // Objectives and camera bodies appear even as empty arrays; other kinds appear only when
        // they have rows.
        if (kind_rows.empty() && !info.always_written) {
            continue;
        }
        ordered_json rows = ordered_json::array();
        for (const GearRow& row : kind_rows) {
            ordered_json item = ordered_json::object();
            // The name comes first, then the figures in stored order, which ordered_json keeps as
            // inserted.
            item[std::string(NAME_KEY)] = row.name;
            for (const auto& [label, text] : row.figures) {
                item[std::string(label)] = text;
            }
            rows.push_back(std::move(item));
        }
        doc[std::string(info.key)] = std::move(rows);
    }
    return with_line_ending(doc.dump(4, ' ', true, nlohmann::json::error_handler_t::replace) + "\n",
                            ending);
}

std::variant<Gear, GearError> decode_gear(std::string_view document) {
    // With exceptions off, bad JSON yields a discarded value rather than a throw.
    const ordered_json doc = ordered_json::parse(document, nullptr, false);
    if (doc.is_discarded()) {
        return GearError{say("not JSON")};
    }
    if (!doc.is_object()) {
        return GearError{say("the top level is not an object")};
    }
    Gear gear;
    for (const GearKindInfo& info : KINDS) {
        const std::string key(info.key);
        // A missing kind stays empty. Keys not in KINDS are never looked at.
        if (!doc.contains(key)) {
            continue;
        }
        const ordered_json& rows = doc.at(key);
        if (!rows.is_array()) {
            return GearError{say("\"%1\" is not a list", {key})};
        }
        for (const ordered_json& item : rows) {
            const std::string name_key(NAME_KEY);
            // The first entry that is not an object with a non-empty string name rejects the whole
            // document.
            if (!item.is_object() || !item.contains(name_key) || !item.at(name_key).is_string() ||
                item.at(name_key).get<std::string>().empty()) {
                return GearError{say("an entry of \"%1\" has no name", {key})};
            }
            GearRow row{item.at(name_key).get<std::string>(), {}};
            for (const GearMember& member : info.members) {
                const std::string label(member.label);
                std::string text;
                // An absent member reads as empty text; a non-string value, such as a bare number,
                // rejects the document.
                if (item.contains(label)) {
                    if (!item.at(label).is_string()) {
                        return GearError{
                            say("\"%1\" of \"%2\" is not a text", {say(label), row.name})};
                    }
                    text = item.at(label).get<std::string>();
                }
                // Written again as read: a member held only when given stays out when empty.
                if (!(member.only_when_given && text.empty())) {
                    row.figures.emplace_back(member.label, std::move(text));
                }
            }
            // Rows sharing a name are all kept in file order, unlike with_row, which replaces by
            // name.
            rows_of(gear, info.kind).push_back(std::move(row));
        }
    }
    return gear;
}

}  // namespace ocravel
