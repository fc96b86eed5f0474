/*
 * Keeps the single installed catalogue in a file-level pointer that say reads on every call.
 * EnglishOnly clears that pointer for its own lifetime and puts back what it found, so nested
 * guards unwind in order. fill_template replaces %1 … %9 in one pass, after any translation.
 */
#include "fields/catalogue.h"

#include <vector>

namespace ocravel {
namespace {

const Catalogue* g_catalogue = nullptr;  // one thread: the event loop's or the command's

}  // namespace

void install_catalogue(const Catalogue* catalogue) {
    g_catalogue = catalogue;
}

const Catalogue* installed_catalogue() {
    return g_catalogue;
}

// The destructor restores the saved pointer even if another catalogue was installed while the
// guard lived.
EnglishOnly::EnglishOnly() : previous_(g_catalogue) {
    g_catalogue = nullptr;
}

EnglishOnly::~EnglishOnly() {
    g_catalogue = previous_;
}

std::string say(std::string_view english) {
    return g_catalogue ? g_catalogue->translate(english) : std::string(english);
}

std::string fill_template(std::string_view text, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One pass: an argument that holds "%2" is put in as it is, never replaced again.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                out.append(values[index]);
                ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string say(std::string_view english_template, std::initializer_list<std::string_view> args) {
    return fill_template(say(english_template), args);
}

}  // namespace ocravel
