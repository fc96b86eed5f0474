// The form's layout, generated from the field tables: groups, rows, buttons and results.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "calc/advice.h"
#include "calc/hints.h"
#include "chart/chart_text.h"
#include "fields/field_tables.h"
#include "fields/field_text.h"
#include "fields/help_texts.h"
#include "focus_combo_box.h"
#include "form/form_model.h"
#include "gear_store.h"
#include "geometry/window_geometry.h"
#include "library_pickers.h"
#include "magnification_calculator.h"
#include "pane_scroll_area.h"
#include "plan/step_plan.h"
#include "profile/recent_files.h"
#include "qt_text.h"
#include "result_label.h"
#include "rig/rig_search.h"
#include "tables/bench_tables.h"

namespace ocravel {
namespace {

// Paddings are per side of a cell, as in a grid where each cell carries its own margin:
// two neighbours with padding p end up 2p apart.
struct Pad {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
constexpr Pad pad(int x, int y) {
    return {x, x, y, y};
}

constexpr Pad MAIN_FRAME_PAD = pad(4, 4);
constexpr Pad LEFT_COL_PAD = {0, 4, 0, 0};
constexpr Pad RIGHT_COL_PAD = {4, 0, 0, 0};
constexpr Pad GROUP_PAD = pad(5, 5);
constexpr Pad INPUT_ROW_PAD = pad(5, 2);
constexpr Pad RESULT_CAPTION_PAD = pad(5, 1);
constexpr Pad RESULT_VALUE_PAD = {10, 0, 0, 0};
constexpr Pad BUTTON_ROW_PAD = pad(0, 8);
constexpr Pad BUTTON_PAD = pad(4, 0);
constexpr int RESULT_WIDTH_CHARS = 14;
// What the scrolling panes keep in view however short the window gets.
constexpr int LEAST_INPUT_ROWS = 4;
constexpr int LEAST_ADVICE_LINES = 3;
constexpr int GROUP_INNER_MARGIN = 4;
// What a group box's frame takes from its width, at most, in the styles we ship with.
constexpr int GROUP_FRAME_ALLOWANCE = 8;
constexpr auto CALCULATE_STYLE =
    "QPushButton { background-color: #d3d3d3; color: black; border: 1px solid #9a9a9a;"
    " border-radius: 3px; padding: 4px 14px; }"
    "QPushButton:pressed { background-color: #bcbcbc; }"
    "QPushButton:focus { border: 1px solid #3874d8; }";

// How a cell's content sits in it.
constexpr Qt::Alignment STICK_ALL = {};
constexpr Qt::Alignment STICK_WEST = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment STICK_EAST = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment STRETCH_EW = Qt::AlignVCenter;
constexpr Qt::Alignment CENTRED = Qt::AlignCenter;

void place(QGridLayout* grid, QWidget* widget, int row, int column, Pad p, Qt::Alignment sticky) {
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(p.left, p.top, p.right, p.bottom);
    cell->setSpacing(0);
    cell->addWidget(widget, 0, sticky);
    grid->addLayout(cell, row, column);
}

QGridLayout* bare_grid(QWidget* owner, int margin = 0) {
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(0);
    return grid;
}

// A group box title is read for mnemonics: "&" must be doubled to be shown.
QGroupBox* titled_group(std::string_view title, QWidget* parent) {
    auto* group =
        new QGroupBox(shown(title).replace(QLatin1Char('&'), QLatin1String("&&")), parent);
    group->setAccessibleName(shown(title));
    return group;
}

QLabel* caption(std::string_view label, QWidget* parent) {
    auto* text = new QLabel(shown(label) + QLatin1Char(':'), parent);
    text->setProperty(CAPTION_KEY, qs(label) + QLatin1Char(':'));
    text->setTextFormat(Qt::PlainText);
    return text;
}

}  // namespace

void MagnificationCalculator::_create_widgets() {
    vars.clear();
    widgets.clear();
    labels.clear();
    result_vars.clear();
    roomy_margins_.reset();
    use_shown_.reset();

    auto* root = bare_grid(this);
    // A window shorter than the form (small or scaled screens) scrolls instead of crushing rows.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);  // no Tab stop of its own: it follows the focus
    root->addWidget(scroll, 0, 0);
    root->setRowStretch(0, 1);
    root->setColumnStretch(0, 1);

    auto* content = new QWidget(scroll);
    auto* content_grid = new PanesFirstGrid(content);
    content_grid->setContentsMargins(0, 0, 0, 0);
    content_grid->setSpacing(0);
    main_frame = titled_group(text::MAIN_FRAME, content);
    place(content_grid, main_frame, 0, 0, MAIN_FRAME_PAD, STICK_ALL);
    content_grid->setRowStretch(0, 1);
    content_grid->setColumnStretch(0, 1);
    scroll->setWidget(content);
    scroll_ = scroll;
    frame_cell_ = qobject_cast<QBoxLayout*>(content_grid->itemAtPosition(0, 0)->layout());
    scroll->verticalScrollBar()->installEventFilter(this);

    main_grid_ = bare_grid(main_frame, GROUP_INNER_MARGIN);
    left_col = new QWidget(main_frame);
    right_col = new QWidget(main_frame);
    place(main_grid_, left_col, 0, 0, LEFT_COL_PAD, STICK_ALL);
    place(main_grid_, right_col, 0, 1, RIGHT_COL_PAD, STICK_ALL);
    main_grid_->setColumnStretch(0, 1);
    main_grid_->setColumnStretch(1, 0);
    main_grid_->setRowStretch(0, 0);
    main_grid_->setRowStretch(1, 1);  // extra height stays below the form

    auto* left_grid = bare_grid(left_col);
    left_grid->setColumnStretch(0, 1);
    // The input groups scroll on their own, above the buttons: on a laptop's screen the
    // buttons and the results stay in view whichever input is being typed in.
    // An input row: a line edit's height with the row's padding.
    const int input_row =
        QLineEdit().sizeHint().height() + INPUT_ROW_PAD.top + INPUT_ROW_PAD.bottom;
    inputs_scroll_ = new PaneScrollArea(LEAST_INPUT_ROWS * input_row, left_col);
    inputs_scroll_->setObjectName(QStringLiteral("inputs"));
    auto* inputs = new QWidget(inputs_scroll_);
    // Scrolled, never squeezed: the pane would otherwise press the rows to their minimum
    // heights before it scrolls, and cut the last one.
    inputs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* inputs_grid = bare_grid(inputs);
    inputs_grid->setColumnStretch(0, 1);
    // Built in the order they are shown, registered in the order profiles keep.
    library_pickers_ = new LibraryPickers(
        {[this] { return _snapshot(); }, [this](const FormState& form) { _apply(form); },
         [this] { _on_optics_change(); }, [this] { calculate(); }},
        this);
    BuiltInputs built{};
    place(inputs_grid, _build_input_group(text::GROUP_MAGNIFICATION, MAGNIFICATION_ROWS, built), 0,
          0, GROUP_PAD, STRETCH_EW);
    place(inputs_grid, _build_input_group(text::GROUP_RAIL, RAIL_ROWS, built), 1, 0, GROUP_PAD,
          STRETCH_EW);
    place(inputs_grid, _build_input_group(text::GROUP_RAIL_PROGRAM, RAIL_PROGRAM_ROWS, built, 2), 2,
          0, GROUP_PAD, STRETCH_EW);
    inputs_grid->setRowStretch(3, 1);  // a taller area leaves its room below the groups
    inputs_scroll_->set_content(inputs);
    place(left_grid, inputs_scroll_, 0, 0, pad(0, 0), STICK_ALL);
    left_grid->setRowStretch(0, 1);
    for (const InputField& field : all_inputs) {
        const auto& [holder, input, caption_label] = built[index_of(field.id)];
        vars.insert(std::string(field.label), holder);
        widgets.insert(std::string(field.label), input);
        if (caption_label) {
            labels.insert(std::string(field.label), caption_label);
        }
    }
    library_pickers_->follow(widgets);
    library_pickers_->use_gear(*gear_, *dialogs_, this);
    place(left_grid, _build_button_row(), 1, 0, BUTTON_ROW_PAD, CENTRED);
    status_label_ = new QLabel(left_col);
    status_label_->setObjectName(QStringLiteral("status"));
    status_label_->setTextFormat(Qt::PlainText);
    status_label_->setAccessibleName(ui_text("Profile"));
    place(left_grid, status_label_, 2, 0, INPUT_ROW_PAD, STRETCH_EW);
    // What the form holds that the next Calculate will not use, in one line under it.
    not_used_label_ = new QLabel(left_col);
    not_used_label_->setObjectName(QStringLiteral("not_used"));
    not_used_label_->setTextFormat(Qt::PlainText);
    not_used_label_->setWordWrap(true);
    not_used_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    not_used_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for the usual two lines from the start, so that the form does not jump.
    not_used_label_->setMinimumHeight(2 * not_used_label_->fontMetrics().lineSpacing());
    place(left_grid, not_used_label_, 3, 0, GROUP_PAD, STRETCH_EW);

    auto* right_grid = bare_grid(right_col);
    right_grid->setColumnStretch(0, 1);
    right_grid->setRowStretch(0, 1);
    place(right_grid, _build_results_group(), 0, 0, GROUP_PAD, STICK_ALL);
    place(right_grid, _build_advice_group(), 1, 0, GROUP_PAD, STRETCH_EW);
    right_grid->setRowStretch(1, 0);
    _apply_help();
    _set_tab_order();
    _add_window_keys();
    follow_focus_ = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget*, QWidget* now) { _show_focused(now); });
}

int MagnificationCalculator::_advice_height() const {
    // The fullest advice the core can give, wrapped at the narrowest the column gets.
    std::string fullest;
    for (const auto& line : fullest_advice_lines()) {
        fullest.append(fullest.empty() ? "" : "\n").append(line);
    }
    const int width = MIN_RIGHT_COLUMN - RIGHT_COL_PAD.left - GROUP_PAD.left - GROUP_PAD.right -
                      2 * GROUP_INNER_MARGIN - INPUT_ROW_PAD.left - INPUT_ROW_PAD.right -
                      GROUP_FRAME_ALLOWANCE - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QLabel probe;
    probe.setFont(advice_label_->font());
    probe.setTextFormat(Qt::PlainText);
    probe.setWordWrap(true);
    probe.setText(QString::fromStdString(fullest));
    return probe.heightForWidth(width);
}

QGroupBox* MagnificationCalculator::_build_advice_group() {
    auto* group = titled_group(text::GROUP_ADVICE, this);
    auto* grid = bare_grid(group, GROUP_INNER_MARGIN);
    auto* pane = new PaneScrollArea(LEAST_ADVICE_LINES * fontMetrics().lineSpacing(), group);
    pane->setObjectName(QStringLiteral("advice_pane"));
    advice_label_ = new QLabel(pane);
    advice_label_->setObjectName(QStringLiteral("advice"));
    advice_label_->setTextFormat(Qt::PlainText);
    advice_label_->setWordWrap(true);
    advice_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reachable with Tab (after the buttons) to read a long advice: the arrow keys and
    // Page Up/Down, which a keyboard selection would take for its cursor, scroll its pane.
    // The mouse selects for Ctrl+C; Ctrl+Shift+C copies it all.
    advice_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    advice_label_->setFocusPolicy(Qt::StrongFocus);
    // Never widens the column; the height of a full advice is reserved from the start so
    // the window does not grow when it fills. A shorter window scrolls it.
    advice_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pane->set_content(advice_label_);
    pane->reserve_height(_advice_height());
    place(grid, pane, 0, 0, INPUT_ROW_PAD, STICK_ALL);
    _show_advice(say(ADVICE_HINT));
    return group;
}

QGroupBox* MagnificationCalculator::_build_input_group(std::string_view title,
                                                       std::span<const Field> rows,
                                                       BuiltInputs& built, int pairs) {
    auto* group = titled_group(title, this);
    auto* grid = bare_grid(group, GROUP_INNER_MARGIN);
    for (int pair = 0; pair < pairs; ++pair) {
        grid->setColumnStretch(2 * pair + 1, 1);
    }
    int row = 0;
    int pair = 0;  // with more than one caption-and-input pair a row, the one being filled
    for (const Field id : rows) {
        if (QComboBox* picker = library_pickers_->picker_before(id, group)) {
            QLabel* picker_caption = caption(picker->accessibleName().toStdString(), group);
            picker_caption->setBuddy(picker);
            place(grid, picker_caption, row, 0, INPUT_ROW_PAD, STICK_WEST);
            // The drop-down with its "My…" button, the user's own rows, beside it.
            auto* cell = new QWidget(group);
            auto* line = new QHBoxLayout(cell);
            line->setContentsMargins(0, 0, 0, 0);
            picker->setParent(cell);
            line->addWidget(picker, 1);
            line->addWidget(library_pickers_->gear_button_before(id, cell));
            place(grid, cell, row++, 1, INPUT_ROW_PAD, STRETCH_EW);
        }
        const InputField& field = field_of(id);
        QLabel* text = caption(field.label, group);
        place(grid, text, row, 2 * pair, INPUT_ROW_PAD, STICK_WEST);
        QWidget* input = nullptr;
        std::optional<ValueHolder> holder;
        if (field.kind == FieldKind::DropDown) {
            auto* combo = new FocusComboBox(group);
            for (const auto choice : field.choices) {
                combo->addItem(shown(choice), qs(choice));  // the English is its key
            }
            combo->setMinimumContentsLength(field.width_chars);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setCurrentIndex(field.initial_index);
            if (field.editable) {
                _make_typed_choice(combo, field);
            } else {
                combo->setEditable(false);
            }
            holder.emplace(combo);
            input = combo;
            connect(combo, &QComboBox::currentIndexChanged, this,
                    [this](int) { _refresh_stale(); });
            connect(combo, &FocusComboBox::enter_pressed, this,
                    &MagnificationCalculator::calculate);
            // What a pick runs is the core's choice (pick_handler), not the window's.
            connect(combo, &QComboBox::activated, this,
                    [this, id = field.id](int) { _on_pick(id); });
        } else {
            auto* edit = new QLineEdit(qs(field.initial), group);
            connect(edit, &QLineEdit::textChanged, this, [this] { _refresh_stale(); });
            holder.emplace(edit);
            if (field.id == Field::MountRegister || field.id == Field::ImageDistance) {
                // Enter commits before it calculates (returnPressed comes before
                // editingFinished), so the extension has followed when the figures are made.
                connect(edit, &QLineEdit::returnPressed, this, [this] {
                    _on_finite_geometry_edit();
                    calculate();
                });
                connect(edit, &QLineEdit::editingFinished, this,
                        &MagnificationCalculator::_on_finite_geometry_edit);
            } else {
                connect(edit, &QLineEdit::returnPressed, this, &MagnificationCalculator::calculate);
            }
            if (field.id == Field::FStop) {  // Enter commits in calculate()
                connect(edit, &QLineEdit::editingFinished, this,
                        &MagnificationCalculator::_on_fstop_commit);
            }
            input = edit;
        }
        // Screen readers announce an input by its caption.
        text->setBuddy(input);
        input->setAccessibleName(shown(field.label));
        place(grid, input, row, 2 * pair + 1, INPUT_ROW_PAD, STRETCH_EW);
        built[index_of(id)] = {*holder, input, in_rail_group(id) ? nullptr : text};
        captions_[index_of(id)] = text;
        if (++pair == pairs) {
            pair = 0;
            ++row;
        }
    }
    return group;
}

void MagnificationCalculator::_make_typed_choice(QComboBox* combo, const InputField& field) {
    // setEditable makes a new line edit and a default completer: everything after it.
    // The completer would turn "0.2" into "0.25", and the default insert policy would add
    // a typed text as one more choice.
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setAccessibleName(shown(field.label));
    connect(combo, &QComboBox::editTextChanged, this, [this] { _refresh_stale(); });
    connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            [this] { typed_choice_committed_.reset(); });
    // Enter or focus leaving commits: a text equal to a choice counts as picking it, once
    // (a pick in the list has already run the handler for the same text).
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, combo, id = field.id] {
        const QString typed = combo->currentText();
        if (typed_choice_committed_ == typed) {
            return;
        }
        typed_choice_committed_ = typed;
        if (auto next = commit_typed_choice(_snapshot(), id, typed.toStdString())) {
            _apply(*next);
        }
    });
}

namespace {

struct ButtonEntry {
    std::string_view name;   // object and accessible name: the plain caption
    std::string_view shown;  // the caption with its mnemonic
    void (MagnificationCalculator::*action)();
    QKeyCombination shortcut;
};

constexpr bool is_caption_with_mnemonic(std::string_view shown, std::string_view name) {
    const std::size_t amp = shown.find('&');
    return amp != std::string_view::npos && amp + 1 < shown.size() &&
           shown.substr(0, amp) == name.substr(0, amp) && shown.substr(amp + 1) == name.substr(amp);
}

constexpr ButtonEntry BUTTONS[] = {
    {text::LOAD_PROFILE, OC_TEXT("&Load Profile"), &MagnificationCalculator::load_profile,
     Qt::CTRL | Qt::Key_O},
    {text::SAVE_PROFILE, OC_TEXT("&Save Profile"), &MagnificationCalculator::save_profile,
     Qt::CTRL | Qt::Key_S},
    {text::CALCULATE, OC_TEXT("&Calculate"), &MagnificationCalculator::calculate, {}},
    {text::SAVE_RESULTS, OC_TEXT("Save &Results"), &MagnificationCalculator::save_results,
     Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {PLAN_BUTTON, OC_TEXT("Save Step &Plan"), &MagnificationCalculator::save_step_plan, {}},
    {GCODE_BUTTON, OC_TEXT("Save &G-code\u2026"), &MagnificationCalculator::save_gcode, {}},
    {chart_text::BUTTON, OC_TEXT("C&hart"), &MagnificationCalculator::show_chart, {}},
    {TABLES_BUTTON, OC_TEXT("&Tables\u2026"), &MagnificationCalculator::show_tables, {}},
    {FIND_RIG_BUTTON, OC_TEXT("&Find a Rig\u2026"), &MagnificationCalculator::show_find_rig, {}},
};
static_assert(std::all_of(std::begin(BUTTONS), std::end(BUTTONS), [](const ButtonEntry& b) {
    return is_caption_with_mnemonic(b.shown, b.name);
}));

}  // namespace

QWidget* MagnificationCalculator::_build_button_row() {
    auto* row = new QWidget(this);
    auto* lines = bare_grid(row);
    buttons_.clear();
    // Two lines, each centred: one line of every button is wider than the left column on a
    // 1280 px screen. The plan, the rail's program, the chart and the search go below.
    QGridLayout* grid = nullptr;
    int column = 0;
    int line_row = 0;
    const auto new_line = [&] {
        auto* line = new QWidget(row);
        grid = bare_grid(line);
        place(lines, line, line_row++, 0, pad(0, 0), CENTRED);
        column = 0;
    };
    for (const auto& entry : BUTTONS) {
        if (grid == nullptr || entry.name == PLAN_BUTTON) {
            new_line();
        }
        auto* button = new QPushButton(shown(entry.shown), grid->parentWidget());
        button->setAccessibleName(shown(entry.name));
        button->setObjectName(qs(entry.name));
        // Outside a dialog Enter on a focused button does nothing unless it is auto-default.
        button->setAutoDefault(true);
        if (entry.name == text::CALCULATE) {
            button->setStyleSheet(QLatin1String(CALCULATE_STYLE));
        }
        connect(button, &QPushButton::clicked, this, entry.action);
        if (entry.shortcut != QKeyCombination()) {
            auto* shortcut = new QShortcut(QKeySequence(entry.shortcut), this);
            connect(shortcut, &QShortcut::activated, this, entry.action);
        }
        place(grid, button, 0, column++, BUTTON_PAD, CENTRED);
        buttons_.push_back(button);
        if (entry.name == text::LOAD_PROFILE) {
            // The recent profiles sit beside Load Profile, as a menu of their own.
            auto* recent = new QToolButton(grid->parentWidget());
            recent->setObjectName(QStringLiteral("Recent Profiles"));
            recent->setAccessibleName(ui_text("Recent Profiles"));
            recent->setToolTip(ui_text("Recent Profiles: the last %1 profiles loaded or saved")
                                   .arg(RECENT_PROFILES_MAX));
            recent->setPopupMode(QToolButton::InstantPopup);
            recent->setArrowType(Qt::DownArrow);
            recent_menu_ = new QMenu(recent);
            connect(recent_menu_, &QMenu::aboutToShow, this,
                    &MagnificationCalculator::_fill_recent_menu);
            recent->setMenu(recent_menu_);
            place(grid, recent, 0, column++, pad(0, 0), CENTRED);
            recent_button_ = recent;
        }
    }
    return row;
}

QGroupBox* MagnificationCalculator::_build_results_group() {
    auto* group = titled_group(text::GROUP_RESULTS, this);
    results_group_ = group;
    auto* grid = bare_grid(group, GROUP_INNER_MARGIN);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    // "Copy All": the export text, from the group's menu and from every value's menu.
    // Ctrl+Shift+C anywhere in the window: the results take no Tab stop, so the keyboard
    // reaches them this way.
    auto* copy_all = new QAction(ui_text("Copy All"), group);
    copy_all->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy_all->setShortcutContext(Qt::WindowShortcut);
    connect(copy_all, &QAction::triggered, this, &MagnificationCalculator::_copy_all);
    group->addAction(copy_all);
    group->setContextMenuPolicy(Qt::ActionsContextMenu);
    int row = 0;
    for (const auto name : result_labels) {
        QLabel* text = caption(name, group);
        if (const auto help = help_for(help::RESULTS, name); !help.empty()) {
            text->setToolTip(shown(help));
            text->setAccessibleDescription(shown(help));
        }
        place(grid, text, row, 0, RESULT_CAPTION_PAD, STICK_WEST);
        auto* value = new ResultLabel(RESULT_WIDTH_CHARS, group);
        value->addAction(copy_all);
        // The row label is a description: an accessible name would hide the value's text.
        value->setAccessibleDescription(shown(name));
        place(grid, value, row, 1, RESULT_VALUE_PAD, STICK_EAST);
        result_vars.insert(std::string(name), value);
        ++row;
    }
    grid->setRowStretch(row, 1);
    return group;
}

}  // namespace ocravel
