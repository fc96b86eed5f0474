#pragma once
// The advice's wording: each line as the person reads it, from figures the advice has found.
// Which figures, and when, is the advice's own business (calc/advice.cpp).

#include <optional>
#include <string>

#include "calc/advice.h"

namespace ocravel {

struct RigParts {
    std::optional<double> focal_mm;
    double fstop = 0.0;
    double closeup_dpt = 0.0;
    double teleconverter = 1.0;
    bool reversed = false;
    double pupil = 1.0;
};

struct SamplingVerdict {
    Sampling sampling;
    SensorColour colour;
};

// What the rail runs with an increment: its shots, its steps and their rounded length.
struct RailCount {
    double exposures = 0.0;
    double steps = 0.0;
    double step_um = 0.0;
};

// What each verdict means for the next change of the rig.
std::string verdict_text(Limit limit, bool camera);
// f-numbers as photographers write them: f/4, f/5.6.
std::string f_number(double n);
// 2.0, 1.4, 0.71: one decimal, two when the value has them.
std::string ratio_text(double value);
std::string rig_line(const RigParts& rig);
std::string effective_aperture_line(double n_eff);
// " (850 nm)" after a figure of the wave optics when the light is not the usual 550 nm.
std::string light_note(std::optional<double> wavelength_nm);
std::string airy_line(double airy_um, std::optional<double> airy_px,
                      std::optional<double> wavelength_nm);
std::string depth_parts_line(double wave_mm, double geometric_mm, bool camera,
                             std::optional<double> wavelength_nm);
std::string sampling_text(Sampling sampling);
std::string resolution_line(double resolution_um, std::optional<double> resolution_px,
                            std::optional<SamplingVerdict> verdict,
                            std::optional<double> wavelength_nm);
// With the count the other depth-of-field model would need, when there is one to compare. With
// a rail increment the rail's own count comes first: that is what the stack takes.
std::string exposures_line(double exposures, std::optional<double> other_model = std::nullopt,
                           std::optional<RailCount> rail = std::nullopt);
std::string coverage_line(double circle_mm, double diagonal_mm, double crop_w_mm, double crop_h_mm);
std::string finite_line(double focal_mm, double object_to_image_mm, double sensor_mm,
                        double image_mm, double percent, double stated_extension_mm,
                        double m_stated);
std::string light_loss_line(double stops, double fstop_used, double n_eff);

}  // namespace ocravel
