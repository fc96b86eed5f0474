#pragma once
// The core's texts are UTF-8 string_views; the widgets take QString.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

#include "fields/quoted_text.h"

namespace ocravel {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The catalogue's one context: the core's marks and the window's share it.
inline constexpr const char* TEXT_CONTEXT = "Ocravel";

// The property of a caption that holds its English (the extension's caption changes).
inline constexpr const char* CAPTION_KEY = "ocravel_caption";

// A text the window shows, in the shown language: a literal marked here (scripts/translations.py
// collects `ui_text("…")`), or a table's English (`shown`), marked where the table is written.
inline QString ui_text(const char* english) {
    return QCoreApplication::translate(TEXT_CONTEXT, english);
}
inline QString shown(std::string_view english) {
    return QCoreApplication::translate(TEXT_CONTEXT, std::string(english).c_str());
}

// A document's bytes, as the checked write takes them.
inline QByteArray bytes_of(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// A file name as a box shows it: escaped and cut in the middle like every outside text.
inline QString shown_path(const QString& path) {
    return QString::fromStdString(quoted_path(path.toStdString()));
}

}  // namespace ocravel
