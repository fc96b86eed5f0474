#pragma once
// One cell of the bench tables: the depth of field, the step and the exposures of one
// aperture at one magnification, by the same depth and stacking steps as "Calculate", and
// which blur limits there by the advice's verdict.

#include <array>
#include <optional>
#include <variant>

#include "calc/advice.h"
#include "calc/calc_inputs.h"
#include "calc/stacking.h"

namespace ocravel {

// The rows and columns of the camera-lens table, as stackers' printed tables have them.
inline constexpr std::array<double, 10> TABLE_MAGNIFICATIONS{0.5, 1.0, 1.5, 2.0, 2.5,
                                                             3.0, 4.0, 5.0, 7.0, 10.0};
inline constexpr std::array<double, 9> TABLE_FSTOPS{2.0,  2.8,  4.0,  5.6, 8.0,
                                                    11.0, 16.0, 22.0, 32.0};

// What every cell shares: the form's circle of confusion, overlap, object scale, model
// (camera lens) and wavelength.
struct TableSetup {
    double c_mm = 0.0;
    double overlap = 0.0;  // a fraction, clamped as the calculation clamps it
    std::optional<double> obj_scale_mm;
    DofModel model = DofModel::Geometric;
    double wavelength_mm = LIGHT_WAVELENGTH_MM;
};
TableSetup table_setup(const CalcInputs& in, const CalcResults& results);

struct TableCell {
    std::optional<double> dof_mm;
    std::optional<double> step_mm;
    std::optional<double> exposures;  // both ends of the depth are shot: steps + 1
    std::optional<Limit> limit;       // nothing where the depth has no two parts
    friend bool operator==(const TableCell&, const TableCell&) = default;
};

// A camera lens at physical magnification `m_phys` set to the nominal `fstop`, with the
// aperture at the sensor N (1 + M): pupils of one size, no teleconverter, facing forward.
std::variant<TableCell, CalcFailure> camera_cell(const TableSetup& setup, double m_phys,
                                                 double fstop);

// An objective at magnification `m_phys` and its NA, in a medium of index `immersion_n`; the
// resolution on the subject (Rayleigh) beside the cell.
struct ObjectiveCell {
    TableCell cell;
    std::optional<double> resolution_um;
};
std::variant<ObjectiveCell, CalcFailure> objective_cell(const TableSetup& setup, double m_phys,
                                                        double na, double immersion_n);

}  // namespace ocravel
