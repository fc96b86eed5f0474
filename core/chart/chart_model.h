#pragma once
// Everything the chart window shows, from one successful Calculate.

#include <string>
#include <variant>

#include "calc/stacking.h"
#include "chart/aperture_chart.h"
#include "chart/stack_chart.h"

namespace ocravel {

struct ChartModel {
    bool camera_lens = false;
    std::string m_phys_text;  // "Physical Magnification" as shown
    std::variant<ApertureChart, ChartGap> aperture;
    std::variant<StackChart, ChartGap> stack;
    bool finite = false;  // a finite objective
    std::string light;    // "850 nm" when a wavelength is typed, else empty (550 nm)
};

ChartModel chart_model(const CalcResults& r);

}  // namespace ocravel
