#pragma once
// "Ocravel Chart": the aperture trade-off and the stack for the last successful Calculate,
// in a window of its own beside the form. It follows every Calculate, says when the form
// has changed since, and saves itself as PNG (the widgets) or SVG (the core's scene).

#include <QWidget>

#include "calc/stacking.h"
#include "dialogs.h"

class QPushButton;

namespace ocravel {

class ChartCanvas;
class SettingsStore;

class ChartWindow : public QWidget {
    Q_OBJECT

public:
    // `parent` is the main window: the chart closes with it. Not owned: `dialogs`, and
    // `settings`, where the image folder last used is kept.
    ChartWindow(Dialogs& dialogs, SettingsStore& settings, QWidget* parent);

    void show_results(const CalcResults& results);
    void set_stale(bool stale);
    // Shows the window, at its opening size the first time, and brings it to the front.
    void open();
    void save_image();

    [[nodiscard]] ChartCanvas* canvas() const { return canvas_; }

    static constexpr int OPEN_WIDTH = 900;
    static constexpr int OPEN_HEIGHT = 700;
    static constexpr int MIN_WIDTH = 640;
    static constexpr int MIN_HEIGHT = 480;

private:
    Dialogs& dialogs_;
    SettingsStore& settings_;
    ChartCanvas* canvas_ = nullptr;
    bool opened_ = false;
};

}  // namespace ocravel
