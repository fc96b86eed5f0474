#pragma once
// The user's own gear: objectives and camera bodies kept under names of their own, beside
// the built-in libraries. One JSON document in the application's data folder; never part of
// a profile. Figures are kept as the inputs take them, keyed by input label like profiles.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fields/field_tables.h"
#include "fields/plain_text.h"

namespace ocravel {

enum class GearKind { Objective, CameraBody };

// The inputs a row of each kind fills, as the built-in libraries fill them.
inline constexpr std::array<Field, 6> OBJECTIVE_GEAR_FIELDS{
    Field::Magnification,   Field::NA,          Field::DesignTube,
    Field::WorkingDistance, Field::FieldNumber, Field::Immersion};
inline constexpr std::array<Field, 6> CAMERA_BODY_GEAR_FIELDS{
    Field::SensorW, Field::SensorH, Field::Crop, Field::Pixel, Field::ResW, Field::ResH};

struct GearRow {
    std::string name;
    std::vector<std::pair<Field, std::string>> figures;  // in the kind's field order
    friend bool operator==(const GearRow&, const GearRow&) = default;
};

struct Gear {
    std::vector<GearRow> objectives;
    std::vector<GearRow> camera_bodies;
    friend bool operator==(const Gear&, const Gear&) = default;
};

std::vector<GearRow>& rows_of(Gear& gear, GearKind kind);
const std::vector<GearRow>& rows_of(const Gear& gear, GearKind kind);

// The gear with `row` added at the end of its kind, or in place of a row of the same name.
Gear with_row(Gear gear, GearKind kind, GearRow row);
// The gear without the row of that name (unchanged when there is none).
Gear without_row(Gear gear, GearKind kind, std::string_view name);

// "{", "objectives" and "camera bodies" as arrays of objects, 4-space indents; UTF-8 kept
// as \u escapes so the file is ASCII.
std::string encode_gear(const Gear& gear, LineEnding ending);

struct GearError {
    std::string reason;
};

// The gear of a document; or why it is damaged (then nothing of it is used). Members it does
// not know are passed over, so a later program's file still loads.
std::variant<Gear, GearError> decode_gear(std::string_view document);

}  // namespace ocravel
