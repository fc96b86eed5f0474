#include "calc/finite_results.h"

#include <cmath>
#include <string>

namespace ocravel {

Field driving_input(std::initializer_list<Driver> drivers) {
    for (const Driver& driver : drivers) {
        if (!std::isfinite(driver.value)) {
            return driver.field;
        }
    }
    const Driver* farthest = drivers.begin();
    double distance = -1.0;
    for (const Driver& driver : drivers) {
        // A zero drives nothing towards infinity by itself; it is never the one to blame.
        const double d = driver.value == 0.0 ? -1.0 : std::abs(std::log10(std::abs(driver.value)));
        if (d > distance) {
            distance = d;
            farthest = &driver;
        }
    }
    return farthest->field;
}

std::optional<CalcFailure> unless_finite(std::string_view figure, std::optional<double> value,
                                         std::initializer_list<Driver> drivers) {
    if (!value || std::isfinite(*value)) {
        return std::nullopt;
    }
    return CalcFailure{FailureKind::NotFinite,
                       drivers.size() > 0
                           ? say("%1 is not a finite number (it follows from %2)",
                                 {say(figure), say(field_of(driving_input(drivers)).label)})
                           : say("%1 is not a finite number", {say(figure)})};
}

}  // namespace ocravel
