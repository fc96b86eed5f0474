#include "find_rig_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <limits>

#include "fields/field_text.h"
#include "qt_text.h"

namespace ocravel {
namespace {

constexpr int RIG_ROLE = Qt::UserRole;       // the rig's place in rigs_
constexpr int KEY_ROLE = Qt::UserRole + 1;   // the number a column sorts by
constexpr int RANK_ROLE = Qt::UserRole + 2;  // the search's order: ties keep it

// A cell that sorts by its number (a cell without one last), ties by the search's order, so
// that the resolution column ascending is the order the search gave.
class SortedItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant a = data(KEY_ROLE);
        const QVariant b = other.data(KEY_ROLE);
        if (a.isValid() && b.isValid()) {
            const double x = a.toDouble();
            const double y = b.toDouble();
            if (x != y) {
                return x < y;
            }
        } else if (a.isValid() != b.isValid()) {
            return a.isValid();
        } else if (!a.isValid() && text() != other.text()) {
            return text() < other.text();
        }
        return data(RANK_ROLE).toInt() < other.data(RANK_ROLE).toInt();
    }
};

}  // namespace

FindRigWindow::FindRigWindow(std::function<void(const Rig&)> use, std::function<void()> open_gear,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), use_(std::move(use)), open_gear_(std::move(open_gear)) {
    setObjectName(QStringLiteral("find_rig"));
    setWindowTitle(ui_text("Ocravel \u2013 Find a Rig"));
    auto* grid = new QGridLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("find_rig_summary"));
    summary_->setTextFormat(Qt::PlainText);  // gear names are the user's text
    summary_->setWordWrap(true);
    grid->addWidget(summary_, 0, 0, 1, 5);
    models_ = new QLabel(this);
    models_->setTextFormat(Qt::PlainText);
    models_->setWordWrap(true);
    grid->addWidget(models_, 1, 0, 1, 5);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("find_rig_table"));
    const std::array<QString, 10> headers{
        ui_text("Rig"),
        ui_text("Magnification"),
        ui_text("Field Width (mm)"),
        ui_text("Effective Aperture"),
        ui_text("Resolution (\u03bcm)"),
        ui_text("Depth of Field (mm)"),
        ui_text("Step (mm)"),
        ui_text("Exposures"),
        ui_text("Distance (mm)"),
        ui_text("Light Loss (stops)"),
    };
    table_->setColumnCount(static_cast<int>(headers.size()));
    for (int c = 0; c < static_cast<int>(headers.size()); ++c) {
        table_->setHorizontalHeaderItem(c,
                                        new QTableWidgetItem(headers[static_cast<std::size_t>(c)]));
    }
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    table_->setAccessibleName(ui_text("Rigs"));
    // Enter on a row (or a double click) uses it.
    connect(table_, &QTableWidget::activated, this, [this](const QModelIndex&) { use_current(); });
    grid->addWidget(table_, 2, 0, 1, 5);

    auto* sort_label = new QLabel(ui_text("&Sort by:"), this);
    sort_ = new QComboBox(this);
    sort_->setObjectName(QStringLiteral("find_rig_sort"));
    for (const QString& header : headers) {
        sort_->addItem(header);
    }
    sort_label->setBuddy(sort_);
    connect(sort_, &QComboBox::activated, this, [this](int column) {
        // Finer, shorter and fewer first; a larger field or magnification first.
        const bool larger_first = column == 1 || column == 2;
        sort_by(column, larger_first ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    grid->addWidget(sort_label, 3, 0);
    grid->addWidget(sort_, 3, 1);
    use_button_ = new QPushButton(ui_text("&Use"), this);
    use_button_->setObjectName(QStringLiteral("find_rig_use"));
    use_button_->setAutoDefault(true);
    connect(use_button_, &QPushButton::clicked, this, &FindRigWindow::use_current);
    grid->addWidget(use_button_, 3, 2);
    auto* gear = new QPushButton(ui_text("My &Gear\u2026"), this);
    gear->setObjectName(QStringLiteral("find_rig_gear"));
    gear->setAutoDefault(true);
    connect(gear, &QPushButton::clicked, this, [this] { open_gear_(); });
    grid->addWidget(gear, 3, 3);
    auto* close = new QPushButton(ui_text("Close"), this);
    close->setAutoDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    grid->addWidget(close, 3, 4);
    grid->setColumnStretch(1, 1);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    setTabOrder(table_, sort_);
    setTabOrder(sort_, use_button_);
    setTabOrder(use_button_, gear);
    setTabOrder(gear, close);
}

void FindRigWindow::show_search(const RigSearch& search, DofModel camera_model) {
    rigs_.clear();
    table_->setSortingEnabled(false);
    table_->clearContents();
    table_->setRowCount(static_cast<int>(search.rows.size()));
    QString summary = ui_text("Target: a field %1 mm wide, within %2 %. Tried %3 rigs; ")
                          .arg(qs(format_fixed(search.target_width_mm, 4)),
                               qs(format_shortest_plain(search.tolerance_pct)))
                          .arg(search.tried);
    summary += search.rows.empty() ? ui_text("none reaches the target.")
                                   : ui_text("%1 listed.").arg(search.rows.size());
    if (!search.skipped.empty()) {
        QStringList names;
        for (const std::string& name : search.skipped) {
            names << QString::fromStdString(name);
        }
        summary +=
            QLatin1Char(' ') + ui_text("Passed over: %1.").arg(names.join(QStringLiteral("; ")));
    }
    summary_->setText(summary);
    models_->setText(
        ui_text("Resolution: Rayleigh, 0.61 \u03bb / NA on the subject. Depth of field: \u03bb n / "
                "NA\u00b2 "
                "+ n c / (M NA) for objectives; %1 for camera lenses. Distance: the objective's "
                "working distance, or the subject's in front of the camera lens. Light loss: "
                "camera lenses, from the lens's f-number to the effective aperture.")
            .arg(camera_model == DofModel::Geometric ? ui_text("geometric, 2 c N\u2091 / M\u00b2")
                                                     : ui_text("wave + geometric")));
    for (std::size_t i = 0; i < search.rows.size(); ++i) {
        const RigRow& r = search.rows[i];
        const int row = static_cast<int>(i);
        const auto cell = [&](int column, const QString& text, std::optional<double> key) {
            auto* item = new SortedItem(text);
            item->setData(RIG_ROLE, row);
            item->setData(RANK_ROLE, row);
            if (key) {
                item->setData(KEY_ROLE, *key);
            }
            if (column > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            table_->setItem(row, column, item);
        };
        cell(0, QString::fromStdString(rig_name(r.rig)), std::nullopt);
        cell(1, qs(format_fixed(r.magnification, 4)), r.magnification);
        cell(2, qs(format_fixed(r.field_width_mm, 4)), r.field_width_mm);
        cell(3, qs(fixed_or_empty(r.effective_aperture, 1)), r.effective_aperture);
        cell(4, qs(fixed_or_empty(r.resolution_um, 3)), r.resolution_um);
        cell(5, qs(fixed_or_empty(r.dof_mm, 6)), r.dof_mm);
        cell(6, qs(fixed_or_empty(r.step_mm, 6)), r.step_mm);
        cell(7, r.exposures ? qs(format_whole(*r.exposures)) : QString(), r.exposures);
        cell(8, qs(fixed_or_empty(r.distance_mm, 2)), r.distance_mm);
        cell(9, qs(fixed_or_empty(r.light_loss_stops, 1)), r.light_loss_stops);
        rigs_.push_back(r.rig);
    }
    // The rig's whole name, the figures after it; the table scrolls sideways when it must.
    table_->resizeColumnsToContents();
    // Header clicks sort; the first order is the search's, which is the resolution's.
    table_->horizontalHeader()->setSortIndicator(RESOLUTION_COLUMN, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    sort_->setCurrentIndex(RESOLUTION_COLUMN);
    if (!rigs_.empty()) {
        table_->setCurrentCell(0, 0);
    }
    use_button_->setEnabled(!rigs_.empty());
}

void FindRigWindow::show_failure(const QString& reason) {
    rigs_.clear();
    table_->setSortingEnabled(false);
    table_->clearContents();
    table_->setRowCount(0);
    summary_->setText(ui_text("No rig can be looked for: %1").arg(reason));
    models_->clear();
    use_button_->setEnabled(false);
}

void FindRigWindow::open() {
    if (!opened_) {
        resize(OPEN_WIDTH, OPEN_HEIGHT);
        opened_ = true;
    }
    show();
    raise();
    activateWindow();
    table_->setFocus();
}

const Rig* FindRigWindow::rig_at(int row) const {
    const QTableWidgetItem* item = table_->item(row, 0);
    if (!item) {
        return nullptr;
    }
    const int index = item->data(RIG_ROLE).toInt();
    return index >= 0 && index < static_cast<int>(rigs_.size())
               ? &rigs_[static_cast<std::size_t>(index)]
               : nullptr;
}

void FindRigWindow::use_current() {
    if (const Rig* rig = rig_at(table_->currentRow())) {
        use_(*rig);
    }
}

void FindRigWindow::sort_by(int column, Qt::SortOrder order) {
    table_->sortByColumn(column, order);
    sort_->setCurrentIndex(column);
    if (table_->rowCount() > 0) {
        table_->setCurrentCell(0, 0);
    }
}

}  // namespace ocravel
