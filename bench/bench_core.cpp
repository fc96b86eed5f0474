// Per-call cost of the core: the calculation in both rigs, number reading and formatting,
// profile encoding and decoding.
#include <benchmark/benchmark.h>

#include "calc/advice.h"
#include "calc/stacking.h"
#include "form/field_tables.h"
#include "form/field_text.h"
#include "profile/profile_json.h"

namespace {

ocravel::CalcInputs startup_inputs() {
    ocravel::CalcInputs in;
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

void compute_rows(benchmark::State& state, const ocravel::CalcInputs& in) {
    for (auto _ : state) {
        const auto outcome = ocravel::compute(in);
        auto rows = ocravel::result_rows(std::get<ocravel::CalcResults>(outcome));
        benchmark::DoNotOptimize(rows);
    }
}

void BM_ComputeStartup(benchmark::State& state) {
    compute_rows(state, startup_inputs());
}
BENCHMARK(BM_ComputeStartup);

void BM_ComputeCameraLens(benchmark::State& state) {
    auto in = startup_inputs();
    in.lens_type = "Camera Lens";
    in.magnification = "1";
    in.extension_mm = "60";
    in.fstop = 4.0;
    in.rail_fstop = 4.0;
    compute_rows(state, in);
}
BENCHMARK(BM_ComputeCameraLens);

void BM_Advice(benchmark::State& state) {
    const auto results = std::get<ocravel::CalcResults>(ocravel::compute(startup_inputs()));
    for (auto _ : state) {
        auto advice = ocravel::advise(results);
        benchmark::DoNotOptimize(advice);
    }
}
BENCHMARK(BM_Advice);

void BM_ReadReal(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ocravel::read_real("  161.83 "));
        benchmark::DoNotOptimize(ocravel::read_real("1e-400"));
    }
}
BENCHMARK(BM_ReadReal);

void BM_FormatFixed(benchmark::State& state) {
    double x = 10.416666666666668;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ocravel::format_fixed(x, 4));
        benchmark::DoNotOptimize(ocravel::format_fixed(x * 1000.0, 2));
    }
}
BENCHMARK(BM_FormatFixed);

std::vector<ocravel::ProfileMember> startup_members() {
    std::vector<ocravel::ProfileMember> form;
    for (const auto& field : ocravel::all_inputs) {
        if (field.kind == ocravel::FieldKind::DropDown) {
            form.push_back({std::string(field.label), field.initial_index});
        } else {
            form.push_back({std::string(field.label), std::string(field.initial)});
        }
    }
    return form;
}

void BM_EncodeProfile(benchmark::State& state) {
    const auto members = startup_members();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ocravel::encode_profile(members, ocravel::LineEnding::Lf));
    }
}
BENCHMARK(BM_EncodeProfile);

void BM_DecodeProfile(benchmark::State& state) {
    const auto document = ocravel::encode_profile(startup_members(), ocravel::LineEnding::Lf);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ocravel::decode_profile(document));
    }
}
BENCHMARK(BM_DecodeProfile);

}  // namespace

BENCHMARK_MAIN();
