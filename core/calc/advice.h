#pragma once
// Advice beside the results: the effective aperture, the diffraction blur, which of
// sensor and diffraction limits sharpness, the optical resolution on the object and the
// number of exposures. Derived from the same values as the result rows.

#include <optional>
#include <string>
#include <vector>

#include "calc/calc_inputs.h"
#include "calc/finite_results.h"
#include "calc/stacking.h"
#include "form/form_model.h"
#include "optics/subject_optics.h"

namespace ocravel {

enum class Limit { Sensor, Diffraction, Balanced };

// How far apart the two blur terms must be before one of them is said to limit.
inline constexpr double LIMIT_RATIO = 1.2;

// The verdict on a depth of field's two parts: the sensor limits when the geometric part
// (the circle of confusion) is more than LIMIT_RATIO times the wave part, diffraction when it
// is less than the wave part over LIMIT_RATIO; in between the two blurs balance.
Limit blur_limit(double wave_mm, double geometric_mm);

// What a target field width asks of the rig on the bench.
enum class TargetChange { Extension, CloseUp, TubeLens, Bellows };
struct TargetAdvice {
    double needed_m = 0.0;  // on the sensor: sensor width / target
    TargetChange change = TargetChange::Extension;
    std::optional<double> value;  // mm of extension, tube or bellows, or dioptres
    bool reachable = false;       // a value the rig can take (no negative extension)
    std::optional<TubeCloseup> nearest_tube_closeup;  // infinity objective: the nearest built-in
};

// A camera lens's magnification from infinity to its closest focus, as the rig has it.
struct RangeAdvice {
    double infinity_m = 0.0;
    double closest_m = 0.0;
    std::optional<SubjectDistances> at_infinity;
    std::optional<SubjectDistances> at_closest;
};

struct StackingAdvice {
    std::optional<double> n_eff;    // effective aperture at the sensor
    std::optional<double> airy_um;  // Airy disc diameter at the sensor
    std::optional<double> airy_px;
    std::optional<double> na_object;     // object-side numerical aperture
    std::optional<double> wave_mm;       // wave-optics depth term
    std::optional<double> geometric_mm;  // circle-of-confusion depth term
    std::optional<Limit> limit;
    std::optional<double> resolution_um;  // Rayleigh resolution on the object
    std::optional<double> resolution_px;  // object-side pixels across it
    std::optional<double> exposures;
    std::optional<double> image_circle_mm;  // at the sensor, with a field number
    std::optional<bool> covers_sensor;
    std::optional<double> light_loss_stops;  // camera lens: from the lens to the sensor
    std::optional<Sampling> sampling;        // object pixels across the resolved distance
    std::optional<TargetAdvice> target;
    std::optional<SubjectDistances> distances;  // camera lens, thin lens
    std::optional<RangeAdvice> range;           // camera lens with its max magnification
    std::optional<double> subject_shift_mm;     // finite objective: from the parfocal distance
    std::vector<std::string> lines;             // what the person reads, one per item
    // The first figure that came out as no finite number: the calculation fails with it.
    std::optional<CalcFailure> failure;
};

StackingAdvice advise(const CalcResults& results);

// The steps of `advise`, in order, each adding its values and its line(s); later steps use
// what earlier ones found (the effective aperture feeds the Airy disc and the object-side NA).
void advise_rig(const CalcResults& r, StackingAdvice& a);  // camera lens: the rig as computed
void advise_finite_objective(const CalcResults& r, StackingAdvice& a);  // its thin-lens model
void advise_effective_aperture(const CalcResults& r, StackingAdvice& a);
void advise_airy_disc(const CalcResults& r, StackingAdvice& a);
void advise_depth_of_field(const CalcResults& r, StackingAdvice& a);  // its parts and verdict
void advise_resolution(const CalcResults& r, StackingAdvice& a);
void advise_exposures(const CalcResults& r, StackingAdvice& a);
void advise_field_coverage(const CalcResults& r, StackingAdvice& a);  // objective, field number
void advise_light_loss(const CalcResults& r, StackingAdvice& a);      // camera lens
void advise_rail(const CalcResults& r, StackingAdvice& a);            // increments and stack time
// The subject's side (calc/subject_advice.cpp): what a target field asks, where the subject
// sits, the camera lens's range, and an objective's working distance.
void advise_target(const CalcResults& r, StackingAdvice& a);
void advise_distances(const CalcResults& r, StackingAdvice& a);  // camera lens
void advise_range(const CalcResults& r, StackingAdvice& a);      // camera lens, max magnification
void advise_working_distance(const CalcResults& r, StackingAdvice& a);  // objectives

// A figure of the advice, or nothing when it is not finite; then the advice keeps why, and the
// calculation fails with it.
std::optional<double> advice_figure(StackingAdvice& a, double value, std::string_view figure,
                                    std::initializer_list<Driver> drivers);

// The subject's lines in their longest wordings, for fullest_advice_lines.
std::vector<std::string> fullest_subject_lines();

// The advice as the window shows it after a Calculate: the advice, then the hints.
std::vector<std::string> advice_lines(const FormState& form, const CalcInputs& in,
                                      const CalcResults& results);

// The most the advice can ever show: every line present, in its longest wording, with wide
// numbers, and the stale-results line. The window reserves the height of this text, so the
// group never cuts a line; every new advice line belongs here too.
std::vector<std::string> fullest_advice_lines();

inline constexpr const char* ADVICE_HINT =
    OC_TEXT("Press Calculate for advice on aperture, diffraction and exposures.");
inline constexpr const char* ADVICE_STALE =
    OC_TEXT("The results and this advice are from earlier inputs: press Calculate to update them.");

}  // namespace ocravel
