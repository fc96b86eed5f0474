#include "chart/aperture_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "calc/aperture_optics.h"

namespace ocravel {
namespace {

constexpr int SAMPLES_PER_STOP = 12;
constexpr int NA_SAMPLES = 96;
constexpr std::array<std::string_view, 9> WHOLE_STOPS{"2",  "2.8", "4",  "5.6", "8",
                                                      "11", "16",  "22", "32"};
constexpr std::array<std::pair<double, std::string_view>, 7> NA_TICKS{{
    {0.02, "0.02"},
    {0.05, "0.05"},
    {0.1, "0.1"},
    {0.25, "0.25"},
    {0.4, "0.4"},
    {0.65, "0.65"},
    {0.95, "0.95"},
}};
// An immersion objective's axis reaches past 1: fewer labels at its top end, so none overlap.
constexpr std::array<std::pair<double, std::string_view>, 9> IMMERSION_NA_TICKS{{
    {0.02, "0.02"},
    {0.05, "0.05"},
    {0.1, "0.1"},
    {0.25, "0.25"},
    {0.4, "0.4"},
    {0.65, "0.65"},
    {1.0, "1"},
    {1.4, "1.4"},
    {1.8, "1.8"},
}};

bool positive_finite(double v) {
    return std::isfinite(v) && v > 0.0;
}

// k × 10^exponent as text, without a floating-point detour ("0.002", "50").
std::string scaled_digit(int k, int exponent) {
    std::string digits = std::to_string(k);
    if (exponent >= 0) {
        return digits + std::string(static_cast<std::size_t>(exponent), '0');
    }
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
}

// An axis from lo to hi widened to the 1-2-5 values around them; labels on every 1-2-5
// value when the range is short, on decades only when it is long.
LogAxis log_axis(double lo, double hi) {
    constexpr std::array<int, 3> STEPS{1, 2, 5};
    const int first = static_cast<int>(std::floor(std::log10(lo)));
    const int last = static_cast<int>(std::ceil(std::log10(hi)));
    LogAxis axis;
    axis.min = std::pow(10.0, first);
    axis.max = std::pow(10.0, last);
    for (int e = first; e <= last; ++e) {
        for (const int k : STEPS) {
            const double v = k * std::pow(10.0, e);
            if (v <= lo * (1.0 + 1e-12)) {
                axis.min = v;
            }
        }
    }
    for (int e = last; e >= first - 1; --e) {
        for (std::size_t k = STEPS.size(); k-- > 0;) {
            const double v = STEPS[k] * std::pow(10.0, e);
            if (v >= hi * (1.0 - 1e-12)) {
                axis.max = v;
            }
        }
    }
    if (axis.max <= axis.min) {
        axis.max = axis.min * 2.0;  // one value: still a range to draw it in
    }
    const bool short_range = axis.max / axis.min <= 1000.0;
    for (int e = first; e <= last; ++e) {
        for (const int k : STEPS) {
            const double v = k * std::pow(10.0, e);
            if (v >= axis.min * (1.0 - 1e-12) && v <= axis.max * (1.0 + 1e-12)) {
                const bool labelled = k == 1 || short_range;
                axis.ticks.push_back({v, labelled ? scaled_digit(k, e) : std::string()});
            }
        }
    }
    return axis;
}

// The medium in front of the lens: an objective's immersion index, air for a camera lens.
double medium_index(const CalcResults& r) {
    return r.camera_lens ? 1.0 : r.immersion_n;
}

LogAxis aperture_axis(ApertureKind kind, double na_max) {
    LogAxis axis;
    if (kind == ApertureKind::FNumber) {
        axis.min = F_NUMBER_MIN;
        axis.max = F_NUMBER_MAX;
        for (std::size_t third = 0; third < (WHOLE_STOPS.size() - 1) * 3 + 1; ++third) {
            axis.ticks.push_back(
                {F_NUMBER_MIN * std::exp2(static_cast<double>(third) / 6.0),
                 third % 3 == 0 ? std::string(WHOLE_STOPS[third / 3]) : std::string()});
        }
    } else {
        axis.min = NA_MIN;
        axis.max = na_max;
        using TickSpan = std::span<const std::pair<double, std::string_view>>;
        const TickSpan ticks = na_max > NA_MAX ? TickSpan(IMMERSION_NA_TICKS) : TickSpan(NA_TICKS);
        for (const auto& [value, text] : ticks) {
            if (value <= na_max) {
                axis.ticks.push_back({value, std::string(text)});
            }
        }
    }
    return axis;
}

std::vector<double> samples(ApertureKind kind, double na_max) {
    std::vector<double> xs;
    if (kind == ApertureKind::FNumber) {
        const int count = static_cast<int>(WHOLE_STOPS.size() - 1) * SAMPLES_PER_STOP;
        for (int i = 0; i <= count; ++i) {
            xs.push_back(F_NUMBER_MIN *
                         std::exp2(static_cast<double>(i) / (2.0 * SAMPLES_PER_STOP)));
        }
    } else {
        for (int i = 0; i <= NA_SAMPLES; ++i) {
            xs.push_back(NA_MIN * std::pow(na_max / NA_MIN, static_cast<double>(i) / NA_SAMPLES));
        }
        xs.back() = na_max;
    }
    return xs;
}

ApertureMark mark(const CalcResults& r, const LogAxis& x, double aperture) {
    return {aperture, aperture >= x.min && aperture <= x.max, blur_terms(r, aperture)};
}

}  // namespace

std::optional<BlurTerms> blur_terms(const CalcResults& r, double aperture) {
    const double m = r.m_phys;
    if (!positive_finite(m) || !positive_finite(aperture)) {
        return std::nullopt;
    }
    // The depth of field row's and the advice's own formulas.
    double n_eff = 0.0;
    double na_object = 0.0;
    BlurTerms t;
    if (r.camera_lens) {
        // The f-number on the lens, through the rig's teleconverter, pupils and orientation.
        n_eff = rig_effective_aperture(r, aperture);
        na_object = camera_object_na(n_eff, m);
        t.geometric_mm =
            camera_rig_geometric_depth_mm(aperture, r.teleconverter, r.bellows, r.c_mm, m);
    } else {
        n_eff = objective_effective_aperture(aperture, m);
        na_object = aperture;
        t.geometric_mm = objective_geometric_depth_mm(r.c_mm, m, aperture, r.immersion_n);
    }
    const double n = medium_index(r);
    if (!(na_object > 0.0 && na_object < n)) {
        return std::nullopt;  // no wave-optics split there
    }
    t.wave_mm = wave_depth_mm(na_object, n, r.wavelength_mm);
    t.total_mm = t.wave_mm + t.geometric_mm;
    if (!std::isfinite(t.wave_mm) || !std::isfinite(t.geometric_mm) || !std::isfinite(t.total_mm)) {
        return std::nullopt;
    }
    const double airy_um = airy_disc_um(n_eff, r.wavelength_mm);
    if (positive_finite(r.px_um) && std::isfinite(airy_um / r.px_um)) {
        t.airy_px = airy_um / r.px_um;
    }
    return t;
}

std::optional<double> balanced_aperture(const CalcResults& r) {
    if (!positive_finite(r.m_phys) || !positive_finite(r.c_mm)) {
        return std::nullopt;
    }
    // Camera lens: the parts are equal at N_eff = c / (2 lambda), on the lens N_eff over the
    // rig's growth of the aperture (1 + M for a plain lens).
    const double value = r.camera_lens
                             ? r.c_mm / (2.0 * r.wavelength_mm * (r.teleconverter * r.bellows))
                             : r.wavelength_mm * r.m_phys / r.c_mm;
    return positive_finite(value) ? std::optional(value) : std::nullopt;
}

std::variant<ApertureChart, ChartGap> aperture_chart(const CalcResults& r) {
    if (!positive_finite(r.m_phys)) {
        return ChartGap{say("The aperture chart needs a magnification above 0.")};
    }
    if (!positive_finite(r.c_mm)) {
        return ChartGap{
            say("The aperture chart needs a circle of confusion above 0 "
                "(CoC factor and pixel size).")};
    }
    ApertureChart c;
    c.kind = r.camera_lens ? ApertureKind::FNumber : ApertureKind::NumericalAperture;
    c.dof_model = r.camera_lens ? r.dof_model : DofModel::WaveAndGeometric;
    c.aperture_gain = r.teleconverter * r.bellows;
    c.plain_lens = r.teleconverter == 1.0 && r.pupil_magnification == 1.0 && !r.reversed &&
                   r.closeup_dpt == 0.0;
    c.m_phys = r.m_phys;
    c.c_mm = r.c_mm;
    // Air's axis stays as it is; an immersion objective's reaches as far into its medium.
    const double na_max = medium_index(r) > 1.0 ? NA_MAX * medium_index(r) : NA_MAX;
    c.x = aperture_axis(c.kind, na_max);
    c.apertures = samples(c.kind, na_max);

    double dof_lo = INFINITY;
    double dof_hi = 0.0;
    double airy_lo = INFINITY;
    double airy_hi = 0.0;
    const auto extend = [&](const std::optional<BlurTerms>& t) {
        if (!t) {
            return;
        }
        for (const double v : {t->wave_mm, t->geometric_mm, t->total_mm}) {
            if (v > 0.0) {
                dof_lo = std::min(dof_lo, v);
                dof_hi = std::max(dof_hi, v);
            }
        }
        if (t->airy_px && *t->airy_px > 0.0) {
            airy_lo = std::min(airy_lo, *t->airy_px);
            airy_hi = std::max(airy_hi, *t->airy_px);
        }
    };
    for (const double a : c.apertures) {
        c.points.push_back(blur_terms(r, a));
        extend(c.points.back());
    }
    if (!(dof_hi > 0.0) || !std::isfinite(dof_lo)) {
        return ChartGap{say("The aperture chart has no depth of field to draw for these inputs.")};
    }

    const double current = r.camera_lens ? r.fstop_used : (r.na ? *r.na : 0.0);
    if (positive_finite(current)) {
        c.current = mark(r, c.x, current);
    }
    if (const auto balanced = balanced_aperture(r)) {
        c.balanced = mark(r, c.x, *balanced);
    }
    for (const auto& m : {c.current, c.balanced}) {
        if (m && m->on_chart) {
            extend(m->terms);
        }
    }
    c.dof_y = log_axis(dof_lo, dof_hi);
    if (positive_finite(r.px_um) && positive_finite(r.c_mm * 1000.0 / r.px_um)) {
        c.coc_px = r.c_mm * 1000.0 / r.px_um;
        airy_lo = std::min(airy_lo, *c.coc_px);
        airy_hi = std::max(airy_hi, *c.coc_px);
    }
    if (airy_hi > 0.0 && std::isfinite(airy_lo)) {
        c.airy_y = log_axis(airy_lo, airy_hi);
    }
    return c;
}

}  // namespace ocravel
