#pragma once
// Optical reference data: constants of the program, shared by the calculation and the
// Raynox extension prefill.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "fields/field_tables.h"

namespace ocravel {

// Tube lens focal length (mm) for which an objective's nominal magnification holds.
inline constexpr double STD_TUBE_LEN = 200.0;

// Focal length (mm) of each close-up lens: 1000 / its dioptric power.
inline constexpr std::array<std::pair<std::string_view, double>, 2> TUBE_CLOSEUP_FOCALS{{
    {"DCR-150", 208.33333333333334},
    {"DCR-250", 125.0},
}};

// Dioptric power of the same lenses; reference data, the calculation uses the focals.
inline constexpr std::array<std::pair<std::string_view, double>, 2> TUBE_CLOSEUP_DIOPTRES{{
    {"DCR-150", 4.8},
    {"DCR-250", 8.0},
}};

// Flange (register) distance in mm by camera mount; "Custom" has none.
inline constexpr std::array<std::pair<std::string_view, std::optional<double>>, 13> MOUNT_REGISTERS{
    {
        {"Nikon F", 46.5},
        {"Canon EF", 44.0},
        {"Sony E", 18.0},
        {"Micro Four Thirds", 19.25},
        {"Custom", std::nullopt},
        {"Nikon Z", 16.0},
        {"Canon RF", 20.0},
        {"Fujifilm X", 17.7},
        {"Fujifilm G", 26.7},
        {"L-Mount", 20.0},
        {"Canon EF-M", 18.0},
        {"Pentax K", 45.46},
        {"C-Mount", 17.526},
    }};

// Every mount of the drop-down has its row, in the same order.
static_assert([] {
    for (std::size_t i = 0; i < MOUNT_REGISTERS.size(); ++i) {
        if (MOUNT_REGISTERS[i].first != choices::CAMERA_MOUNT[i]) {
            return false;
        }
    }
    return MOUNT_REGISTERS.size() == choices::CAMERA_MOUNT.size();
}());

// Every close-up lens of the drop-down after "None" has its focal length, in the same order.
static_assert([] {
    for (std::size_t i = 0; i < TUBE_CLOSEUP_FOCALS.size(); ++i) {
        if (TUBE_CLOSEUP_FOCALS[i].first != choices::TUBE_CLOSEUP[i + 1]) {
            return false;
        }
    }
    return TUBE_CLOSEUP_FOCALS.size() + 1 == choices::TUBE_CLOSEUP.size();
}());

// Where a mount has no register of its own.
inline constexpr double FALLBACK_REGISTER_MM = 46.5;

// 550 nm, for the wave-optics term of an objective's depth of field, unless another is typed.
inline constexpr double LIGHT_WAVELENGTH_MM = 0.00055;
// What a wavelength may be: near UV to near infrared, as silicon sensors see them.
inline constexpr double MIN_WAVELENGTH_NM = 250.0;
inline constexpr double MAX_WAVELENGTH_NM = 1100.0;

// Looks a key up in one of the tables above; nothing when the key is not there.
template <typename Table>
constexpr auto table_lookup(const Table& table, std::string_view key)
    -> std::optional<typename Table::value_type::second_type> {
    for (const auto& [name, value] : table) {
        if (name == key) {
            return value;
        }
    }
    return std::nullopt;
}

// Each focal length is 1000 / the dioptric power.
static_assert([] {
    for (const auto& [name, diopters] : TUBE_CLOSEUP_DIOPTRES) {
        const auto focal = table_lookup(TUBE_CLOSEUP_FOCALS, name);
        if (!focal || *focal != 1000.0 / diopters) {
            return false;
        }
    }
    return TUBE_CLOSEUP_DIOPTRES.size() == TUBE_CLOSEUP_FOCALS.size();
}());

// The focal length of a close-up lens; nothing for "None".
constexpr std::optional<double> tube_closeup_focal(TubeCloseup lens) {
    if (lens == TubeCloseup::None) {
        return std::nullopt;
    }
    // The table lists the lenses in the drop-down's order after "None" (checked above).
    return TUBE_CLOSEUP_FOCALS[static_cast<std::size_t>(index_of(lens) - 1)].second;
}

// The register of a mount from the table; nothing for "Custom".
constexpr std::optional<double> mount_register(CameraMount mount) {
    // The table lists the mounts in the drop-down's order (checked above).
    return MOUNT_REGISTERS[static_cast<std::size_t>(index_of(mount))].second;
}

// The register of a mount: its table value, else the fallback.
constexpr double mount_register_or_fallback(CameraMount mount) {
    return mount_register(mount).value_or(FALLBACK_REGISTER_MM);
}

// The register a rig uses: the one typed when it is a number above 0, else the mount's.
constexpr double register_in_use(std::optional<double> typed_mm, CameraMount mount) {
    return typed_mm && *typed_mm > 0.0 ? *typed_mm : mount_register_or_fallback(mount);
}

}  // namespace ocravel
