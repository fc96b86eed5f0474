#pragma once
// The texts of the window that belong to no input or result row.

#include <string_view>

namespace ocravel {

// Texts of the window.
namespace text {
inline constexpr std::string_view WINDOW_TITLE = "talvo_tools - Ocravel";
inline constexpr std::string_view MAIN_FRAME = "talvo_tools";
inline constexpr std::string_view GROUP_MAGNIFICATION = "Magnification Parameters";
inline constexpr std::string_view GROUP_RAIL = "Macro Rail Parameters";
inline constexpr std::string_view GROUP_RAIL_PROGRAM = "Rail";
inline constexpr std::string_view GROUP_RESULTS = "Results & Recommendations";
inline constexpr std::string_view GROUP_ADVICE = "Stacking Advice";
inline constexpr std::string_view LOAD_PROFILE = "Load Profile";
inline constexpr std::string_view SAVE_PROFILE = "Save Profile";
inline constexpr std::string_view CALCULATE = "Calculate";
inline constexpr std::string_view SAVE_RESULTS = "Save Results";
inline constexpr std::string_view CAPTION_EXTENSION = "Extension Distance (mm):";
inline constexpr std::string_view CAPTION_TUBE_CLOSEUP_EXTENSION = "Bellows/Ext to Raynox (mm):";
inline constexpr std::string_view CAPTION_OBJECTIVE_EXTENSION = "Bellows/Ext to Objective (mm):";
}  // namespace text
}  // namespace ocravel
