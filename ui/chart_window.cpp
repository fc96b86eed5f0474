#include "chart_window.h"

#include "settings_store.h"

#include <QBuffer>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "chart/chart_model.h"
#include "chart/chart_svg.h"
#include "chart/chart_text.h"
#include "chart_canvas.h"
#include "geometry/window_geometry.h"
#include "qt_text.h"
#include "window_keys.h"

namespace ocravel {
namespace {

constexpr int MARGIN = 6;

}  // namespace

ChartWindow::ChartWindow(Dialogs& dialogs, SettingsStore& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), settings_(settings) {
    setWindowTitle(shown(chart_text::WINDOW_TITLE));
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, MARGIN);
    grid->setSpacing(MARGIN);
    canvas_ = new ChartCanvas(this);
    grid->addWidget(canvas_, 0, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    // Alt+S and Ctrl+S save here as they do in the main window.
    auto* save = new QPushButton(shown(chart_text::SAVE_IMAGE_CAPTION), this);
    save->setObjectName(qs(chart_text::SAVE_IMAGE));
    save->setAccessibleName(shown(chart_text::SAVE_IMAGE));
    connect(save, &QPushButton::clicked, this, &ChartWindow::save_image);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &ChartWindow::save_image);
    grid->addWidget(save, 1, 1, Qt::AlignRight);
    grid->setColumnMinimumWidth(1, save->sizeHint().width() + MARGIN);
    add_close_keys(this);
}

void ChartWindow::show_results(const CalcResults& results) {
    canvas_->set_model(chart_model(results));
}

void ChartWindow::set_stale(bool stale) {
    canvas_->set_stale(stale);
}

void ChartWindow::open() {
    if (!opened_) {
        opened_ = true;
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        // The whole window fits, frame included: the window manager frames it as it framed
        // the main window.
        QSize decorations(0, 0);  // a default QSize is -1 x -1
        if (const QWidget* main = parentWidget(); main && main->isVisible()) {
            decorations = (main->frameGeometry().size() - main->size()).expandedTo({0, 0});
        }
        const QSize room =
            (screen ? screen->availableGeometry().size() : QSize(OPEN_WIDTH, OPEN_HEIGHT)) -
            decorations;
        resize(std::min(OPEN_WIDTH, room.width()), std::min(OPEN_HEIGHT, room.height()));
        // Placed, not left to the window manager: wholly on the main window's screen.
        if (screen) {
            const QRect area = screen->availableGeometry();
            const QWidget* main = parentWidget();
            const QRect over = main && main->isVisible() ? main->frameGeometry() : area;
            const Rect place = window_beside(
                {over.x(), over.y(), over.width(), over.height()}, width() + decorations.width(),
                height() + decorations.height(), {area.x(), area.y(), area.width(), area.height()});
            move(place.x, place.y);
        }
    }
    show();
    raise();
    activateWindow();
}

void ChartWindow::save_image() {
    const QString png = qs(chart_text::PNG_FILTER);
    const QString svg = qs(chart_text::SVG_FILTER);
    FileDialogOptions options{QStringLiteral("png"), png};
    options.name_filters = QStringList{png, svg};
    const auto path = ask_file(dialogs_, settings_, this, options, "image", true);
    if (!path) {
        return;
    }
    QByteArray bytes;
    if (path->endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        const Scene scene = canvas_->scene();
        bytes = bytes_of(chart_svg(scene, PLATFORM_LINE_ENDING));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        canvas_->grab().save(&buffer, "PNG");  // the drawing, as the SVG has it: no button
    }
    if (const auto error = dialogs_.write_file(*path, bytes)) {
        dialogs_.critical(
            this, ui_text("Save Error"),
            ui_text("Could not save the chart to %1: %2").arg(shown_path(*path), *error));
        return;
    }
    dialogs_.information(this, ui_text("Saved"), ui_text("Chart saved to ") + shown_path(*path));
}

}  // namespace ocravel
