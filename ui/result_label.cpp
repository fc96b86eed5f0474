#include "result_label.h"

#include "qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace ocravel {

ResultLabel::ResultLabel(int width_chars, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);  // selected with the mouse for Ctrl+C; no Tab stop
    const int frame = 2 * (frameWidth() + margin()) + 4;
    setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * width_chars + frame);
}

void ResultLabel::set_full_text(const QString& text) {
    full_text_ = text;
    refresh();
}

void ResultLabel::refresh() {
    const int room = contentsRect().width() - 2 * margin() - 2;
    const QString shown = fontMetrics().elidedText(full_text_, Qt::ElideRight, room);
    elided_ = shown != full_text_;
    setText(shown);
    setToolTip(elided_ ? full_text_ : QString());
}

void ResultLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    refresh();
}

void ResultLabel::copy_to_clipboard() const {
    QApplication::clipboard()->setText(full_text_);
}

void ResultLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);  // selects a word; the value is more than one
    setSelection(0, static_cast<int>(text().size()));
    event->accept();
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Shown after a click too: it says which value Ctrl+C copies.
        option.state |= QStyle::State_KeyboardFocusChange;
        option.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

void ResultLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update();
}

void ResultLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void ResultLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy_to_clipboard();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(ui_text("Copy"));
    copy->setEnabled(!full_text_.isEmpty());
    connect(copy, &QAction::triggered, this, [this] { copy_to_clipboard(); });
    if (!actions().isEmpty()) {
        menu.addSeparator();
        menu.addActions(actions());
    }
    menu.exec(event->globalPos());
}

}  // namespace ocravel
