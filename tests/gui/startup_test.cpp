/*
 * Starts the calculator window the way the program starts, in presentation mode with scripted
 * dialogs whose record `script` keeps, and checks the order of start-up: a frameless splash first,
 * then the form built once the splash closes, then a fade-in of the hidden window up to full
 * opacity. The tests wait on the real timers with QTest::qWaitFor, so each time limit must stay
 * above the splash's or the fade's duration. An empty folder gives an empty splash and the default
 * icon. A window that is already opaque gets no fade steps.
 */
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "geometry/window_geometry.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

// The real start-up path, on the real timers and constants.
class StartupTest : public ::testing::Test {
protected:
    // Each call replaces `script`, so a test reads the boxes of the window it started last. `base`
    // is the folder the splash picture and the icon are looked for in.
    std::unique_ptr<MagnificationCalculator> start(const std::filesystem::path& base = {}) {
        script = std::make_shared<Script>();
        return std::make_unique<MagnificationCalculator>(
            StartOptions{StartMode::Presentation, base}, std::make_unique<ScriptedDialogs>(script));
    }
    std::shared_ptr<Script> script;
};

TEST_F(StartupTest, SplashThenFormThenCentredFadeIn) {
    auto window = start();
    QWidget* splash = window->splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->size(), QSize(948, 640));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Rect expected_splash =
        splash_rect({screen.x(), screen.y(), screen.width(), screen.height()});
    EXPECT_EQ(splash->pos(), QPoint(expected_splash.x, expected_splash.y));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowOpacity(), 0.0);
    EXPECT_EQ(window->vars.size(), 0u);  // the form waits for the splash to go

    // The splash goes within 5 s. Only then are the 53 fields built, and the window stays hidden
    // until its fade begins.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->splash() == nullptr; }, 5000));
    EXPECT_EQ(window->vars.size(), 53u);
    EXPECT_EQ(window->windowTitle(), "talvo_tools - Ocravel");
    EXPECT_FALSE(window->isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 2000));
    // Records each distinct opacity while polling. Thirteen values, sorted and ending at 1.0, mean
    // the fade rises in steps from the first reading, never falling back.
    std::vector<double> seen{window->windowOpacity()};
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (window->windowOpacity() != seen.back()) {
                seen.push_back(window->windowOpacity());
            }
            return seen.back() >= 1.0;
        },
        3000));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.size(), 13u);
    EXPECT_EQ(seen.back(), 1.0);

    // Qt's offscreen screen is 800 x 800, smaller than the form: the width gives way to the
    // 60 px margin (740, x = 30) and the height to the 110 px margin (690, y = 55).
    ASSERT_EQ(screen.size(), QSize(800, 800));
    EXPECT_EQ(window->size(), QSize(740, 690));
    EXPECT_EQ(window->pos(), QPoint(30, 55));
    EXPECT_EQ(window->minimumSize(), QSize(740, 640));
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(StartupTest, WithoutAssetsTheSplashIsEmptyAndTheIconDefault) {
    QTemporaryDir empty;
    auto window = start(empty.path().toStdString());
    ASSERT_NE(window->splash(), nullptr);
    EXPECT_TRUE(window->splash()->findChildren<QLabel*>().isEmpty());
    EXPECT_TRUE(window->splash()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->splash() == nullptr; }, 5000));
    EXPECT_TRUE(window->windowIcon().isNull());  // the toolkit's default
    EXPECT_TRUE(script->boxes.empty());
}

TEST_F(StartupTest, ThePictureFillsTheSplashUnscaled) {
    auto window = start();
    const auto labels = window->splash()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->pixmap().size(), QSize(948, 640));
    EXPECT_EQ(labels[0]->alignment(), Qt::AlignCenter);
}

// Immediate mode starts with no splash. A fade-in on an opaque window only writes 1.0 and
// schedules no step, so an opacity set by hand afterwards outlasts the 60 ms wait.
TEST_F(StartupTest, AnOpaqueWindowGetsOneWriteAndNoMoreSteps) {
    auto window = std::make_unique<MagnificationCalculator>(StartOptions{StartMode::Immediate, {}});
    window->setWindowOpacity(1.0);
    window->_fade_in();
    EXPECT_EQ(window->windowOpacity(), 1.0);
    window->setWindowOpacity(0.5);
    const double half = window->windowOpacity();  // Qt keeps opacity in 8 bits
    QTest::qWait(60);
    EXPECT_EQ(window->windowOpacity(), half);  // no step was scheduled
}

}  // namespace
}  // namespace ocravel::testing
