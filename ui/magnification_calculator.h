#pragma once
// The main window, and the whole program seen from one place.
//
// Data flow. The form is built from the tables of core/fields/field_tables.h and addressed
// by label through four registries: `vars` (value holders), `widgets` (controls), `labels`
// (captions) and `result_vars` (result rows). Every member that acts takes a snapshot of
// the widgets (`_snapshot`: a FormState of core/form/form_model.h, values, states and the
// extension caption), hands it to the core and applies what comes back through one writer
// (`_apply`, which touches only what differs). No widget crosses into the core.
//
// Calculate. snapshot -> read_calc_inputs (each input by its row's read rule) -> compute
// (core/calc/stacking.h, in named steps) -> the 21 row texts through `_set_res`, or the
// first failure in an error box with every row left as it was. The same results feed the
// "Stacking Advice" group (core/calc/advice.h); the snapshot of the last Calculate tells
// when the inputs have changed since.
//
// Selections. A person's pick in any drop-down runs `_on_pick`, which hands the snapshot to
// the core's `pick`: the core decides, once per drop-down, what the pick runs (the lens
// type's presets, the optics handler, the dialect's shutter codes, or nothing) and returns
// the next form (presets, mount register refill, Raynox extension prefill, control states, in
// the order written once in core/form/form_model.cpp). `_on_lens_type_change` is that path
// for "Lens Type" (also the start-up call); `_on_optics_change` is the optics handler alone,
// which a library objective's pick runs. A typed NA, the register, the image distance and the
// F-stop are committed through core transitions too. Programmatic changes raise no selection
// events.
//
// Profiles. `save_profile` / `load_profile` turn the snapshot's values into a JSON document
// and back through core/profile/profile_json.h; a bad file is rejected whole before any
// input changes, and a good one is applied as one transition (`apply_profile`).
// `save_results` exports the results pane as text ("Copy All" puts the same text on the
// clipboard), `save_step_plan` the shots of the stack as CSV, `save_gcode` the rail's program.
//
// Keyboard. Return or Enter in any input runs `calculate`; Ctrl+O, Ctrl+S and Ctrl+Shift+S
// load, save and export; Tab walks the inputs, then the buttons, then the results.
//
// Start-up. Construction hides the window and shows the splash; after SPLASH_DURATION the
// splash goes, `_show_main` builds the form and runs the start-up transition, and
// `_finalize_show` sizes, centres, shows and fades the window in. Every member runs on the
// event-loop thread. Members live in ui/magnification_calculator_*.cpp, one file per concern.

#include <QMargins>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <array>
#include <span>

#include "calc/input_use.h"
#include "calc/stacking.h"
#include "dialogs.h"
#include "fields/field_tables.h"
#include "fields/registry.h"
#include "form/form_model.h"
#include "geometry/window_geometry.h"
#include "optics/optics.h"
#include "profile/profile_json.h"
#include "value_holder.h"

class QComboBox;
class QMenu;
class QBoxLayout;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace ocravel {

class ChartWindow;
class TablesWindow;
class FindRigWindow;
class GearWindow;
struct Rig;
class LibraryPickers;
class PaneScrollArea;
class ResultLabel;
class SettingsStore;
class GearStore;

enum class StartMode {
    Presentation,  // splash, then the main window fades in: what the program does
    Immediate,     // the form is built during construction; for tests
};

struct StartOptions {
    StartMode mode = StartMode::Presentation;
    std::filesystem::path base_dir;  // where the assets are looked for; empty: the program's folder
    QString profile_at_start = {};   // loaded as Load Profile does once the window shows
};

class MagnificationCalculator : public QWidget {
    Q_OBJECT

public:
    explicit MagnificationCalculator(StartOptions options = {},
                                     std::unique_ptr<Dialogs> dialogs = nullptr);
    ~MagnificationCalculator() override;

    // --- Main window and start-up presentation (ui/magnification_calculator*.cpp)
    // --------------------------------
    void _show_main();
    void _show_splash();
    void _finalize_show();
    void _center_window();
    void _fade_in(double step = FADE_STEP, int delay_ms = FADE_DELAY_MS);

    static constexpr int SPLASH_WIDTH = ocravel::SPLASH_WIDTH;
    static constexpr int SPLASH_HEIGHT = ocravel::SPLASH_HEIGHT;
    static constexpr int SPLASH_DURATION = ocravel::SPLASH_DURATION;

    // --- Assets (ui/magnification_calculator_startup.cpp, core/assets/) --------------------------
    [[nodiscard]] std::filesystem::path _get_base_dir() const;
    [[nodiscard]] std::array<std::filesystem::path, 4> _assets_dir_candidates() const;
    [[nodiscard]] std::optional<std::filesystem::path> _find_asset(std::string_view filename) const;

    // --- Form, registries and accessors (ui/magnification_calculator_layout.cpp and _form.cpp) ---
    void _create_widgets();
    [[nodiscard]] std::string _safe_get(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] std::optional<double> _safe_float(std::string_view key) const;
    [[nodiscard]] std::optional<double> _safe_int(std::string_view key) const;
    void _set_res(std::string_view label, const std::optional<std::string>& value);
    [[nodiscard]] static std::optional<std::string> _fmt(std::optional<double> x, int nd = 4);

    OrderedRegistry<ValueHolder> vars;
    OrderedRegistry<QWidget*> widgets;
    OrderedRegistry<QLabel*> labels;
    OrderedRegistry<ResultLabel*> result_vars;
    QGroupBox* main_frame = nullptr;
    QWidget* left_col = nullptr;
    QWidget* right_col = nullptr;

    // --- Rig modes (ui/magnification_calculator_rig_modes.cpp, core/form/rig_modes.h) ------------
    // A person's pick in the drop-down of `field`: what it runs is the core's choice.
    void _on_pick(Field field);
    void _on_lens_type_change();
    void _on_optics_change();
    // The steps the two handlers run, each on its own.
    void _on_mount_change();
    void _update_mode_controls();
    void _maybe_set_raynox_extension_default(bool force = false);
    // A committed edit of the register or a finite objective's image distance: the
    // extension follows it as it follows a pick.
    void _on_finite_geometry_edit();

    // --- Calculation (ui/magnification_calculator_calculate.cpp, core/calc/stacking.h) -----------
    static constexpr double STD_TUBE_LEN = ocravel::STD_TUBE_LEN;
    static constexpr auto TUBE_CLOSEUP_FOCALS = ocravel::TUBE_CLOSEUP_FOCALS;
    static constexpr auto TUBE_CLOSEUP_DIOPTRES = ocravel::TUBE_CLOSEUP_DIOPTRES;
    static constexpr auto MOUNT_REGISTERS = ocravel::MOUNT_REGISTERS;
    static constexpr double LIGHT_WAVELENGTH_MM = ocravel::LIGHT_WAVELENGTH_MM;
    void calculate();

    // --- Stacking advice (ui/magnification_calculator_calculate.cpp, core/calc/advice.h) ---------
    // The advice group's text as shown, stale-inputs line included.
    [[nodiscard]] QString advice_text() const;

    // --- Profiles and export (ui/magnification_calculator_profiles.cpp, core/profile/) -----------
    void load_profile();
    // Load Profile without the dialog: the boxes on failure; whether it was applied.
    bool open_profile(const QString& file);
    void save_profile();
    void save_results();

    // --- Step plan (ui/magnification_calculator_step_plan.cpp, core/plan/step_plan.h) ------------
    void save_step_plan();
    // "Save G-code…": the rail's program for the same plan (same source as the plan's).
    void save_gcode();

    // --- Chart (ui/magnification_calculator_chart.cpp, ui/chart_window.h) ------------------------
    void show_chart();

    // --- Tables (ui/magnification_calculator_tables.cpp, ui/tables_window.h) ---------------------
    // "Tables…": the bench tables of the form as it stands, or its calculation's failure.
    void show_tables();
    [[nodiscard]] TablesWindow* tables_window() const { return tables_window_; }

    // --- Find a Rig, My Gear (ui/magnification_calculator_find_rig.cpp, core/rig/) ---------------
    void show_find_rig();
    void show_my_gear();  // from Find a Rig
    // "Use" in Find a Rig: the rig written into the form as a pick writes it, then Calculate.
    void use_found_rig(const Rig& rig);
    [[nodiscard]] FindRigWindow* find_rig_window() const { return find_rig_; }
    [[nodiscard]] GearWindow* gear_window() const { return my_gear_; }

private:
    void _search_rigs();  // the search on the form as it stands, into the window

public:
    [[nodiscard]] QWidget* splash() const { return splash_; }

    // What F1 shows: the keys, then every input with its help.
    [[nodiscard]] QString keys_help_text() const;

private:
    // The plan's CSV or its G-code through the same checks, dialog and write.
    void _save_plan_document(bool gcode);
    // The results export as text: rows, inputs and, after a Calculate, the advice as shown.
    [[nodiscard]] std::string _results_export(LineEnding ending) const;
    void _copy_all() const;  // the export on the clipboard, "\n" line endings
    // The profile at the head of "Recent Profiles", and its name in the status line.
    void _remember_profile(const QString& path);
    void _fill_recent_menu();   // as the menu opens: missing files dropped, with a note
    void _show_keys_help();     // F1
    void _add_window_keys();    // Ctrl+Q, F1
    void _show_gear_warning();  // once the window can stand under the box
    void _warm_up() const;      // first-use costs of fonts and style, paid while the splash shows
    // The current text of an input, untrimmed ("" for an unknown label).
    [[nodiscard]] std::string _text(std::string_view key) const;
    // The form as the core sees it: every input's value and state, the extension caption.
    [[nodiscard]] FormState _snapshot() const;
    // The one writer: changes only what differs from the widgets (a setText with the same
    // text would still clear the field's undo history and selection). Raises no selection
    // events.
    void _apply(const FormState& next);
    struct BuiltInput {
        ValueHolder holder{static_cast<QLineEdit*>(nullptr)};
        QWidget* input = nullptr;
        QLabel* caption = nullptr;  // registered in `labels`; none for the rail rows
    };
    using BuiltInputs = std::array<BuiltInput, INPUT_COUNT>;
    QGroupBox* _build_input_group(std::string_view title, std::span<const Field> rows,
                                  BuiltInputs& built, int pairs = 1);
    void _make_typed_choice(QComboBox* combo, const InputField& field);
    QGroupBox* _build_results_group();
    QWidget* _build_button_row();
    QGroupBox* _build_advice_group();
    [[nodiscard]] int _advice_height() const;
    void _show_advice(const std::string& lines);
    void _refresh_stale();
    // Calculates when the form has changed since the last Calculate (or before the first);
    // whether the results now are the form's.
    bool _calculate_if_changed();
    [[nodiscard]] bool _inputs_changed() const;  // since the last successful Calculate
    // Tooltips and accessible descriptions (ui/magnification_calculator_help.cpp); the
    // extension's follow its caption with every refresh of what is used.
    void _apply_help();
    // A vertical scroll bar takes its width from the form's margins, not from the columns:
    // the window keeps its width and gets no horizontal scroll bar
    // (ui/magnification_calculator_scroll.cpp).
    void _fit_form_beside_scroll_bar(bool bar_shown);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A screen shorter than the window's minimum height leaves the window's bottom off
    // screen wherever it stands; the scroll area then ends at the screen's edge, so that its
    // last rows and its scroll bar show (ui/magnification_calculator_scroll.cpp).
    void _keep_scroll_area_on_screen();
    // The focused input scrolled into view in the inputs' area and in the window's.
    void _show_focused(QWidget* focused);
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Inputs in visual order, then the buttons, then the results and the advice
    // (ui/magnification_calculator_keyboard.cpp).
    void _set_tab_order();

    StartOptions options_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<GearStore> gear_;
    std::optional<QString> gear_warning_;  // a damaged gear file set aside, shown once
    QLabel* status_label_ = nullptr;       // the loaded or saved profile's name
    // What that profile holds, and its name: the line says "(changed)" once the form differs.
    std::optional<std::vector<ProfileMember>> profile_members_;
    QString profile_name_;
    void _refresh_profile_line(const FormState& now);
    QMenu* recent_menu_ = nullptr;
    QWidget* recent_button_ = nullptr;
    QWidget* keys_help_ = nullptr;  // made on first F1
    QWidget* splash_ = nullptr;
    QGridLayout* main_grid_ = nullptr;
    QLabel* advice_label_ = nullptr;
    QScrollArea* scroll_ = nullptr;            // the whole window's, for screens below its minimum
    QMetaObject::Connection follow_focus_;     // to _show_focused, cut before the window dies
    PaneScrollArea* inputs_scroll_ = nullptr;  // the input groups', above the buttons
    QBoxLayout* frame_cell_ = nullptr;         // holds main_frame with its padding
    std::optional<std::pair<QMargins, QMargins>> roomy_margins_;  // frame cell, frame inside
    std::vector<QPushButton*> buttons_;                           // in the row's order
    std::string advice_lines_;
    std::optional<FormState> calculated_form_;  // of the last successful Calculate
    bool applying_ = false;  // _apply is writing the form: the marks wait for its end
    std::optional<QString> typed_choice_committed_;  // the NA text whose commit has been handled
    std::optional<CalcResults> calculated_results_;  // the chart draws them
    ChartWindow* chart_ = nullptr;                   // made on first use
    TablesWindow* tables_window_ = nullptr;          // made on first use
    void _refresh_tables(const FormState& form);     // after a Calculate, once it is open
    FindRigWindow* find_rig_ = nullptr;              // made on first use
    GearWindow* my_gear_ = nullptr;                  // made on first use
    LibraryPickers* library_pickers_ = nullptr;      // "Objective", "Camera Body"

    // Inputs the next Calculate leaves unread are dimmed, with the reason in their tooltip and
    // in a line under the form; stale results are dimmed (ui/magnification_calculator_use.cpp).
    void _refresh_use();
    void _refresh_use(const FormState& form);  // `form`: the snapshot just taken
    void _show_results_stale(bool stale);
    std::array<QLabel*, INPUT_COUNT> captions_{};  // every input's, the rail rows' included
    QLabel* not_used_label_ = nullptr;
    QGroupBox* results_group_ = nullptr;
    // What the dimming shows now: nothing is redrawn while it stays the same.
    using UseShown =
        std::tuple<std::vector<UnusedInput>, std::array<bool, INPUT_COUNT>, std::string>;
    std::optional<UseShown> use_shown_;
    // A finite objective's required extension in the form last written: what a committed
    // edit of the register or the image distance is compared with.
    std::optional<double> finite_required_mm_;
    // "F-stop" as last committed: "Rail F-stop" follows an edit while it held this value.
    std::string fstop_committed_;
    void _on_fstop_commit();
};

}  // namespace ocravel
