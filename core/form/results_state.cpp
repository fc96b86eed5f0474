#include "form/results_state.h"

#include "fields/field_tables.h"

namespace ocravel {

bool results_stale(const std::optional<FormState>& calculated, const FormState& now) {
    return calculated && inputs_differ(*calculated, now);
}

std::string results_heading(bool stale) {
    if (!stale) {
        return say(text::GROUP_RESULTS);
    }
    // Short enough that the heading never widens the results column.
    return say("Results \u2014 %1", {say(RESULTS_STALE_NOTE)});
}

}  // namespace ocravel
