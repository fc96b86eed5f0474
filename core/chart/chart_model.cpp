#include "chart/chart_model.h"

#include "fields/field_text.h"

namespace ocravel {

ChartModel chart_model(const CalcResults& r) {
    return {r.camera_lens,
            format_fixed(r.m_phys, 4),
            aperture_chart(r),
            stack_chart(r),
            r.finite.has_value(),
            r.wavelength_given ? format_shortest_plain(r.wavelength_mm * 1e6) + " nm" : ""};
}

}  // namespace ocravel
