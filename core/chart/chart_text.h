#pragma once
// The chart window's own texts, written once for the window and the image files.

#include <string_view>

#include "fields/catalogue.h"

namespace ocravel::chart_text {

inline constexpr std::string_view BUTTON = OC_TEXT("Chart");
inline constexpr std::string_view WINDOW_TITLE = OC_TEXT("Ocravel Chart");
inline constexpr std::string_view SAVE_IMAGE = OC_TEXT("Save Image\u2026");
inline constexpr std::string_view SAVE_IMAGE_CAPTION = OC_TEXT("&Save Image\u2026");
inline constexpr std::string_view HINT =
    OC_TEXT("Press Calculate in the main window to draw the chart.");
inline constexpr std::string_view STALE =
    OC_TEXT("This chart is from earlier inputs: press Calculate to update it.");
inline constexpr std::string_view PNG_FILTER = OC_TEXT("PNG images (*.png)");
inline constexpr std::string_view SVG_FILTER = OC_TEXT("SVG images (*.svg)");

}  // namespace ocravel::chart_text
