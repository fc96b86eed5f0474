// The scrolling form on short screens. The input groups and the advice scroll in panes of
// their own, so that the buttons and the results stay in view; the whole window scrolls only
// where even that does not fit. The window is as wide as the form; when the window's vertical
// scroll bar shows, it would push the form under a horizontal one: the paddings around the
// frame and inside it give way instead. On a screen shorter than the window's minimum
// height, the window's scroll area ends where the screen does.

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "magnification_calculator.h"
#include "pane_scroll_area.h"

namespace ocravel {
namespace {

// Frame cell left and right, frame inside left and right.
constexpr int PADDINGS_THAT_GIVE_WAY = 4;
// What the scroll area keeps of its height, however far the window lies off screen.
constexpr int LEAST_SCROLL_HEIGHT = 120;
// Room kept around the focused control as it is scrolled into view: its row's padding and
// a glimpse of its neighbours.
constexpr int FOCUS_MARGIN = 12;

}  // namespace

bool MagnificationCalculator::eventFilter(QObject* watched, QEvent* event) {
    if (scroll_ && watched == scroll_->verticalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        _fit_form_beside_scroll_bar(event->type() == QEvent::Show);
    }
    return QWidget::eventFilter(watched, event);
}

void MagnificationCalculator::_fit_form_beside_scroll_bar(bool bar_shown) {
    if (!scroll_ || !frame_cell_ || !main_grid_) {
        return;
    }
    if (!roomy_margins_) {
        roomy_margins_ = {frame_cell_->contentsMargins(), main_grid_->contentsMargins()};
    }
    const auto [cell, inner] = *roomy_margins_;
    const int bar = bar_shown ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
    const int less = (bar + PADDINGS_THAT_GIVE_WAY - 1) / PADDINGS_THAT_GIVE_WAY;
    frame_cell_->setContentsMargins(std::max(0, cell.left() - less), cell.top(),
                                    std::max(0, cell.right() - less), cell.bottom());
    main_grid_->setContentsMargins(std::max(0, inner.left() - less), inner.top(),
                                   std::max(0, inner.right() - less), inner.bottom());
}

void MagnificationCalculator::_show_focused(QWidget* focused) {
    // The pane first, then the window: the window would otherwise scroll to where the input
    // stood before its pane brought it into view. Qt scrolls only for Tab, and only as far
    // as a line edit's text cursor, which leaves the box cut at the pane's edge; a click or
    // a mnemonic lands here too.
    for (QScrollArea* area : {static_cast<QScrollArea*>(inputs_scroll_), scroll_}) {
        if (focused && area && area->widget() && area->widget()->isAncestorOf(focused)) {
            const QRect whole(focused->mapTo(area->widget(), QPoint()), focused->size());
            // What is taller or wider than the view (a long advice) shows from its start.
            const auto span = [](int start, int length, int room) {
                return length + 2 * FOCUS_MARGIN > room
                           ? std::pair{start, FOCUS_MARGIN}
                           : std::pair{start + length / 2, length / 2 + FOCUS_MARGIN};
            };
            const auto [x, x_margin] = span(whole.x(), whole.width(), area->viewport()->width());
            const auto [y, y_margin] = span(whole.y(), whole.height(), area->viewport()->height());
            area->ensureVisible(x, y, x_margin, y_margin);
        }
    }
}

void MagnificationCalculator::_keep_scroll_area_on_screen() {
    const QScreen* shown_on = screen();
    if (!scroll_ || !layout() || !shown_on) {
        return;
    }
    const QRect room = shown_on->availableGeometry();
    const QRect client = geometry();
    const int decorations = frameGeometry().height() - client.height();
    int hidden = 0;
    // Only where no place on this screen would show the whole window: one that the user
    // merely moved down keeps its whole scroll area.
    if (minimumHeight() + decorations > room.height()) {
        const int below = (client.y() + client.height()) - (room.y() + room.height());
        hidden = std::clamp(below, 0, std::max(0, client.height() - LEAST_SCROLL_HEIGHT));
    }
    if (layout()->contentsMargins().bottom() != hidden) {
        layout()->setContentsMargins(0, 0, 0, hidden);
    }
}

void MagnificationCalculator::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    _keep_scroll_area_on_screen();
}

void MagnificationCalculator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _keep_scroll_area_on_screen();
}

void MagnificationCalculator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown, the window may stand where the platform put it, frame included, without a move
    // event: look again once that is done.
    QTimer::singleShot(0, this, [this] { _keep_scroll_area_on_screen(); });
}

}  // namespace ocravel
