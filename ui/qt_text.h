#pragma once
// The core's texts are UTF-8 string_views; the widgets take QString.

#include <QByteArray>
#include <QString>
#include <string_view>

#include "fields/quoted_text.h"

namespace ocravel {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
