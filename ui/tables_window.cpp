#include "tables_window.h"

#include <QBuffer>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>

#include "geometry/window_geometry.h"
#include "qt_text.h"
#include "settings_store.h"
#include "window_keys.h"

namespace ocravel {
namespace {

constexpr int MARGIN = 6;
constexpr TableView VIEWS[] = {TableView::DepthOfField, TableView::Step, TableView::Exposures};
constexpr int PDF_RESOLUTION_DPI = 300;

QTableWidget* make_grid(QWidget* parent, const QString& name) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setAccessibleName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(false);
    return grid;
}

void fill(QTableWidget* grid, const ShownTable& table) {
    grid->clear();
    grid->setColumnCount(static_cast<int>(table.columns.size()));
    grid->setRowCount(static_cast<int>(table.rows.size()));
    grid->setHorizontalHeaderLabels(table.columns);
    for (int r = 0; r < grid->rowCount(); ++r) {
        const ShownRow& row = table.rows[static_cast<std::size_t>(r)];
        auto* name = new QTableWidgetItem(row.name);
        QFont font = grid->font();
        font.setBold(row.rig);
        name->setFont(font);
        grid->setVerticalHeaderItem(r, name);
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(row.cells.at(c));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFont(font);
            if (const auto mark = row.marks.at(static_cast<std::size_t>(c))) {
                item->setBackground(TableDocument::mark_colour(*mark));
                item->setForeground(QColor(Qt::black));  // the marks are light in every theme
                item->setToolTip(TableDocument::mark_name(*mark));
            }
            grid->setItem(r, c, item);
        }
    }
    grid->resizeColumnsToContents();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (table.rows[static_cast<std::size_t>(r)].rig) {
            grid->scrollToItem(grid->item(r, 0));
        }
    }
}

QLabel* swatch(QWidget* parent, const QColor& colour, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: black; padding: "
                                        "2px 6px; }")
                             .arg(colour.name()));
    return label;
}

}  // namespace

TablesWindow::TablesWindow(Dialogs& dialogs, SettingsStore& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), settings_(settings) {
    setWindowTitle(ui_text("Ocravel Tables"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
    layout->setSpacing(MARGIN);

    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("Tables Header"));
    header_->setTextFormat(Qt::PlainText);
    header_->setWordWrap(true);
    header_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(header_, 0, 0);

    tabs_ = new QTabWidget(this);
    auto* camera_page = new QWidget(tabs_);
    auto* camera_layout = new QGridLayout(camera_page);
    auto* show_label = new QLabel(ui_text("&Show:"), camera_page);
    view_ = new QComboBox(camera_page);
    view_->setObjectName(QStringLiteral("Table View"));
    view_->setAccessibleName(ui_text("Show"));
    for (const TableView view : VIEWS) {
        view_->addItem(TableDocument::view_name(view));
    }
    show_label->setBuddy(view_);
    camera_layout->addWidget(show_label, 0, 0);
    camera_layout->addWidget(view_, 0, 1);
    camera_layout->setColumnStretch(2, 1);
    camera_grid_ = make_grid(camera_page, ui_text("Camera Lens Table"));
    camera_layout->addWidget(camera_grid_, 1, 0, 1, 3);
    tabs_->addTab(camera_page, ui_text("&Camera Lens"));
    objective_grid_ = make_grid(tabs_, ui_text("Objectives Table"));
    tabs_->addTab(objective_grid_, ui_text("&Objectives"));
    layout->addWidget(tabs_, 1, 0);
    layout->setRowStretch(1, 1);

    auto* legend = new QHBoxLayout();
    for (const Limit limit : {Limit::Diffraction, Limit::Balanced, Limit::Sensor}) {
        legend->addWidget(
            swatch(this, TableDocument::mark_colour(limit), TableDocument::mark_name(limit)));
    }
    auto* rig = new QLabel(TableDocument::rig_legend(), this);
    QFont bold = rig->font();
    bold.setBold(true);
    rig->setFont(bold);
    legend->addWidget(rig);
    legend->addStretch(1);
    layout->addLayout(legend, 2, 0);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    const std::pair<QString, void (TablesWindow::*)()> actions[] = {
        {ui_text("Save CS&V\u2026"), &TablesWindow::save_csv},
        {ui_text("&Print\u2026"), &TablesWindow::print},
        {ui_text("Save P&DF\u2026"), &TablesWindow::save_pdf},
    };
    for (const auto& [caption, action] : actions) {
        auto* button = new QPushButton(caption, this);
        QString name = caption;
        name.remove(QLatin1Char('&'));
        button->setObjectName(name);
        button->setAccessibleName(name);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons, 3, 0);

    connect(view_, &QComboBox::currentIndexChanged, this, &TablesWindow::_refresh);
    connect(tabs_, &QTabWidget::currentChanged, this, &TablesWindow::_refresh);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &TablesWindow::print);
    add_close_keys(this);
}

void TablesWindow::show_tables(BenchTables tables) {
    const bool first = !tables_;
    tables_ = std::move(tables);
    if (first) {
        // The table of the rig on the form comes first.
        tabs_->setCurrentIndex(tables_->results.camera_lens ? 0 : 1);
    }
    fill(objective_grid_, TableDocument::objectives(*tables_));
    _refresh();
}

bool TablesWindow::_camera_shown() const {
    return tabs_->currentIndex() == 0;
}

TableView TablesWindow::_view() const {
    const int index = std::max(0, view_->currentIndex());
    return VIEWS[static_cast<std::size_t>(index)];
}

ShownTable TablesWindow::shown() const {
    if (!tables_) {
        return {};
    }
    return _camera_shown() ? TableDocument::camera(*tables_, _view())
                           : TableDocument::objectives(*tables_);
}

void TablesWindow::_refresh() {
    if (!tables_) {
        return;
    }
    const ShownTable camera = TableDocument::camera(*tables_, _view());
    fill(camera_grid_, camera);
    header_->setText((_camera_shown() ? camera : TableDocument::objectives(*tables_))
                         .header.join(QLatin1Char('\n')));
}

void TablesWindow::open() {
    if (!opened_) {
        opened_ = true;
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        const QSize room =
            screen ? screen->availableGeometry().size() : QSize(OPEN_WIDTH, OPEN_HEIGHT);
        resize(std::min(OPEN_WIDTH, room.width()), std::min(OPEN_HEIGHT, room.height()));
        if (screen) {
            const QRect area = screen->availableGeometry();
            const QWidget* main = parentWidget();
            const QRect over = main && main->isVisible() ? main->frameGeometry() : area;
            const Rect place =
                window_beside({over.x(), over.y(), over.width(), over.height()}, width(), height(),
                              {area.x(), area.y(), area.width(), area.height()});
            move(place.x, place.y);
        }
    }
    show();
    raise();
    activateWindow();
}

void TablesWindow::save_csv() {
    if (!tables_) {
        return;
    }
    const auto path =
        ask_file(dialogs_, settings_, this, {QStringLiteral("csv"), ui_text("CSV files (*.csv)")},
                 "table", true);
    if (!path) {
        return;
    }
    const std::string csv = _camera_shown()
                                ? camera_table_csv(tables_->camera, _view(), PLATFORM_LINE_ENDING)
                                : objective_table_csv(tables_->objectives, PLATFORM_LINE_ENDING);
    _write_table(*path, bytes_of(csv));
}

void TablesWindow::print() {
    if (!tables_) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(page_size_for(QLocale())));
    printer.setDocName(windowTitle());
    if (!dialogs_.ask_print(this, printer)) {
        return;
    }
    TableDocument::render(shown(), printer);
}

void TablesWindow::save_pdf() {
    if (!tables_) {
        return;
    }
    const auto path =
        ask_file(dialogs_, settings_, this, {QStringLiteral("pdf"), ui_text("PDF files (*.pdf)")},
                 "table", true);
    if (!path) {
        return;
    }
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(PDF_RESOLUTION_DPI);
        writer.setPageSize(QPageSize(page_size_for(QLocale())));
        writer.setTitle(shown().title);
        writer.setCreator(QStringLiteral("Ocravel"));
        TableDocument::render(shown(), writer);
    }
    _write_table(*path, bytes);
}

void TablesWindow::_write_table(const QString& path, const QByteArray& bytes) {
    // Through the checked write: a full disk keeps the old file and says so.
    if (const auto error = dialogs_.write_file(path, bytes)) {
        dialogs_.critical(
            this, ui_text("Save Error"),
            ui_text("Could not save the table to %1: %2").arg(shown_path(path), *error));
        return;
    }
    dialogs_.information(this, ui_text("Saved"),
                         ui_text("Table saved to %1").arg(shown_path(path)));
}

}  // namespace ocravel
