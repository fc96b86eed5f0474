#include <QApplication>
#include <QLocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command.h"
#include "language.h"
#include "magnification_calculator.h"

#if !defined(_WIN32) && !defined(__APPLE__)  // only the X11/Wayland check below reads it
namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): before any thread
    return value ? value : "";
}

}  // namespace
#endif

int main(int argc, char* argv[]) {
    // Decided before any Qt object exists: the command line and its errors need no display.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ocravel::LaunchPlan plan = ocravel::plan_launch(args);
    if (plan.launch == ocravel::Launch::Command) {
        ocravel::use_binary_stdout();
        ocravel::report_closed_pipes();
        return ocravel::run_command("ocravel", args, std::cout, std::cerr);
    }
    if (plan.launch == ocravel::Launch::Usage) {
        std::cerr << "ocravel: " << plan.reason << '\n' << ocravel::WINDOW_USAGE << '\n';
        return ocravel::EXIT_USAGE;
    }
#if !defined(_WIN32) && !defined(__APPLE__)
    // Qt aborts with its own message when the platform finds no display.
    if (ocravel::display_missing(plan.platform.empty() ? env("QT_QPA_PLATFORM") : plan.platform,
                                 env("DISPLAY"), env("WAYLAND_DISPLAY"))) {
        std::cerr << "ocravel: " << ocravel::NO_DISPLAY_MESSAGE << '\n';
        return ocravel::EXIT_NO_DISPLAY;
    }
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ocravel"));
    const ocravel::ShownLanguage language(
        plan.language.empty() ? ocravel::system_language(QLocale::system().uiLanguages())
                              : plan.language);
    ocravel::StartOptions options;
    if (plan.profile) {
        options.profile_at_start = QString::fromLocal8Bit(plan.profile->c_str());
    }
    ocravel::MagnificationCalculator window(options);
    return QApplication::exec();
}
