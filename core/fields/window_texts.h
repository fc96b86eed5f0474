#pragma once
// The texts of the window that belong to no input or result row.

#include <string_view>

#include "fields/catalogue.h"

namespace ocravel {

// Texts of the window.
namespace text {
inline constexpr std::string_view WINDOW_TITLE = OC_TEXT("talvo_tools - Ocravel");
inline constexpr std::string_view MAIN_FRAME = OC_TEXT("talvo_tools");
inline constexpr std::string_view GROUP_MAGNIFICATION = OC_TEXT("Magnification Parameters");
inline constexpr std::string_view GROUP_RAIL = OC_TEXT("Macro Rail Parameters");
inline constexpr std::string_view GROUP_RAIL_PROGRAM = OC_TEXT("Rail");
inline constexpr std::string_view GROUP_RESULTS = OC_TEXT("Results & Recommendations");
inline constexpr std::string_view GROUP_ADVICE = OC_TEXT("Stacking Advice");
inline constexpr std::string_view LOAD_PROFILE = OC_TEXT("Load Profile");
inline constexpr std::string_view SAVE_PROFILE = OC_TEXT("Save Profile");
inline constexpr std::string_view CALCULATE = OC_TEXT("Calculate");
inline constexpr std::string_view SAVE_RESULTS = OC_TEXT("Save Results");
inline constexpr std::string_view CAPTION_EXTENSION = OC_TEXT("Extension Distance (mm):");
inline constexpr std::string_view CAPTION_TUBE_CLOSEUP_EXTENSION =
    OC_TEXT("Bellows/Ext to Raynox (mm):");
inline constexpr std::string_view CAPTION_OBJECTIVE_EXTENSION =
    OC_TEXT("Bellows/Ext to Objective (mm):");
}  // namespace text
}  // namespace ocravel
