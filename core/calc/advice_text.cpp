#include "calc/advice_text.h"

#include "calc/aperture_optics.h"
#include "fields/field_text.h"

namespace ocravel {

// What each verdict means for the next change of the rig: the blur the sensor allows (the
// circle of confusion) and the diffraction blur (the Airy disc) add up, so shrinking the one
// that is already the smaller gains little, and only the larger one sets the detail.
std::string verdict_text(Limit limit, bool camera) {
    switch (limit) {
        case Limit::Sensor:
            return camera ? "The sensor limits sharpness: a wider aperture costs depth and "
                            "resolves little more; stopping down gains depth at little cost up "
                            "to the balanced aperture; finer pixels or more magnification "
                            "resolve more."
                          : "The sensor limits sharpness: a higher NA costs depth and resolves "
                            "little more; finer pixels or more magnification resolve more.";
        case Limit::Diffraction:
            return camera ? "Diffraction limits sharpness: a wider aperture resolves more detail "
                            "(with less depth); more pixels would not."
                          : "Diffraction limits sharpness: only a higher-NA objective resolves "
                            "more; more pixels would not.";
        case Limit::Balanced:
            break;
    }
    return "Well balanced: sensor and diffraction blur are about equal.";
}

// f-numbers as photographers write them: f/4, f/5.6.
std::string f_number(double n) {
    return format_shortest_plain(n);
}

// 2.0, 1.4, 0.71: one decimal, two when the value has them.
std::string ratio_text(double value) {
    std::string text = format_fixed(value, 2);
    if (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') {
        text.pop_back();
    }
    return text;
}

std::string rig_line(const RigParts& rig) {
    std::string line = "Rig: ";
    if (rig.focal_mm) {
        line += format_shortest_plain(*rig.focal_mm) + " mm at ";
    }
    line += "f/" + f_number(rig.fstop);
    if (rig.closeup_dpt != 0.0) {
        line += ", +" + format_fixed(rig.closeup_dpt, 1) + " dpt close-up";
    }
    if (rig.teleconverter != 1.0) {
        line += ", " + ratio_text(rig.teleconverter) + "\u00d7 teleconverter";
    }
    if (rig.reversed) {
        line += ", reversed";
    }
    if (rig.pupil != 1.0) {
        line += ", pupil " + format_fixed(rig.pupil, 2);
    }
    return line;
}

std::string effective_aperture_line(double n_eff) {
    return "Effective aperture: f/" + format_fixed(n_eff, 1);
}

// " (850 nm)" after a figure of the wave optics when the light is not the usual 550 nm.
std::string light_note(std::optional<double> wavelength_nm) {
    return wavelength_nm ? " (" + format_shortest_plain(*wavelength_nm) + " nm)" : std::string();
}

std::string airy_line(double airy_um, std::optional<double> airy_px,
                      std::optional<double> wavelength_nm) {
    std::string line = "Airy disc at the sensor" + light_note(wavelength_nm) + ": " +
                       format_fixed(airy_um, 2) + " \u03bcm";
    if (airy_px) {
        line += " (" + format_fixed(*airy_px, 1) + " px)";
    }
    return line;
}

std::string depth_parts_line(double wave_mm, double geometric_mm, bool camera,
                             std::optional<double> wavelength_nm) {
    return "Depth of field: wave " + format_fixed(wave_mm, 6) + " mm" + light_note(wavelength_nm) +
           (camera ? ", " : " + ") + "geometric " + format_fixed(geometric_mm, 6) + " mm";
}

std::string sampling_text(Sampling sampling) {
    switch (sampling) {
        case Sampling::Under:
            return "under-sampled: the pixels limit the detail; more magnification or finer "
                   "pixels resolve more";
        case Sampling::Over:
            return "over-sampled: less magnification would frame more at no loss of detail";
        case Sampling::Well:
            break;
    }
    return "well sampled";
}

std::string resolution_line(double resolution_um, std::optional<double> resolution_px,
                            std::optional<SamplingVerdict> verdict,
                            std::optional<double> wavelength_nm) {
    std::string line = "Resolution on the object" + light_note(wavelength_nm) + ": " +
                       format_fixed(resolution_um, 3) + " \u03bcm";
    if (resolution_px) {
        line += ", spanning " + format_fixed(*resolution_px, 1) + " object pixels";
    }
    if (verdict) {
        // Which rule made the verdict: the pixels a colour filter or none needs.
        const bool bayer = verdict->colour == SensorColour::Bayer;
        const double need = pixels_to_resolve(bayer);
        line += "; " + sampling_text(verdict->sampling) + " (" +
                std::string(choices::SENSOR_COLOUR[index_of(verdict->colour)]) + ": " +
                format_whole(need) + " to " + format_whole(2.0 * need) + " pixels)";
    }
    return line;
}

// With the count the other depth-of-field model would need, when there is one to compare. With
// a rail increment the rail's own count comes first: that is what the stack takes.
std::string exposures_line(double exposures, std::optional<double> other_model,
                           std::optional<RailCount> rail) {
    std::string line =
        rail
            ? "Exposures: " + format_whole(rail->exposures) + " on the rail (" +
                  format_whole(rail->steps) + " steps of " + format_fixed(rail->step_um, 2) +
                  " \u03bcm); " + format_whole(exposures) + " at the computed step"
            : "Exposures: " + format_whole(exposures) + " (the steps plus one, both ends included)";
    if (other_model) {
        line += "; " + format_whole(*other_model) + " with \u201c" +
                std::string(choices::DOF_MODEL[index_of(DofModel::WaveAndGeometric)]) + "\u201d";
    }
    return line;
}

std::string coverage_line(double circle_mm, double diagonal_mm, double crop_w_mm,
                          double crop_h_mm) {
    if (circle_mm >= diagonal_mm) {
        return "Field: the image circle of " + format_fixed(circle_mm, 1) +
               " mm covers the sensor (diagonal " + format_fixed(diagonal_mm, 1) + " mm).";
    }
    return "Field: the image circle of " + format_fixed(circle_mm, 1) +
           " mm is smaller than the sensor diagonal of " + format_fixed(diagonal_mm, 1) +
           " mm: the corners vignette; a centred crop of " + format_fixed(crop_w_mm, 1) +
           " \u00d7 " + format_fixed(crop_h_mm, 1) + " mm is covered.";
}

std::string finite_line(double focal_mm, double object_to_image_mm, double sensor_mm,
                        double image_mm, double percent, double stated_extension_mm,
                        double m_stated) {
    return "Finite objective (thin lens): focal length " + format_fixed(focal_mm, 3) + " mm (" +
           format_fixed(object_to_image_mm, 1) + " mm object to image); the sensor is " +
           format_fixed(sensor_mm, 2) + " mm behind the shoulder, " +
           signed_fixed(sensor_mm - image_mm, 2) + " mm (" + signed_fixed(percent, 1) +
           " %) from the design " + format_fixed(image_mm, 2) + " mm; " +
           format_fixed(stated_extension_mm, 2) + " mm of extension gives the stated " +
           format_shortest_plain(m_stated) + "\u00d7.";
}

std::string light_loss_line(double stops, double fstop_used, double n_eff) {
    return "Light loss " + signed_fixed(stops, 1) + " stops (f/" + f_number(fstop_used) +
           " at the lens, f/" + format_fixed(n_eff, 1) + " at the sensor)";
}

}  // namespace ocravel
