#pragma once
// The aperture formulas that the depth of field row, the advice and the chart share, so that
// what the chart draws at the user's setting is what the row and the advice say, to the bit.

#include "optics/optics.h"

namespace ocravel {

inline constexpr double AIRY_FACTOR = 2.44;  // diameter to the first dark ring, in lambda * N

// The aperture at the sensor: a camera lens's f-number grows with the magnification on
// extension; an objective's follows from its NA.
constexpr double camera_effective_aperture(double fstop, double m_phys) {
    return fstop * (1.0 + m_phys);
}
constexpr double objective_effective_aperture(double na, double m_phys) {
    return m_phys / (2.0 * na);
}

// The object-side NA of a camera lens working at an effective aperture.
constexpr double camera_object_na(double n_eff, double m_phys) {
    return m_phys / (2.0 * n_eff);
}

// The wave-optics part of the depth of field. An objective in a medium of index n (air 1,
// water 1.333, oil 1.518) has lambda n / NA^2: the microscope's total depth of field
// d = lambda n / NA^2 + n e / (M NA), e the smallest distance the detector resolves.
constexpr double wave_depth_mm(double na_object, double n, double lambda_mm) {
    return lambda_mm * n / (na_object * na_object);
}

// The geometric part: the circle of confusion on the object, over the aperture.
constexpr double camera_geometric_depth_mm(double fstop, double c_mm, double m_phys) {
    return 2.0 * fstop * c_mm * (m_phys + 1.0) / (m_phys * m_phys);
}
constexpr double objective_geometric_depth_mm(double c_mm, double m_phys, double na,
                                              double n = 1.0) {
    return n * c_mm / (m_phys * na);
}

// --- A camera lens with a close-up lens, a teleconverter, a known pupil magnification, or
// mounted reversed.

// A close-up lens of `dpt` dioptres in contact with a lens of focal length f that is focused
// at magnification m0: the image distance f (1 + m0) stays, the power adds (thin lenses in
// contact, 1/f' = 1/f + dpt/1000), so m = v/f' - 1 = (1 + m0)(1 + f dpt/1000) - 1.
constexpr double closeup_magnification(double m0, double focal_mm, double dpt) {
    return dpt == 0.0 ? m0 : (1.0 + m0) * (1.0 + focal_mm * dpt / 1000.0) - 1.0;
}

// The same close-up lens d mm in front of the lens: two thin lenses. The lens at image distance
// v = f (1 + m0) sees a plane u0 = v / m0 in front of it; the close-up lens of focal length g
// must image the subject there, u0 - d in front of itself, and so magnifies it by
// 1 + (u0 - d) / g. The product is m0 + (v - m0 d) dpt / 1000: the contact formula at d = 0,
// and f dpt / 1000 at infinity focus (m0 = 0) whatever the spacing.
constexpr double spaced_closeup_magnification(double m0, double focal_mm, double dpt,
                                              double spacing_mm) {
    if (spacing_mm == 0.0) {
        return closeup_magnification(m0, focal_mm, dpt);
    }
    return m0 + (focal_mm * (1.0 + m0) - m0 * spacing_mm) * dpt / 1000.0;
}

// How far the aperture closes at magnification m0 for a lens of pupil magnification p (exit
// over entrance pupil): facing forward the bellows correction with pupil magnification,
// N (1 + m/p). Reversed, the exit pupil (p times the entrance pupil's diameter) lets the light
// in and the pupil magnification becomes 1/p: (f / (p D)) (1 + m p) = N (1/p + m).
constexpr double bellows_factor(double m0, double pupil, bool reversed) {
    return reversed ? 1.0 / pupil + m0 : 1.0 + m0 / pupil;
}

// The aperture at the sensor: a teleconverter of k multiplies it, a close-up lens leaves it.
constexpr double camera_rig_aperture(double fstop, double teleconverter, double bellows) {
    return teleconverter * fstop * bellows;
}

// The geometric depth 2 c N_eff / M^2 at the sensor's aperture and magnification. With no
// teleconverter (k = 1) and a bellows factor of 1 + M, the same expression, operation for
// operation, as camera_geometric_depth_mm.
constexpr double camera_rig_geometric_depth_mm(double fstop, double teleconverter, double bellows,
                                               double c_mm, double m_phys) {
    return 2.0 * (teleconverter * fstop) * c_mm * bellows / (m_phys * m_phys);
}

// The Airy disc's diameter to its first dark ring, 2.44 lambda N (the first zero of the
// Bessel function J1 at 3.8317 = 1.22 pi).
constexpr double airy_disc_um(double n_eff, double lambda_mm) {
    return AIRY_FACTOR * lambda_mm * n_eff * 1000.0;
}

// Rayleigh's resolvable separation on the object, 0.61 lambda / NA (the Airy disc's radius
// carried to the object side).
inline constexpr double RAYLEIGH_FACTOR = 0.61;
constexpr double rayleigh_resolution_um(double na_object, double lambda_mm) {
    return RAYLEIGH_FACTOR * lambda_mm / na_object * 1000.0;
}

}  // namespace ocravel
