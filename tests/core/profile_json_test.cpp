/*
 * Tests the JSON profile format, which maps input labels to text or to a drop-down index, and the
 * results text export. encode_profile is checked byte for byte against STARTUP_DOCUMENT in both
 * line endings and for its ASCII-only escaping. decode_profile is checked with tables of valid
 * documents and with invalid ones whose error reason must contain a given fragment. Further tests
 * cover the NA member, which may be either an index or typed text, the names of ignored members,
 * and the length bounds on text. results_text and export_inputs are checked for layout, escaping
 * and total size.
 */
#include "profile/profile_json.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calc/calculation.h"
#include "calc/stacking.h"
#include "form/form_model.h"
#include "report/results_text.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

// Drop-down inputs carry an int index and text inputs carry a string, so the two kinds of value
// are compared with their types.
std::vector<ProfileMember> startup_members() {
    return {
        {"Lens Type", 1},
        {"Object Magnification (i.e. 10:1)", "10"},
        {"Focal Length (mm)", "60"},
        {"Extension Distance (mm)", "161.83"},
        {"F-stop", ""},
        {"Numerical Aperture (NA)", 1},
        {"Tube Lens Focal Length (mm)", "200.0"},
        {"Raynox Lens", 1},
        {"Raynox Use Mode", 1},
        {"Camera Mount", 0},
        {"Mount Register (mm)", "46.5"},
        {"Sensor Width (mm)", "23.5"},
        {"Sensor Height (mm)", "15.7"},
        {"Crop Factor", "1.5"},
        {"Pixel Size (\u03bcm)", "4.22"},
        {"CoC Factor (\u00d7 pixel) (optional)", "2.0"},
        {"Resolution Width (px)", "5568"},
        {"Resolution Height (px)", "3712"},
        {"Working Distance (mm)", ""},
        {"Step Overlap (%)", "30"},
        {"Rail F-stop", ""},
        {"Object Scale (mm)", "3"},
    };
}

// Four-space indent, one member per line, "name": value, and no line break after the closing
// brace; the LF encoding must equal this exactly.
constexpr std::string_view STARTUP_DOCUMENT = R"j({
    "Lens Type": 1,
    "Object Magnification (i.e. 10:1)": "10",
    "Focal Length (mm)": "60",
    "Extension Distance (mm)": "161.83",
    "F-stop": "",
    "Numerical Aperture (NA)": 1,
    "Tube Lens Focal Length (mm)": "200.0",
    "Raynox Lens": 1,
    "Raynox Use Mode": 1,
    "Camera Mount": 0,
    "Mount Register (mm)": "46.5",
    "Sensor Width (mm)": "23.5",
    "Sensor Height (mm)": "15.7",
    "Crop Factor": "1.5",
    "Pixel Size (\u03bcm)": "4.22",
    "CoC Factor (\u00d7 pixel) (optional)": "2.0",
    "Resolution Width (px)": "5568",
    "Resolution Height (px)": "3712",
    "Working Distance (mm)": "",
    "Step Overlap (%)": "30",
    "Rail F-stop": "",
    "Object Scale (mm)": "3"
})j";

TEST(EncodeProfile, StartupDocumentByteForByte) {
    const auto members = startup_members();
    EXPECT_EQ(encode_profile(members, LineEnding::Lf), STARTUP_DOCUMENT);
    const std::string crlf = encode_profile(members, LineEnding::CrLf);
    EXPECT_EQ(crlf, with_line_ending(STARTUP_DOCUMENT, LineEnding::CrLf));
    // Checks the CRLF form directly as well, so the test does not rest only on with_line_ending.
    EXPECT_TRUE(crlf.starts_with("{\r\n    \"Lens Type\": 1,\r\n"));
    EXPECT_TRUE(crlf.ends_with("\"3\"\r\n}"));
}

TEST(EncodeProfile, UsesThePlatformLineEnding) {
    // Saving with PLATFORM_LINE_ENDING gives CRLF on Windows and LF elsewhere.
    const std::string saved = encode_profile(startup_members(), PLATFORM_LINE_ENDING);
#ifdef _WIN32
    EXPECT_EQ(saved, with_line_ending(STARTUP_DOCUMENT, LineEnding::CrLf));
#else
    EXPECT_EQ(saved, STARTUP_DOCUMENT);
#endif
}

TEST(EncodeProfile, EscapesToPureAscii) {
    const std::vector<ProfileMember> members{
        {"Crop Factor", "\"\\\b\f\n\r\t\x01\x1f\x7f \u03bc \u00d7 \U0001F600 a/b"}};
    EXPECT_EQ(
        encode_profile(members, LineEnding::Lf),
        "{\n    \"Crop Factor\": "
        "\"\\\"\\\\\\b\\f\\n\\r\\t\\u0001\\u001f\\u007f \\u03bc \\u00d7 \\ud83d\\ude00 a/b\"\n}");
}

TEST(DecodeProfile, StartupDocumentRoundTrips) {
    // A CRLF document decodes to the same members, so the line ending makes no difference to
    // reading.
    const auto decoded = decode_profile(encode_profile(startup_members(), LineEnding::CrLf));
    ASSERT_TRUE(std::holds_alternative<std::vector<ProfileMember>>(decoded));
    EXPECT_EQ(std::get<std::vector<ProfileMember>>(decoded), startup_members());
}

struct DecodeCase {
    const char* name;
    std::string_view document;
    // Members are expected in registry order whatever order the document uses.
    std::vector<ProfileMember> members;  // in registry order
};

class DecodeValid : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeValid, GivesTheMembersToApply) {
    const auto decoded = decode_profile(GetParam().document);
    if (const auto* error = std::get_if<ProfileError>(&decoded)) {
        FAIL() << error->reason;
    }
    EXPECT_EQ(std::get<std::vector<ProfileMember>>(decoded), GetParam().members);
}

// Among the cases: a repeated name keeps its last value, unknown names are skipped even with
// nested values, and numbers for text inputs keep their written digits ("1.50", "-0", "1e400").
// Drop-downs take true as 1, false as 0, a real truncated toward zero (1.9 gives 1, -0.7 gives 0),
// and a numeral string with spaces and a plus sign.
INSTANTIATE_TEST_SUITE_P(
    Documents, DecodeValid,
    ::testing::Values(
        DecodeCase{"only_one_input", R"j({"Crop Factor": "1.6"})j", {{"Crop Factor", "1.6"}}},
        DecodeCase{"any_order_comes_out_in_registry_order",
                   R"j({"Rail F-stop":"8","Lens Type":0})j",
                   {{"Lens Type", 0}, {"Rail F-stop", "8"}}},
        DecodeCase{
            "white_space_everywhere", "\t\r\n { \"F-stop\" :\n \"5.6\" } \n", {{"F-stop", "5.6"}}},
        DecodeCase{
            "repeated_name_keeps_last", R"j({"F-stop":"2","F-stop":"11"})j", {{"F-stop", "11"}}},
        DecodeCase{"repeated_name_last_is_nested_then_text",
                   R"j({"F-stop":[1,2],"F-stop":3.50})j",
                   {{"F-stop", "3.50"}}},
        DecodeCase{"unknown_names_ignored_even_nested",
                   R"j({"Colour":{"a":[1,{"b":null}]},"Crop Factor":"2"})j",
                   {{"Crop Factor", "2"}}},
        DecodeCase{"escaped_label",
                   R"j({"Pixel Size (\u03bcm)":"3.76"})j",
                   {{"Pixel Size (\u03bcm)", "3.76"}}},
        DecodeCase{
            "numbers_for_text_keep_their_digits",
            R"j({"Crop Factor":10,"F-stop":1.50,"Focal Length (mm)":12345678901234567890,"Rail F-stop":-0,"Object Scale (mm)":1e400})j",
            {{"Focal Length (mm)", "12345678901234567890"},
             {"F-stop", "1.50"},
             {"Crop Factor", "10"},
             {"Rail F-stop", "-0"},
             {"Object Scale (mm)", "1e400"}}},
        DecodeCase{"numbers_inside_strings_do_not_shift_digits",
                   R"j({"x":"1 2 \"3\"","y":[4,5],"Crop Factor":6})j",
                   {{"Crop Factor", "6"}}},
        DecodeCase{
            "drop_down_forms",
            R"j({"Lens Type":true,"Numerical Aperture (NA)":1.9,"Raynox Lens":" +2 ","Raynox Use Mode":false,"Camera Mount":-0.7})j",
            {{"Lens Type", 1},
             {"Numerical Aperture (NA)", 1},
             {"Raynox Lens", 2},
             {"Raynox Use Mode", 0},
             {"Camera Mount", 0}}},
        DecodeCase{"drop_down_string_one", R"j({"Raynox Lens":"1"})j", {{"Raynox Lens", 1}}},
        DecodeCase{"empty_object", "{}", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct InvalidCase {
    const char* name;
    std::string_view document;
    // Matched as a substring of the error reason, not as the whole message.
    std::string_view reason;  // part of the message
};

class DecodeInvalid : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(DecodeInvalid, SaysWhy) {
    const auto decoded = decode_profile(GetParam().document);
    const auto* error = std::get_if<ProfileError>(&decoded);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->reason.find(GetParam().reason), std::string::npos) << error->reason;
}

// Syntax errors report line and column from 1 and quote the offending token. Drop-down values must
// be whole and in range: 0 to 12 for the mount, 0 to 2 for lens type and use mode, 0 to 3 for NA.
// null, arrays, a real written as a string and infinite numbers are refused for drop-downs, and
// booleans, null and objects for text inputs.
INSTANTIATE_TEST_SUITE_P(
    Documents, DecodeInvalid,
    ::testing::Values(
        InvalidCase{"byte_order_mark", "\xEF\xBB\xBF{}", "byte-order mark"},
        InvalidCase{"text_ends_inside_the_object", R"j({"Crop Factor": )j",
                    "not JSON: the text ends at line 1, column 17"},
        InvalidCase{"empty_file", "", "not JSON: the text ends at line 1, column 1"},
        InvalidCase{"trailing_text", R"j({"F-stop":"4"} x)j",
                    "not JSON: unexpected 'x' at line 1, column 16"},
        InvalidCase{"two_documents", "{}{}", "not JSON: unexpected '{' at line 1, column 3"},
        InvalidCase{"single_quotes", "{'F-stop':'4'}",
                    "not JSON: unexpected ''' at line 1, column 2"},
        InvalidCase{"trailing_comma_on_a_later_line", "{\n  \"F-stop\": \"4\",\n}",
                    "not JSON: unexpected '}' at line 3, column 1"},
        // Columns count characters, and a number stands where the file has it.
        InvalidCase{"columns_in_characters", "{\"\u03bc\u03bc\": 12345 \"x\"}",
                    "not JSON: unexpected '\"x\"' at line 1, column 14"},
        InvalidCase{"number_where_a_name_belongs", "{\"a\": 1,\n 12345}",
                    "not JSON: unexpected '12345' at line 2, column 2"},
        InvalidCase{"control_character_in_a_string", "{\"F-stop\":\"4\n\"}",
                    "not JSON: unexpected control character U+000A at line 1, column 13"},
        InvalidCase{"text_ends_after_a_line_break_in_a_string",
                    "{\"Lens Type\": 1, \"Object Magnification\n",
                    "not JSON: unexpected control character U+000A at line 1, column 39"},
        InvalidCase{"invalid_utf8", "{\"F-stop\":\"\xff\"}",
                    "not JSON: unexpected byte 0xFF (not UTF-8) at line 1, column 12"},
        InvalidCase{"top_level_array", "[1,2]", "not a profile: the top level is an array"},
        InvalidCase{"top_level_string", "\"x\"", "not a profile: the top level is a string"},
        InvalidCase{"top_level_number", " 12", "not a profile: the top level is a number"},
        InvalidCase{"drop_down_null", R"j({"Lens Type":null})j", "\"Lens Type\": null"},
        InvalidCase{"drop_down_real_text", R"j({"Raynox Lens":"1.0"})j",
                    "\"Raynox Lens\": \"1.0\""},
        InvalidCase{"drop_down_infinite", R"j({"Raynox Lens":1e400})j", "\"Raynox Lens\": 1e400"},
        InvalidCase{"drop_down_minus_one", R"j({"Camera Mount":-1})j", "\"Camera Mount\": -1"},
        InvalidCase{"camera_mount_13", R"j({"Camera Mount":13})j", "0 to 12"},
        InvalidCase{"camera_mount_minus_1", R"j({"Camera Mount":-1})j", "0 to 12"},
        InvalidCase{"lens_type_3", R"j({"Lens Type":3})j", "0 to 2"},
        InvalidCase{"na_4", R"j({"Numerical Aperture (NA)":"4"})j", "0 to 3"},
        InvalidCase{"raynox_use_3", R"j({"Raynox Use Mode":3})j", "0 to 2"},
        InvalidCase{"drop_down_array", R"j({"Raynox Lens":[1]})j", "an array"},
        InvalidCase{"drop_down_huge_numeral", R"j({"Raynox Lens":"99999999999999999999999"})j",
                    "0 to 2"},
        InvalidCase{"text_true", R"j({"F-stop":true})j", "\"F-stop\": true"},
        InvalidCase{"text_null", R"j({"F-stop":null})j", "\"F-stop\": null"},
        InvalidCase{"text_object", R"j({"F-stop":{}})j", "an object"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypedNaCase {
    const char* name;
    const char* document;
    // nullopt means the document must be refused; otherwise the one decoded member must hold this
    // value with its type.
    std::optional<std::variant<std::string, int>> value;  // nothing: a bad member
};

class DecodeTypedNa : public ::testing::TestWithParam<TypedNaCase> {};

TEST_P(DecodeTypedNa, ReadsTheNaMember) {
    const auto decoded = decode_profile(GetParam().document);
    if (!GetParam().value) {
        EXPECT_TRUE(std::holds_alternative<ProfileError>(decoded));
        return;
    }
    const auto* members = std::get_if<std::vector<ProfileMember>>(&decoded);
    ASSERT_NE(members, nullptr) << std::get<ProfileError>(decoded).reason;
    ASSERT_EQ(members->size(), 1u);
    EXPECT_EQ(members->front().value, *GetParam().value);
}

// An NA given as an index stays an index. A real is kept as typed text with its written digits
// unless it is 1 or more, when it truncates to an index. Text equal to a choice becomes that
// choice's index, a whole numeral string becomes an index, and "1.0" or letters are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTypedNa,
    ::testing::Values(
        TypedNaCase{"index", R"j({"Numerical Aperture (NA)": 2})j", 2},
        TypedNaCase{"typed_string", R"j({"Numerical Aperture (NA)": "0.28"})j", "0.28"},
        TypedNaCase{"real_kept_as_written", R"j({"Numerical Aperture (NA)": 0.280})j", "0.280"},
        TypedNaCase{"real_above_one_truncates", R"j({"Numerical Aperture (NA)": 1.9})j", 1},
        TypedNaCase{"choice_text", R"j({"Numerical Aperture (NA)": "0.10"})j", 0},
        TypedNaCase{"integer_numeral_string", R"j({"Numerical Aperture (NA)": "1"})j", 1},
        TypedNaCase{"one_point_zero_is_bad", R"j({"Numerical Aperture (NA)": "1.0"})j",
                    std::nullopt},
        TypedNaCase{"letters_are_bad", R"j({"Numerical Aperture (NA)": "abc"})j", std::nullopt},
        TypedNaCase{"mount_12_is_c_mount", R"j({"Camera Mount": 12})j", 12}),
    [](const auto& info) { return std::string(info.param.name); });

// The out-of-range mount (13) fails the whole decode, and none of the valid members is returned.
TEST(DecodeProfile, OneBadMemberRejectsTheWholeDocument) {
    const auto decoded = decode_profile(
        R"j({"Lens Type":0,"Crop Factor":"1.6","Camera Mount":13,"Rail F-stop":"8"})j");
    EXPECT_TRUE(std::holds_alternative<ProfileError>(decoded));
}

// A row with empty text is left out of the results, but an input is listed even when it is empty.
TEST(ResultsText, ListsRowsWithTextAndEveryInput) {
    const std::vector<LabelledText> rows{{"Effective Magnification", "15.6250"},
                                         {"Physical Magnification", ""},
                                         {"Field of View Width (\u03bcm)", "2256.00"}};
    const std::vector<LabelledText> inputs{{"Lens Type", "1"}, {"F-stop", ""}};
    EXPECT_EQ(results_text(rows, inputs, LineEnding::CrLf),
              "Photomicrography Magnification & Stacking Results\r\n"
              "========================================\r\n"
              "Effective Magnification: 15.6250\r\n"
              "Field of View Width (\u03bcm): 2256.00\r\n"
              "\r\n"
              "Inputs:\r\n"
              "Lens Type: 1\r\n"
              "F-stop: \r\n");
}

// The export lists what the form holds: a typed NA as typed, a picked one as its index, and
// the inputs added later after the first 22.
TEST(ResultsText, ExportsATypedNaAndTheLaterInputs) {
    // These inputs are typed after the startup form so the export shows typed text, not the
    // starting values.
    FormState form = fixtures::startup_form();
    form = type_text(form, Field::NA, "0.280");
    form = type_text(form, Field::DesignTube, "180");
    form = type_text(form, Field::FieldNumber, "26.5");
    const auto na_line = [](const std::vector<LabelledText>& inputs) {
        const auto at = std::find_if(inputs.begin(), inputs.end(),
                                     [](const LabelledText& l) { return l.first == label::NA; });
        return at == inputs.end() ? std::string("(missing)") : at->second;
    };
    const std::vector<LabelledText> inputs = export_inputs(form);
    // The export has one entry for each input in all_inputs, in registry order, so the later
    // inputs sit at indices 22 and 23.
    ASSERT_EQ(inputs.size(), all_inputs.size());
    EXPECT_EQ(na_line(inputs), "0.280");
    EXPECT_EQ(inputs[22], (LabelledText{std::string(label::DESIGN_TUBE), "180"}));
    EXPECT_EQ(inputs[23], (LabelledText{std::string(label::FIELD_NUMBER), "26.5"}));
    // The surrounding spaces are trimmed for the comparison with the choices, so this matches
    // choice index 2 and is exported as "2".
    form = type_text(form, Field::NA, " 0.40 ");  // equal to a choice: picked
    EXPECT_EQ(na_line(export_inputs(form)), "2");
}

// A line break in an input cannot forge a line of the file, nor an escape reach a terminal.
TEST(ResultsText, EscapesWhatTheInputsHold) {
    const std::vector<LabelledText> inputs{{"Crop Factor", "1.5\nRecommended Steps: 3"},
                                           {"Sensor Width (mm)", "\x1b]0;owned\x07\x1b[2J"},
                                           {"Pixel Size (\u03bcm)", "4.22\u2028\u2029\u0085\r"},
                                           {"Lens Type", "4.22 \u03bcm \u00d7"}};
    EXPECT_EQ(results_text({}, inputs, LineEnding::Lf),
              "Photomicrography Magnification & Stacking Results\n"
              "========================================\n"
              "\n"
              "Inputs:\n"
              "Crop Factor: 1.5\\nRecommended Steps: 3\n"
              "Sensor Width (mm): \\u001B]0;owned\\u0007\\u001B[2J\n"
              "Pixel Size (\u03bcm): 4.22\\u2028\\u2029\\u0085\\r\n"
              "Lens Type: 4.22 \u03bcm \u00d7\n");
}

// After a Calculate every input is within its bound, so the whole file is too: inputs this rig
// does not read, full of what escapes longest, beside every row and the advice.
TEST(ResultsText, ACalculatedFileStaysWithinItsStatedBound) {
    FormState form = fixtures::startup_form();
    for (const InputField& field : all_inputs) {
        // Only text inputs the objective rig does not read are filled, so the calculation still
        // succeeds with startup values. Each 0x01 escapes to six characters, the longest growth an
        // input can cause.
        if (field.kind == FieldKind::Text && !used_in_mode(field, LensType::Objective)) {
            form[field.id].text = std::string(max_chars(field), '\x01');
        }
    }
    const auto outcome = run_calculation(read_calc_inputs(form));
    ASSERT_TRUE(std::holds_alternative<CalcResults>(outcome))
        << std::get<CalcFailure>(outcome).message;
    const std::string text =
        calculated_results_text(form, std::get<CalcResults>(outcome), LineEnding::CrLf);
    // Confirms the filler reached the file escaped, so the size bound is tested against the
    // longest form.
    EXPECT_NE(text.find("\\u0001\\u0001"), std::string::npos);
    EXPECT_LE(text.size(), RESULTS_MAX_BYTES);
}

// A member that is no input is passed over, and the load says so by name.
TEST(DecodeProfile, NamesTheMembersThatAreNoInput) {
    // The optional out-parameter collects the names that are no input, in document order. "F-Stop"
    // differs in case from the label, so it is ignored.
    std::vector<std::string> ignored;
    const auto decoded = decode_profile(R"({"F-Stop":"8","Crop Factor":"1.6","later\u001b":1})",
                                        all_inputs, &ignored);
    ASSERT_TRUE(std::holds_alternative<std::vector<ProfileMember>>(decoded));
    EXPECT_EQ(std::get<std::vector<ProfileMember>>(decoded).size(), 1u);
    EXPECT_EQ(ignored, (std::vector<std::string>{"F-Stop", "later\x1b"}));
    // The sentence escapes control characters, uses the singular for one name, lists at most five
    // names before "and N more", and is empty for no names.
    EXPECT_EQ(ignored_sentence(ignored), "Ignored: F-Stop, later\\u001B (not inputs)");
    EXPECT_EQ(ignored_sentence(std::vector<std::string>{"F-Stop"}),
              "Ignored: F-Stop (not an input)");
    EXPECT_EQ(ignored_sentence(std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}),
              "Ignored: a, b, c, d, e and 2 more (not inputs)");
    EXPECT_EQ(ignored_sentence({}), "");
}

// A text longer than its input takes would fail at Calculate: the profile is refused at once.
TEST(DecodeProfile, RefusesATextPastItsBound) {
    // 5 + 55 = 60 characters, exactly the bound of this input; one more character is refused.
    const std::string at_bound = "M42 S" + std::string(55, '1');
    const auto fits = decode_profile(R"({"Shutter On G-code":")" + at_bound + R"("})");
    EXPECT_TRUE(std::holds_alternative<std::vector<ProfileMember>>(fits));
    const auto shutter = decode_profile(R"({"Shutter On G-code":")" + at_bound + R"(1"})");
    ASSERT_TRUE(std::holds_alternative<ProfileError>(shutter));
    // The message quotes the first 39 characters followed by an ellipsis, not the whole value.
    EXPECT_EQ(std::get<ProfileError>(shutter).reason, "\"Shutter On G-code\": \"M42 S" +
                                                          std::string(34, '1') +
                                                          "\u2026\" is "
                                                          "longer than 60 characters");
    // A number given for a text input is bounded by that input's length, 64 for the crop factor,
    // so 65 digits are refused.
    const auto number = decode_profile(R"({"Crop Factor":)" + std::string(65, '1') + "}");
    ASSERT_TRUE(std::holds_alternative<ProfileError>(number));
    EXPECT_NE(std::get<ProfileError>(number).reason.find("longer than 64 characters"),
              std::string::npos);
    const auto typed_na =
        decode_profile(R"j({"Numerical Aperture (NA)":"0.)j" + std::string(63, '1') + R"("})");
    EXPECT_TRUE(std::holds_alternative<ProfileError>(typed_na));
}

TEST(ResultsText, AppendsTheAdviceAsShownAfterACalculate) {
    const std::vector<LabelledText> rows{{"Recommended Steps", "356"}};
    const std::vector<LabelledText> inputs{{"F-stop", ""}};
    const std::vector<std::string> advice{"Effective aperture: f/20.8",
                                          "The results and this advice are from earlier inputs."};
    // The advice comes after the inputs, following a blank line and a "Stacking Advice:" heading,
    // with one line for each entry.
    EXPECT_EQ(results_text(rows, inputs, LineEnding::CrLf, advice),
              "Photomicrography Magnification & Stacking Results\r\n"
              "========================================\r\n"
              "Recommended Steps: 356\r\n"
              "\r\n"
              "Inputs:\r\n"
              "F-stop: \r\n"
              "\r\n"
              "Stacking Advice:\r\n"
              "Effective aperture: f/20.8\r\n"
              "The results and this advice are from earlier inputs.\r\n");
}

}  // namespace
}  // namespace ocravel
