#pragma once
// What Calculate runs: the calculation, then the advice beside it, then the rail's reach.

#include "calc/stacking.h"

namespace ocravel {

// The results, or the first failure in this order: the calculation's own, a figure of the
// advice that is no finite number (the advice is read beside the rows and held to the same
// rule), the rail's reach (last, so that a figure that is no number at all is said first).
CalcOutcome run_calculation(const CalcInputs& in);

}  // namespace ocravel
