// The calculation: any inputs, infinities and extreme values included, give finite row values
// or one of its failure kinds, with no undefined behaviour (the build adds UBSan); and the
// rail's plan and G-code of a short stack are made without any either.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "calc/advice.h"
#include "calc/calculation.h"
#include "calc/stacking.h"
#include "fields/field_text.h"
#include "form/form_model.h"
#include "plan/step_plan.h"
#include "tables/bench_tables.h"

namespace {

const std::array<const char*, 14> TEXTS{"",       "0",     "-0",    "1",      "10",
                                        "1e-200", "1e308", "1e400", "-1e400", "abc",
                                        "\u2014", "4.22",  "200.0", "161.83"};

std::string pick_text(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? TEXTS[in.ConsumeIntegralInRange<std::size_t>(0, TEXTS.size() - 1)]
                            : in.ConsumeRandomLengthString(24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    ocravel::FormState form = ocravel::initial_form();
    for (const auto& field : ocravel::all_inputs) {
        auto& value = form[field.id];
        if (field.kind == ocravel::FieldKind::Text) {
            value.text = pick_text(in);
        } else {
            // Any choice; an NA with no choice stands for an empty box.
            const int lowest = field.id == ocravel::Field::NA ? -1 : 0;
            value.index =
                in.ConsumeIntegralInRange<int>(lowest, static_cast<int>(field.choices.size()) - 1);
        }
    }
    const ocravel::CalcInputs c = ocravel::read_calc_inputs(form);
    const auto outcome = ocravel::run_calculation(c);
    if (const auto* failure = std::get_if<ocravel::CalcFailure>(&outcome)) {
        if (failure->message.empty()) {
            std::abort();
        }
        return 0;
    }
    const auto& results = std::get<ocravel::CalcResults>(outcome);
    for (const auto& [label, text] : ocravel::result_rows(results)) {
        // Every row shows a finite value or the no-value mark.
        if (text.empty() || text.find("inf") != std::string::npos ||
            text.find("nan") != std::string::npos) {
            std::abort();
        }
    }
    // The rows show what the double's text always showed, and the plan's figures are theirs.
    for (const auto row : {ocravel::Result::DepthOfField, ocravel::Result::StepMm}) {
        const auto mm = ocravel::result_value(results, row);
        const auto& nm = row == ocravel::Result::StepMm ? results.step_nm : results.dof_nm;
        const std::string shown = ocravel::result_text(results, row);
        if (mm && shown != ocravel::format_fixed(*mm, 6)) {
            std::abort();
        }
        if (mm && nm && *mm > 0.0 && ocravel::mm_text_from_nanometres(*nm) != shown) {
            std::abort();
        }
    }
    if (ocravel::advise(results).failure) {
        std::abort();  // compute fails on any advice figure that is not finite
    }
    // The bench tables of the same form: every cell a finite figure or empty, or a failure
    // that says why (a cell can overflow where the rig's own figures do not).
    const auto tables = ocravel::bench_tables(form);
    if (const auto* failure = std::get_if<ocravel::CalcFailure>(&tables)) {
        if (failure->message.empty()) {
            std::abort();
        }
    } else {
        const auto& t = std::get<ocravel::BenchTables>(tables);
        for (const auto view : {ocravel::TableView::DepthOfField, ocravel::TableView::Step,
                                ocravel::TableView::Exposures}) {
            const std::string csv =
                ocravel::camera_table_csv(t.camera, view, ocravel::LineEnding::Lf);
            if (csv.find("inf") != std::string::npos || csv.find("nan") != std::string::npos) {
                std::abort();
            }
        }
        const std::string csv = ocravel::objective_table_csv(t.objectives, ocravel::LineEnding::Lf);
        if (csv.find("inf") != std::string::npos || csv.find("nan") != std::string::npos) {
            std::abort();
        }
    }
    // Short stacks only: a hundred thousand shots would make every run slow.
    const bool short_stack = results.rec_steps && *results.rec_steps < 500.0 &&
                             (!results.rail.rounded || results.rail.rounded->steps < 500.0);
    if (short_stack) {
        const auto stack = ocravel::stack_figures(results);
        (void)ocravel::step_plan(stack, "", false, ocravel::LineEnding::Lf, results.rail);
        (void)ocravel::gcode_plan(stack, "", false, ocravel::LineEnding::Lf, results.rail);
    }
    return 0;
}
