#include "table_document.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "calc/aperture_optics.h"
#include "fields/field_text.h"
#include "qt_text.h"

namespace ocravel {
namespace {

// Decimals as a stacker reads them at the bench: depth in mm, steps and resolution in μm.
constexpr int CAMERA_DOF_DECIMALS = 4;
constexpr int STEP_UM_DECIMALS = 1;
constexpr int OBJECTIVE_UM_DECIMALS = 2;
constexpr double UM_PER_MM = 1000.0;
constexpr double NM_PER_MM = 1e6;
constexpr int FIGURE_DECIMALS = 3;  // of a header's derived figure
// The page's width in layout pixels before it is scaled to the paper.
constexpr int PAGE_LAYOUT_WIDTH = 760;
constexpr double LETTER_SPACING_PX = 0.05;  // above Qt's 1/64 px step, too small to see

QString number(std::optional<double> value, int decimals, double scale = 1.0) {
    return value ? qs(format_fixed(*value * scale, decimals)) : QString::fromUtf8("\u2014");
}

QString whole(std::optional<double> value) {
    return value ? qs(format_whole(*value)) : QString::fromUtf8("\u2014");
}

QString plain(double value) {
    return qs(format_shortest_plain(value));
}

// An NA as objectives are engraved: 0.10, 0.25, 0.275.
QString na_text(double na) {
    QString text = plain(na);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    if (point < 0) {
        text += QLatin1Char('.');
    }
    for (qsizetype i = decimals; i < 2; ++i) {
        text += QLatin1Char('0');
    }
    return text;
}

// A derived figure without the last bits of its binary arithmetic: 550 nm, not 550.0000000000001.
QString rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return plain(std::round(value * scale) / scale);
}

}  // namespace

QPageSize::PageSizeId page_size_for(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

QString TableDocument::mark_name(Limit limit) {
    switch (limit) {
        case Limit::Diffraction:
            return ui_text("Diffraction dominates");
        case Limit::Balanced:
            return ui_text("Sensor and diffraction blur balance");
        case Limit::Sensor:
            break;
    }
    return ui_text("The sensor limits");
}

QString TableDocument::rig_legend() {
    return ui_text("Bold: this rig");
}

QColor TableDocument::mark_colour(Limit limit) {
    switch (limit) {
        case Limit::Diffraction:
            return {0xf4, 0xc2, 0xc2};
        case Limit::Balanced:
            return {0xc8, 0xe6, 0xc0};
        case Limit::Sensor:
            break;
    }
    return {0xc6, 0xda, 0xf2};
}

QString TableDocument::view_name(TableView view) {
    switch (view) {
        case TableView::Step:
            return ui_text("Step (\u03bcm)");
        case TableView::Exposures:
            return ui_text("Exposures");
        case TableView::DepthOfField:
            break;
    }
    return ui_text("Depth of Field (mm)");
}

QStringList TableDocument::common_header(const BenchTables& tables) {
    const CalcInputs& in = tables.inputs;
    QStringList lines;
    lines << ui_text(
                 "Sensor %1 \u00d7 %2 mm, pixels %3 \u03bcm; circle of confusion %4 \u03bcm (%5 "
                 "\u00d7 pixel); overlap %6 %; wavelength %7 nm")
                 .arg(plain(in.sensor_w_mm), plain(in.sensor_h_mm), plain(in.px_um),
                      rounded(tables.setup.c_mm * UM_PER_MM, FIGURE_DECIMALS), plain(in.coc_factor),
                      rounded(tables.setup.overlap * 100.0, FIGURE_DECIMALS),
                      rounded(tables.setup.wavelength_mm * NM_PER_MM, FIGURE_DECIMALS));
    lines << (tables.setup.obj_scale_mm
                  ? ui_text("Exposures for an object scale of %1 mm, both ends shot.")
                        .arg(plain(*tables.setup.obj_scale_mm))
                  : ui_text("Exposures: the form has no object scale."));
    return lines;
}

ShownTable TableDocument::camera(const BenchTables& tables, TableView view) {
    ShownTable table;
    table.title = ui_text("Camera lens: %1 by magnification and f-number").arg(view_name(view));
    table.header = common_header(tables);
    const bool geometric = tables.setup.model == DofModel::Geometric;
    table.header << (geometric
                         ? ui_text("Depth of Field Model: Geometric, 2 c N_eff \u00f7 M\u00b2")
                         : ui_text("Depth of Field Model: Wave + Geometric, \u03bb \u00f7 NA\u00b2 "
                                   "+ c \u00f7 (M NA) at NA = M \u00f7 (2 N_eff)"));
    table.header << ui_text(
        "N_eff = N \u00d7 (1 + M), as the published tables take it: pupils of one "
        "size, no teleconverter, the lens facing forward. Marks by the verdict "
        "of the advice (the geometric part against 1.2 \u00d7 the wave part).");
    const CalcResults& r = tables.results;
    if (r.camera_lens) {
        // The rig's own row is the table's rule at the rig's magnification; say so when the
        // rig's aperture at the sensor follows another rule.
        const double rig_aperture = rig_effective_aperture(r, r.fstop_used);
        const double table_aperture = camera_effective_aperture(r.fstop_used, r.m_phys);
        if (std::isfinite(r.m_phys) && r.m_phys > 0.0 && rig_aperture != table_aperture) {
            table.header << ui_text(
                                "This rig's close-up lens, teleconverter, pupils or reversal "
                                "give f/%1 at the sensor at f/%2, the table f/%3: its row "
                                "differs from its results.")
                                .arg(qs(format_fixed(rig_aperture, 1)), plain(r.fstop_used),
                                     qs(format_fixed(table_aperture, 1)));
        } else if (!(std::isfinite(r.m_phys) && r.m_phys > 0.0)) {
            table.header << ui_text("This rig has no magnification above 0: it has no row.");
        }
    }
    table.corner = ui_text("M \\ N");
    for (const double fstop : TABLE_FSTOPS) {
        table.columns << QStringLiteral("f/") + plain(fstop);
    }
    for (const CameraTableRow& row : tables.camera) {
        ShownRow shown;
        shown.rig = row.rig;
        shown.name = row.rig ? ui_text("%1\u00d7 (this rig)").arg(qs(format_fixed(row.m_phys, 4)))
                             : plain(row.m_phys) + QString::fromUtf8("\u00d7");
        for (const TableCell& cell : row.cells) {
            shown.marks.push_back(cell.limit);
            switch (view) {
                case TableView::DepthOfField:
                    shown.cells << number(cell.dof_mm, CAMERA_DOF_DECIMALS);
                    break;
                case TableView::Step:
                    shown.cells << number(cell.step_mm, STEP_UM_DECIMALS, UM_PER_MM);
                    break;
                case TableView::Exposures:
                    shown.cells << whole(cell.exposures);
                    break;
            }
        }
        table.rows.push_back(shown);
    }
    return table;
}

ShownTable TableDocument::objectives(const BenchTables& tables) {
    ShownTable table;
    table.title = ui_text("Objectives: depth of field, step and exposures");
    table.header = common_header(tables);
    table.header << ui_text(
        "Depth of field \u03bb n \u00f7 NA\u00b2 + n c \u00f7 (M NA) (Wave + "
        "Geometric); resolution 0.61 \u03bb \u00f7 NA on the subject. The "
        "library's objectives at their stated magnification, in air unless the "
        "row says otherwise; this rig as the form computes it.");
    table.corner = ui_text("Objective");
    table.columns << ui_text("NA") << ui_text("Depth of Field (\u03bcm)")
                  << ui_text("Step (\u03bcm)") << ui_text("Exposures")
                  << ui_text("Resolution (\u03bcm)");
    for (const ObjectiveTableRow& row : tables.objectives) {
        ShownRow shown;
        shown.rig = row.rig;
        shown.name = row.rig ? ui_text("This rig (%1\u00d7)").arg(qs(format_fixed(row.m_phys, 4)))
                             : qs(row.name);
        shown.cells << (row.na ? na_text(*row.na) : QString::fromUtf8("\u2014"))
                    << number(row.cell.dof_mm, OBJECTIVE_UM_DECIMALS, UM_PER_MM)
                    << number(row.cell.step_mm, OBJECTIVE_UM_DECIMALS, UM_PER_MM)
                    << whole(row.cell.exposures)
                    << number(row.resolution_um, OBJECTIVE_UM_DECIMALS);
        shown.marks.assign(static_cast<std::size_t>(shown.cells.size()), row.cell.limit);
        table.rows.push_back(shown);
    }
    return table;
}

QString TableDocument::html(const ShownTable& table) {
    QString page = QStringLiteral("<h3>%1</h3>").arg(table.title.toHtmlEscaped());
    for (const QString& line : table.header) {
        page += QStringLiteral("<p style=\"margin:0\">%1</p>").arg(line.toHtmlEscaped());
    }
    page += QStringLiteral(
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
        "style=\"margin-top:8px\">");
    page += QStringLiteral("<tr><th align=\"left\">%1</th>").arg(table.corner.toHtmlEscaped());
    for (const QString& column : table.columns) {
        page += QStringLiteral("<th>%1</th>").arg(column.toHtmlEscaped());
    }
    page += QStringLiteral("</tr>");
    for (const ShownRow& row : table.rows) {
        const auto cell = [&row](const QString& text, const QString& attributes) {
            const QString shown = row.rig ? QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped())
                                          : text.toHtmlEscaped();
            return QStringLiteral("<td %1>%2</td>").arg(attributes, shown);
        };
        page += QStringLiteral("<tr>") + cell(row.name, QStringLiteral("align=\"left\""));
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            QString attributes = QStringLiteral("align=\"right\"");
            if (const auto mark = row.marks.at(static_cast<std::size_t>(i))) {
                attributes += QStringLiteral(" bgcolor=\"%1\"").arg(mark_colour(*mark).name());
            }
            page += cell(row.cells.at(i), attributes);
        }
        page += QStringLiteral("</tr>");
    }
    page += QStringLiteral("</table><p>");
    for (const Limit limit : {Limit::Diffraction, Limit::Balanced, Limit::Sensor}) {
        page += QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2&nbsp;</span> ")
                    .arg(mark_colour(limit).name(), mark_name(limit).toHtmlEscaped());
    }
    page += QStringLiteral(" <b>%1</b></p>").arg(rig_legend().toHtmlEscaped());
    return page;
}

void TableDocument::render(const ShownTable& table, QPagedPaintDevice& device) {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setHtml(html(table));
    // Any letter spacing turns ligatures off: "diffraction" is then found as typed when the
    // PDF is searched or its text extracted, not as "di\ufb00raction".
    QTextCharFormat spaced;
    spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    spaced.setFontLetterSpacing(LETTER_SPACING_PX);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(spaced);
    document.setTextWidth(PAGE_LAYOUT_WIDTH);
    const QSizeF size = document.size();
    QPainter painter(&device);
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The page's paint area in device pixels; the layout's pixels are the screen's.
    const double scale =
        std::min(area.width() / size.width(), area.height() / std::max(size.height(), 1.0));
    painter.scale(scale, scale);
    document.drawContents(&painter);
}

}  // namespace ocravel
