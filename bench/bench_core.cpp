// Per-call cost of the core: the calculation in both rigs, number reading and formatting,
// profile encoding and decoding, and the G-code of the largest plan beside a plain loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "calc/advice.h"
#include "calc/calculation.h"
#include "calc/stacking.h"
#include "fields/field_tables.h"
#include "fields/field_text.h"
#include "plan/rail_program.h"
#include "profile/profile_json.h"
#include "rig/rig_search.h"
#include "tests/support/fixtures.h"
#include "tests/support/sample_gear.h"

namespace {

using ocravel::fixtures::startup_inputs;

// The form's texts read by their rules, computed, and the 21 row texts.
void compute_rows(benchmark::State& state, const ocravel::FormState& form) {
    for (auto _ : state) {
        const auto outcome = ocravel::run_calculation(ocravel::read_calc_inputs(form));
        auto rows = ocravel::result_rows(std::get<ocravel::CalcResults>(outcome));
        benchmark::DoNotOptimize(rows);
    }
}

void BM_ComputeStartup(benchmark::State& state) {
    compute_rows(state, ocravel::fixtures::startup_form());
}
BENCHMARK(BM_ComputeStartup);

void BM_ComputeCameraLens(benchmark::State& state) {
    auto form = ocravel::fixtures::camera_form();
    form[ocravel::Field::Extension].text = "60";
    compute_rows(state, form);
}
BENCHMARK(BM_ComputeCameraLens);

void BM_Advice(benchmark::State& state) {
    const auto results = std::get<ocravel::CalcResults>(ocravel::run_calculation(startup_inputs()));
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

void BM_EncodeProfile(benchmark::State& state) {
    const auto members = ocravel::fixtures::initial_members();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ocravel::encode_profile(members, ocravel::LineEnding::Lf));
    }
}
BENCHMARK(BM_EncodeProfile);

void BM_DecodeProfile(benchmark::State& state) {
    const auto document =
        ocravel::encode_profile(ocravel::fixtures::initial_members(), ocravel::LineEnding::Lf);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ocravel::decode_profile(document));
    }
}
BENCHMARK(BM_DecodeProfile);

// --- The G-code of the largest plan against a plain loop writing the same bytes ------------

// 99 999 steps of the start-up step (8.429 μm), timed, with a backlash: every line kind.
struct LargestStack {
    ocravel::Rail rail = *ocravel::rail_of(8429, 12041, 99999);
    ocravel::RailSetup setup = [] {
        ocravel::RailSetup s;
        s.rig.speed_mm_s = 2.0;
        s.rig.settle_s = 0.5;
        s.rig.interval_s = 0.25;
        s.rig.backlash_mm = 0.2;
        return s;
    }();
    std::int64_t backlash = 200'000;
    std::vector<std::string> rig_lines{"rig: Microscope Objective (Infinity)"};
};

std::string program_of(const LargestStack& stack) {
    return ocravel::gcode_program(stack.rail, stack.setup, stack.backlash, stack.rig_lines,
                                  ocravel::LineEnding::Lf);
}

// What a C programmer would write: one snprintf per line into a growing buffer, the few lines
// before and after the shots copied as they are.
std::string reference_loop(const LargestStack& stack, std::string_view head,
                           std::string_view tail) {
    std::string out;
    out.reserve(8 << 20);
    out.append(head);
    char line[96];
    std::int64_t at = 0;
    for (std::int64_t shot = 1; shot <= stack.rail.shots(); ++shot) {
        const std::int64_t position = (shot - 1) * stack.rail.step_nm;
        if (position != at) {
            // The move in mm without trailing zeros: 0.008429.
            int n = std::snprintf(line, sizeof line, "G1 Z%lld.%06lld",
                                  static_cast<long long>((position - at) / 1'000'000),
                                  static_cast<long long>((position - at) % 1'000'000));
            while (line[n - 1] == '0') {
                --n;
            }
            if (line[n - 1] == '.') {
                --n;
            }
            out.append(line, static_cast<std::size_t>(n)).append(" F120\n");
        }
        at = position;
        const int n = std::snprintf(line, sizeof line, "; shot %lld at %lld.%06lld mm\n",
                                    static_cast<long long>(shot),
                                    static_cast<long long>(position / 1'000'000),
                                    static_cast<long long>(position % 1'000'000));
        out.append(line, static_cast<std::size_t>(n));
        out.append("G4 P0.5\nM8\nG4 P0.2\nM9\nG4 P0.25\n");
    }
    out.append(tail);
    return out;
}

void BM_GcodeLargestPlan(benchmark::State& state) {
    const LargestStack stack;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string program = program_of(stack);
        bytes = program.size();
        benchmark::DoNotOptimize(program.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_GcodeLargestPlan)->Unit(benchmark::kMillisecond);

void BM_GcodeReferenceLoop(benchmark::State& state) {
    const LargestStack stack;
    const std::string program = program_of(stack);
    const std::size_t first_shot = program.find("; shot 1 at");
    const std::size_t back = program.find("; back to the first shot");
    // The preamble up to the first shot and the tail from the return, as the program has them.
    const std::string head = program.substr(0, first_shot);
    const std::string tail = program.substr(back);
    if (reference_loop(stack, head, tail) != program) {
        state.SkipWithError("the reference loop does not write the program's bytes");
        return;
    }
    for (auto _ : state) {
        const std::string out = reference_loop(stack, head, tail);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(program.size() * state.iterations()));
}
BENCHMARK(BM_GcodeReferenceLoop)->Unit(benchmark::kMillisecond);

}  // namespace

// "Find a Rig" over the gear it must stay fast for (10 camera lenses, 6 tubes, 4 close-up
// lenses, 2 teleconverters, 10 objectives of one's own and 4 tube lenses, with the library's
// objectives), for a 6 mm field within 10 %: every rig tried, each listed one calculated
// whole. Beside it, BM_ComputeStartup is one Calculate.
void BM_FindRigLargeGear(benchmark::State& state) {
    const ocravel::Gear gear = ocravel::fixtures::large_gear();
    const ocravel::FormState form = ocravel::type_text(ocravel::fixtures::startup_form(),
                                                       ocravel::Field::TargetFieldWidth, "6");
    std::size_t tried = 0;
    std::size_t listed = 0;
    for (auto _ : state) {
        auto found = ocravel::find_rigs(form, gear);
        const auto& search = std::get<ocravel::RigSearch>(found);
        tried = search.tried;
        listed = search.rows.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["tried"] = static_cast<double>(tried);
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_FindRigLargeGear)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
