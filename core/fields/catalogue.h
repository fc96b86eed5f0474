#pragma once
// The core's shown texts are English templates; the window shows them in the person's language.
//
// Every text a person reads is marked where it is written: `OC_TEXT("…")` for a text kept in a
// table (a label, a choice, a help text), `say("…")` or `say("… %1 …", {…})` for one built at
// the place that shows it. scripts/translations.py collects both marks into the catalogue
// (translations/ocravel_de.ts), and CI fails on a marked text without its translation.
//
// The window installs a catalogue (Qt's translator) for the program's life; `say` turns a
// template into the shown language there. Files and the command line stay English whatever is
// installed: the functions that make a profile, a results text, a plan or G-code hold an
// `EnglishOnly` while they run, since stored files and scripts rely on their words.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the catalogue without translating it: a table's English stays its key.
#define OC_TEXT(text) text

namespace ocravel {

class Catalogue {
public:
    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    virtual ~Catalogue() = default;
    // The text in the shown language, or `english` itself when there is none.
    [[nodiscard]] virtual std::string translate(std::string_view english) const = 0;
};

// The catalogue `say` uses from now on; nullptr is English. The caller keeps it alive.
void install_catalogue(const Catalogue* catalogue);
const Catalogue* installed_catalogue();

// English for the span of a file's or the command line's making.
class EnglishOnly {
public:
    EnglishOnly();
    EnglishOnly(const EnglishOnly&) = delete;
    EnglishOnly& operator=(const EnglishOnly&) = delete;
    ~EnglishOnly();

private:
    const Catalogue* previous_;
};

// `english` in the shown language.
std::string say(std::string_view english);

// A template in the shown language with %1 … %9 replaced by `args`, in order; the arguments
// are put in as they are (numbers keep the program's own format).
std::string say(std::string_view english_template, std::initializer_list<std::string_view> args);

// %1 … %9 of `text` replaced by `args` (no translation).
std::string fill_template(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace ocravel
