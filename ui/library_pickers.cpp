#include "library_pickers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "dialogs.h"
#include "fields/help_texts.h"
#include "fields/quoted_text.h"
#include "focus_combo_box.h"
#include "gear_store.h"
#include "library/camera_bodies.h"
#include "library/library_match.h"
#include "library/objectives.h"
#include "qt_text.h"

namespace ocravel {
namespace {

constexpr std::string_view OBJECTIVE = OC_TEXT("Objective");
constexpr std::string_view CAMERA_BODY = OC_TEXT("Camera Body");
constexpr std::string_view CUSTOM = OC_TEXT("Custom");
constexpr int OBJECTIVE_WIDTH_CHARS = 34;
constexpr int CAMERA_BODY_WIDTH_CHARS = 28;

constexpr std::string_view MINE = OC_TEXT(" (mine)");

// Entry 0 is "Custom"; the rows follow in library order, then the user's own rows.
int entry_of(std::optional<std::size_t> row) {
    return row ? static_cast<int>(*row) + 1 : 0;
}

std::vector<Figure> figures_of(const GearRow& row) {
    std::vector<Figure> figures;
    for (const auto& [label, text] : row.figures) {
        if (const InputField* field = find_field(label)) {
            figures.push_back({field->id, text});
        }
    }
    return figures;
}

void set_help(QComboBox* combo, std::string_view help) {
    combo->setToolTip(shown(help));
    combo->setAccessibleDescription(shown(help));
}

// The same for a drop-down that lists some of the rows (`listed`, in library order).
int entry_of(std::optional<std::size_t> row, const std::vector<std::size_t>& listed) {
    if (!row) {
        return 0;
    }
    const auto at = std::find(listed.begin(), listed.end(), *row);
    return at == listed.end() ? 0 : static_cast<int>(at - listed.begin()) + 1;
}

void show_entry(QComboBox* combo, int entry) {
    if (combo && combo->currentIndex() != entry) {
        combo->setCurrentIndex(entry);  // raises no `activated`
    }
}

}  // namespace

LibraryPickers::LibraryPickers(Hooks hooks, QObject* parent)
    : QObject(parent), hooks_(std::move(hooks)) {}

QComboBox* LibraryPickers::make(std::string_view name, int width_chars, QWidget* parent) {
    auto* combo = new FocusComboBox(parent);
    combo->setEditable(false);
    combo->addItem(shown(CUSTOM));
    combo->setMinimumContentsLength(width_chars);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setAccessibleName(shown(name));
    return combo;
}

QComboBox* LibraryPickers::picker_before(Field field, QWidget* parent) {
    if (field == Field::Magnification && !objective_) {
        objective_ = make(OBJECTIVE, OBJECTIVE_WIDTH_CHARS, parent);
        set_help(objective_, help_for(help::PICKERS, OBJECTIVE));
        list_objectives(LensType::Objective);
        connect(objective_, &QComboBox::activated, this, &LibraryPickers::pick_objective);
        connect(static_cast<FocusComboBox*>(objective_), &FocusComboBox::enter_pressed, this,
                [this] { enter(objective_, &LibraryPickers::pick_objective); });
        return objective_;
    }
    if (field == Field::SensorW && !body_) {
        body_ = make(CAMERA_BODY, CAMERA_BODY_WIDTH_CHARS, parent);
        set_help(body_, help_for(help::PICKERS, CAMERA_BODY));
        for (const CameraBodyRow& row : camera_bodies()) {
            body_->addItem(QString::fromStdString(camera_body_name(row)));
        }
        connect(body_, &QComboBox::activated, this, &LibraryPickers::pick_body);
        connect(static_cast<FocusComboBox*>(body_), &FocusComboBox::enter_pressed, this,
                [this] { enter(body_, &LibraryPickers::pick_body); });
        return body_;
    }
    return nullptr;
}

QComboBox* LibraryPickers::made_before(Field field) const {
    switch (field) {
        case Field::Magnification:
            return objective_;
        case Field::SensorW:
            return body_;
        default:
            return nullptr;
    }
}

void LibraryPickers::follow(const OrderedRegistry<QWidget*>& inputs) {
    for (const auto& [name, input] : inputs) {
        if (auto* edit = qobject_cast<QLineEdit*>(input)) {
            connect(edit, &QLineEdit::textChanged, this, &LibraryPickers::refresh);
        } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
            connect(combo, &QComboBox::currentIndexChanged, this, &LibraryPickers::refresh);
            if (combo->isEditable()) {
                connect(combo, &QComboBox::editTextChanged, this, &LibraryPickers::refresh);
            }
        }
    }
    refresh();
}

void LibraryPickers::list_objectives(LensType lens_type) {
    listed_lens_type_ = lens_type;
    listed_objectives_ = objectives_for(lens_type);
    while (objective_->count() > 1) {
        objective_->removeItem(objective_->count() - 1);  // raises no `activated`
    }
    for (const std::size_t row : listed_objectives_) {
        objective_->addItem(QString::fromStdString(objective_name(objectives()[row])));
    }
    list_user_rows();  // the user's own rows follow the built-in ones listed
}

std::size_t LibraryPickers::built_in_count(GearKind kind) const {
    return kind == GearKind::Objective ? listed_objectives_.size() : camera_bodies().size();
}

void LibraryPickers::refresh() {
    const FormState form = hooks_.snapshot();
    const auto lens_type = choice_of<LensType>(form, Field::LensType);
    if (objective_ && is_finite_objective(lens_type) != is_finite_objective(listed_lens_type_)) {
        list_objectives(lens_type);
    }
    const auto entry = [&](GearKind kind, std::optional<std::size_t> built_in) {
        if (built_in || !gear_) {
            return kind == GearKind::Objective ? entry_of(built_in, listed_objectives_)
                                               : entry_of(built_in);
        }
        const auto& rows = rows_of(gear_->gear(), kind);
        const auto mine = first_held(form, std::span<const GearRow>(rows), figures_of);
        return mine ? static_cast<int>(built_in_count(kind) + *mine) + 1 : 0;
    };
    show_entry(objective_, entry(GearKind::Objective, matching_objective(form)));
    show_entry(body_, entry(GearKind::CameraBody, matching_camera_body(form)));
    // A finite objective may have no built-in rows; the user's own still list and save.
    if (objective_) {
        objective_->setEnabled(!is_camera_lens(lens_type) && objective_->count() > 1);
    }
    if (objective_gear_ && objective_) {
        objective_gear_->setEnabled(!is_camera_lens(lens_type));
    }
}

void LibraryPickers::pick_objective(int index) {
    if (const auto mine = user_row(GearKind::Objective, index)) {
        hooks_.apply(
            with_objective_pick(hooks_.snapshot(), figures_of(gear_->gear().objectives[*mine])));
        hooks_.optics_change();
    } else if (index > 0) {
        const auto figures = objective_figures(
            objectives()[listed_objectives_[static_cast<std::size_t>(index - 1)]]);
        hooks_.apply(with_objective_pick(hooks_.snapshot(), figures));
        hooks_.optics_change();
    }
    refresh();  // "Custom" over a form that holds a row shows that row again
}

void LibraryPickers::enter(QComboBox* combo, void (LibraryPickers::*pick)(int)) {
    // The row shown is picked as a click on it would, then Enter calculates as elsewhere.
    (this->*pick)(combo->currentIndex());
    if (hooks_.calculate) {
        hooks_.calculate();
    }
}

void LibraryPickers::pick_body(int index) {
    if (const auto mine = user_row(GearKind::CameraBody, index)) {
        hooks_.apply(
            with_figures(hooks_.snapshot(), figures_of(gear_->gear().camera_bodies[*mine])));
    } else if (index > 0) {
        const auto figures =
            camera_body_figures(camera_bodies()[static_cast<std::size_t>(index - 1)]);
        hooks_.apply(with_figures(hooks_.snapshot(), figures));
    }
    refresh();
}

std::optional<std::size_t> LibraryPickers::user_row(GearKind kind, int entry) const {
    const auto first = static_cast<int>(built_in_count(kind)) + 1;
    if (!gear_ || entry < first) {
        return std::nullopt;
    }
    const auto row = static_cast<std::size_t>(entry - first);
    if (row >= rows_of(gear_->gear(), kind).size()) {
        return std::nullopt;
    }
    return row;
}

void LibraryPickers::use_gear(GearStore& gear, Dialogs& dialogs, QWidget* box_parent) {
    gear_ = &gear;
    dialogs_ = &dialogs;
    box_parent_ = box_parent;
    list_user_rows();
    refresh();
}

void LibraryPickers::list_user_rows() {
    for (const GearKind kind : {GearKind::Objective, GearKind::CameraBody}) {
        QComboBox* combo = kind == GearKind::Objective ? objective_ : body_;
        if (!combo || !gear_) {
            continue;
        }
        const QSignalBlocker quiet(combo);
        const int first = static_cast<int>(built_in_count(kind)) + 1;
        while (combo->count() > first) {
            combo->removeItem(combo->count() - 1);
        }
        for (const GearRow& row : rows_of(gear_->gear(), kind)) {
            combo->addItem(QString::fromStdString(row.name) + shown(MINE));
        }
    }
}

QToolButton* LibraryPickers::gear_button_before(Field field, QWidget* parent) {
    const bool objective = field == Field::Magnification;
    if (!objective && field != Field::SensorW) {
        return nullptr;
    }
    const GearKind kind = objective ? GearKind::Objective : GearKind::CameraBody;
    auto* button = new QToolButton(parent);
    const QString name = objective ? ui_text("My Objectives") : ui_text("My Camera Bodies");
    button->setText(ui_text("My\u2026"));
    button->setObjectName(name);
    button->setAccessibleName(name);
    button->setToolTip(
        objective
            ? ui_text(
                  "Keep the objective's figures under a name of your own, or remove one of yours")
            : ui_text("Keep the body's figures under a name of your own, or remove one of yours"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    QAction* save = menu->addAction(objective ? ui_text("Save as My Objective\u2026")
                                              : ui_text("Save as My Camera Body\u2026"));
    QAction* remove = menu->addAction(ui_text("Remove"));
    connect(save, &QAction::triggered, this, [this, kind] { save_gear_row(kind); });
    connect(remove, &QAction::triggered, this, [this, kind] { remove_gear_row(kind); });
    connect(menu, &QMenu::aboutToShow, this, [this, kind, save, remove, button] {
        QComboBox* combo = kind == GearKind::Objective ? objective_ : body_;
        const auto mine = combo ? user_row(kind, combo->currentIndex()) : std::nullopt;
        save->setEnabled(gear_ != nullptr && button->isEnabled());
        remove->setEnabled(mine.has_value());
        remove->setText(
            mine ? ui_text("Remove \u201c%1\u201d")
                       .arg(QString::fromStdString(rows_of(gear_->gear(), kind)[*mine].name))
                 : ui_text("Remove (pick one of yours first)"));
    });
    button->setMenu(menu);
    (objective ? objective_gear_ : body_gear_) = button;
    return button;
}

QToolButton* LibraryPickers::gear_button_made_before(Field field) const {
    if (field == Field::Magnification) {
        return objective_gear_;
    }
    return field == Field::SensorW ? body_gear_ : nullptr;
}

void LibraryPickers::save_gear_row(GearKind kind) {
    if (!gear_) {
        return;
    }
    QComboBox* combo = kind == GearKind::Objective ? objective_ : body_;
    const auto mine = combo ? user_row(kind, combo->currentIndex()) : std::nullopt;
    const QString initial =
        mine ? QString::fromStdString(rows_of(gear_->gear(), kind)[*mine].name) : QString();
    const auto typed =
        dialogs_->ask_text(box_parent_,
                           kind == GearKind::Objective ? ui_text("Save as My Objective")
                                                       : ui_text("Save as My Camera Body"),
                           ui_text("Name:"), initial);
    if (!typed || typed->trimmed().isEmpty()) {
        return;
    }
    // A name is a text like any other: bounded, and said so before anything is written.
    const std::string name = typed->trimmed().toStdString();
    if (code_point_count(name) > TEXT_MAX_CHARS) {
        dialogs_->warning(box_parent_, ui_text("Name Too Long"),
                          ui_text("A name has at most %1 characters; this one has %2.")
                              .arg(TEXT_MAX_CHARS)
                              .arg(code_point_count(name)));
        return;
    }
    const FormState form = hooks_.snapshot();
    GearRow row{name, {}};
    const auto fields = kind == GearKind::Objective
                            ? std::span<const Field>(OBJECTIVE_GEAR_FIELDS)
                            : std::span<const Field>(CAMERA_BODY_GEAR_FIELDS);
    for (const Field field : fields) {
        row.figures.emplace_back(field_of(field).label, std::string(input_text(form, field)));
    }
    // A finite objective keeps where it images and its parfocal distance: a row that holds
    // them is a finite objective.
    if (kind == GearKind::Objective &&
        is_finite_objective(choice_of<LensType>(form, Field::LensType))) {
        for (const Field field : FINITE_OBJECTIVE_GEAR_FIELDS) {
            if (!input_text(form, field).empty()) {
                row.figures.emplace_back(field_of(field).label,
                                         std::string(input_text(form, field)));
            }
        }
    }
    store_gear(with_row(gear_->gear(), kind, std::move(row)));
}

void LibraryPickers::remove_gear_row(GearKind kind) {
    QComboBox* combo = kind == GearKind::Objective ? objective_ : body_;
    const auto mine = combo ? user_row(kind, combo->currentIndex()) : std::nullopt;
    if (!mine) {
        return;
    }
    const std::string name = rows_of(gear_->gear(), kind)[*mine].name;
    store_gear(without_row(gear_->gear(), kind, name));
}

void LibraryPickers::store_gear(const Gear& next) {
    if (const auto error = gear_->save(next, *dialogs_)) {
        dialogs_->critical(
            box_parent_, ui_text("Save Error"),
            ui_text("Could not save your gear to %1: %2").arg(shown_path(gear_->path()), *error));
        return;
    }
    list_user_rows();
    refresh();
}

}  // namespace ocravel
