// The window on screens shorter than the form: it scrolls, sideways only when it must, and
// the keyboard still reaches everything.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "fields/field_tables.h"
#include "geometry/window_geometry.h"
#include "gui_support.h"
#include "language.h"

namespace ocravel::testing {
namespace {

// Every case runs in each of the window's languages: German captions are longer.
class ShortScreenTest : public WindowTest {
protected:
    void SetUp() override {
        language = std::make_unique<ShownLanguage>(shown_language());
        WindowTest::SetUp();
    }
    void TearDown() override {
        window.reset();
        language.reset();
    }
    virtual std::string shown_language() const { return "en"; }
    std::unique_ptr<ShownLanguage> language;
    // Sizes the window as the program does on a screen of `width` x `height`.
    Placement place_on(int width, int height) const {
        window->_center_window();  // the column widths, which no screen changes
        const Placement p = center_window(
            {0, 0, width, height}, window->left_col->sizeHint().width(),
            window->right_col->sizeHint().width(), window->main_frame->sizeHint().height());
        window->setMinimumSize(p.min_width, p.min_height);
        window->resize(p.window.width, p.window.height);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        return p;
    }
    QScrollArea* scroll() const { return window->findChild<QScrollArea*>(); }
};

// Wholly painted on the screen the window was placed for: not cut by a pane, the window's
// scroll area or the screen's edge.
bool shown_whole(QWidget* widget, QSize screen) {
    const QRect on_screen(widget->mapToGlobal(QPoint()), widget->size());
    return widget->isVisible() && widget->visibleRegion() == QRegion(widget->rect()) &&
           QRect(QPoint(), screen).contains(on_screen);
}

class LaptopScreenTest : public ShortScreenTest,
                         public ::testing::WithParamInterface<std::tuple<QSize, std::string>> {
protected:
    std::string shown_language() const override { return std::get<1>(GetParam()); }
};

TEST_P(LaptopScreenTest, ShowsTheButtonsAndTheResultsTogether) {
    const QSize screen = std::get<0>(GetParam());
    const Placement p = place_on(screen.width(), screen.height());
    // The inputs scroll in their pane; the window itself does not scroll.
    auto* inputs = window->findChild<QScrollArea*>(QStringLiteral("inputs"));
    ASSERT_NE(inputs, nullptr);
    EXPECT_TRUE(inputs->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(window->width(), p.window.width);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        EXPECT_TRUE(shown_whole(button, screen)) << button->objectName().toStdString();
    }
    for (const auto& [name, value] : window->result_vars) {
        EXPECT_TRUE(shown_whole(value, screen)) << name;
    }
    // No caption is cut: each label is as wide as its text.
    for (QLabel* caption : window->findChildren<QLabel*>()) {
        if (caption->isVisible() && !caption->wordWrap() && !caption->text().contains('\n')) {
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()),
                      caption->contentsRect().width())
                << caption->text().toStdString();
        }
    }
    // Every Tab stop, down and back up, is scrolled wholly into view: Qt alone stops once
    // a line edit's text cursor shows, with the box cut at the pane's edge.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* first = *window->widgets.find(label::LENS_TYPE);
    first->setFocus();
    QApplication::processEvents();
    for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int stop = 0; stop < 60; ++stop) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(shown_whole(focus, screen))
                << (key == Qt::Key_Tab ? "Tab to " : "Shift+Tab to ")
                << (focus->accessibleName() + focus->objectName()).toStdString();
        }
    }
    QWidget* last = *window->widgets.find(field_of(RAIL_PROGRAM_ROWS.back()).label);
    last->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(shown_whole(last, screen));
    EXPECT_FALSE(shown_whole(first, screen));  // scrolled away
}

INSTANTIATE_TEST_SUITE_P(Laptops, LaptopScreenTest,
                         ::testing::Combine(::testing::Values(QSize(1366, 768), QSize(1280, 720)),
                                            ::testing::Values("en", "de")),
                         [](const auto& info) {
                             const QSize size = std::get<0>(info.param);
                             return QString("Screen%1x%2_%3")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(QString::fromStdString(std::get<1>(info.param)))
                                 .toStdString();
                         });

class LanguageScreenTest : public ShortScreenTest,
                           public ::testing::WithParamInterface<std::string> {
protected:
    std::string shown_language() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreenTest, ::testing::Values("en", "de"),
                         [](const auto& info) { return info.param; });

// A desktop screen: the form fits without a scroll bar of the window's, every button, result
// and caption whole.
TEST_P(LanguageScreenTest, DesktopScreenShowsEverythingWhole) {
    const QSize screen(1920, 1080);
    place_on(screen.width(), screen.height());
    EXPECT_FALSE(scroll()->horizontalScrollBar()->isVisible());
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        EXPECT_TRUE(shown_whole(button, screen)) << button->objectName().toStdString();
    }
    for (const auto& [name, value] : window->result_vars) {
        EXPECT_TRUE(shown_whole(value, screen)) << name;
    }
    for (QLabel* caption : window->findChildren<QLabel*>()) {
        if (caption->isVisible() && !caption->wordWrap() && !caption->text().contains('\n')) {
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()),
                      caption->contentsRect().width())
                << caption->text().toStdString();
        }
    }
}

TEST_P(LanguageScreenTest, TallScreenKeepsTheFullMargins) {
    // With the camera-lens rig's, the rail's and the finite objective's inputs the form is
    // taller than a 1920 x 1200 screen leaves room for: a 2560-wide screen tall enough for the
    // form with the screen's margin and the window's allowances to spare.
    const int form_height = window->main_frame->sizeHint().height();
    place_on(2560, std::max(1440, form_height + SCREEN_MARGIN_H + HEIGHT_ALLOWANCE + 40));
    EXPECT_FALSE(scroll()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(window->main_frame->mapTo(scroll()->widget(), QPoint()).x(), 4);  // full padding
}

TEST_P(LanguageScreenTest, SmallScreenReachesEveryControlWithTab) {
    place_on(800, 600);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* first = *window->widgets.find(label::LENS_TYPE);
    first->setFocus();
    QWidget* viewport = scroll()->viewport();
    std::set<QString> reached;
    std::set<QWidget*> reached_widgets;  // an editable drop-down's focus is its line edit
    for (QWidget* focus = first;;) {
        ASSERT_TRUE(viewport->isAncestorOf(focus)) << "a Tab stop outside the form";
        // Scrolled to, in its pane and in the window: Qt brings a line edit's text cursor
        // into view, the frame may stay cut.
        EXPECT_TRUE(focus->visibleRegion().contains(focus->rect().center()))
            << focus->accessibleName().toStdString()
            << focus->accessibleDescription().toStdString();
        reached.insert(focus->accessibleName() + focus->accessibleDescription());
        reached_widgets.insert(focus);
        reached_widgets.insert(focus->parentWidget());
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (focus == first || reached.size() > 100) {
            break;
        }
    }
    for (const auto& [name, value] : window->result_vars) {  // read, not edited: no Tab stop
        EXPECT_FALSE(reached_widgets.contains(value)) << name;
    }
    for (const auto& [label, input] : window->widgets) {
        if (input->isEnabled()) {
            EXPECT_TRUE(reached_widgets.contains(input)) << label;
        }
    }
    const auto buttons = window->findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QPushButton* button : buttons) {
        EXPECT_TRUE(reached_widgets.contains(button)) << button->text().toStdString();
    }
}

// Placed as the program places it, the window keeps the scroll area and the form's lowest
// controls on the screen it runs on. ctest runs this once more on an 800 x 600 screen, shorter
// than the window's minimum height; OCRAVEL_TEST_SCREEN names the size that run expects.
TEST_F(ShortScreenTest, PlacedWindowKeepsTheScrollAreaOnScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (const QByteArray expected = qgetenv("OCRAVEL_TEST_SCREEN"); !expected.isEmpty()) {
        ASSERT_EQ(QString("%1x%2").arg(screen.width()).arg(screen.height()).toUtf8(), expected);
    }
    window->_center_window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));  // keys go to it below
    QApplication::processEvents();
    if (screen.height() < MIN_WINDOW_HEIGHT) {
        EXPECT_GT(window->geometry().bottom(), screen.bottom());  // the window overhangs
    }
    if (screen.size() == QSize(800, 600)) {
        // The width gives way to the 60 px margin; the height stops at the minimum and the
        // window stands at the top edge rather than above it.
        EXPECT_EQ(window->size(), QSize(740, 640));
        EXPECT_EQ(window->pos(), QPoint(30, 0));
        EXPECT_EQ(window->minimumSize(), QSize(740, 640));
    }
    const QRect area(scroll()->mapToGlobal(QPoint()), scroll()->size());
    EXPECT_LE(area.bottom(), screen.bottom());

    // The row of buttons, the form's lowest controls, scrolled to with Tab.
    const auto buttons = window->findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    QPushButton* lowest = *std::max_element(buttons.begin(), buttons.end(), [](auto* a, auto* b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    QWidget* before = lowest->previousInFocusChain();
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lowest);
    const QRect shown(lowest->mapToGlobal(QPoint()), lowest->size());
    EXPECT_TRUE(screen.contains(shown)) << "the button lies below the screen's edge";
}

}  // namespace
}  // namespace ocravel::testing
