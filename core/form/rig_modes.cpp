#include "form/rig_modes.h"

#include <algorithm>
#include <cmath>

#include "fields/field_text.h"
#include "optics/optics.h"

namespace ocravel {

ModeControls mode_controls(LensType lens_type, TubeCloseup tube_closeup,
                           TubeCloseupUse tube_closeup_use, std::string_view tube_text) {
    const bool camera = is_camera_lens(lens_type);
    const bool finite = is_finite_objective(lens_type);
    const bool infinity = !camera && !finite;
    ModeControls controls{
        {},
        camera   ? text::CAPTION_EXTENSION
        : finite ? text::CAPTION_OBJECTIVE_EXTENSION
                 : text::CAPTION_TUBE_CLOSEUP_EXTENSION,
        true,
    };
    // Every input that belongs to some rigs only, as its row says.
    std::size_t next = 0;
    for (const InputField& row : all_inputs) {
        if (is_rig_enabled(row)) {
            controls.states[next++] = {row.id, (row.enabled_in & rig_of(lens_type)) != 0};
        }
    }
    // The extension's named exception.
    if (infinity) {
        const bool has_tube_closeup = tube_closeup != TubeCloseup::None;
        switch (tube_closeup_use) {
            case TubeCloseupUse::Auto:
                controls.extension_enabled = has_tube_closeup && tube_text.empty();
                break;
            case TubeCloseupUse::AsTubeLens:
                controls.extension_enabled = has_tube_closeup;
                break;
            case TubeCloseupUse::AsRelay:
                controls.extension_enabled = false;
                break;
        }
    }
    return controls;
}

std::optional<std::string> mount_register_text(CameraMount mount) {
    const auto reg = mount_register(mount);
    if (!reg) {
        return std::nullopt;
    }
    return format_shortest(*reg);
}

std::optional<std::string> prefill_extension(const PrefillInputs& in) {
    if (is_camera_lens(in.lens_type) || is_finite_objective(in.lens_type) ||
        in.tube_closeup == TubeCloseup::None || in.tube_closeup_use == TubeCloseupUse::AsRelay) {
        return std::nullopt;
    }
    const double f_rx = tube_closeup_focal(in.tube_closeup).value_or(0.0);
    if (!(f_rx > 0.0)) {
        return std::nullopt;
    }
    const double reg = register_in_use(in.mount_register_mm, in.camera_mount);
    const double req = std::max(f_rx - reg, 0.0);
    const auto cur = in.extension_mm;
    if (in.force || !cur || *cur == 0.0 || std::abs(*cur - req) < 0.5) {
        return format_fixed(req, 2);
    }
    return std::nullopt;
}

std::optional<double> finite_extension_mm(std::optional<double> image_distance_mm,
                                          std::optional<double> mount_register_mm,
                                          CameraMount camera_mount) {
    if (!(image_distance_mm && std::isfinite(*image_distance_mm) && *image_distance_mm > 0.0)) {
        return std::nullopt;
    }
    return *image_distance_mm - register_in_use(mount_register_mm, camera_mount);
}

std::optional<std::string> prefill_finite_extension(const FinitePrefillInputs& in) {
    if (!is_finite_objective(in.lens_type) || !in.required_mm) {
        return std::nullopt;
    }
    // No bellows is shorter than nothing, as for the Raynox.
    const std::string text = format_fixed(std::max(*in.required_mm, 0.0), 2);
    if (in.force) {
        return text;
    }
    if (in.required_before_mm == in.required_mm) {
        return std::nullopt;  // nothing the extension depends on has changed
    }
    const auto cur = in.extension_mm;
    const bool followed = cur && in.required_before_mm &&
                          std::abs(*cur - std::max(*in.required_before_mm, 0.0)) < 0.5;
    if (!cur || *cur == 0.0 || followed) {
        return text;
    }
    return std::nullopt;
}

}  // namespace ocravel
