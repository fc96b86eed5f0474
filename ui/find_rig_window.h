#pragma once
// "Find a Rig": every rig the user's gear builds for the form's target, in a sortable table,
// and "Use", which writes the chosen rig into the form and calculates. The search itself is
// the core's (core/rig/rig_search.h); this window only shows it.

#include <QWidget>
#include <functional>
#include <vector>

#include "rig/rig_search.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ocravel {

class FindRigWindow : public QWidget {
    Q_OBJECT

public:
    // `use` writes a rig into the form and calculates; `open_gear` shows "My Gear", whose
    // changes search again. `parent` is the main window.
    FindRigWindow(std::function<void(const Rig&)> use, std::function<void()> open_gear,
                  QWidget* parent);

    void show_search(const RigSearch& search, DofModel camera_model);
    void show_failure(const QString& reason);
    // Shows the window and brings it to the front, the table focused.
    void open();
    // "Use" on the current row.
    void use_current();
    // Sorts by one of the table's columns, as a click on its header does.
    void sort_by(int column, Qt::SortOrder order);

    [[nodiscard]] QTableWidget* table() const { return table_; }
    [[nodiscard]] QLabel* summary() const { return summary_; }
    // The rig a table row shows, wherever sorting has put it.
    [[nodiscard]] const Rig* rig_at(int row) const;

    static constexpr int OPEN_WIDTH = 1100;
    static constexpr int OPEN_HEIGHT = 520;
    static constexpr int RESOLUTION_COLUMN = 4;

private:
    std::function<void(const Rig&)> use_;
    std::function<void()> open_gear_;
    std::vector<Rig> rigs_;
    QLabel* summary_ = nullptr;
    QLabel* models_ = nullptr;
    QComboBox* sort_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* use_button_ = nullptr;
    bool opened_ = false;
};

}  // namespace ocravel
