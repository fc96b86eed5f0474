/*
 * Checks the built-in objective and camera-body tables, and the matching that maps a form back to
 * one of their rows. Each row's figures are parsed with parse_decimal and checked for range, for a
 * name listed once, and for a quote from a source page for every figure given. Camera rows must
 * also agree with the crop factor and pixel pitch derived from sensor size and resolution. The
 * matching tests write a row's figures into the startup fixture form with with_figures, then
 * change one field at a time with type_text. They check that matching_objective or
 * matching_camera_body still returns the row's index, or returns nullopt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/stacking.h"
#include "fields/field_text.h"
#include "library/camera_bodies.h"
#include "library/library_match.h"
#include "library/objectives.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

using enum Field;

// Returns NaN when the text does not parse, after recording a failure that names the text, so any
// comparison that follows also fails instead of passing on a default value.
double number(std::string_view text) {
    const auto value = parse_decimal(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(NAN);
}

// Every figure that is given is quoted from a named page for its own input.
void expect_quoted(std::span<const Quote> quotes, std::span<const Figure> figures,
                   const std::string& row) {
    // The ASSERT_NE only leaves this helper, so the figure loop below is skipped for a row whose
    // quote lacks a source, and the calling test goes on.
    for (const Quote& quote : quotes) {
        ASSERT_NE(quote.source, nullptr) << row;
        EXPECT_FALSE(quote.source->page.empty()) << row;
        EXPECT_FALSE(quote.line.empty()) << row;
    }
    for (const Figure& figure : figures) {
        // An empty text means the row gives no value for that field, so there is nothing to quote.
        if (figure.text.empty()) {
            continue;
        }
        // A figure counts as quoted when any quote names its field; the quote's line is not
        // compared with the figure's text.
        const bool quoted = std::any_of(quotes.begin(), quotes.end(), [&](const Quote& quote) {
            return quote.figure == figure.field;
        });
        EXPECT_TRUE(quoted) << row << ": " << field_of(figure.field).label;
    }
}

TEST(ObjectiveLibrary, EveryRowIsInRangeAndQuoted) {
    std::set<std::string> names;
    for (const ObjectiveRow& row : objectives()) {
        const std::string name = objective_name(row);
        SCOPED_TRACE(name);
        // insert reports false in .second when the name is already in the set, so two rows with
        // the same display name fail here.
        EXPECT_TRUE(names.insert(name).second) << "listed twice";
        EXPECT_GT(number(row.magnification), 0.0);
        EXPECT_GT(number(row.na), 0.0);
        // NA must be strictly between 0 and 1 for every listed row.
        EXPECT_LT(number(row.na), 1.0);
        // The comparison is on parsed doubles, so a table entry of "200" or "200.0" both pass.
        const std::set<double> design_tubes{160.0, 164.5, 180.0, 200.0};
        EXPECT_TRUE(design_tubes.contains(number(row.design_tube_mm))) << row.design_tube_mm;
        // Working distance and field number may be left empty; only the ones that are given must
        // be positive.
        for (const std::string_view optional : {row.working_distance_mm, row.field_number_mm}) {
            if (!optional.empty()) {
                EXPECT_GT(number(optional), 0.0);
            }
        }
        expect_quoted(row.quotes, objective_figures(row), name);
    }
    // Pins the display format of row 1, whose index other tests below rely on.
    EXPECT_EQ(objective_name(objectives()[1]), "Mitutoyo M Plan Apo 10\u00d7/0.28");
}

TEST(CameraBodyLibrary, EveryRowIsInRangeQuotedAndDerivedFiguresAgree) {
    std::set<std::string> names;
    for (const CameraBodyRow& row : camera_bodies()) {
        const std::string name = camera_body_name(row);
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "listed twice";
        const double width = number(row.sensor_w_mm);
        const double height = number(row.sensor_h_mm);
        const double pixels_w = number(row.res_w);
        EXPECT_GT(width, 0.0);
        EXPECT_GT(height, 0.0);
        EXPECT_GT(pixels_w, 0.0);
        EXPECT_GT(number(row.res_h), 0.0);
        // A resolution must parse to a whole number: trunc leaves it unchanged.
        EXPECT_EQ(std::trunc(pixels_w), pixels_w);
        EXPECT_EQ(std::trunc(number(row.res_h)), number(row.res_h));
        // The crop text must equal, character for character, the 2-decimal rendering of
        // FULL_FRAME_DIAGONAL_MM divided by the sensor diagonal.
        EXPECT_EQ(row.crop, format_fixed(FULL_FRAME_DIAGONAL_MM / std::hypot(width, height), 2));
        // A stated pitch may differ from the derived one only by the maker's own rounding.
        const std::string derived = format_fixed(width * 1000.0 / pixels_w, 2);
        // For example, a 23.5 mm wide sensor with 5568 pixels gives 23500 / 5568 ≈ 4.2205, so the
        // derived text is "4.22".
        if (row.pixel_stated) {
            // 0.011 allows one unit in the second decimal plus floating-point slack.
            EXPECT_NEAR(number(row.pixel_um), number(derived), 0.011);
            EXPECT_TRUE(std::any_of(row.quotes.begin(), row.quotes.end(),
                                    [](const Quote& quote) { return quote.figure == Pixel; }));
        } else {
            EXPECT_EQ(row.pixel_um, derived);
        }
        // Crop factor and a derived pitch are computed, not quoted.
        std::array figures = camera_body_figures(row);
        // Blanking a figure's text makes expect_quoted skip it. Index 2 is the crop factor and
        // index 3 the pitch, which needs a quote only when it is stated.
        figures[2].text = {};
        if (!row.pixel_stated) {
            figures[3].text = {};
        }
        expect_quoted(row.quotes, figures, name);
    }
}

// A form holding a row's figures, written into a form that starts elsewhere.
template <typename Row, typename FiguresOf>
void expect_each_row_found_and_lost(std::span<const Row> rows, FiguresOf figures_of,
                                    std::optional<std::size_t> (*matching)(const FormState&),
                                    auto name_of) {
    // The index returned by matching must equal the row's position, so the tables' order is part
    // of what is tested.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(name_of(rows[i]));
        const auto figures = figures_of(rows[i]);
        const FormState held = with_figures(fixtures::startup_form(), figures);
        EXPECT_EQ(matching(held), i);
        FormState camera_rig = held;
        // The same figures must match with the lens type set to CameraLens.
        camera_rig[LensType].index = index_of(LensType::CameraLens);
        EXPECT_EQ(matching(camera_rig), i) << "the rig does not change what the inputs hold";
        for (const Figure& figure : figures) {
            // A row without a field number is the row whatever field number is typed.
            if (figure.field == FieldNumber && figure.text.empty()) {
                // Any typed field number, here "22", still matches a row that gives none.
                EXPECT_EQ(matching(type_text(held, figure.field, "22")), i);
                continue;
            }
            // One figure off by a little, or an empty figure filled in, is no longer the row.
            const std::string other =
                figure.text.empty() ? "1.5" : format_shortest(number(figure.text) * 1.01);
            EXPECT_EQ(matching(type_text(held, figure.field, other)), std::nullopt)
                << field_of(figure.field).label << " = " << other;
        }
    }
}

// Runs the same found-and-lost check over both tables, each with its own figure list, matcher and
// name.
TEST(LibraryMatch, FindsEveryRowFromItsOwnFiguresAndCustomAfterOneChanges) {
    expect_each_row_found_and_lost(objectives(), objective_figures, matching_objective,
                                   objective_name);
    expect_each_row_found_and_lost(camera_bodies(), camera_body_figures, matching_camera_body,
                                   camera_body_name);
}

// A pick writes the objective as a whole: the row's figures, and the initial value of every
// objective input the row gives none for (the finite distances in the finite rig only).
TEST(LibraryMatch, AnObjectivePickLeavesNothingOfTheOneBefore) {
    // Types objective inputs the picked row will not give, so the test can see whether the pick
    // clears them or leaves them.
    FormState form = fixtures::startup_form();
    for (const auto& [field, text] :
         std::initializer_list<std::pair<Field, const char*>>{{Immersion, "1.518"},
                                                              {FieldNumber, "22"},
                                                              {WorkingDistance, "0.13"},
                                                              {DesignTube, "180"},
                                                              {ImageDistance, "140"}}) {
        form = type_text(form, field, text);
    }
    // Row 1 is the 10×/0.28 objective named in the first test, with a 200 mm design tube and no
    // working distance or field number.
    const FormState dry = with_objective_pick(form, objective_figures(objectives()[1]));
    EXPECT_EQ(input_text(dry, Magnification), "10");
    EXPECT_EQ(input_text(dry, NA), "0.28");
    EXPECT_EQ(input_text(dry, DesignTube), "200");
    // Inputs the row gives no figure for go back to their initial text, which is empty for these
    // three.
    EXPECT_EQ(input_text(dry, Immersion), "");
    EXPECT_EQ(input_text(dry, FieldNumber), "");
    EXPECT_EQ(input_text(dry, WorkingDistance), "");
    EXPECT_EQ(input_text(dry, ImageDistance), "140") << "not an input of the infinity rig";
    // The oil objective's calculation against the dry one's (λ/NA² + c/(M·NA), 10.4167×).
    const auto dof = [](const FormState& f) {
        return std::get<CalcResults>(run_calculation(read_calc_inputs(f))).dof_mm.value_or(0.0);
    };
    // The expected depth uses the row's NA 0.28 and its magnification 10 scaled by 200/192. A
    // missing dof_mm would read as 0 and fail.
    EXPECT_NEAR(dof(dry), 0.00055 / (0.28 * 0.28) + 0.00844 / (10.0 * 200.0 / 192.0 * 0.28), 1e-9);

    FormState finite = form;
    // In the finite rig the image distance is an objective input, so the pick resets it.
    finite[LensType].index = index_of(ocravel::LensType::FiniteObjective);
    const FormState picked = with_objective_pick(
        finite, std::vector<Figure>{{Magnification, "4"}, {NA, "0.10"}, {ParfocalDistance, "40"}});
    // The typed 140 is replaced by the input's initial "150", because the picked figures do not
    // include an image distance.
    EXPECT_EQ(input_text(picked, ImageDistance), "150");
    EXPECT_EQ(input_text(picked, ParfocalDistance), "40");
}

// Each case types one field into a form holding row 2 and says whether row 2 must still match. The
// comparison goes through the same reader the input uses, so "40:2" reads as 20 but "20:2" reads
// as 10, and "1" for immersion counts as the dry row.
TEST(LibraryMatch, ComparesNumbersThroughEachInputsOwnReader) {
    // Mitutoyo 20×/0.42, working distance 20 mm, no field number.
    const FormState held =
        with_figures(fixtures::startup_form(), objective_figures(objectives()[2]));
    struct Case {
        const char* name;
        Field field;
        const char* text;
        bool holds;
    };
    const Case cases[] = {
        {"trailing_zero", Magnification, "20.0", true},
        {"exponent", Magnification, "2e1", true},
        {"white_space", WorkingDistance, " 20 ", true},
        {"na_typed_with_zero", NA, "0.420", true},
        {"design_tube_as_decimal", DesignTube, "200.0", true},
        {"not_a_number", Magnification, "twenty", false},
        {"ratio_reads_as_its_quotient", Magnification, "40:2", true},
        {"ratio_of_another_value", Magnification, "20:2", false},
        {"empty_where_a_figure_is_given", WorkingDistance, "", false},
        {"white_space_where_no_figure_is_given", Immersion, "  ", true},
        {"any_field_number_where_the_row_gives_none", FieldNumber, "\u2014", true},
        {"air_typed_is_the_dry_row", Immersion, "1", true},
        {"water_is_not_the_dry_row", Immersion, "1.333", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = matching_objective(type_text(held, c.field, c.text));
        // holds is compared with a match on exactly row 2. No match, or a match on another row,
        // both count as not holding.
        EXPECT_EQ(found == std::optional<std::size_t>(2), c.holds);
    }

    // Body: the resolution is read as a whole number, as the calculation reads it.
    const FormState body =
        with_figures(fixtures::startup_form(), camera_body_figures(camera_bodies()[0]));
    // A fractional resolution is read as a whole number, so "8256.4" still matches row 0.
    EXPECT_EQ(matching_camera_body(type_text(body, ResW, "8256.4")), 0u);
    // A pitch with a trailing zero still matches row 0.
    EXPECT_EQ(matching_camera_body(type_text(body, Pixel, "4.350")), 0u);
    // The unchanged startup form matches no camera body.
    EXPECT_EQ(matching_camera_body(fixtures::startup_form()), std::nullopt);
}

TEST(LibraryMatch, WritingFiguresTakesTheNaChoiceWhenOneEqualsIt) {
    FormState form = fixtures::startup_form();
    // A working distance is typed first so the test can see with_figures overwrite it.
    form = type_text(form, WorkingDistance, "7");
    // Nikon CFI Plan Achromat 10×/0.25: "0.25" is a choice of the NA drop-down.
    const FormState nikon = with_figures(form, objective_figures(objectives()[4]));
    // InputValue holds text and a drop-down index. An NA equal to a choice is stored as that index
    // with empty text, and -1 below marks typed text.
    EXPECT_EQ(nikon[NA], (InputValue{{}, 1}));
    EXPECT_EQ(input_text(nikon, WorkingDistance), "10.5");
    EXPECT_EQ(input_text(nikon, FieldNumber), "");
    // Mitutoyo 10×/0.28: typed, and its empty working distance empties the input.
    const FormState mitutoyo = with_figures(form, objective_figures(objectives()[1]));
    EXPECT_EQ(mitutoyo[NA], (InputValue{"0.28", -1}));
    EXPECT_EQ(input_text(mitutoyo, WorkingDistance), "");
    // Nothing else changes: no handler runs.
    FormState expected = form;
    for (const Field field : {Magnification, NA, DesignTube, WorkingDistance, FieldNumber}) {
        expected[field] = mitutoyo[field];
    }
    EXPECT_EQ(mitutoyo, expected);
}

}  // namespace
}  // namespace ocravel
