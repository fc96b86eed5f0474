#include "calc/results.h"

#include <cmath>

#include "fields/field_text.h"

namespace ocravel {

std::optional<double> result_value(const CalcResults& r, Result row) {
    switch (row) {
        case Result::EffectiveMag:
            return r.m_equiv;
        case Result::PhysicalMag:
            return r.m_phys;
        case Result::ExtensionMag:
            return r.m_ext;
        case Result::TubeUsed:
            return r.tube_eff_mm;
        case Result::TubeCloseupExtension:
            return r.tube_closeup_req_mm;
        case Result::TubeCloseupDelta:
            return r.tube_closeup_delta_mm;
        case Result::FovWidthMm:
            return r.fov_w_mm;
        case Result::FovHeightMm:
            return r.fov_h_mm;
        case Result::DiagonalMm:
            return r.diag_mm;
        case Result::DiagonalUm:
            return r.diag_um;
        case Result::FovWidthUm:
            return r.fov_w_mm * 1000.0;
        case Result::FovHeightUm:
            return r.fov_h_mm * 1000.0;
        case Result::CoverageWidth:
            return r.res_w;
        case Result::CoverageHeight:
            return r.res_h;
        case Result::ObjectPixel:
            return r.obj_pixel_um;
        case Result::WorkingDistance:
            return r.working_distance_mm;
        case Result::DepthOfField:
            return r.dof_mm;
        case Result::StepMm:
            return r.step_mm;
        case Result::StepUm:
            return r.step_um;
        case Result::ObjectScale:
            return r.obj_scale_mm;
        case Result::Steps:
            return r.rec_steps;
    }
    return std::nullopt;
}

std::string result_text(const CalcResults& r, Result row) {
    const ResultRow& shown = result_row(row);
    // The plan's own figures, so that the row and every shot agree to the last decimal.
    const std::optional<std::int64_t> nm = row == Result::DepthOfField ? r.dof_nm
                                           : row == Result::StepMm     ? r.step_nm
                                                                       : std::nullopt;
    const std::optional<double> value = result_value(r, row);
    // A negative figure (only -0 arises) keeps the sign its double's text writes.
    if (nm && value && !std::signbit(*value)) {
        return mm_text_from_nanometres(*nm);
    }
    if (!value || (shown.shown == Shown::WholeNotZero && *value == 0.0)) {
        return std::string(NO_VALUE);
    }
    switch (shown.shown) {
        case Shown::Fixed:
            break;
        case Shown::Signed:
            return signed_fixed(*value, shown.decimals);
        case Shown::Whole:
        case Shown::WholeNotZero:
            return format_whole(*value);
    }
    return format_fixed(*value, shown.decimals);
}

ResultRows result_rows(const CalcResults& r) {
    ResultRows rows;
    for (std::size_t i = 0; i < RESULT_COUNT; ++i) {
        rows[i] = {RESULT_ROWS[i].label, result_text(r, RESULT_ROWS[i].id)};
    }
    return rows;
}

StackFigures stack_figures(const CalcResults& r) {
    return {r.m_phys, r.dof_mm, r.obj_scale_mm, r.rec_steps, r.dof_nm, r.step_nm, r.object_nm};
}

}  // namespace ocravel
