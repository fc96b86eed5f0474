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
            return camera ? say("The sensor limits sharpness: a wider aperture costs depth and "
                                "resolves little more; stopping down gains depth at little cost "
                                "up to the balanced aperture; finer pixels or more magnification "
                                "resolve more.")
                          : say("The sensor limits sharpness: a higher NA costs depth and "
                                "resolves little more; finer pixels or more magnification "
                                "resolve more.");
        case Limit::Diffraction:
            return camera ? say("Diffraction limits sharpness: a wider aperture resolves more "
                                "detail (with less depth); more pixels would not.")
                          : say("Diffraction limits sharpness: only a higher-NA objective "
                                "resolves more; more pixels would not.");
        case Limit::Balanced:
            break;
    }
    return say("Well balanced: sensor and diffraction blur are about equal.");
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
    std::string line =
        rig.focal_mm
            ? say("Rig: %1 mm at f/%2", {format_shortest_plain(*rig.focal_mm), f_number(rig.fstop)})
            : say("Rig: f/%1", {f_number(rig.fstop)});
    if (rig.closeup_dpt != 0.0) {
        line += say(", +%1 dpt close-up", {format_fixed(rig.closeup_dpt, 1)});
    }
    if (rig.teleconverter != 1.0) {
        line += say(", %1\u00d7 teleconverter", {ratio_text(rig.teleconverter)});
    }
    if (rig.reversed) {
        line += say(", reversed");
    }
    if (rig.pupil != 1.0) {
        line += say(", pupil %1", {format_fixed(rig.pupil, 2)});
    }
    return line;
}

std::string effective_aperture_line(double n_eff) {
    return say("Effective aperture: f/%1", {format_fixed(n_eff, 1)});
}

// " (850 nm)" after a figure of the wave optics when the light is not the usual 550 nm.
std::string light_note(std::optional<double> wavelength_nm) {
    return wavelength_nm ? " (" + format_shortest_plain(*wavelength_nm) + " nm)" : std::string();
}

std::string airy_line(double airy_um, std::optional<double> airy_px,
                      std::optional<double> wavelength_nm) {
    std::string line = say("Airy disc at the sensor%1: %2 \u03bcm",
                           {light_note(wavelength_nm), format_fixed(airy_um, 2)});
    if (airy_px) {
        line += " (" + format_fixed(*airy_px, 1) + " px)";
    }
    return line;
}

std::string depth_parts_line(double wave_mm, double geometric_mm, bool camera,
                             std::optional<double> wavelength_nm) {
    const std::string wave = format_fixed(wave_mm, 6);
    const std::string geometric = format_fixed(geometric_mm, 6);
    const std::string light = light_note(wavelength_nm);
    return camera ? say("Depth of field: wave %1 mm%2, geometric %3 mm", {wave, light, geometric})
                  : say("Depth of field: wave %1 mm%2 + geometric %3 mm", {wave, light, geometric});
}

std::string sampling_text(Sampling sampling) {
    switch (sampling) {
        case Sampling::Under:
            return say(
                "under-sampled: the pixels limit the detail; more magnification or finer "
                "pixels resolve more");
        case Sampling::Over:
            return say("over-sampled: less magnification would frame more at no loss of detail");
        case Sampling::Well:
            break;
    }
    return say("well sampled");
}

std::string resolution_line(double resolution_um, std::optional<double> resolution_px,
                            std::optional<SamplingVerdict> verdict,
                            std::optional<double> wavelength_nm) {
    std::string line = say("Resolution on the object%1: %2 \u03bcm",
                           {light_note(wavelength_nm), format_fixed(resolution_um, 3)});
    if (resolution_px) {
        line += say(", spanning %1 object pixels", {format_fixed(*resolution_px, 1)});
    }
    if (verdict) {
        // Which rule made the verdict: the pixels a colour filter or none needs.
        const bool bayer = verdict->colour == SensorColour::Bayer;
        const double need = pixels_to_resolve(bayer);
        line += "; " + say("%1 (%2: %3 to %4 pixels)",
                           {sampling_text(verdict->sampling),
                            say(choices::SENSOR_COLOUR[index_of(verdict->colour)]),
                            format_whole(need), format_whole(2.0 * need)});
    }
    return line;
}

// With the count the other depth-of-field model would need, when there is one to compare. With
// a rail increment the rail's own count comes first: that is what the stack takes.
std::string exposures_line(double exposures, std::optional<double> other_model,
                           std::optional<RailCount> rail) {
    std::string line =
        rail ? say("Exposures: %1 on the rail (%2 steps of %3 \u03bcm); %4 at the computed step",
                   {format_whole(rail->exposures), format_whole(rail->steps),
                    format_fixed(rail->step_um, 2), format_whole(exposures)})
             : say("Exposures: %1 (the steps plus one, both ends included)",
                   {format_whole(exposures)});
    if (other_model) {
        line += say("; %1 with \u201c%2\u201d",
                    {format_whole(*other_model),
                     say(choices::DOF_MODEL[index_of(DofModel::WaveAndGeometric)])});
    }
    return line;
}

std::string coverage_line(double circle_mm, double diagonal_mm, double crop_w_mm,
                          double crop_h_mm) {
    if (circle_mm >= diagonal_mm) {
        return say("Field: the image circle of %1 mm covers the sensor (diagonal %2 mm).",
                   {format_fixed(circle_mm, 1), format_fixed(diagonal_mm, 1)});
    }
    return say(
        "Field: the image circle of %1 mm is smaller than the sensor diagonal of %2 mm: "
        "the corners vignette; a centred crop of %3 \u00d7 %4 mm is covered.",
        {format_fixed(circle_mm, 1), format_fixed(diagonal_mm, 1), format_fixed(crop_w_mm, 1),
         format_fixed(crop_h_mm, 1)});
}

std::string finite_line(double focal_mm, double object_to_image_mm, double sensor_mm,
                        double image_mm, double percent, double stated_extension_mm,
                        double m_stated) {
    return say(
        "Finite objective (thin lens): focal length %1 mm (%2 mm object to image); the "
        "sensor is %3 mm behind the shoulder, %4 mm (%5 %) from the design %6 mm; %7 mm "
        "of extension gives the stated %8\u00d7.",
        {format_fixed(focal_mm, 3), format_fixed(object_to_image_mm, 1), format_fixed(sensor_mm, 2),
         signed_fixed(sensor_mm - image_mm, 2), signed_fixed(percent, 1), format_fixed(image_mm, 2),
         format_fixed(stated_extension_mm, 2), format_shortest_plain(m_stated)});
}

std::string light_loss_line(double stops, double fstop_used, double n_eff) {
    return say("Light loss %1 stops (f/%2 at the lens, f/%3 at the sensor)",
               {signed_fixed(stops, 1), f_number(fstop_used), format_fixed(n_eff, 1)});
}

}  // namespace ocravel
