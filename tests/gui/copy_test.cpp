// Copying what the window shows: a value is copied whole, and "Copy All" gives the export.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "fields/field_tables.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

class CopyTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::clipboard()->clear();
    }
    // Opens the context menu of `widget` as a right-click would and picks `choice` in it.
    static void choose_in_menu(QWidget* widget, const QString& choice) {
        bool found = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                if (action->text() == choice) {
                    found = true;
                    action->trigger();
                }
            }
            menu->close();
        });
        const QPoint at(widget->width() / 2, widget->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        EXPECT_TRUE(found) << "no \"" << choice.toStdString() << "\" in the menu";
    }
    QString clipboard() const { return QApplication::clipboard()->text(); }
};

struct ValueCase {
    const char* name;
    std::string_view row;
    const char* value;  // empty: the row as Calculate left it
};

class CopyValue : public CopyTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(CopyValue, DoubleClickSelectsItAllAndCopyTakesItWhole) {
    press(text::CALCULATE);
    ResultLabel* value = result(GetParam().row);
    const QString whole =
        *GetParam().value ? QString::fromUtf8(GetParam().value) : value->full_text();
    window->_set_res(GetParam().row, whole.toStdString());
    // A double-click on the last digits, where a word selection would stop at the point.
    QTest::mouseDClick(value, Qt::LeftButton, {}, QPoint(value->width() - 6, value->height() / 2));
    EXPECT_EQ(value->selectedText(), value->text());
    value->setFocus();
    QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), whole);

    // Whatever part is selected, Copy and Ctrl+C take the value.
    QApplication::clipboard()->clear();
    value->setSelection(2, 2);
    QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), whole);
    QApplication::clipboard()->clear();
    choose_in_menu(value, "Copy");
    EXPECT_EQ(clipboard(), whole);
}

// Tabbing onto a value shows where the focus is: its left edge, far from the right-aligned
// text and its cursor, changes.
TEST_F(CopyTest, AFocusedValueShowsAFocusFrame) {
    press(text::CALCULATE);
    ResultLabel* value = result(result::PHYSICAL_MAG);
    const auto left_edge = [value] {
        const QImage image = value->grab().toImage();
        QList<QRgb> column;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < 3; ++x) {
                column << image.pixel(x, y);
            }
        }
        return column;
    };
    const auto unfocused = left_edge();
    // A click, not Tab, gives a value the focus: results take no Tab stop.
    QTest::mouseClick(value, Qt::LeftButton, {}, value->rect().center());
    ASSERT_TRUE(value->hasFocus());
    EXPECT_NE(left_edge(), unfocused);
    window->setFocus();
    EXPECT_EQ(left_edge(), unfocused);
}

INSTANTIATE_TEST_SUITE_P(Rows, CopyValue,
                         ::testing::Values(ValueCase{"object_pixel_size", result::OBJECT_PIXEL, ""},
                                           ValueCase{"sensor_diagonal_um", result::DIAG_UM, ""},
                                           ValueCase{"elided_value", result::STEPS,
                                                     "1000000000000000019884624838656"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopyTest, StartupValuesAreTheOnesCopied) {
    press(text::CALCULATE);
    EXPECT_EQ(row(result::OBJECT_PIXEL), "0.4051");
    EXPECT_EQ(row(result::DIAG_UM), "28261.99");
}

TEST_F(CopyTest, CopyAllGivesTheExportWithNewlines) {
    press(text::CALCULATE);
    QWidget* caption = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == QString::fromUtf8(result::DOF.data()) + ':') {
            caption = label;
        }
    }
    ASSERT_NE(caption, nullptr);
    choose_in_menu(caption, "Copy All");  // the group's menu, reached from a caption
    const QString all = clipboard();
    EXPECT_TRUE(all.startsWith("Photomicrography Magnification & Stacking Results\n"));
    EXPECT_TRUE(all.contains("\nObject Pixel Size (\u03bcm): 0.4051\n"));
    EXPECT_TRUE(all.contains("\nInputs:\nLens Type: 1\n"));
    EXPECT_TRUE(all.endsWith("\nStacking Advice:\n" + window->advice_text() + "\n"));
    EXPECT_FALSE(all.contains('\r'));

    QApplication::clipboard()->clear();
    choose_in_menu(result(result::STEPS), "Copy All");  // and from a value's own menu
    EXPECT_EQ(clipboard(), all);

    // And from the keyboard anywhere in the window, since no result takes a Tab stop.
    QApplication::clipboard()->clear();
    show_active();
    QTest::keyClick(input(label::SENSOR_W), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard(), all);
}

}  // namespace
}  // namespace ocravel::testing
