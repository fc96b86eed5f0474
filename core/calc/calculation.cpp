#include "calc/calculation.h"

#include "calc/advice.h"

namespace ocravel {

CalcOutcome run_calculation(const CalcInputs& in) {
    CalcOutcome outcome = compute(in);
    if (const auto* r = std::get_if<CalcResults>(&outcome)) {
        if (auto failure = advise(*r).failure) {
            return std::move(*failure);
        }
        if (auto failure = rail_reach_failure(*r)) {
            return std::move(*failure);
        }
    }
    return outcome;
}

}  // namespace ocravel
