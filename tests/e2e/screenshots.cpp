// Draws the real window in the states a person sees most, for the README and for review:
//   screenshots OUTPUT_DIR
// objective.png: start-up state after Calculate; camera.png: "Camera Lens" after Calculate;
// chart-objective.png and chart-camera.png: the chart window in the same two states;
// objective-stale.png and camera-stale.png: each after an input that is not used was typed,
// so that the dimmed input, its reason and the stale results show.
// finite.png and chart-finite.png: a finite objective 40 mm beyond its image distance;
// chart-immersion.png: the start-up objective as an oil objective of NA 1.25;
// subject.png and chart-subject.png: a camera lens on tubes with a target field, its range
// and infrared light.
//   screenshots OUTPUT_DIR --placed
// grid.png, grid-inputs.png (the form scrolled to the rail's inputs) and chart-grid.png: the
// start-up objective shooting a 12 x 8 mm subject in a grid of centred stacks;
// With OCRAVEL_SCREENSHOT_LANGUAGE=de, the same states in German.
// placed-WIDTHxHEIGHT.png: the window placed by the program on the offscreen screen it is given
// (QT_QPA_PLATFORM=offscreen:configfile=...), after Calculate, as far as it shows on it.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <cstdio>

#include "chart/chart_text.h"
#include "fields/field_tables.h"
#include "geometry/window_geometry.h"
#include "language.h"
#include "magnification_calculator.h"
#include "qt_text.h"
#include "result_label.h"
#include "tests/support/offscreen.h"

namespace {

void press_calculate(ocravel::MagnificationCalculator& window) {
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Calculate")), Qt::LeftButton);
}

// Saves the window's picture and reads it back: it must be the window's size and show
// something (a blank or one-colour grab would pass any "file written" check).
bool save(QWidget& window, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name);
    if (!window.grab().save(path)) {
        return false;
    }
    const QImage image(path);
    const QSize expected = window.size() * window.devicePixelRatio();
    if (image.size() != expected) {
        std::fprintf(stderr, "%s: %dx%d, the window is %dx%d\n", qPrintable(name), image.width(),
                     image.height(), expected.width(), expected.height());
        return false;
    }
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            colours.insert(image.pixel(x, y));
        }
    }
    if (colours.size() < 8) {
        std::fprintf(stderr, "%s: only %lld colours, the window looks blank\n", qPrintable(name),
                     static_cast<long long>(colours.size()));
        return false;
    }
    return true;
}

bool save_chart(const QDir& dir, const QString& name) {
    QApplication::processEvents();
    QWidget* chart = ocravel::testing::shown_window_titled(
        ocravel::shown(ocravel::chart_text::WINDOW_TITLE));  // in the language shown
    if (chart == nullptr) {
        std::fprintf(stderr, "%s: no one chart window is shown\n", qPrintable(name));
        return false;
    }
    return save(*chart, dir, name);
}

// The window as the program places it on the screen it runs on (a screen of the offscreen
// platform's configuration), after Calculate: what shows of it on that screen goes into
// With OCRAVEL_SCREENSHOT_LANGUAGE=de, the same states in German.
// placed-WIDTHxHEIGHT.png. The buttons and every result row must lie on it, uncut, and where
// the window overhangs the screen its lowest button too.
bool placed(ocravel::MagnificationCalculator& window, const QDir& dir) {
    window._center_window();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    press_calculate(window);
    QApplication::processEvents();
    const QRect screen = window.screen()->geometry();
    const auto on_screen = [&](QWidget* widget) {
        const QRect where(widget->mapToGlobal(QPoint()), widget->size());
        return widget->visibleRegion() == QRegion(widget->rect()) && screen.contains(where);
    };
    bool ok = true;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!on_screen(button)) {
            std::fprintf(stderr, "the button %s is not wholly on the screen\n",
                         qPrintable(button->objectName()));
            ok = false;
        }
    }
    const bool laptop = screen.height() >= ocravel::MIN_WINDOW_HEIGHT + 80;
    for (const auto& [name, value] : window.result_vars) {
        if (laptop && !on_screen(value)) {
            std::fprintf(stderr, "the result %s is not wholly on the screen\n", name.c_str());
            ok = false;
        }
    }
    const QString name =
        QStringLiteral("placed-%1x%2.png").arg(screen.width()).arg(screen.height());
    const QRect shown = QRect(window.geometry()).intersected(screen).translated(-window.pos());
    const QImage image = window.grab(shown).toImage();
    if (image.isNull() || !image.save(dir.filePath(name))) {
        std::fprintf(stderr, "%s: not written\n", qPrintable(name));
        return false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    ocravel::testing::use_offscreen_unless_asked();
    QApplication app(argc, argv);
    ocravel::testing::use_fixed_font();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    dir.mkpath(QStringLiteral("."));
    // OCRAVEL_SCREENSHOT_LANGUAGE=de draws the same states in German, for review.
    const QByteArray language = qgetenv("OCRAVEL_SCREENSHOT_LANGUAGE");
    const ocravel::ShownLanguage shown(language.isEmpty() ? "en" : language.toStdString());

    ocravel::MagnificationCalculator window(
        ocravel::StartOptions{ocravel::StartMode::Immediate, {}});
    if (argc > 2 && QByteArray(argv[2]) == "--placed") {
        return placed(window, dir) ? 0 : 1;
    }
    window._center_window();
    // The offscreen screen is small: show the whole form, as on a desktop screen.
    const ocravel::Placement desk = ocravel::center_window(
        {0, 0, 1920, 1080}, window.left_col->sizeHint().width(),
        window.right_col->sizeHint().width(), window.main_frame->sizeHint().height());
    window.setMinimumSize(0, 0);
    window.resize(desk.window.width, desk.window.height);
    window.show();
    press_calculate(window);
    bool ok = save(window, dir, QStringLiteral("objective.png"));
    window.show_chart();
    ok = save_chart(dir, QStringLiteral("chart-objective.png")) && ok;
    const auto type = [&](std::string_view label, const QString& text) {
        window.vars.find(label)->edit()->setText(text);
    };
    type(ocravel::label::TUBE, QStringLiteral("100"));
    ok = save(window, dir, QStringLiteral("objective-stale.png")) && ok;
    type(ocravel::label::TUBE, QStringLiteral("200.0"));

    QComboBox* lens = window.vars.find(ocravel::label::LENS_TYPE)->combo();
    lens->setCurrentIndex(0);
    emit lens->activated(0);
    press_calculate(window);
    ok = save(window, dir, QStringLiteral("camera.png")) && ok;
    ok = save_chart(dir, QStringLiteral("chart-camera.png")) && ok;
    type(ocravel::label::FSTOP, QStringLiteral("8"));
    ok = save(window, dir, QStringLiteral("camera-stale.png")) && ok;
    // The subject's side: a 50 mm lens on 25 mm of tubes, a target field, its range, infrared.
    type(ocravel::label::FOCAL, QStringLiteral("50"));
    type(ocravel::label::MAGNIFICATION, QStringLiteral("0"));
    type(ocravel::label::EXTENSION, QStringLiteral("25"));
    type(ocravel::label::LENS_MAX_MAGNIFICATION, QStringLiteral("0.15"));
    type(ocravel::label::TARGET_FIELD, QStringLiteral("30"));
    type(ocravel::label::WAVELENGTH, QStringLiteral("850"));
    press_calculate(window);
    ok = save(window, dir, QStringLiteral("subject.png")) && ok;
    ok = save_chart(dir, QStringLiteral("chart-subject.png")) && ok;
    for (const auto label : {ocravel::label::LENS_MAX_MAGNIFICATION, ocravel::label::TARGET_FIELD,
                             ocravel::label::WAVELENGTH}) {
        type(label, QString());
    }

    lens->setCurrentIndex(2);
    emit lens->activated(2);
    window.vars.find(ocravel::label::EXTENSION)->edit()->setText(QStringLiteral("143.50"));
    press_calculate(window);
    ok = save(window, dir, QStringLiteral("finite.png")) && ok;
    ok = save_chart(dir, QStringLiteral("chart-finite.png")) && ok;

    lens->setCurrentIndex(1);
    emit lens->activated(1);
    window.vars.find(ocravel::label::IMMERSION)->edit()->setText(QStringLiteral("1.518"));
    window.vars.find(ocravel::label::NA)->combo()->setEditText(QStringLiteral("1.25"));
    press_calculate(window);
    ok = save_chart(dir, QStringLiteral("chart-immersion.png")) && ok;

    // Stack and stitch: a 12 x 8 mm beetle at 10x, stacks centred on the focus plane.
    window.vars.find(ocravel::label::IMMERSION)->edit()->setText(QString());
    window.vars.find(ocravel::label::NA)->combo()->setEditText(QStringLiteral("0.25"));
    type(ocravel::label::SUBJECT_WIDTH, QStringLiteral("12"));
    type(ocravel::label::SUBJECT_HEIGHT, QStringLiteral("8"));
    type(ocravel::label::OBJECT_SCALE, QStringLiteral("0.5"));
    type(ocravel::label::RAIL_SPEED, QStringLiteral("2"));
    type(ocravel::label::SETTLE_TIME, QStringLiteral("1"));
    window.vars.find(ocravel::label::STACK_START)->combo()->setCurrentIndex(1);
    press_calculate(window);
    ok = save(window, dir, QStringLiteral("grid.png")) && ok;
    QWidget* overlap = window.vars.find(ocravel::label::TILE_OVERLAP)->edit();
    for (auto* scroll : window.findChildren<QScrollArea*>()) {
        if (scroll->widget() != nullptr && scroll->widget()->isAncestorOf(overlap)) {
            scroll->ensureWidgetVisible(overlap);
        }
    }
    ok = save(window, dir, QStringLiteral("grid-inputs.png")) && ok;
    ok = save_chart(dir, QStringLiteral("chart-grid.png")) && ok;
    return ok ? 0 : 1;
}
