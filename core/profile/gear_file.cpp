#include "profile/gear_file.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace ocravel {
namespace {

using nlohmann::ordered_json;

constexpr std::string_view OBJECTIVES_KEY = "objectives";
constexpr std::string_view BODIES_KEY = "camera bodies";
constexpr std::string_view NAME_KEY = "name";

std::span<const Field> fields_of(GearKind kind) {
    if (kind == GearKind::Objective) {
        return OBJECTIVE_GEAR_FIELDS;
    }
    return CAMERA_BODY_GEAR_FIELDS;
}

std::string_view key_of(GearKind kind) {
    return kind == GearKind::Objective ? OBJECTIVES_KEY : BODIES_KEY;
}

}  // namespace

std::vector<GearRow>& rows_of(Gear& gear, GearKind kind) {
    return kind == GearKind::Objective ? gear.objectives : gear.camera_bodies;
}

const std::vector<GearRow>& rows_of(const Gear& gear, GearKind kind) {
    return kind == GearKind::Objective ? gear.objectives : gear.camera_bodies;
}

Gear with_row(Gear gear, GearKind kind, GearRow row) {
    auto& rows = rows_of(gear, kind);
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
    std::erase_if(rows_of(gear, kind), [&](const GearRow& r) { return r.name == name; });
    return gear;
}

std::string encode_gear(const Gear& gear, LineEnding ending) {
    const EnglishOnly english;  // a file: its words are keys that readers rely on
    ordered_json doc = ordered_json::object();
    for (const GearKind kind : {GearKind::Objective, GearKind::CameraBody}) {
        ordered_json rows = ordered_json::array();
        for (const GearRow& row : rows_of(gear, kind)) {
            ordered_json item = ordered_json::object();
            item[std::string(NAME_KEY)] = row.name;
            for (const auto& [field, text] : row.figures) {
                item[std::string(field_of(field).label)] = text;
            }
            rows.push_back(std::move(item));
        }
        doc[std::string(key_of(kind))] = std::move(rows);
    }
    return with_line_ending(doc.dump(4, ' ', true, nlohmann::json::error_handler_t::replace) + "\n",
                            ending);
}

std::variant<Gear, GearError> decode_gear(std::string_view document) {
    const ordered_json doc = ordered_json::parse(document, nullptr, false);
    if (doc.is_discarded()) {
        return GearError{say("not JSON")};
    }
    if (!doc.is_object()) {
        return GearError{say("the top level is not an object")};
    }
    Gear gear;
    for (const GearKind kind : {GearKind::Objective, GearKind::CameraBody}) {
        const std::string key(key_of(kind));
        if (!doc.contains(key)) {
            continue;
        }
        const ordered_json& rows = doc.at(key);
        if (!rows.is_array()) {
            return GearError{say("\"%1\" is not a list", {key})};
        }
        for (const ordered_json& item : rows) {
            const std::string name_key(NAME_KEY);
            if (!item.is_object() || !item.contains(name_key) || !item.at(name_key).is_string() ||
                item.at(name_key).get<std::string>().empty()) {
                return GearError{say("an entry of \"%1\" has no name", {key})};
            }
            GearRow row{item.at(name_key).get<std::string>(), {}};
            for (const Field field : fields_of(kind)) {
                const std::string label(field_of(field).label);
                std::string text;
                if (item.contains(label)) {
                    if (!item.at(label).is_string()) {
                        return GearError{
                            say("\"%1\" of \"%2\" is not a text", {say(label), row.name})};
                    }
                    text = item.at(label).get<std::string>();
                }
                row.figures.emplace_back(field, std::move(text));
            }
            rows_of(gear, kind).push_back(std::move(row));
        }
    }
    return gear;
}

}  // namespace ocravel
