#pragma once
// The user's own gear: objectives and camera bodies kept under names of their own, beside
// the built-in libraries, and the lenses, tubes, bellows, close-up lenses, teleconverters and
// tube lenses a rig can be built of. One JSON document in the application's data folder;
// never part of a profile. Figures are kept as the inputs take them, keyed by input label
// like profiles (a bellows's two ends, which are no input, by labels of their own).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fields/catalogue.h"
#include "fields/field_tables.h"
#include "fields/plain_text.h"

namespace ocravel {

// In the order the file lists them: the two kinds of the first gear files, then the rest.
enum class GearKind {
    Objective,
    CameraBody,
    CameraLens,
    ExtensionTube,
    Bellows,
    CloseUpLens,
    Teleconverter,
    TubeLens,
};
inline constexpr std::array<GearKind, 8> GEAR_KINDS{
    GearKind::Objective, GearKind::CameraBody,  GearKind::CameraLens,    GearKind::ExtensionTube,
    GearKind::Bellows,   GearKind::CloseUpLens, GearKind::Teleconverter, GearKind::TubeLens};

namespace gear_label {
inline constexpr std::string_view BELLOWS_MIN = OC_TEXT("Bellows Minimum (mm)");
inline constexpr std::string_view BELLOWS_MAX = OC_TEXT("Bellows Maximum (mm)");
}  // namespace gear_label

// The inputs a row of each kind fills, as the built-in libraries fill them.
inline constexpr std::array<Field, 6> OBJECTIVE_GEAR_FIELDS{
    Field::Magnification,   Field::NA,          Field::DesignTube,
    Field::WorkingDistance, Field::FieldNumber, Field::Immersion};
// An objective row that holds these is a finite objective.
inline constexpr std::array<Field, 2> FINITE_OBJECTIVE_GEAR_FIELDS{Field::ImageDistance,
                                                                   Field::ParfocalDistance};
inline constexpr std::array<Field, 6> CAMERA_BODY_GEAR_FIELDS{
    Field::SensorW, Field::SensorH, Field::Crop, Field::Pixel, Field::ResW, Field::ResH};

// One member of a kind's rows: its label, and whether a row holds it only when given (then a
// file of the first kind, which never had it, is written again byte for byte as it was read).
struct GearMember {
    std::string_view label;
    bool only_when_given = false;
};

struct GearKindInfo {
    GearKind kind;
    std::string_view key;    // the file's member
    std::string_view title;  // what the "My Gear" window calls it
    std::span<const GearMember> members;
    bool always_written;  // the first kinds: written even when empty, as they always were
};
const GearKindInfo& gear_kind_info(GearKind kind);

struct GearRow {
    std::string name;
    // In the kind's member order, by label; a member held "only when given" is absent when
    // it is not.
    std::vector<std::pair<std::string_view, std::string>> figures;
    friend bool operator==(const GearRow&, const GearRow&) = default;
};

// The text of a row's member ("" when it has none).
std::string_view figure_of(const GearRow& row, std::string_view label);

struct Gear {
    std::vector<GearRow> objectives;
    std::vector<GearRow> camera_bodies;
    std::vector<GearRow> camera_lenses;
    std::vector<GearRow> extension_tubes;
    std::vector<GearRow> bellows;
    std::vector<GearRow> closeup_lenses;
    std::vector<GearRow> teleconverters;
    std::vector<GearRow> tube_lenses;
    friend bool operator==(const Gear&, const Gear&) = default;
};

std::vector<GearRow>& rows_of(Gear& gear, GearKind kind);
const std::vector<GearRow>& rows_of(const Gear& gear, GearKind kind);

// A row of a kind from member texts in the kind's order (a member held only when given is
// left out when its text is empty).
GearRow gear_row(GearKind kind, std::string name, std::span<const std::string> texts);

// The gear with `row` added at the end of its kind, or in place of a row of the same name.
Gear with_row(Gear gear, GearKind kind, GearRow row);
// The gear without the row of that name (unchanged when there is none).
Gear without_row(Gear gear, GearKind kind, std::string_view name);

// "{", "objectives" and "camera bodies" as arrays of objects, then each later kind that has
// rows, 4-space indents; UTF-8 kept as \u escapes so the file is ASCII.
std::string encode_gear(const Gear& gear, LineEnding ending);

struct GearError {
    std::string reason;
};

// The gear of a document; or why it is damaged (then nothing of it is used). Members it does
// not know are passed over, so a later program's file still loads.
std::variant<Gear, GearError> decode_gear(std::string_view document);

}  // namespace ocravel
