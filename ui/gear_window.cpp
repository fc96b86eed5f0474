#include "gear_window.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "dialogs.h"
#include "fields/field_tables.h"
#include "fields/field_text.h"
#include "fields/quoted_text.h"
#include "gear_store.h"
#include "qt_text.h"

namespace ocravel {
namespace {

constexpr int OPEN_WIDTH = 900;
constexpr int OPEN_HEIGHT = 420;

}  // namespace

GearWindow::GearWindow(GearStore& store, Dialogs& dialogs, std::function<void()> changed,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), dialogs_(dialogs), changed_(std::move(changed)) {
    setObjectName(QStringLiteral("my_gear"));
    setWindowTitle(ui_text("Ocravel \u2013 My Gear"));
    auto* grid = new QGridLayout(this);
    auto* note = new QLabel(
        ui_text("Your own gear, one table per kind. F2 or typing edits a cell, Enter keeps it; "
                "every change is saved at once. An objective with an image distance is a finite "
                "objective. Ctrl+Tab goes to the next kind."),
        this);
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, 3);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("my_gear_kinds"));
    for (const GearKind kind : GEAR_KINDS) {
        const GearKindInfo& info = gear_kind_info(kind);
        auto* table = new QTableWidget(tabs_);
        table->setObjectName(qs(info.key));
        table->setAccessibleName(shown(info.title.data()));
        table->setColumnCount(static_cast<int>(info.members.size()) + 1);
        table->setHorizontalHeaderItem(0, new QTableWidgetItem(ui_text("Name")));
        for (std::size_t m = 0; m < info.members.size(); ++m) {
            table->setHorizontalHeaderItem(static_cast<int>(m) + 1,
                                           new QTableWidgetItem(qs(info.members[m].label)));
        }
        table->setSelectionBehavior(QAbstractItemView::SelectItems);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
        table->setTabKeyNavigation(false);  // Tab goes on to the buttons; arrows walk the cells
        table->verticalHeader()->setVisible(false);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->horizontalHeader()->setStretchLastSection(true);
        connect(table, &QTableWidget::itemChanged, this, &GearWindow::edited);
        tables_[static_cast<std::size_t>(kind)] = table;
        tabs_->addTab(table, shown(info.title.data()));
    }
    grid->addWidget(tabs_, 1, 0, 1, 3);
    auto* add = new QPushButton(ui_text("&Add"), this);
    add->setObjectName(QStringLiteral("my_gear_add"));
    add->setAutoDefault(true);
    connect(add, &QPushButton::clicked, this, &GearWindow::add_row);
    auto* remove = new QPushButton(ui_text("&Remove"), this);
    remove->setObjectName(QStringLiteral("my_gear_remove"));
    remove->setAutoDefault(true);
    connect(remove, &QPushButton::clicked, this, &GearWindow::remove_row);
    auto* close = new QPushButton(ui_text("Close"), this);
    close->setAutoDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    grid->addWidget(add, 2, 0);
    grid->addWidget(remove, 2, 1, Qt::AlignLeft);
    grid->addWidget(close, 2, 2);
    auto* insert = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(insert, &QShortcut::activated, this, &GearWindow::add_row);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    fill();
}

void GearWindow::open() {
    fill();
    if (!isVisible()) {
        resize(OPEN_WIDTH, OPEN_HEIGHT);
    }
    show();
    raise();
    activateWindow();
    current_table()->setFocus();
}

QTableWidget* GearWindow::current_table() const {
    return tables_[static_cast<std::size_t>(current_kind())];
}

GearKind GearWindow::current_kind() const {
    return GEAR_KINDS[static_cast<std::size_t>(std::max(0, tabs_->currentIndex()))];
}

void GearWindow::fill() {
    filling_ = true;
    for (const GearKind kind : GEAR_KINDS) {
        QTableWidget* table = this->table(kind);
        const auto& rows = rows_of(store_.gear(), kind);
        const auto members = gear_kind_info(kind).members;
        table->setRowCount(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r);
            table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(rows[r].name)));
            for (std::size_t m = 0; m < members.size(); ++m) {
                table->setItem(row, static_cast<int>(m) + 1,
                               new QTableWidgetItem(qs(figure_of(rows[r], members[m].label))));
            }
        }
    }
    filling_ = false;
}

std::variant<Gear, QString> GearWindow::gear_shown() const {
    Gear gear;
    for (const GearKind kind : GEAR_KINDS) {
        const QTableWidget* table = this->table(kind);
        std::set<std::string> names;
        for (int row = 0; row < table->rowCount(); ++row) {
            const auto text = [&](int column) {
                const QTableWidgetItem* item = table->item(row, column);
                return item ? item->text().trimmed().toStdString() : std::string();
            };
            const std::string name = text(0);
            if (name.empty()) {
                return ui_text("Every row needs a name.");
            }
            if (code_point_count(name) > TEXT_MAX_CHARS) {
                return ui_text("A name has at most %1 characters.").arg(TEXT_MAX_CHARS);
            }
            if (!names.insert(name).second) {
                return ui_text(
                           "Two rows of %1 are named \u201c%2\u201d; each needs a name of its own.")
                    .arg(shown(gear_kind_info(kind).title.data()), QString::fromStdString(name));
            }
            std::vector<std::string> texts;
            for (int column = 1; column < table->columnCount(); ++column) {
                const std::string figure = text(column);
                if (code_point_count(figure) > NUMBER_MAX_CHARS) {
                    return ui_text("A figure has at most %1 characters.").arg(NUMBER_MAX_CHARS);
                }
                texts.push_back(figure);
            }
            rows_of(gear, kind).push_back(gear_row(kind, name, texts));
        }
    }
    return gear;
}

bool GearWindow::keep(const Gear& next) {
    if (auto error = store_.save(next, dialogs_)) {
        dialogs_.warning(this, ui_text("Could Not Save Your Gear"),
                         ui_text("Your gear could not be saved: %1").arg(*error));
        fill();
        return false;
    }
    if (changed_) {
        changed_();
    }
    return true;
}

void GearWindow::edited(QTableWidgetItem* /*item*/) {
    if (filling_) {
        return;
    }
    auto shown = gear_shown();
    if (const auto* why = std::get_if<QString>(&shown)) {
        dialogs_.warning(this, ui_text("Gear Not Changed"), *why);
        fill();
        return;
    }
    const Gear& next = std::get<Gear>(shown);
    if (next == store_.gear()) {
        return;
    }
    keep(next);
}

void GearWindow::add_row() {
    const GearKind kind = current_kind();
    const auto& rows = rows_of(store_.gear(), kind);
    // A name of its own, to be typed over.
    QString name;
    for (int n = static_cast<int>(rows.size()) + 1;; ++n) {
        name = ui_text("New %1").arg(n);
        const std::string wanted = name.toStdString();
        if (std::none_of(rows.begin(), rows.end(),
                         [&](const GearRow& row) { return row.name == wanted; })) {
            break;
        }
    }
    if (!keep(with_row(store_.gear(), kind, gear_row(kind, name.toStdString(), {})))) {
        return;
    }
    fill();
    QTableWidget* table = current_table();
    const int row = table->rowCount() - 1;
    table->setFocus();
    table->setCurrentCell(row, 0);
    table->editItem(table->item(row, 0));
}

void GearWindow::remove_row() {
    QTableWidget* table = current_table();
    const int row = table->currentRow();
    const GearKind kind = current_kind();
    const auto& rows = rows_of(store_.gear(), kind);
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        return;
    }
    if (keep(without_row(store_.gear(), kind, rows[static_cast<std::size_t>(row)].name))) {
        fill();
        table->setFocus();
        if (table->rowCount() > 0) {
            table->setCurrentCell(std::min(row, table->rowCount() - 1), 0);
        }
    }
}

}  // namespace ocravel
