#pragma once
// The rigs found, as the command line prints them: one CSV row each, in the search's order.

#include <string>
#include <string_view>

#include "fields/plain_text.h"
#include "rig/rig_search.h"

namespace ocravel {

inline constexpr std::string_view RIG_CSV_HEADER =
    "rig,magnification,field_width_mm,effective_aperture,resolution_um,depth_of_field_mm,"
    "step_mm,exposures,distance_mm,light_loss_stops";

// The header, then every row; a field with a comma, a quote or a line break is quoted
// (RFC 4180), a figure the rig does not have is empty.
std::string rigs_csv(const RigSearch& search, LineEnding ending);

}  // namespace ocravel
