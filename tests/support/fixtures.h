#pragma once
// Reference states shared by the tests, the benchmarks and the fuzz targets.

#include <string>
#include <vector>

#include "calc/stacking.h"
#include "form/field_tables.h"
#include "profile/profile_json.h"

namespace ocravel::fixtures {

// The form right after start-up: an objective with a DCR-150 as tube lens on "Nikon F".
inline CalcInputs startup_inputs() {
    CalcInputs in;
    in.lens_type = "Microscope Objective (Infinity)";
    in.magnification = "10";
    in.sensor_w = "23.5";
    in.sensor_h = "15.7";
    in.crop = "1.5";
    in.pixel_um = "4.22";
    in.coc_factor = "2.0";
    in.extension_mm = "161.83";
    in.focal_mm = 60.0;
    in.na = 0.25;
    in.raynox_lens = "DCR-150";
    in.res_w = 5568.0;
    in.res_h = 3712.0;
    in.overlap_pct = "30";
    in.object_scale_mm = 3.0;
    in.raynox_use = "As Tube Lens";
    in.tube_text = "200.0";
    in.tube_mm = 200.0;
    in.camera_mount = "Nikon F";
    in.mount_register_mm = 46.5;
    return in;
}

// What picking "Camera Lens" loads over the start-up state.
inline CalcInputs camera_inputs() {
    CalcInputs in = startup_inputs();
    in.lens_type = "Camera Lens";
    in.magnification = "1";
    in.extension_mm = "0";
    in.fstop = 4.0;
    in.rail_fstop = 4.0;
    return in;
}

// Every input with the value the form is built with.
inline std::vector<ProfileMember> initial_form() {
    std::vector<ProfileMember> form;
    form.reserve(all_inputs.size());
    for (const auto& field : all_inputs) {
        if (field.kind == FieldKind::DropDown) {
            form.push_back({std::string(field.label), field.initial_index});
        } else {
            form.push_back({std::string(field.label), std::string(field.initial)});
        }
    }
    return form;
}

}  // namespace ocravel::fixtures
