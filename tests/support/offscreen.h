#pragma once
// Programs that draw real widgets without a person: offscreen unless a display was asked
// for (QT_QPA_PLATFORM set), and one fixed font so that sizes are the same everywhere.

#include <QApplication>
#include <QFont>

namespace ocravel::testing {

// Before the QApplication exists.
inline void use_offscreen_unless_asked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// After it exists.
inline void use_fixed_font() {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
}

}  // namespace ocravel::testing
