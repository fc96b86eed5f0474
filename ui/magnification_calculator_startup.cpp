// Start-up presentation (splash, size and place, fade-in) and where the assets are.

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "assets/asset_lookup.h"
#include "magnification_calculator.h"
#include "qt_text.h"
#include "splash_window.h"

namespace ocravel {
namespace {

Rect screen_rect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return {};
    }
    const QRect g = screen->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

}  // namespace

std::filesystem::path MagnificationCalculator::_get_base_dir() const {
    if (!options_.base_dir.empty()) {
        return options_.base_dir;
    }
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

std::array<std::filesystem::path, 4> MagnificationCalculator::_assets_dir_candidates() const {
    return assets_dir_candidates(_get_base_dir());
}

std::optional<std::filesystem::path> MagnificationCalculator::_find_asset(
    std::string_view filename) const {
    return find_asset(_get_base_dir(), _assets_dir_candidates(), filename);
}

void MagnificationCalculator::_show_splash() {
    const Rect place = splash_rect(screen_rect());
    auto* splash = new SplashWindow(this);
    splash_ = splash;
    splash->setFixedSize(place.width, place.height);
    splash->move(place.x, place.y);
    // The two seconds start as the splash is mapped, not after the costs that follow its
    // show.
    QTimer::singleShot(SPLASH_DURATION, Qt::PreciseTimer, this, [this] {
        delete splash_;
        splash_ = nullptr;
        _show_main();
    });
    // The splash leaves the event loop idle for two seconds: load the fonts and the style's
    // resources then (once the splash is surely on screen), so that building the form
    // afterwards does not pay for a cold start.
    QTimer::singleShot(WARM_UP_DELAY_MS, this, [this] { _warm_up(); });
    // The window goes to the screen first and the picture is loaded after the map (the
    // show sends it: before the event loop runs, showing a splash-screen window processes
    // events). The picture's costs (image plugins, decoding, the label's first show) so come
    // after the map, and painting waits for the picture: the first frame shows it, as ever.
    splash->setUpdatesEnabled(false);
    splash->show();
    splash->show_picture(_find_asset("splash.png"));
    splash->setUpdatesEnabled(true);
}

void MagnificationCalculator::_warm_up() const {
    QLineEdit edit;
    QComboBox combo;
    combo.addItem(QStringLiteral("0.25"));
    QPushButton button(ui_text("Calculate"));
    QGroupBox group(ui_text("Results"));
    for (QWidget* widget : std::initializer_list<QWidget*>{&edit, &combo, &button, &group}) {
        widget->ensurePolished();
        (void)widget->sizeHint();
    }
}

void MagnificationCalculator::_finalize_show() {
    _center_window();
    show();
    _fade_in();
    QTimer::singleShot(0, this, [this] { _show_gear_warning(); });
    if (!options_.profile_at_start.isEmpty()) {
        // After the show, so that a failure's box stands over the window it is about.
        QTimer::singleShot(0, this, [this] { open_profile(options_.profile_at_start); });
    }
}

void MagnificationCalculator::_center_window() {
    if (layout()) {
        layout()->activate();
    }
    if (main_frame && main_frame->layout()) {
        main_frame->layout()->activate();
    }
    const int left = left_col ? left_col->sizeHint().width() : 0;
    const int right = right_col ? right_col->sizeHint().width() : 0;
    const int form_height = main_frame ? main_frame->sizeHint().height() : sizeHint().height();
    const Placement p = center_window(screen_rect(), left, right, form_height);
    if (main_grid_) {
        main_grid_->setColumnMinimumWidth(0, p.left_column_min);
        main_grid_->setColumnMinimumWidth(1, p.right_column_min);
    }
    setMinimumSize(p.min_width, p.min_height);
    resize(p.window.width, p.window.height);
    move(p.window.x, p.window.y);
}

void MagnificationCalculator::_fade_in(double step, int delay_ms) {
    const double opacity = std::min(1.0, windowOpacity() + step);
    setWindowOpacity(opacity);
    // Make sure the change leaves Qt's buffers now, not at some later event.
    update();
    if (opacity < 1.0) {
        QTimer::singleShot(delay_ms, Qt::PreciseTimer, this,
                           [this, step, delay_ms] { _fade_in(step, delay_ms); });
    }
}

}  // namespace ocravel
