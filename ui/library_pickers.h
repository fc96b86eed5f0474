#pragma once
// "Objective" and "Camera Body": drop-downs that fill an objective's or a body's figures
// from the libraries of core/library/. They store nothing: what they show is derived from
// the inputs after every change (the first row whose figures the form holds, else
// "Custom"), set without a selection event. Only a person's pick writes figures, through
// the window's one writer; the objective's pick then runs the optics handler as a pick in
// an optics drop-down does.

#include <QObject>
#include <functional>
#include <vector>

#include "fields/field_tables.h"
#include "fields/registry.h"
#include "form/form_model.h"
#include "profile/gear_file.h"

class QComboBox;
class QToolButton;
class QWidget;

namespace ocravel {

class Dialogs;
class GearStore;

class LibraryPickers : public QObject {
    Q_OBJECT

public:
    // What the pickers need of the window.
    struct Hooks {
        std::function<FormState()> snapshot;
        std::function<void(const FormState&)> apply;
        std::function<void()> optics_change;
        std::function<void()> calculate;  // Enter on a closed drop-down
    };

    LibraryPickers(Hooks hooks, QObject* parent);

    // The drop-down that sits in the row above `field`'s, made on first asking; nothing for
    // a field with none. "Objective" comes under "Lens Type", "Camera Body" above the sensor.
    QComboBox* picker_before(Field field, QWidget* parent);
    // The drop-down made for the row above `field`'s, if any.
    [[nodiscard]] QComboBox* made_before(Field field) const;

    // The user's own rows, listed after the built-in ones and marked as theirs, and the
    // "My…" buttons that save the current figures under a name or remove a row of theirs.
    // `box_parent` stands under the prompts and boxes.
    void use_gear(GearStore& gear, Dialogs& dialogs, QWidget* box_parent);
    // The "My…" button that goes beside the drop-down above `field`'s, made on first asking.
    QToolButton* gear_button_before(Field field, QWidget* parent);
    [[nodiscard]] QToolButton* gear_button_made_before(Field field) const;

    // From now on, every change of an input re-derives what the drop-downs show.
    void follow(const OrderedRegistry<QWidget*>& inputs);

    // What the drop-downs show, and whether "Objective" takes a pick (objective mode only).
    void refresh();
    // The gear was changed elsewhere ("My Gear"): the user's rows listed again.
    void gear_changed() {
        list_user_rows();
        refresh();
    }

private:
    QComboBox* make(std::string_view name, int width_chars, QWidget* parent);
    // Fills "Objective" with the rows of a lens type's kind (finite or infinity), after "Custom".
    void list_objectives(LensType lens_type);
    void pick_objective(int index);
    void pick_body(int index);
    void enter(QComboBox* combo, void (LibraryPickers::*pick)(int));
    void list_user_rows();  // after the built-in rows, in the order of the gear file
    void save_gear_row(GearKind kind);
    void remove_gear_row(GearKind kind);
    // Writes the gear and lists it; a failed write says why and changes nothing.
    void store_gear(const Gear& next);
    // The user's row a drop-down entry stands for, if it is one.
    [[nodiscard]] std::optional<std::size_t> user_row(GearKind kind, int entry) const;
    // How many built-in rows a drop-down lists before the user's: objectives of the listed kind.
    [[nodiscard]] std::size_t built_in_count(GearKind kind) const;

    Hooks hooks_;
    QComboBox* objective_ = nullptr;
    QComboBox* body_ = nullptr;
    QToolButton* objective_gear_ = nullptr;
    QToolButton* body_gear_ = nullptr;
    GearStore* gear_ = nullptr;
    Dialogs* dialogs_ = nullptr;
    QWidget* box_parent_ = nullptr;
    LensType listed_lens_type_ = LensType::Objective;
    std::vector<std::size_t> listed_objectives_;  // positions in objectives(), as listed
};

}  // namespace ocravel
