/*
 * Checks that an SVG chart drawn from calculation results is well-formed XML, and that the chart
 * keeps every drawn item on its canvas. A small hand-written checker, XmlCheck, walks the SVG text
 * one character at a time, keeping a stack of open element names. The parameterized cases count
 * series and stale markers in the output. The layout cases draw four result sets at three canvas
 * sizes and require every polyline point, box corner and label anchor to lie inside the width and
 * height.
 */
#include "chart/chart_svg.h"
#include "calc/calculation.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "chart/chart_drawing.h"
#include "chart/chart_text.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

// A strict reader of the XML that an SVG file needs: one root element, nested tags that
// close in order, quoted attributes without '<', and only the five named entities or
// character references. Returns what is wrong, or nothing.
class XmlCheck {
public:
    explicit XmlCheck(std::string_view doc) : s_(doc) {}

    // A leading XML declaration is skipped up to its "?>". After that, '<' starts a tag and
    // anything else is text, which is allowed outside the root only as whitespace, including after
    // the root has closed. At the end, no element may be open and exactly one root must have been
    // opened.
    std::string run() {
        if (s_.starts_with("<?xml")) {
            const auto end = s_.find("?>");
            if (end == std::string_view::npos) {
                return "unterminated declaration";
            }
            i_ = end + 2;
        }
        int roots = 0;
        while (i_ < s_.size()) {
            if (s_[i_] == '<') {
                if (auto error = tag(roots); !error.empty()) {
                    return error;
                }
            } else {
                if (stack_.empty() && !is_space(s_[i_])) {
                    return "text outside the root at " + std::to_string(i_);
                }
                if (auto error = character(); !error.empty()) {
                    return error;
                }
            }
        }
        if (!stack_.empty()) {
            return "unclosed <" + std::string(stack_.back()) + ">";
        }
        return roots == 1 ? "" : "expected one root element, found " + std::to_string(roots);
    }

private:
    static bool is_space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    // Letters, digits and - _ : . are accepted at any position of a name.
    static bool is_name(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
               c == '.';
    }
    std::string_view name() {
        const std::size_t start = i_;
        while (i_ < s_.size() && is_name(s_[i_])) {
            ++i_;
        }
        return s_.substr(start, i_ - start);
    }
    void spaces() {
        while (i_ < s_.size() && is_space(s_[i_])) {
            ++i_;
        }
    }
    // Advances over one text character. A '<' can only arrive here from inside an attribute value,
    // since run sends '<' to tag. An entity must end in ';' and be one of the five named ones, or
    // '#' followed by at least one more character.
    std::string character() {
        if (s_[i_] == '<') {
            return "'<' in text at " + std::to_string(i_);
        }
        if (s_[i_] != '&') {
            ++i_;
            return "";
        }
        const auto end = s_.find(';', i_);
        if (end == std::string_view::npos) {
            return "unterminated entity at " + std::to_string(i_);
        }
        const std::string_view entity = s_.substr(i_ + 1, end - i_ - 1);
        static constexpr std::string_view NAMED[] = {"amp", "lt", "gt", "quot", "apos"};
        bool known = entity.size() > 1 && entity[0] == '#';
        for (const auto n : NAMED) {
            known = known || entity == n;
        }
        if (!known) {
            return "unknown entity &" + std::string(entity) + ";";
        }
        i_ = end + 1;
        return "";
    }
    // A closing tag must name the element on top of the stack, with only whitespace before its
    // '>'. An opening tag counts as a root whenever the stack is empty, so a second self-closing
    // root is counted too. Markup starting "<!" has no name and is reported as such.
    std::string tag(int& roots) {
        ++i_;
        const bool closing = i_ < s_.size() && s_[i_] == '/';
        if (closing) {
            ++i_;
        }
        const std::string_view n = name();
        if (n.empty()) {
            return "a tag without a name at " + std::to_string(i_);
        }
        if (closing) {
            spaces();
            if (stack_.empty() || stack_.back() != n || i_ >= s_.size() || s_[i_] != '>') {
                return "mismatched </" + std::string(n) + ">";
            }
            stack_.pop_back();
            ++i_;
            return "";
        }
        if (stack_.empty()) {
            ++roots;
        }
        std::vector<std::string_view> seen;
        for (;;) {
            spaces();
            if (i_ >= s_.size()) {
                return "unterminated <" + std::string(n) + ">";
            }
            if (s_.substr(i_, 2) == "/>") {
                i_ += 2;
                return "";
            }
            if (s_[i_] == '>') {
                ++i_;
                stack_.push_back(n);
                return "";
            }
            const std::string_view attribute = name();
            // The '=' must follow the attribute name directly; a space before it is reported as a
            // bad attribute.
            if (attribute.empty() || i_ >= s_.size() || s_[i_] != '=') {
                return "bad attribute in <" + std::string(n) + "> at " + std::to_string(i_);
            }
            for (const auto a : seen) {
                if (a == attribute) {
                    return "repeated attribute " + std::string(attribute);
                }
            }
            seen.push_back(attribute);
            ++i_;
            if (i_ >= s_.size() || (s_[i_] != '"' && s_[i_] != '\'')) {
                return "unquoted attribute " + std::string(attribute);
            }
            // The value runs to the same quote it opened with, each character checked as text, so
            // '<' and a bare '&' are rejected inside values.
            const char quote = s_[i_++];
            while (i_ < s_.size() && s_[i_] != quote) {
                if (auto error = character(); !error.empty()) {
                    return error;
                }
            }
            if (i_ >= s_.size()) {
                return "unterminated attribute " + std::string(attribute);
            }
            ++i_;
        }
    }

    // A view: the checked document must outlive the checker, and the names on the stack point into
    // it.
    std::string_view s_;
    std::size_t i_ = 0;
    std::vector<std::string_view> stack_;
};

// Counts matches starting at every position, so overlapping occurrences are each counted.
std::size_t count(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// The inputs must calculate without failure, or std::get throws std::bad_variant_access.
std::optional<ChartModel> model_of(const CalcInputs& in) {
    return chart_model(std::get<CalcResults>(run_calculation(in)));
}

TEST(XmlCheck, CatchesWhatIsNotWellFormed) {
    // Each malformed sample breaks one rule: closing order, an unquoted value, '<' in text, a bare
    // '&', two roots, a repeated attribute.
    EXPECT_EQ(XmlCheck("<svg><g></g></svg>").run(), "");
    EXPECT_NE(XmlCheck("<svg><g></svg></g>").run(), "");
    EXPECT_NE(XmlCheck("<svg a=1/>").run(), "");
    EXPECT_NE(XmlCheck("<svg><text>a < b</text></svg>").run(), "");
    EXPECT_NE(XmlCheck("<svg><text>R&D</text></svg>").run(), "");
    EXPECT_NE(XmlCheck("<svg/><svg/>").run(), "");
    EXPECT_NE(XmlCheck("<svg a=\"1\" a=\"2\"/>").run(), "");
}

struct SvgCase {
    const char* name;
    // Built by model_of while the suite is instantiated, unlike a function-built form.
    std::optional<ChartModel> model;
    bool stale;
    std::size_t series;
};

class ChartSvg : public ::testing::TestWithParam<SvgCase> {};

TEST_P(ChartSvg, IsWellFormedWithItsSeries) {
    const auto& p = GetParam();
    // The stale marker text must appear once when drawn stale and not at all otherwise, and the
    // file must open with the declaration and the svg element on the next line.
    const std::string svg = chart_svg(draw_chart(p.model, p.stale, 900, 640), LineEnding::Lf);
    EXPECT_EQ(XmlCheck(svg).run(), "");
    EXPECT_EQ(count(svg, "class=\"series\""), p.series);
    EXPECT_EQ(count(svg, chart_text::STALE), p.stale ? 1u : 0u);
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
}

CalcInputs no_magnification() {
    CalcInputs in = fixtures::startup_inputs();
    // With no stated magnification the model still draws, but with no data series.
    in.m_stated = 0;
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartSvg,
    ::testing::Values(
        // Wave, geometric, their sum and the Airy disc.
        SvgCase{"startup_objective", model_of(fixtures::startup_inputs()), false, 4},
        SvgCase{"camera_presets_stale", model_of(fixtures::camera_inputs()), true, 4},
        SvgCase{"no_magnification_draws_no_series", model_of(no_magnification()), false, 0},
        SvgCase{"before_any_calculate", std::nullopt, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartSvg, DataSeriesAreNamed) {
    const std::string svg = chart_svg(
        draw_chart(model_of(fixtures::startup_inputs()), false, 900, 640), LineEnding::Lf);
    // Each of the four series is tagged by name exactly once.
    for (const char* name : {"wave", "geometric", "total", "airy"}) {
        EXPECT_EQ(count(svg, std::string("data-series=\"") + name + "\""), 1u) << name;
    }
}

// Everything lies on the canvas, whatever its size and whatever is drawn.
struct SizeCase {
    const char* name;
    double width;
    double height;
};

class ChartLayout : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ChartLayout, KeepsEveryItemOnTheCanvas) {
    const auto& size = GetParam();
    CalcInputs long_stack = fixtures::startup_inputs();
    // A 10 mm object scale gives the long stack a different range to draw.
    long_stack.obj_scale_mm = 10.0;
    for (const auto& model :
         {model_of(fixtures::startup_inputs()), model_of(fixtures::camera_inputs()),
          model_of(long_stack), model_of(no_magnification())}) {
        // Drawn stale, so the stale marker is placed as well.
        const Scene scene = draw_chart(model, true, size.width, size.height);
        const auto inside = [&](Point pt) {
            return pt.x >= 0.0 && pt.y >= 0.0 && pt.x <= size.width && pt.y <= size.height;
        };
        for (const auto& item : scene.items) {
            if (const auto* line = std::get_if<Polyline>(&item)) {
                for (const auto& pt : line->points) {
                    ASSERT_TRUE(inside(pt)) << pt.x << "," << pt.y;
                }
            } else if (const auto* box = std::get_if<Box>(&item)) {
                ASSERT_GE(box->w, 0.0);
                ASSERT_GE(box->h, 0.0);
                ASSERT_TRUE(inside({box->x, box->y}) && inside({box->x + box->w, box->y + box->h}))
                    << box->x << "," << box->y << " " << box->w << "x" << box->h;
            } else {
                // Only a label's anchor point is checked, not the extent of its text.
                ASSERT_TRUE(inside(std::get<Label>(item).at)) << std::get<Label>(item).text;
            }
        }
    }
}

// The smallest, a default and a wide canvas, so layout is tested at both ends of the sizes.
INSTANTIATE_TEST_SUITE_P(Sizes, ChartLayout,
                         ::testing::Values(SizeCase{"default_window", 900, 640},
                                           SizeCase{"smallest_window", 640, 480},
                                           SizeCase{"full_hd", 1920, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ocravel
