#pragma once
// The tables to take to the bench: the depth of field, step and exposures of a camera lens
// by physical magnification and nominal f-number, and of the library's objectives beside the
// rig's own, for the sensor, circle of confusion and overlap of the form; and their CSV.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/calc_inputs.h"
#include "calc/stacking.h"
#include "calc/table_cells.h"
#include "fields/catalogue.h"
#include "fields/plain_text.h"
#include "form/form_model.h"

namespace ocravel {

// The main window's button that opens the tables.
inline constexpr std::string_view TABLES_BUTTON = OC_TEXT("Tables\u2026");

// What a camera-lens cell shows.
enum class TableView { DepthOfField, Step, Exposures };

struct CameraTableRow {
    double m_phys = 0.0;
    bool rig = false;  // the form's own magnification
    std::array<TableCell, TABLE_FSTOPS.size()> cells;
};

struct ObjectiveTableRow {
    std::string name;
    double m_phys = 0.0;
    std::optional<double> na;  // nothing for a rig without one
    double immersion_n = 1.0;
    TableCell cell;
    std::optional<double> resolution_um;
    bool rig = false;  // the form's own objective, as the form computes it
};

struct BenchTables {
    CalcInputs inputs;  // the form as the calculation read it
    TableSetup setup;
    CalcResults results;  // the form's own calculation
    // Rows by magnification, the rig's own among them when the form is a camera lens with a
    // magnification above 0 (the row of an equal magnification is the rig's).
    std::vector<CameraTableRow> camera;
    // The rig's own first when the form is an objective, then the library's in its order.
    std::vector<ObjectiveTableRow> objectives;
};

// The form's calculation as Calculate runs it, then every cell; the first failure of either.
std::variant<BenchTables, CalcFailure> bench_tables(const FormState& form);

// "magnification,f2,f2.8,...,f32", then a row per magnification: depth of field and step in
// mm with 6 decimals, exposures whole, empty where a cell has no value.
std::string camera_table_csv(const std::vector<CameraTableRow>& rows, TableView view,
                             LineEnding ending);
// "objective,na,depth_of_field_mm,step_mm,exposures,resolution_um".
std::string objective_table_csv(const std::vector<ObjectiveTableRow>& rows, LineEnding ending);
// The table of the form's own rig: the camera lens's depth of field, or the objectives.
std::string rig_table_csv(const BenchTables& tables, LineEnding ending);

// The rig's name in the objective table: "This rig (10.4167×)".
std::string rig_objective_name(double m_phys);

}  // namespace ocravel
