#include "rig/rig_csv.h"

#include "fields/field_text.h"

namespace ocravel {
namespace {

std::string csv_field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string figure(std::optional<double> value, int decimals) {
    return value ? format_fixed(*value, decimals) : std::string();
}

}  // namespace

std::string rigs_csv(const RigSearch& search, LineEnding ending) {
    std::string text(RIG_CSV_HEADER);
    text += '\n';
    for (const RigRow& row : search.rows) {
        text += csv_field(rig_name(row.rig));
        for (const std::string& cell : {
                 format_fixed(row.magnification, 4),
                 format_fixed(row.field_width_mm, 4),
                 figure(row.effective_aperture, 1),
                 figure(row.resolution_um, 3),
                 figure(row.dof_mm, 6),
                 figure(row.step_mm, 6),
                 row.exposures ? format_whole(*row.exposures) : std::string(),
                 figure(row.distance_mm, 2),
                 figure(row.light_loss_stops, 1),
             }) {
            text += ',';
            text += cell;
        }
        text += '\n';
    }
    return with_line_ending(text, ending);
}

}  // namespace ocravel
