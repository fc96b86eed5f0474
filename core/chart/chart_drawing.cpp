#include "chart/chart_drawing.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "chart/chart_primitives.h"
#include "chart/chart_text.h"
#include "fields/field_tables.h"
#include "fields/field_text.h"
#include "plan/shot_positions.h"

namespace ocravel {
namespace {

using namespace drawing;  // the panels are made of these primitives

// Proportions of the canvas and of a text line, in units of the base font size.
constexpr double FONT_MIN_PX = 9.0;
constexpr double FONT_MAX_PX = 14.0;
constexpr double FONT_PER_WIDTH = 1.0 / 68.0;
constexpr double FONT_PER_HEIGHT = 1.0 / 50.0;
constexpr double LEFT_SHARE = 0.64;             // of the width: the two aperture panels
constexpr double DOF_SHARE = 0.56;              // of the left column's height: depth of field
constexpr double SUBJECT_SHARE = 0.3;           // of the stack's plot width
constexpr double STACK_SHARE_WITH_GRID = 0.58;  // of the right column, above the grid

std::string aperture_text(ApertureKind kind, double v) {
    return kind == ApertureKind::FNumber ? "f/" + trimmed_fixed(v, 1) : "NA " + format_fixed(v, 2);
}

std::string mm(double v) {
    return format_fixed(v, 6) + " mm";
}

std::string x_title(const ApertureChart& c, const std::string& m_text) {
    if (c.kind == ApertureKind::FNumber) {
        if (!c.plain_lens) {
            return say("F-number N set on the lens (log scale); effective aperture %1 \u00d7 N",
                       {format_fixed(c.aperture_gain, 2)});
        }
        return say("F-number N set on the lens (log scale); effective aperture N \u00d7 (1 + %1)",
                   {m_text});
    }
    return say("Numerical aperture NA of the objective (log scale)");
}

// A vertical mark across the plot, with its aperture written above it.
// Its caption sits on the side away from the other mark, so that two close marks stay legible.
void vertical_mark(Painter& p, const Rect& plot, const LogScale& sx, const ApertureMark& m,
                   const std::optional<ApertureMark>& other, Stroke stroke,
                   const std::string& caption) {
    if (!m.on_chart) {
        return;
    }
    const double px = sx(m.aperture);
    p.line({{px, plot.y}, {px, plot.bottom()}}, stroke);
    Anchor anchor = Anchor::Middle;
    double dx = 0.0;
    if (other && other->on_chart) {
        const bool left = m.aperture < other->aperture;
        anchor = left ? Anchor::End : Anchor::Start;
        dx = (left ? -1.0 : 1.0) * p.font() * 0.2;
    }
    // Kept above the plot: a caption that would run past an edge turns back.
    const double half = static_cast<double>(caption.size()) * p.font() * CHAR_WIDTH * 0.45;
    if (px + dx + (anchor == Anchor::Start ? 2.0 : 1.0) * half > plot.right()) {
        anchor = Anchor::End;
        dx = -p.font() * 0.2;
    } else if (px + dx - (anchor == Anchor::End ? 2.0 : 1.0) * half < plot.x) {
        anchor = Anchor::Start;
        dx = p.font() * 0.2;
    }
    p.text(px + dx, plot.y - p.font() * 0.3, caption, anchor, stroke.ink, 0.9, true);
}

const Stroke WAVE{Ink::Wave, 2.0, Dash::Dashed};
const Stroke GEOMETRIC{Ink::Geometric, 2.5, Dash::Solid};
const Stroke TOTAL{Ink::Total, 3.0, Dash::Solid};
const Stroke CURRENT{Ink::Current, 2.0, Dash::Solid};
const Stroke BALANCED{Ink::Balanced, 2.0, Dash::DashDot};
const Stroke AIRY{Ink::Airy, 2.5, Dash::Solid};
const Stroke COC{Ink::Coc, 2.0, Dash::Dotted};

std::string current_line(const ApertureChart& c, const ApertureMark& m) {
    std::string t = say("Your setting %1: ", {aperture_text(c.kind, m.aperture)});
    if (!m.on_chart) {
        t += say("off the chart");
        if (m.terms) {
            t += ", ";
        }
    }
    if (m.terms) {
        t += say("wave %1 + geometric %2 = %3",
                 {format_fixed(m.terms->wave_mm, 6), format_fixed(m.terms->geometric_mm, 6),
                  mm(m.terms->total_mm)});
    } else if (m.on_chart) {
        t += say("no wave-optics split");
    }
    return t;
}

std::string balanced_line(const ApertureChart& c, const ApertureMark& m) {
    std::string t = say("Balanced aperture %1: ", {aperture_text(c.kind, m.aperture)});
    if (!m.on_chart) {
        return t + say("off the chart");
    }
    if (m.terms) {
        t +=
            say("each term %1, sum %2", {format_fixed(m.terms->wave_mm, 6), mm(m.terms->total_mm)});
    }
    return t;
}

void gap_panel(Painter& p, const Rect& r, std::string title, const ChartGap& gap) {
    const double top = p.title(r, std::move(title));
    p.wrapped(r.x, top + p.font(), r.w, gap.reason);
}

void dof_panel(Painter& p, const Rect& r, const ChartModel& model, const ApertureChart& c) {
    double top = p.title(r, say("Depth of field by aperture"));
    const double kx = r.x + p.font() * 0.2;
    top = p.key(kx, top, r.w - kx + r.x, WAVE, say("Wave part (diffraction)"));
    top =
        p.key(kx, top, r.w - kx + r.x, GEOMETRIC,
              c.dof_model == DofModel::Geometric
                  ? say("Geometric part (circle of confusion): the \u201cDepth of Field (mm)\u201d "
                        "row")
                  : say("Geometric part (circle of confusion)"));
    top = p.key(kx, top, r.w - kx + r.x, TOTAL,
                c.dof_model == DofModel::Geometric
                    ? say("Sum of the two parts")
                    : say("Sum: the \u201cDepth of Field (mm)\u201d row"));
    if (c.current) {
        top = p.key(kx, top, r.w - kx + r.x, CURRENT, current_line(c, *c.current));
    }
    if (c.balanced) {
        top = p.key(kx, top, r.w - kx + r.x, BALANCED, balanced_line(c, *c.balanced));
    }
    top += p.font() * 0.9;  // room for the marks' captions
    LogScale sx;
    LogScale sy;
    const Rect plot = axes(p, {r.x, top, r.w, r.bottom() - top}, c.x, c.dof_y,
                           x_title(c, model.m_phys_text), say("Depth of field (mm)"), sx, sy);
    const auto series = [&](auto part, Stroke stroke, std::string name) {
        std::vector<Point> points;
        for (std::size_t i = 0; i < c.apertures.size(); ++i) {
            if (const auto& t = c.points[i]) {
                points.push_back({sx(c.apertures[i]), sy(part(*t))});
            }
        }
        p.line(std::move(points), stroke, std::move(name));
    };
    series([](const BlurTerms& t) { return t.geometric_mm; }, GEOMETRIC, "geometric");
    series([](const BlurTerms& t) { return t.wave_mm; }, WAVE, "wave");
    series([](const BlurTerms& t) { return t.total_mm; }, TOTAL, "total");
    if (c.balanced) {
        vertical_mark(p, plot, sx, *c.balanced, c.current, BALANCED, say("balanced"));
    }
    if (c.current) {
        vertical_mark(p, plot, sx, *c.current, c.balanced, CURRENT,
                      aperture_text(c.kind, c.current->aperture));
        if (c.current->on_chart && c.current->terms) {
            const auto& t = *c.current->terms;
            value_dot(p, sx, sy, c.current->aperture, t.wave_mm, Ink::Wave);
            value_dot(p, sx, sy, c.current->aperture, t.geometric_mm, Ink::Geometric);
            value_dot(p, sx, sy, c.current->aperture, t.total_mm, Ink::Total);
        }
    }
}

void airy_panel(Painter& p, const Rect& r, const ChartModel& model, const ApertureChart& c) {
    if (!c.airy_y) {
        gap_panel(p, r, say("Airy disc by aperture"),
                  ChartGap{say("The Airy disc in pixels needs a Pixel Size (\u03bcm) above 0.")});
        return;
    }
    double top = p.title(r, say("Airy disc by aperture"));
    const double kx = r.x + p.font() * 0.2;
    top = p.key(kx, top, r.w - kx + r.x, AIRY, say("Airy disc at the sensor, in pixels"));
    if (c.coc_px) {
        top =
            p.key(kx, top, r.w - kx + r.x, COC,
                  say("Circle of confusion: %1 px (the CoC factor)", {format_fixed(*c.coc_px, 1)}));
    }
    std::string marks;
    const std::string your_setting = say("your setting");
    const std::string balanced = say("balanced");
    for (const auto& [m, name] :
         {std::pair{c.current, &your_setting}, std::pair{c.balanced, &balanced}}) {
        if (m && m->terms && m->terms->airy_px) {
            const std::string aperture = aperture_text(c.kind, m->aperture);
            const std::string px = format_fixed(*m->terms->airy_px, 1);
            marks += marks.empty() ? say("Airy disc at %1 %2: %3 px", {*name, aperture, px})
                                   : say("; at %1 %2: %3 px", {*name, aperture, px});
        }
    }
    top =
        p.key(kx, top, r.w - kx + r.x, std::nullopt, marks.empty() ? say("Marks as above") : marks);
    top += p.font() * 0.9;
    LogScale sx;
    LogScale sy;
    const Rect plot = axes(p, {r.x, top, r.w, r.bottom() - top}, c.x, *c.airy_y,
                           x_title(c, model.m_phys_text), say("Airy disc (px)"), sx, sy);
    if (c.coc_px) {
        p.line({{plot.x, sy(*c.coc_px)}, {plot.right(), sy(*c.coc_px)}}, COC);
    }
    std::vector<Point> points;
    for (std::size_t i = 0; i < c.apertures.size(); ++i) {
        if (c.points[i] && c.points[i]->airy_px) {
            points.push_back({sx(c.apertures[i]), sy(*c.points[i]->airy_px)});
        }
    }
    p.line(std::move(points), AIRY, "airy");
    if (c.balanced) {
        vertical_mark(p, plot, sx, *c.balanced, c.current, BALANCED, say("balanced"));
    }
    if (c.current) {
        vertical_mark(p, plot, sx, *c.current, c.balanced, CURRENT,
                      aperture_text(c.kind, c.current->aperture));
        if (c.current->on_chart && c.current->terms && c.current->terms->airy_px) {
            value_dot(p, sx, sy, c.current->aperture, *c.current->terms->airy_px, Ink::Airy);
        }
    }
}

void stack_panel(Painter& p, const Rect& r, const StackChart& s) {
    double top = p.title(r, say("The stack, to scale"));
    const double f = p.font();
    const double kx = r.x + f * 0.2;
    const Stroke edge{Ink::Frame, 1.0, Dash::Solid};
    top = p.wrapped(kx, top, r.w,
                    say("%1 shots, %2 mm apart", {format_whole(static_cast<double>(s.rail.shots())),
                                                  mm_text_from_nanometres(s.rail.step_nm)}),
                    Ink::Text);
    std::string sharp = say("each sharp over %1 mm", {mm_text_from_nanometres(s.rail.dof_nm)});
    if (!s.depth_model.empty()) {
        sharp += say(" (\u201c%1\u201d depth of field)", {say(s.depth_model)});
    }
    top = p.wrapped(kx, top, r.w, sharp, Ink::Text);
    top =
        p.wrapped(kx, top, r.w,
                  say("subject %1 mm deep (Object Scale)", {mm_text_from_nanometres(s.object_nm)}),
                  Ink::Text);
    if (s.left_out > 0) {
        top = p.wrapped(kx, top, r.w,
                        say("%1 shots between shot %2 and shot %3 are not drawn",
                            {format_whole(static_cast<double>(s.left_out)),
                             std::to_string(s.slices[s.gap_before - 1].shot),
                             std::to_string(s.slices[s.gap_before].shot)}),
                        Ink::Text);
    }
    top += f * 0.6;

    const std::int64_t deepest = std::max(s.subject_start_nm + s.object_nm, s.slices.back().end_nm);
    const double depth_mm = static_cast<double>(deepest) / 1e6;
    const auto [step, decimals] = linear_step(depth_mm, 6);
    std::size_t widest = 1;
    for (double v = 0.0; v <= depth_mm + step * 1e-9; v += step) {
        widest = std::max(widest, format_fixed(v, decimals).size());
    }
    const double left = r.x + f * LINE + static_cast<double>(widest) * f * CHAR_WIDTH + f * 0.6;
    const Rect plot{left, top, r.right() - left - f * 0.6, r.bottom() - top - f * 0.6};
    const auto y_of = [&](std::int64_t nm) {
        return plot.y + static_cast<double>(nm) / static_cast<double>(deepest) * plot.h;
    };
    const Stroke grid{Ink::Grid, 1.0, Dash::Solid};
    for (int i = 0;; ++i) {
        const double v = i * step;
        if (v > depth_mm + step * 1e-9) {
            break;
        }
        const double py = plot.y + v / depth_mm * plot.h;
        p.line({{plot.x, py}, {plot.right(), py}}, grid);
        p.text(plot.x - f * 0.4, py + f * 0.35, format_fixed(v, decimals), Anchor::End);
    }
    p.vertical_text(r.x + f, plot.y + plot.h / 2.0, say("Depth along the rail (mm)"));

    // The subject on the left, the shots in two lanes beside it so that overlaps show.
    const double pad = f * 0.4;
    const double subject_w = plot.w * SUBJECT_SHARE;
    const Rect subject{plot.x + pad, y_of(s.subject_start_nm), subject_w - 2.0 * pad,
                       y_of(s.subject_start_nm + s.object_nm) - y_of(s.subject_start_nm)};
    p.box(subject, Ink::Subject, edge);
    p.text(subject.x + subject.w / 2.0, subject.y + f * 1.2, say("subject"), Anchor::Middle,
           Ink::Muted);
    const std::string last_label = say("last shot, %1", {std::to_string(s.rail.shots())});
    const double label_w = f * CHAR_WIDTH * 1.1 * static_cast<double>(last_label.size());
    const double lanes_x = plot.x + subject_w;
    const double lane_w = std::max(f, (plot.right() - lanes_x - label_w - pad) / 2.0);
    for (const auto& slice : s.slices) {
        const bool end = slice.shot == 1 || slice.shot == s.rail.shots();
        const double lane = static_cast<double>((slice.shot - 1) % 2);
        const double y0 = y_of(slice.start_nm);
        const double h = std::max(1.0, y_of(slice.end_nm) - y0);
        p.box({lanes_x + lane * lane_w, y0, lane_w - pad, h},
              end ? Ink::SliceEnd : (lane == 0.0 ? Ink::Slice : Ink::SliceAlt), std::nullopt);
        if (end) {
            const double mid = y0 + h / 2.0;
            const double label_x = lanes_x + 2.0 * lane_w + pad;
            p.line({{lanes_x + lane * lane_w + lane_w - pad, mid}, {label_x - pad * 0.5, mid}},
                   edge);
            p.text(label_x, slice.shot == 1 ? mid + f * 0.9 : mid - f * 0.2,
                   slice.shot == 1 ? say("first shot") : last_label, Anchor::Start, Ink::Text, 0.95,
                   true);
        }
    }
    if (s.left_out > 0) {
        const double y0 = y_of(s.slices[s.gap_before - 1].end_nm);
        const double y1 = y_of(s.slices[s.gap_before].start_nm);
        const Rect gap{lanes_x, y0, 2.0 * lane_w - pad, y1 - y0};
        p.box(gap, std::nullopt, Stroke{Ink::Muted, 1.0, Dash::Dotted});
        const double mid = gap.y + gap.h / 2.0;
        p.text(gap.x + gap.w / 2.0, mid - f * 0.2, format_whole(static_cast<double>(s.left_out)),
               Anchor::Middle, Ink::Text, 1.0, true);
        p.text(gap.x + gap.w / 2.0, mid + f * 1.1, say("shots not drawn"), Anchor::Middle,
               Ink::Text);
    }
    p.box(plot, std::nullopt, edge);
}

// The tiles from above, to scale: the subject and each tile's field where the rail shoots it,
// numbered in visiting order (serpentine: every other row backwards).
void grid_panel(Painter& p, const Rect& r, const StackChart& s) {
    const GridView& g = *s.grid;
    const TileGrid& grid = g.grid;
    double top = p.title(r, say("The grid of stacks, to scale"));
    const double f = p.font();
    const double kx = r.x + f * 0.2;
    top = p.wrapped(kx, top, r.w,
                    say("%1 \u00d7 %2 tiles on %3 and %4, %5 stacks of %6 shots, %7 % overlap",
                        {format_whole(static_cast<double>(grid.columns)),
                         format_whole(static_cast<double>(grid.rows)), g.x_axis, g.y_axis,
                         format_whole(static_cast<double>(grid.tiles())),
                         format_whole(static_cast<double>(s.rail.shots())),
                         format_shortest_plain(grid.overlap_pct)}),
                    Ink::Text);
    top += f * 0.4;
    const Stroke edge{Ink::Frame, 1.0, Dash::Solid};
    const auto extent = [](std::int64_t count, std::int64_t pitch, std::int64_t field,
                           std::int64_t subject) {
        return std::max((count - 1) * pitch + field, subject);
    };
    const auto ext_w =
        static_cast<double>(extent(grid.columns, grid.pitch_x_nm, grid.field_w_nm, g.subject_w_nm));
    const auto ext_h =
        static_cast<double>(extent(grid.rows, grid.pitch_y_nm, grid.field_h_nm, g.subject_h_nm));
    const double room_w = r.w - 2.0 * f;
    const double room_h = r.bottom() - top - f * 0.6;
    if (!(ext_w > 0.0 && ext_h > 0.0 && room_w > 0.0 && room_h > 0.0)) {
        return;
    }
    const double scale = std::min(room_w / ext_w, room_h / ext_h);
    const double ox = r.x + f + (room_w - ext_w * scale) / 2.0;
    const double oy = top;
    const auto at = [&](std::int64_t x_nm, std::int64_t y_nm) {
        return Point{ox + static_cast<double>(x_nm) * scale,
                     oy + static_cast<double>(y_nm) * scale};
    };
    const Point corner = at(0, 0);
    p.box({corner.x, corner.y, static_cast<double>(g.subject_w_nm) * scale,
           static_cast<double>(g.subject_h_nm) * scale},
          Ink::Subject, edge);
    const double tile_w = static_cast<double>(grid.field_w_nm) * scale;
    const double tile_h = static_cast<double>(grid.field_h_nm) * scale;
    if (grid.tiles() > GRID_DRAWN_IN_FULL) {
        p.box({corner.x, corner.y, ext_w * scale, ext_h * scale}, std::nullopt,
              Stroke{Ink::Muted, 1.0, Dash::Dotted});
        p.text(corner.x + ext_w * scale / 2.0, corner.y + ext_h * scale / 2.0,
               say("%1 tiles, not drawn one by one",
                   {format_whole(static_cast<double>(grid.tiles()))}),
               Anchor::Middle, Ink::Text);
        return;
    }
    for (std::int64_t number = 1; number <= grid.tiles(); ++number) {
        const Tile tile = tile_at(grid, number);
        const Point c = at(tile.x_nm, tile.y_nm);
        // Neighbours in different strokes, so that the overlaps show.
        const bool odd = (tile.column + tile.row) % 2 == 1;
        p.box({c.x, c.y, tile_w, tile_h}, std::nullopt,
              Stroke{odd ? Ink::Current : Ink::Total, 1.5, odd ? Dash::Dashed : Dash::Solid});
        if (tile_w > f * 2.5 && tile_h > f * 1.4) {
            p.text(c.x + tile_w / 2.0, c.y + tile_h / 2.0 + f * 0.35, std::to_string(number),
                   Anchor::Middle, Ink::Text, 0.9, number == 1);
        }
    }
}

}  // namespace

Scene draw_chart(const std::optional<ChartModel>& model, bool stale, double width, double height) {
    Scene scene{width, height, {}};
    const double font = std::clamp(std::min(width * FONT_PER_WIDTH, height * FONT_PER_HEIGHT),
                                   FONT_MIN_PX, FONT_MAX_PX);
    Painter p(scene, font);
    const double pad = font;
    double top = pad;
    if (!model) {
        p.wrapped(pad, top, width - 2.0 * pad, say(chart_text::HINT), Ink::Text);
        return scene;
    }
    const LensType lens_type = model->camera_lens ? LensType::CameraLens
                               : model->finite    ? LensType::FiniteObjective
                                                  : LensType::Objective;
    const std::string rig = say(choices::LENS_TYPE[static_cast<std::size_t>(lens_type)]);
    p.text(pad, top + font,
           model->light.empty()
               ? say("%1 at a physical magnification of %2\u00d7, as last calculated",
                     {rig, model->m_phys_text})
               : say("%1 at a physical magnification of %2\u00d7 in %3 light, as last calculated",
                     {rig, model->m_phys_text, model->light}));
    top += p.line();
    if (stale) {
        p.text(pad, top + font, say(chart_text::STALE), Anchor::Start, Ink::Stale, 1.0, true);
    }
    top += p.line() + pad * 0.5;  // the stale line's room is kept, so nothing moves

    const double inner_w = width - 3.0 * pad;
    const double inner_h = height - top - 2.0 * pad;
    const Rect left{pad, top, inner_w * LEFT_SHARE, inner_h};
    const Rect right{left.right() + pad, top, inner_w - left.w, inner_h + pad};
    const Rect dof{left.x, left.y, left.w, left.h * DOF_SHARE};
    const Rect airy{left.x, dof.bottom() + pad, left.w, left.h - dof.h};

    if (const auto* c = std::get_if<ApertureChart>(&model->aperture)) {
        dof_panel(p, dof, *model, *c);
        airy_panel(p, airy, *model, *c);
    } else {
        const auto& gap = std::get<ChartGap>(model->aperture);
        gap_panel(p, dof, say("Depth of field by aperture"), gap);
        gap_panel(p, airy, say("Airy disc by aperture"), gap);
    }
    if (const auto* s = std::get_if<StackChart>(&model->stack)) {
        if (s->grid) {
            const Rect stack{right.x, right.y, right.w, right.h * STACK_SHARE_WITH_GRID};
            stack_panel(p, stack, *s);
            grid_panel(p, {right.x, stack.bottom() + pad, right.w, right.h - stack.h - pad}, *s);
        } else {
            stack_panel(p, right, *s);
        }
    } else {
        gap_panel(p, right, say("The stack, to scale"), std::get<ChartGap>(model->stack));
    }
    return scene;
}

}  // namespace ocravel
