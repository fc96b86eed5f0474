#pragma once
// Keys every window of the program's own answers to.

class QWidget;

namespace ocravel {

// Esc and Ctrl+W close `window` on every platform, beside the platform's own Close key
// (QKeySequence::Close is Ctrl+F4 on Windows).
void add_close_keys(QWidget* window);

}  // namespace ocravel
