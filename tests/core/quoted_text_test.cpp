/*
 * Tests the quoting that puts outside text into messages. escape_text shows control bytes,
 * separators, bidirectional marks and invalid bytes as visible escapes, and quoted_value and
 * quoted_path escape first, then cut to a length without splitting an escape. The QuotedMessages
 * tests send a fixed set of hostile texts through the calculation, the profile decoder and the
 * command line. Each resulting message goes to expect_safe_line, which strips one trailing newline
 * and then requires no raw control byte, valid UTF-8, neither U+202E nor U+0085, and fewer than
 * 600 bytes.
 */
#include "fields/quoted_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/calculation.h"
#include "calc/stacking.h"
#include "cli/command.h"
#include "fields/field_text.h"
#include "form/form_model.h"
#include "profile/profile_json.h"

namespace ocravel {
namespace {

using namespace std::string_literals;

// One escape_text case: name labels the generated test, text goes in, and shown is the exact
// output expected.
struct EscapeCase {
    const char* name;
    std::string text;
    std::string shown;
};

class EscapeText : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeText, ShowsWhatATerminalOrLayoutWouldActOn) {
    EXPECT_EQ(escape_text(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeText,
    ::testing::Values(
        EscapeCase{"plain_text_and_letters_as_they_are", "4.22 \u03bcm \u00d7 \U0001F600",
                   "4.22 \u03bcm \u00d7 \U0001F600"},
        EscapeCase{"backslash_doubled", "C:\\rig", "C:\\\\rig"},
        EscapeCase{"line_breaks_and_tab_by_name", "a\nb\rc\td", "a\\nb\\rc\\td"},
        EscapeCase{"nul_escape_and_delete", "a\0b\x1b[31m\x7f"s, "a\\u0000b\\u001B[31m\\u007F"},
        EscapeCase{"c1_control", "a\u0085b", "a\\u0085b"},
        EscapeCase{"line_and_paragraph_separators", "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
        EscapeCase{"bidirectional_controls", "\u202Eabc\u2066\u2069\u202A",
                   "\\u202Eabc\\u2066\\u2069\\u202A"},
        EscapeCase{"invalid_byte", "caf\xE9", "caf\\xE9"},
        EscapeCase{"truncated_sequence_at_the_end", "x\xE2\x82", "x\\xE2\\x82"},
        EscapeCase{"overlong_slash", "\xC0\xAF", "\\xC0\\xAF"},
        EscapeCase{"encoded_surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        EscapeCase{"beyond_the_last_code_point", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        EscapeCase{"stray_continuation_then_letter", "\x80z", "\\x80z"}),
    [](const auto& info) { return std::string(info.param.name); });

// text is raw and is escaped before the cut; middle picks quoted_path, which keeps both ends, over
// quoted_value, which keeps the start.
struct CutCase {
    const char* name;
    std::string text;  // escaped first
    bool middle;       // a file name
    std::string shown;
};

class CutText : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutText, EscapesThenCutsWithoutSplittingAnEscape) {
    const auto& c = GetParam();
    EXPECT_EQ(c.middle ? quoted_path(c.text) : quoted_value(c.text), c.shown);
}

// Values are cut at 40 code points of escaped text, leaving 39 and an ellipsis. Thirty letters and
// six newlines escape to 42 code points, and the cut stops at 38 because the fifth \n would reach
// 40. The escape after 35 letters would end at 41, so it is dropped whole. Paths are cut at 120:
// the 210-character path keeps 59 from its start and 60 from its end around the ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Texts, CutText,
    ::testing::Values(
        CutCase{"forty_stay_whole", std::string(40, 'a'), false, std::string(40, 'a')},
        CutCase{"forty_one_keep_thirty_nine", std::string(41, 'a'), false,
                std::string(39, 'a') + "\u2026"},
        // Escaped, the newlines take two code points each: cut on the escaped text.
        CutCase{"cut_counts_the_escaped_text", std::string(30, 'a') + "\n\n\n\n\n\n", false,
                std::string(30, 'a') + "\\n\\n\\n\\n\u2026"},
        CutCase{"escape_that_fits_stays_whole", std::string(34, 'a') + "\x1b", false,
                std::string(34, 'a') + "\\u001B"},
        CutCase{"escape_never_split", std::string(35, 'a') + "\x1b" + "bbbb", false,
                std::string(35, 'a') + "\u2026"},
        CutCase{"path_of_120_stays_whole", std::string(120, 'p'), true, std::string(120, 'p')},
        CutCase{"long_path_keeps_its_start_and_its_file_name",
                "/" + std::string(200, 'd') + "/rig.json", true,
                "/" + std::string(58, 'd') + "\u2026" + std::string(51, 'd') + "/rig.json"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Every message that quotes outside text: one line, safe, valid and short -------------

bool valid_utf8(std::string_view s) {
    // Walks one sequence at a time. The lead byte fixes its length (C2–DF two, E0–EF three, F0–F4
    // four). C0, C1, bytes from F5 up, stray continuation bytes and a sequence cut off by the end
    // fail at once.
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80                 ? 1
                              : b >= 0xC2 && b <= 0xDF ? 2
                              : b >= 0xE0 && b <= 0xEF ? 3
                              : b >= 0xF0 && b <= 0xF4 ? 4
                                                       : 0;
        if (n == 0 || i + n > s.size()) {
            return false;
        }
        // Every byte after the lead must be a continuation byte, 10xxxxxx.
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

// What a one-line message must be, whatever it quotes.
void expect_safe_line(const std::string& message, std::string_view what) {
    // The trace labels each failure with the hostile text's name, since callers check many
    // messages in a loop.
    SCOPED_TRACE(std::string(what));
    ASSERT_FALSE(message.empty());
    // One trailing newline is allowed, as command-line errors end with one; any other newline
    // fails the control-byte check below.
    const std::string line =
        message.back() == '\n' ? message.substr(0, message.size() - 1) : message;
    for (const char c : line) {
        const auto b = static_cast<unsigned char>(c);
        EXPECT_FALSE(b < 0x20 || b == 0x7F) << "raw control byte " << int(b) << " in " << line;
    }
    EXPECT_TRUE(valid_utf8(line)) << line;
    EXPECT_EQ(line.find("\xE2\x80\xAE"), std::string::npos) << line;  // U+202E
    EXPECT_EQ(line.find("\xC2\x85"), std::string::npos) << line;      // U+0085
    // The megabyte input must not come back whole; on failure only the first 200 bytes are
    // printed.
    EXPECT_LT(line.size(), 600u) << line.substr(0, 200);
}

// The text as a JSON string (invalid UTF-8 replaced: the parser would refuse it).
std::string json_string(const std::string& text) {
    // No indentation, ensure_ascii off so letters stay UTF-8, and the replace handler, so invalid
    // bytes become U+FFFD instead of throwing.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct Nasty {
    const char* name;
    std::string text;
};

const std::vector<Nasty>& nasty_texts() {
    // Built once on first call and shared by all three tests. The NUL case is split into two
    // literals so that the digits after \0 are not read into an octal escape, and the s suffix
    // makes the whole a std::string that keeps the NUL.
    static const std::vector<Nasty> texts{
        {"newline", "12\n34"},
        {"nul",
         "12\0"
         "34"s},
        {"escape_sequence", "\x1b]0;owned\x07\x1b[2J"},
        {"invalid_utf8", "caf\xE9\xFF"},
        {"bidi_override", "\u202Egnp.exe"},
        {"c1_next_line", "a\u0085b"},
        {"ten_thousand_characters", std::string(10000, 'x')},
        {"megabyte_of_digits", std::string(1 << 20, '7')},
        {"long_path_like", "/" + std::string(5000, 'd') + "/\n.json"},
    };
    return texts;
}

TEST(QuotedMessages, CalculationFailureQuotesTheInputSafely) {
    // Typed into the Crop field, every text must make the calculation fail, not succeed.
    for (const auto& [name, text] : nasty_texts()) {
        const auto outcome =
            run_calculation(read_calc_inputs(type_text(start_up(), Field::Crop, text)));
        ASSERT_TRUE(std::holds_alternative<CalcFailure>(outcome)) << name;
        expect_safe_line(std::get<CalcFailure>(outcome).message, name);
    }
}

TEST(QuotedMessages, ProfileRejectionsQuoteTheMemberSafely) {
    for (const auto& [name, text] : nasty_texts()) {
        // As the file holds it raw (not JSON where it has control bytes), as a JSON string
        // member of a drop-down, and as a number where a drop-down wants an index.
        for (const std::string& document :
             std::vector<std::string>{"{\"Camera Mount\": \"" + text + "\"}",
                                      "{\"Camera Mount\": " + json_string(text) + "}",
                                      "{\"Camera Mount\": " + std::string(1 << 16, '9') + "}"}) {
            // Every document must be refused with a safe reason, including the third, which
            // ignores the text and is checked once per text.
            const auto decoded = decode_profile(document);
            ASSERT_TRUE(std::holds_alternative<ProfileError>(decoded)) << name;
            expect_safe_line(std::get<ProfileError>(decoded).reason, name);
        }
    }
}

TEST(QuotedMessages, CommandLineFailuresAreOneSafeLine) {
    namespace fs = std::filesystem;
    // All cases share one directory and rewrite the same rig.json, which is removed only after the
    // loop.
    const fs::path dir = fs::temp_directory_path() / "quoted_messages_test";
    fs::create_directories(dir);
    for (const auto& [name, text] : nasty_texts()) {
        const fs::path profile = dir / "rig.json";
        std::ofstream(profile, std::ios::binary)
            << "{\"Sensor Width (mm)\": " << json_string(text) << "}";
        // The --plan case points at a file never made, so its error quotes a path built from at
        // most 300 bytes of the text.
        const std::string missing = (dir / ("missing" + text.substr(0, 300))).string();
        // Three failures per text: a profile whose sensor width is the text, a missing plan path,
        // and the text as an unknown option after a valid profile.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--results", profile.string()},
              std::vector<std::string>{"--plan", missing},
              std::vector<std::string>{"--results", profile.string(), "--" + text}}) {
            std::ostringstream out;
            std::ostringstream err;
            EXPECT_NE(run_command("ocravel", args, out, err), 0) << name;
            // A failure must write nothing to standard output.
            EXPECT_EQ(out.str(), "");
            std::string first = err.str();
            // A usage error adds the usage line; everything else is a single line.
            if (const auto usage = first.find("\nUsage: "); usage != std::string::npos) {
                // Keeping everything up to and including the newline before Usage leaves only the
                // error line, so the count below checks that the error itself is one line.
                first.resize(usage + 1);
            }
            EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1) << name << ": " << first;
            expect_safe_line(first, name);
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ocravel
