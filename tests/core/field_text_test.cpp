/*
 * Checks the text readers and formatters that inputs and results pass through. It covers
 * read_real's number grammar, read_magnification's ratios, quote_input's shortening of echoed
 * text, read_whole, format_fixed's rounding, format_shortest, trim, and per-input unit notation
 * read through plain_number and parse_decimal. Most checks are table-driven suites of name, text
 * and expected optional value, where an empty optional means the text must be refused. The last
 * test types units into a whole form and reads it back through read_calc_inputs.
 */
#include "fields/field_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "calc/calc_inputs.h"
#include "fields/field_tables.h"
#include "form/form_model.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

// The expected value for texts whose magnitude exceeds what a double holds.
constexpr double INF = std::numeric_limits<double>::infinity();

// Shared by the ReadReal and ReadMagnification suites; an empty value means the reader must return
// nothing.
struct ReadCase {
    const char* name;
    const char* text;
    std::optional<double> value;
};

class ReadReal : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadReal, ReadsTheGrammarOnly) {
    const auto& c = GetParam();
    const auto value = read_real(c.text);
    // Asserted first, so the dereferences below run only when both sides hold a value.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
    if (c.value) {
        EXPECT_EQ(*value, *c.value) << c.text;
        // -0.0 compares equal to 0.0, so the sign is checked separately for the
        // underflow_keeps_sign case.
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.value)) << c.text;
    }
}

// The grammar takes an optional sign, digits with a point on either side, an optional exponent,
// and a comma as the decimal mark, with Unicode spaces trimmed. Overflow gives a signed infinity
// and underflow a signed zero, not a refusal. Words, hex, digit groups, units, non-ASCII digits
// and the dash mark are refused; units are handled per input elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadReal,
    ::testing::Values(
        ReadCase{"plain", "4.22", 4.22}, ReadCase{"spaces_around", "  2.5\t", 2.5},
        ReadCase{"no_break_space_and_ideographic_space", "\u00a02.5\u3000", 2.5},
        ReadCase{"exponent", "1e3", 1000.0}, ReadCase{"leading_point", ".5", 0.5},
        ReadCase{"trailing_point", "5.", 5.0}, ReadCase{"plus_sign", "+7", 7.0},
        ReadCase{"negative_exponent", "-2.5E-1", -0.25},
        ReadCase{"overflow_is_infinity", "1e400", INF},
        ReadCase{"negative_overflow", "-1e400", -INF},
        ReadCase{"long_mantissa_overflow", "123456789e308", INF},
        ReadCase{"underflow_is_zero", "1e-400", 0.0},
        ReadCase{"underflow_keeps_sign", "-1e-400", -0.0},
        ReadCase{"tiny_mantissa_big_exponent_underflows", "0.0000001e-320", 0.0},
        ReadCase{"subnormal", "4.9e-324", 4.9e-324},
        ReadCase{"huge_exponent_digits", "1e99999999999999999999", INF},
        ReadCase{"empty", "", std::nullopt}, ReadCase{"only_spaces", "   ", std::nullopt},
        ReadCase{"no_value_mark", " \u2014 ", std::nullopt}, ReadCase{"comma_decimal", "1,5", 1.5},
        ReadCase{"unit_after_number", "12 mm", std::nullopt},
        ReadCase{"lone_point", ".", std::nullopt}, ReadCase{"lone_sign", "-", std::nullopt},
        ReadCase{"exponent_without_digits", "1e", std::nullopt},
        ReadCase{"double_sign", "+-1", std::nullopt},
        ReadCase{"infinity_word", "inf", std::nullopt}, ReadCase{"nan_word", "nan", std::nullopt},
        ReadCase{"hex", "0x10", std::nullopt}, ReadCase{"underscore_groups", "1_000", std::nullopt},
        ReadCase{"arabic_indic_digits", "\u0663", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class ReadMagnification : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadMagnification, TakesANumberOrARatio) {
    const auto& c = GetParam();
    const auto value = read_magnification(c.text);
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
    if (c.value) {
        // Only the value is compared here; no case depends on the sign of zero.
        EXPECT_EQ(*value, *c.value) << c.text;
    }
}

// "a:b" gives a / b with each side read by read_real, so "1e1:.5" is 10 / 0.5 = 20. Both sides
// must be positive and finite, and the quotient must neither overflow (1e200 / 1e-200) nor
// underflow to 0 (1e-200 / 1e200). A plain number is taken as read, even 0 or -3.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadMagnification,
    ::testing::Values(ReadCase{"ratio", "10:1", 10.0}, ReadCase{"ratio_below_one", "1:2", 0.5},
                      ReadCase{"sides_trimmed", "5 :\u00a0 2", 2.5},
                      ReadCase{"sides_in_the_grammar", "1e1:.5", 20.0},
                      ReadCase{"plain_number", "10", 10.0},
                      ReadCase{"plain_zero_still_reads", "0", 0.0},
                      ReadCase{"plain_negative_still_reads", "-3", -3.0},
                      ReadCase{"zero_numerator", "0:1", std::nullopt},
                      ReadCase{"zero_denominator", "1:0", std::nullopt},
                      ReadCase{"negative_side", "-1:2", std::nullopt},
                      ReadCase{"infinite_side", "1e400:1", std::nullopt},
                      ReadCase{"quotient_overflows", "1e200:1e-200", std::nullopt},
                      ReadCase{"quotient_underflows", "1e-200:1e200", std::nullopt},
                      ReadCase{"empty_side", ":1", std::nullopt},
                      ReadCase{"empty_second_side", "1:", std::nullopt},
                      ReadCase{"two_colons", "10:1:1", std::nullopt},
                      ReadCase{"letters", "a:1", std::nullopt},
                      ReadCase{"no_value_mark", "\u2014", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The colon is accepted only by read_magnification; the general readers still refuse it.
TEST(ReadMagnification, OtherReadersKeepRefusingRatios) {
    EXPECT_EQ(read_real("10:1"), std::nullopt);
    EXPECT_EQ(parse_decimal("10:1"), std::nullopt);
}

struct QuoteCase {
    const char* name;
    std::string text;
    std::string quoted;
};

class QuoteInput : public ::testing::TestWithParam<QuoteCase> {};

// Text of up to 40 code points is quoted whole. Longer text keeps 39 followed by an ellipsis, so
// the quoted part never exceeds 40 code points.
TEST_P(QuoteInput, ShowsAtMostFortyCodePoints) {
    EXPECT_EQ(quote_input(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuoteInput,
    ::testing::Values(
        QuoteCase{"short_as_typed", "<b>5", "'<b>5'"}, QuoteCase{"empty", "", "''"},
        QuoteCase{"forty_stay_whole", std::string(40, '7'), "'" + std::string(40, '7') + "'"},
        QuoteCase{"forty_one_are_cut", std::string(41, '7'),
                  "'" + std::string(39, '7') + "\u2026'"},
        QuoteCase{"hundred_are_cut", std::string(100, '9'), "'" + std::string(39, '9') + "\u2026'"},
        // Code points, not bytes: 41 two-byte letters are cut after the 39th letter.
        QuoteCase{"counts_code_points",
                  [] {
                      // 41 two-byte letters, 82 bytes, which would be cut at a different place if
                      // bytes were counted.
                      std::string s;
                      for (int i = 0; i < 41; ++i) {
                          s += "\u03bc";
                      }
                      return s;
                  }(),
                  [] {
                      std::string s = "'";
                      for (int i = 0; i < 39; ++i) {
                          s += "\u03bc";
                      }
                      return s + "\u2026'";
                  }()}),
    [](const auto& info) { return std::string(info.param.name); });

// Truncation goes toward zero, so -2.5 becomes -2, not -3. 1e400 is refused because it reads as
// infinity. format_whole prints the double nearest 1e30 in full, which is not a power of ten
// exactly.
TEST(ReadWhole, TruncatesTowardZeroAndRefusesInfinity) {
    EXPECT_EQ(read_whole("3712.9"), 3712.0);
    EXPECT_EQ(read_whole("-2.5"), -2.0);
    EXPECT_EQ(read_whole("1e30"), 1e30);
    EXPECT_EQ(read_whole("abc"), std::nullopt);
    EXPECT_EQ(read_whole("1e400"), std::nullopt);
    EXPECT_EQ(format_whole(*read_whole("1e30")), "1000000000000000019884624838656");
}

struct FormatCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
};

class FormatFixed : public ::testing::TestWithParam<FormatCase> {};

// The expected texts follow the exact binary value. 2.675 is stored slightly below the tie and
// gives 2.67, while exact ties such as 0.125 and 2.5 go to the even digit.
TEST_P(FormatFixed, IsCorrectlyRounded) {
    const auto& c = GetParam();
    EXPECT_EQ(format_fixed(c.value, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixed,
    ::testing::Values(FormatCase{"four_decimals", 15.625, 4, "15.6250"},
                      FormatCase{"negative_rounding_to_zero_keeps_sign", -0.001, 2, "-0.00"},
                      FormatCase{"exact_tie_goes_to_even", 0.125, 2, "0.12"},
                      FormatCase{"exact_tie_goes_to_even_up", 0.375, 2, "0.38"},
                      FormatCase{"half_below_tie_in_binary", 2.675, 2, "2.67"},
                      FormatCase{"zero_decimals_tie", 2.5, 0, "2"},
                      FormatCase{"large_value_every_digit", 1e22, 2, "10000000000000000000000.00"},
                      FormatCase{"infinity", INF, 4, "inf"},
                      FormatCase{"negative_infinity", -INF, 2, "-inf"},
                      FormatCase{"not_a_number", std::nan(""), 6, "nan"},
                      FormatCase{"negative_not_a_number", -std::nan(""), 6, "nan"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole values keep a point with one zero, so 44 gives "44.0", while 46.5 and 19.25 print just
// their own digits.
TEST(FormatShortest, AlwaysHasAPoint) {
    EXPECT_EQ(format_shortest(46.5), "46.5");
    EXPECT_EQ(format_shortest(44.0), "44.0");
    EXPECT_EQ(format_shortest(19.25), "19.25");
    EXPECT_EQ(format_shortest(200.0), "200.0");
}

// Only space characters at the ends are stripped. The μ letter's multi-byte form and a lone
// malformed byte are left as they are.
TEST(Trim, StripsUnicodeSpaceOnlyAtTheEnds) {
    EXPECT_EQ(trim(" \t\n a b \r\n"), "a b");
    EXPECT_EQ(trim("\u2003x\u00a0"), "x");
    EXPECT_EQ(trim("\u00b5m"), "\u00b5m");  // a multi-byte letter is not space
    EXPECT_EQ(trim("\xff"), "\xff");        // malformed bytes are kept, not misread
    EXPECT_EQ(trim("\u3000"), "");
}

// Numbers as photographers write them, each input with its own unit; a unit of another
// kind, or anything else, stays no number.
TEST(PlainNumber, ReadsEachInputsOwnNotation) {
    // An empty value means the text must be refused for that input.
    struct Case {
        const char* text;
        Field field;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"100mm", Field::Focal, 100.0},
        {"100 mm", Field::Focal, 100.0},
        {"4.22 \u03bcm", Field::Pixel, 4.22},
        {"4.22 \u00b5m", Field::Pixel, 4.22},
        {"4.22um", Field::Pixel, 4.22},
        {"6000 px", Field::ResW, 6000.0},
        {"30 %", Field::Overlap, 30.0},
        {"1.4x", Field::Teleconverter, 1.4},
        {"1.4\u00d7", Field::Teleconverter, 1.4},
        {"1,4", Field::Teleconverter, 1.4},
        {"+8 dpt", Field::CloseUp, 8.0},
        {"f/8", Field::FStop, 8.0},
        {"F/5.6", Field::RailFStop, 5.6},
        {"f8", Field::FStop, 8.0},
        {"F 11", Field::FStop, 11.0},
        {"5,6", Field::FStop, 5.6},
        {"2 s", Field::SettleTime, 2.0},
        {"5 mm/s", Field::RailSpeed, 5.0},
        {"22 mm", Field::FieldNumber, 22.0},
        {"10x", Field::Magnification, 10.0},
        // Not this input's unit, or no number at all.
        {"100 cm", Field::Focal, std::nullopt},
        {"4 mm", Field::Pixel, std::nullopt},
        {"8 mm", Field::FStop, std::nullopt},
        {"1,000.5", Field::Focal, std::nullopt},
        {"1,2,3", Field::Focal, std::nullopt},
        {"mm", Field::Focal, std::nullopt},
        {"f/", Field::FStop, std::nullopt},
        {"x", Field::Teleconverter, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const InputField& row = field_of(c.field);
        // Magnification goes through read_magnification because it takes ratios. Every other input
        // passes its trimmed text and its own unit from unit_of to plain_number, so "100 mm" reads
        // as 100 for Focal while "100 cm" stays no number.
        const auto value = c.field == Field::Magnification
                               ? read_magnification(c.text)
                               : parse_decimal(plain_number(trim(c.text), unit_of(row)));
        EXPECT_EQ(value, c.value) << row.label;
    }
}

// Through the calculation's own reads: every input that takes a number, with its unit.
TEST(PlainNumber, TheCalculationReadsEveryInputWithItsUnit) {
    // Starts from the camera form so every typed input below is one the camera-lens calculation
    // reads.
    FormState form = fixtures::camera_form();
    for (const auto& [field, text] :
         std::initializer_list<std::pair<Field, const char*>>{{Field::Focal, "100mm"},
                                                              {Field::Extension, "50 mm"},
                                                              {Field::CloseUp, "+2 dpt"},
                                                              {Field::FStop, "f/8"},
                                                              {Field::RailFStop, ""},
                                                              {Field::Pixel, "4.22 um"},
                                                              {Field::Overlap, "30 %"},
                                                              {Field::ResW, "5568 px"}}) {
        form = type_text(form, field, text);
    }
    const CalcInputs in = read_calc_inputs(form);
    // The streamed message, which calls front(), is evaluated only when the assertion fails, that
    // is when the list is not empty.
    ASSERT_TRUE(in.failures.empty()) << in.failures.front().failure.message;
    EXPECT_EQ(in.focal_mm, 100.0);
    EXPECT_EQ(in.ext_mm, 50.0);
    EXPECT_EQ(in.closeup_dpt, 2.0);
    EXPECT_EQ(in.fstop, 8.0);
    EXPECT_EQ(in.px_um, 4.22);
    EXPECT_EQ(in.overlap_pct, 30.0);
    EXPECT_EQ(in.res_w, 5568.0);
}

}  // namespace
}  // namespace ocravel
