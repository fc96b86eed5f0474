#pragma once
// "Find a Rig": every rig the user's gear can build for the subject of a form, each set to
// the field the subject asks for (or as near as its range allows), with the figures the
// form gives it. A rig is a list of inputs to write, so that using one is a pick like any
// other and its figures are what Calculate then shows.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/stacking.h"
#include "fields/catalogue.h"
#include "form/form_model.h"
#include "profile/gear_file.h"

namespace ocravel {

// The buttons beside "Chart" that open the search and the gear it searches.
inline constexpr std::string_view FIND_RIG_BUTTON = OC_TEXT("Find a Rig\u2026");
inline constexpr std::string_view MY_GEAR_BUTTON = OC_TEXT("My Gear\u2026");

enum class RigKind { InfinityObjective, FiniteObjective, CameraLens };

struct Rig {
    RigKind kind = RigKind::CameraLens;
    std::vector<std::string> parts;  // objective or lens first
    // What "Use" writes, after the pick of the rig's lens type, in this order.
    std::vector<std::pair<Field, InputValue>> settings;
    friend bool operator==(const Rig&, const Rig&) = default;
};

// The parts joined by " + ".
std::string rig_name(const Rig& rig);

struct RigRow {
    Rig rig;
    double magnification = 0.0;  // physical
    double field_width_mm = 0.0;
    std::optional<double> effective_aperture;
    std::optional<double> resolution_um;  // Rayleigh, on the subject
    std::optional<double> dof_mm;         // by the form's depth-of-field model
    std::optional<double> step_mm;
    std::optional<double> exposures;         // for the object scale
    std::optional<double> distance_mm;       // objective's working distance, or the subject's
    std::optional<double> light_loss_stops;  // camera lenses only
};

struct RigSearch {
    double target_width_mm = 0.0;
    double tolerance_pct = 0.0;
    std::size_t tried = 0;             // rigs built, each known by its field width
    std::vector<RigRow> rows;          // finest resolution first, ties by fewer exposures
    std::vector<std::string> skipped;  // gear rows no rig can be built of, and why
};

struct SearchFailure {
    std::string message;
};

// Every rig of `gear` (with the built-in objectives and close-up lenses) within the form's
// "Target Tolerance (%)" of its target: "Target Field Width (mm)", else the field of the
// form's own rig. The sensor, the overlap, the object scale, the depth-of-field model and the
// wavelength are the form's. A failure when the form gives no target or no sensor.
std::variant<RigSearch, SearchFailure> find_rigs(const FormState& form, const Gear& gear);

// The form with the rig written in as a pick writes it: the lens type's pick when it changes
// (the sensor's mount and register kept), the rig's inputs, the optics handler, then the
// inputs that set the rig to its target.
FormState use_rig(FormState form, const Rig& rig);

// The rows ordered as the window first shows them.
bool finer_first(const RigRow& a, const RigRow& b);

}  // namespace ocravel
