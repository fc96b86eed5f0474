#pragma once
// The bench tables as a person reads them: the texts of every cell, its mark and the header,
// shared by the window's grid and the printed page, so that paper says what the screen says.
// The page is real text (searchable in the PDF) and always one page: it is scaled to fit.

#include <QColor>
#include <QCoreApplication>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "calc/advice.h"
#include "tables/bench_tables.h"

class QLocale;
class QPagedPaintDevice;

namespace ocravel {

struct ShownRow {
    QString name;
    bool rig = false;
    QStringList cells;
    std::vector<std::optional<Limit>> marks;  // each cell's depth of field's verdict
};

struct ShownTable {
    QString title;
    QStringList header;  // sensor, circle of confusion, overlap, model, wavelength, notes
    QString corner;      // above the row names
    QStringList columns;
    std::vector<ShownRow> rows;
};

class TableDocument {
    Q_DECLARE_TR_FUNCTIONS(TableDocument)

public:
    static ShownTable camera(const BenchTables& tables, TableView view);
    static ShownTable objectives(const BenchTables& tables);
    // What each mark means, and the rig's highlight.
    static QString mark_name(Limit limit);
    static QString rig_legend();
    static QColor mark_colour(Limit limit);
    static QString view_name(TableView view);
    // The page as rich text, and drawn on `device` scaled to fit its one page.
    static QString html(const ShownTable& table);
    static void render(const ShownTable& table, QPagedPaintDevice& device);

private:
    static QStringList common_header(const BenchTables& tables);
};

// A4, or Letter where the locale measures in US units.
QPageSize::PageSizeId page_size_for(const QLocale& locale);

}  // namespace ocravel
