#include "chart_canvas.h"

#include "qt_text.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "chart/chart_drawing.h"

namespace ocravel {
namespace {

QColor colour(Ink ink) {
    const Rgb c = rgb(ink);
    return {c.r, c.g, c.b};
}

// The same dashes as the SVG file's, which Qt counts in pen widths.
QPen pen(const Stroke& s) {
    QPen p(colour(s.ink), s.width);
    p.setCapStyle(Qt::FlatCap);
    const auto dashes = [&](std::initializer_list<double> lengths) {
        QList<qreal> pattern;
        for (const double l : lengths) {
            pattern << l / s.width;
        }
        p.setDashPattern(pattern);
    };
    switch (s.dash) {
        case Dash::Solid:
            break;
        case Dash::Dashed:
            dashes({8, 4});
            break;
        case Dash::Dotted:
            dashes({2, 3});
            break;
        case Dash::DashDot:
            dashes({8, 3, 2, 3});
            break;
    }
    return p;
}

void paint(QPainter& painter, const Polyline& line) {
    QPolygonF points;
    for (const auto& pt : line.points) {
        points << QPointF(pt.x, pt.y);
    }
    painter.setPen(pen(line.stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
}

void paint(QPainter& painter, const Box& box) {
    painter.setPen(box.outline ? pen(*box.outline) : QPen(Qt::NoPen));
    painter.setBrush(box.fill ? QBrush(colour(*box.fill)) : QBrush(Qt::NoBrush));
    painter.drawRect(QRectF(box.x, box.y, box.w, box.h));
}

void paint(QPainter& painter, const Label& label) {
    QFont font(QString::fromLatin1(CHART_FONT));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(label.size_px))));
    font.setBold(label.bold);
    painter.setFont(font);
    painter.setPen(colour(label.ink));
    const QString text = QString::fromStdString(label.text);
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    double dx = 0.0;
    if (label.anchor == Anchor::Middle) {
        dx = -width / 2.0;
    } else if (label.anchor == Anchor::End) {
        dx = -width;
    }
    painter.save();
    painter.translate(label.at.x, label.at.y);
    if (label.vertical) {
        painter.rotate(-90.0);
    }
    painter.drawText(QPointF(dx, 0.0), text);
    painter.restore();
}

}  // namespace

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(ui_text("Chart"));
}

void ChartCanvas::set_model(std::optional<ChartModel> model) {
    model_ = std::move(model);
    update();
}

void ChartCanvas::set_stale(bool stale) {
    if (stale != stale_) {
        stale_ = stale;
        update();
    }
}

Scene ChartCanvas::scene() const {
    return draw_chart(model_, stale_, width(), height());
}

void ChartCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const auto& item : scene().items) {
        std::visit([&](const auto& it) { paint(painter, it); }, item);
    }
}

}  // namespace ocravel
