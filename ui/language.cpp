#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "cli/arguments.h"
#include "qt_text.h"

namespace ocravel {
namespace {

const ShownLanguage* g_shown = nullptr;

}  // namespace

std::string system_language(const QStringList& ui_languages) {
    // The first of the person's languages that we speak; "de-CH" is German too.
    for (const QString& tag : ui_languages) {
        const QString code = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        for (const std::string_view ours : LANGUAGES) {
            if (code.compare(qs(ours), Qt::CaseInsensitive) == 0) {
                return std::string(ours);
            }
        }
    }
    return "en";
}

QString language_name(std::string_view code) {
    return code == "de" ? QStringLiteral("Deutsch") : QStringLiteral("English");
}

std::string ShownLanguage::QtCatalogue::translate(std::string_view english) const {
    return shown(english).toStdString();
}

ShownLanguage::ShownLanguage(std::string code) : code_(std::move(code)) {
    if (code_ != "en") {
        // Ours, built into the program; Qt's from where this Qt keeps them, or built in beside
        // ours when the build machine had them.
        const QString qt_dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const auto& [name, dir] :
             {std::pair{QStringLiteral("ocravel_") + qs(code_), QStringLiteral(":/i18n")},
              std::pair{QStringLiteral("qtbase_") + qs(code_), QStringLiteral(":/i18n")},
              std::pair{QStringLiteral("qtbase_") + qs(code_), qt_dir}}) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(name, dir)) {
                QCoreApplication::installTranslator(translator.get());
                translators_.push_back(std::move(translator));
                if (name.startsWith(QStringLiteral("qtbase_"))) {
                    break;  // one of Qt's is enough
                }
            }
        }
        install_catalogue(&catalogue_);
    }
    g_shown = this;
}

ShownLanguage::~ShownLanguage() {
    if (installed_catalogue() == &catalogue_) {
        install_catalogue(nullptr);
    }
    for (const auto& translator : translators_) {
        QCoreApplication::removeTranslator(translator.get());
    }
    if (g_shown == this) {
        g_shown = nullptr;
    }
}

std::string shown_language_code() {
    return g_shown ? g_shown->code() : std::string("en");
}

}  // namespace ocravel
