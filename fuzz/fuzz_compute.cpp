// The calculation: any inputs, infinities and extreme values included, give row values or
// one of the four failure kinds, with no undefined behaviour (the build adds UBSan).
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/advice.h"
#include "calc/stacking.h"
#include "form/field_text.h"

namespace {

const std::array<const char*, 14> TEXTS{"",       "0",     "-0",    "1",      "10",
                                        "1e-200", "1e308", "1e400", "-1e400", "abc",
                                        "\u2014", "4.22",  "200.0", "161.83"};

std::string pick_text(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? TEXTS[in.ConsumeIntegralInRange<std::size_t>(0, TEXTS.size() - 1)]
                            : in.ConsumeRandomLengthString(24);
}

std::optional<double> pick_number(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return std::nullopt;
        case 1:
            return ocravel::read_real(pick_text(in));
        default:
            return in.ConsumeFloatingPoint<double>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    ocravel::CalcInputs c;
    c.lens_type = in.ConsumeBool() ? "Camera Lens" : "Microscope Objective (Infinity)";
    for (std::string* text : {&c.magnification, &c.sensor_w, &c.sensor_h, &c.crop, &c.pixel_um,
                              &c.coc_factor, &c.extension_mm, &c.overlap_pct, &c.tube_text}) {
        *text = pick_text(in);
    }
    for (std::optional<double>* number :
         {&c.focal_mm, &c.fstop, &c.rail_fstop, &c.na, &c.working_distance_mm, &c.res_w, &c.res_h,
          &c.object_scale_mm, &c.tube_mm, &c.mount_register_mm}) {
        *number = pick_number(in);
    }
    const std::array<const char*, 4> raynox{"None", "DCR-150", "DCR-250", ""};
    const std::array<const char*, 3> roles{"Auto", "As Tube Lens", "As Relay/Corrector"};
    const std::array<const char*, 5> mounts{"Nikon F", "Canon EF", "Sony E", "Micro Four Thirds",
                                            "Custom"};
    c.raynox_lens = raynox[in.ConsumeIntegralInRange<std::size_t>(0, raynox.size() - 1)];
    c.raynox_use = roles[in.ConsumeIntegralInRange<std::size_t>(0, roles.size() - 1)];
    c.camera_mount = mounts[in.ConsumeIntegralInRange<std::size_t>(0, mounts.size() - 1)];

    const auto outcome = ocravel::compute(c);
    if (const auto* failure = std::get_if<ocravel::CalcFailure>(&outcome)) {
        if (failure->message.empty()) {
            std::abort();
        }
        return 0;
    }
    const auto& results = std::get<ocravel::CalcResults>(outcome);
    for (const auto& [label, text] : ocravel::result_rows(results)) {
        if (text.empty()) {
            std::abort();  // every row shows a value or the no-value mark
        }
    }
    (void)ocravel::advise(results);
    return 0;
}
