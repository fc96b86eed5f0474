// The gear file's decoder: for any bytes, the gear or why it is damaged, never a crash or an
// escaping exception; and the gear it reads, of every kind, written and read again, is the
// same gear. A small gear is then searched as "Find a Rig" searches it: every row it lists
// is within the tolerance of the target.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "form/form_model.h"
#include "profile/gear_file.h"
#include "rig/rig_search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto decoded = ocravel::decode_gear(bytes);
    const auto* gear = std::get_if<ocravel::Gear>(&decoded);
    if (!gear) {
        return 0;
    }
    for (const auto ending : {ocravel::LineEnding::Lf, ocravel::LineEnding::CrLf}) {
        const auto again = ocravel::decode_gear(ocravel::encode_gear(*gear, ending));
        const auto* reread = std::get_if<ocravel::Gear>(&again);
        if (!reread || !(*reread == *gear)) {
            std::abort();
        }
    }
    // The search is exhaustive: keep it to gear a bench holds, so that a run stays quick.
    std::size_t rows = 0;
    for (const auto kind : ocravel::GEAR_KINDS) {
        rows += ocravel::rows_of(*gear, kind).size();
    }
    if (rows > 12) {
        return 0;
    }
    const auto form =
        ocravel::type_text(ocravel::start_up(), ocravel::Field::TargetFieldWidth, "6");
    const auto found = ocravel::find_rigs(form, *gear);
    const auto* search = std::get_if<ocravel::RigSearch>(&found);
    if (!search) {
        std::abort();  // the start-up form always has a target and a sensor
    }
    for (const auto& row : search->rows) {
        if (!(std::abs(row.field_width_mm - 6.0) <= 0.6 + 1e-9)) {
            std::abort();
        }
    }
    return 0;
}
