#pragma once
// The language the window speaks: the system's locale chooses, `--language` overrides.
// The program's own texts come from translations/ocravel_<code>.ts (built into the program),
// Qt's own (its dialogs' buttons) from the Qt translations of the build machine. Files and the
// command line stay English whatever is chosen (fields/catalogue.h).

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fields/catalogue.h"

namespace ocravel {

// The code of the system's language among ours ("en" where we have none for it).
std::string system_language(const QStringList& ui_languages);

// The language's own name, as F1 says it: "English", "Deutsch".
QString language_name(std::string_view code);

// Installs the translators of `code` ("en" installs none) and the core's catalogue for as long
// as it lives; one at a time.
class ShownLanguage {
public:
    explicit ShownLanguage(std::string code);
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;
    ~ShownLanguage();

    [[nodiscard]] const std::string& code() const { return code_; }

private:
    class QtCatalogue : public Catalogue {
    public:
        [[nodiscard]] std::string translate(std::string_view english) const override;
    };

    std::string code_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
    QtCatalogue catalogue_;
};

// The language in use, for F1: "en" while none is installed.
std::string shown_language_code();

}  // namespace ocravel
