#pragma once
// A pane of the form that scrolls on its own: the input groups and the advice. On a screen
// shorter than the form they scroll while the buttons and the results stay in view.

#include <QGridLayout>
#include <QScrollArea>

namespace ocravel {

class PaneScrollArea : public QScrollArea {
public:
    // `least_height`: what the pane keeps however short the window gets.
    PaneScrollArea(int least_height, QWidget* parent);

    // QScrollArea::setWidget, keeping the pane see-through: the content takes the colour of
    // the group it stands in, not the window's.
    void set_content(QWidget* content);

    // Asks for at least this height of content, so that a pane whose content grows later
    // (the advice after a Calculate) has its room from the start and the window stays put.
    void reserve_height(int height);

    // As tall as the content (QScrollArea caps its hint at 24 lines), so that a window with
    // room shows it whole without a scroll bar; as wide as the content and the vertical
    // scroll bar, so that the bar never pushes the content under a horizontal one. A content
    // that takes its width from the window (an ignored width) asks for none.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    // The content's hints changed: the pane's follow (a scroll area keeps its own otherwise,
    // and the window's layout would go on with the old ones).
    bool viewportEvent(QEvent* event) override;

private:
    [[nodiscard]] int hinted_width(bool minimum) const;
    int least_height_;
    int reserved_height_ = 0;
};

// The layout of what the window's own scroll area holds. A scroll area sizes a content with a
// height for width by that height, which is its preferred one: the window would scroll as
// soon as the panes were shorter than their contents. Sized by its minimum instead, the
// content leaves the scrolling to the panes until even their least heights do not fit.
class PanesFirstGrid : public QGridLayout {
public:
    using QGridLayout::QGridLayout;
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }
};

}  // namespace ocravel
