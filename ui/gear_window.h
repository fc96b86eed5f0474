#pragma once
// "My Gear": every kind of the user's gear, a table per kind, edited in place. Each change
// is written at once through the gear store's checked write; a change that cannot be kept
// (a name missing or taken, a failed write) is said and undone.

#include <QWidget>
#include <array>
#include <functional>
#include <variant>

#include "profile/gear_file.h"

class QPushButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace ocravel {

class Dialogs;
class GearStore;

class GearWindow : public QWidget {
    Q_OBJECT

public:
    // `changed` runs after every write that was kept. Not owned: `store`, `dialogs`.
    GearWindow(GearStore& store, Dialogs& dialogs, std::function<void()> changed, QWidget* parent);

    // Shows the window with the gear as stored, brought to the front.
    void open();
    // A new row in the current kind's table, its name ready to be typed over.
    void add_row();
    // Removes the current row of the current kind's table.
    void remove_row();

    [[nodiscard]] QTabWidget* tabs() const { return tabs_; }
    [[nodiscard]] QTableWidget* table(GearKind kind) const {
        return tables_[static_cast<std::size_t>(kind)];
    }

private:
    void fill();  // every table from the store
    void edited(QTableWidgetItem* item);
    // The gear the tables hold, or why it cannot be kept.
    [[nodiscard]] std::variant<Gear, QString> gear_shown() const;
    bool keep(const Gear& next);  // writes; on failure says why and shows the stored gear
    [[nodiscard]] QTableWidget* current_table() const;
    [[nodiscard]] GearKind current_kind() const;

    GearStore& store_;
    Dialogs& dialogs_;
    std::function<void()> changed_;
    QTabWidget* tabs_ = nullptr;
    std::array<QTableWidget*, GEAR_KINDS.size()> tables_{};
    bool filling_ = false;
};

}  // namespace ocravel
