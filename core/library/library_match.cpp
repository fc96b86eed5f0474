#include "library/library_match.h"

#include <string>

#include "calc/calc_inputs.h"
#include "fields/field_text.h"

namespace ocravel {
namespace {

// Read in objective mode, where every figure of both libraries is part of the calculation.
std::optional<double> number_of(const FormState& form, Field field) {
    return read_field(form, field, LensType::Objective).number;
}

bool holds(const FormState& form, const Figure& figure) {
    // A row without a field number says nothing of the eyepiece or sensor field the person
    // works to: whatever is typed there, the row is still this one.
    if (figure.field == Field::FieldNumber && figure.text.empty()) {
        return true;
    }
    const bool empty_input = trim(input_text(form, figure.field)).empty();
    // An empty immersion index is air, as "1" is.
    if ((figure.text.empty() || empty_input) && field_of(figure.field).read != ReadRule::Medium) {
        return figure.text.empty() && empty_input;
    }
    FormState probe;
    probe[figure.field] = typed_value(figure.field, std::string(figure.text));
    const auto held = number_of(form, figure.field);
    const auto wanted = number_of(probe, figure.field);
    return held && wanted && *held == *wanted;
}

}  // namespace

bool form_holds(const FormState& form, std::span<const Figure> figures) {
    for (const Figure& figure : figures) {
        if (!holds(form, figure)) {
            return false;
        }
    }
    return true;
}

FormState with_figures(FormState form, std::span<const Figure> figures) {
    for (const Figure& figure : figures) {
        form[figure.field] = typed_value(figure.field, std::string(figure.text));
    }
    return form;
}

FormState with_objective_pick(FormState form, std::span<const Figure> figures) {
    const bool finite = is_finite_objective(choice_of<LensType>(form, Field::LensType));
    for (const Field field : OBJECTIVE_PICK_FIELDS) {
        const InputField& row = field_of(field);
        if (row.enabled_in == RIG_FINITE && !finite) {
            continue;  // an infinity objective has no image distance of its own
        }
        std::string text(row.initial);
        for (const Figure& figure : figures) {
            if (figure.field == field) {
                text = figure.text;
            }
        }
        form[field] = typed_value(field, std::move(text));
    }
    return form;
}

}  // namespace ocravel
