#pragma once
// The result rows, once: each row's id, label, the decimals it shows and how. The window, the
// results file, --results and the chart all take their rows from this table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fields/catalogue.h"

namespace ocravel {

namespace result {
inline constexpr std::string_view EFFECTIVE_MAG = OC_TEXT("Effective Magnification");
inline constexpr std::string_view PHYSICAL_MAG = OC_TEXT("Physical Magnification");
inline constexpr std::string_view EXTENSION_MAG =
    OC_TEXT("Extension-based Magnification (camera lens)");
inline constexpr std::string_view TUBE_USED = OC_TEXT("Tube/Projection Focal Used (mm)");
inline constexpr std::string_view TUBE_CLOSEUP_EXTENSION =
    OC_TEXT("Raynox Required Mount Extension (mm)");
inline constexpr std::string_view TUBE_CLOSEUP_DELTA = OC_TEXT("Raynox Extension Delta (mm)");
inline constexpr std::string_view FOV_W_MM = OC_TEXT("Field of View Width (mm)");
inline constexpr std::string_view FOV_H_MM = OC_TEXT("Field of View Height (mm)");
inline constexpr std::string_view DIAG_MM = OC_TEXT("Sensor Diagonal (mm)");
inline constexpr std::string_view DIAG_UM = OC_TEXT("Sensor Diagonal (\u03bcm)");
inline constexpr std::string_view FOV_W_UM = OC_TEXT("Field of View Width (\u03bcm)");
inline constexpr std::string_view FOV_H_UM = OC_TEXT("Field of View Height (\u03bcm)");
inline constexpr std::string_view COVERAGE_W = OC_TEXT("Pixel Coverage Width (px)");
inline constexpr std::string_view COVERAGE_H = OC_TEXT("Pixel Coverage Height (px)");
inline constexpr std::string_view OBJECT_PIXEL = OC_TEXT("Object Pixel Size (\u03bcm)");
inline constexpr std::string_view WORKING_DISTANCE = OC_TEXT("Working Distance (mm)");
inline constexpr std::string_view DOF = OC_TEXT("Depth of Field (mm)");
inline constexpr std::string_view STEP_MM = OC_TEXT("Macro Step Size (mm)");
inline constexpr std::string_view STEP_UM = OC_TEXT("Macro Step Size (\u03bcm)");
inline constexpr std::string_view OBJECT_SCALE = OC_TEXT("Object Scale (mm)");
inline constexpr std::string_view STEPS = OC_TEXT("Recommended Steps");
}  // namespace result

// Every result row, in display order.
enum class Result : std::uint8_t {
    EffectiveMag,
    PhysicalMag,
    ExtensionMag,
    TubeUsed,
    TubeCloseupExtension,  // where the close-up lens used as tube lens wants the mount
    TubeCloseupDelta,      // ... and how far the extension is from it
    FovWidthMm,
    FovHeightMm,
    DiagonalMm,
    DiagonalUm,
    FovWidthUm,
    FovHeightUm,
    CoverageWidth,
    CoverageHeight,
    ObjectPixel,
    WorkingDistance,
    DepthOfField,
    StepMm,
    StepUm,
    ObjectScale,
    Steps,
};

// How a row writes its number ("—" when it has none).
enum class Shown : std::uint8_t {
    Fixed,        // `decimals` decimals
    Signed,       // the same with a sign: "+1.50"
    Whole,        // truncated toward zero
    WholeNotZero  // the same, with 0 shown as "—" (no resolution given)
};

struct ResultRow {
    Result id;
    std::string_view label;
    int decimals;
    Shown shown;
};

inline constexpr std::array RESULT_ROWS{
    ResultRow{Result::EffectiveMag, result::EFFECTIVE_MAG, 4, Shown::Fixed},
    ResultRow{Result::PhysicalMag, result::PHYSICAL_MAG, 4, Shown::Fixed},
    ResultRow{Result::ExtensionMag, result::EXTENSION_MAG, 4, Shown::Fixed},
    ResultRow{Result::TubeUsed, result::TUBE_USED, 2, Shown::Fixed},
    ResultRow{Result::TubeCloseupExtension, result::TUBE_CLOSEUP_EXTENSION, 2, Shown::Fixed},
    ResultRow{Result::TubeCloseupDelta, result::TUBE_CLOSEUP_DELTA, 2, Shown::Signed},
    ResultRow{Result::FovWidthMm, result::FOV_W_MM, 4, Shown::Fixed},
    ResultRow{Result::FovHeightMm, result::FOV_H_MM, 4, Shown::Fixed},
    ResultRow{Result::DiagonalMm, result::DIAG_MM, 4, Shown::Fixed},
    ResultRow{Result::DiagonalUm, result::DIAG_UM, 2, Shown::Fixed},
    ResultRow{Result::FovWidthUm, result::FOV_W_UM, 2, Shown::Fixed},
    ResultRow{Result::FovHeightUm, result::FOV_H_UM, 2, Shown::Fixed},
    ResultRow{Result::CoverageWidth, result::COVERAGE_W, 0, Shown::WholeNotZero},
    ResultRow{Result::CoverageHeight, result::COVERAGE_H, 0, Shown::WholeNotZero},
    ResultRow{Result::ObjectPixel, result::OBJECT_PIXEL, 4, Shown::Fixed},
    ResultRow{Result::WorkingDistance, result::WORKING_DISTANCE, 2, Shown::Fixed},
    ResultRow{Result::DepthOfField, result::DOF, 6, Shown::Fixed},
    ResultRow{Result::StepMm, result::STEP_MM, 6, Shown::Fixed},
    ResultRow{Result::StepUm, result::STEP_UM, 2, Shown::Fixed},
    ResultRow{Result::ObjectScale, result::OBJECT_SCALE, 4, Shown::Fixed},
    ResultRow{Result::Steps, result::STEPS, 0, Shown::Whole},
};
inline constexpr std::size_t RESULT_COUNT = RESULT_ROWS.size();

constexpr std::size_t index_of(Result id) {
    return static_cast<std::size_t>(id);
}

// The table is in the order of the ids, so a row is RESULT_ROWS[index_of(id)].
static_assert([] {
    for (std::size_t i = 0; i < RESULT_COUNT; ++i) {
        if (index_of(RESULT_ROWS[i].id) != i) {
            return false;
        }
    }
    return index_of(Result::Steps) + 1 == RESULT_COUNT;
}());

constexpr const ResultRow& result_row(Result id) {
    return RESULT_ROWS[index_of(id)];
}

// The labels alone, in display order.
inline constexpr auto result_labels = [] {
    std::array<std::string_view, RESULT_COUNT> labels{};
    for (std::size_t i = 0; i < RESULT_COUNT; ++i) {
        labels[i] = RESULT_ROWS[i].label;
    }
    return labels;
}();

}  // namespace ocravel
