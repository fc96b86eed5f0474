#include "pane_scroll_area.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace ocravel {

PaneScrollArea::PaneScrollArea(int least_height, QWidget* parent)
    : QScrollArea(parent), least_height_(least_height) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);  // no Tab stop of its own: it follows the focus
}

bool PaneScrollArea::viewportEvent(QEvent* event) {
    // The content asks its parent, the viewport, to lay it out again when its hints change.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QScrollArea::viewportEvent(event);
}

void PaneScrollArea::set_content(QWidget* content) {
    setWidget(content);  // turns the content's background filling on
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void PaneScrollArea::reserve_height(int height) {
    reserved_height_ = height;
    updateGeometry();
}

int PaneScrollArea::hinted_width(bool minimum) const {
    int content = 0;
    if (widget() && widget()->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) {
        content = minimum ? widget()->minimumSizeHint().width() : widget()->sizeHint().width();
    }
    return content + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QSize PaneScrollArea::sizeHint() const {
    const int content = widget() ? widget()->sizeHint().height() : 0;
    return {hinted_width(false), std::max(content, reserved_height_) + 2 * frameWidth()};
}

QSize PaneScrollArea::minimumSizeHint() const {
    return {hinted_width(true), least_height_ + 2 * frameWidth()};
}

}  // namespace ocravel
