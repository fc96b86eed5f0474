#include "rig/rig_csv.h"

#include "fields/field_text.h"
#include "fields/plain_text.h"

namespace ocravel {

std::string rigs_csv(const RigSearch& search, LineEnding ending) {
    std::string text(RIG_CSV_HEADER);
    text += '\n';
    for (const RigRow& row : search.rows) {
        text += csv_field(rig_name(row.rig));
        for (const std::string& cell : {
                 format_fixed(row.magnification, 4),
                 format_fixed(row.field_width_mm, 4),
                 fixed_or_empty(row.effective_aperture, 1),
                 fixed_or_empty(row.resolution_um, 3),
                 fixed_or_empty(row.dof_mm, 6),
                 fixed_or_empty(row.step_mm, 6),
                 row.exposures ? format_whole(*row.exposures) : std::string(),
                 fixed_or_empty(row.distance_mm, 2),
                 fixed_or_empty(row.light_loss_stops, 1),
             }) {
            text += ',';
            text += cell;
        }
        text += '\n';
    }
    return with_line_ending(text, ending);
}

}  // namespace ocravel
