#pragma once
// "Ocravel Tables": tables to take to the bench for the sensor, circle of confusion and
// overlap of the form: a camera lens's depth of field, step or exposures by magnification
// and f-number, and the library's objectives beside the rig's own, each cell marked by which
// blur limits there. Saves the table shown as CSV, prints it, or saves it as a one-page PDF.

#include <QWidget>

#include "dialogs.h"
#include "table_document.h"
#include "tables/bench_tables.h"

class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace ocravel {

class SettingsStore;

class TablesWindow : public QWidget {
    Q_OBJECT

public:
    // `parent` is the main window: the tables close with it. Not owned: `dialogs`, and
    // `settings`, where the folder last used is kept.
    TablesWindow(Dialogs& dialogs, SettingsStore& settings, QWidget* parent);

    void show_tables(BenchTables tables);
    void open();  // shown, raised, at its opening size the first time

    // What is on screen now: the camera lens's view or the objectives.
    [[nodiscard]] ShownTable shown() const;
    void save_csv();
    void print();
    void save_pdf();

    [[nodiscard]] QTabWidget* tabs() const { return tabs_; }
    [[nodiscard]] QComboBox* view_choice() const { return view_; }
    [[nodiscard]] QTableWidget* camera_grid() const { return camera_grid_; }
    [[nodiscard]] QTableWidget* objective_grid() const { return objective_grid_; }
    [[nodiscard]] QLabel* header_label() const { return header_; }

    static constexpr int OPEN_WIDTH = 980;
    static constexpr int OPEN_HEIGHT = 560;

private:
    void _refresh();
    [[nodiscard]] bool _camera_shown() const;
    void _write_table(const QString& path, const QByteArray& bytes);
    [[nodiscard]] TableView _view() const;

    Dialogs& dialogs_;
    SettingsStore& settings_;
    std::optional<BenchTables> tables_;
    QLabel* header_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QComboBox* view_ = nullptr;
    QTableWidget* camera_grid_ = nullptr;
    QTableWidget* objective_grid_ = nullptr;
    bool opened_ = false;
};

}  // namespace ocravel
