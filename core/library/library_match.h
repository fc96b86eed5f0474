#pragma once
// What the objective and camera-body libraries share: a row's sources, its figures as the
// inputs take them, and whether a form holds those figures.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "fields/field_tables.h"
#include "form/form_model.h"

namespace ocravel {

// A published page that was read for a row.
struct SourcePage {
    std::string_view page;  // its address, or its title where it has none
    bool third_party;       // not the maker's own page or catalogue
};

// The line of a page that gives one figure of a row.
struct Quote {
    Field figure;  // the input the figure goes into
    const SourcePage* source;
    std::string_view line;  // as published
};

// One figure of a row: the text its input takes ("" when no page gives it).
struct Figure {
    Field field;
    std::string_view text;
};

// Whether every figure is what the form holds: compared as numbers, each input read as
// the calculation reads it (so "10.0" holds 10 and "0.25" the NA choice "0.25"); an empty
// figure is held by an empty input only, and a figure is never held by an empty input.
bool form_holds(const FormState& form, std::span<const Figure> figures);

// The form with the figures written into their inputs (the NA as its choice when it equals
// one, else as typed; an empty figure as an empty text). Runs no handler.
FormState with_figures(FormState form, std::span<const Figure> figures);

// What a pick of an objective row describes: the objective as a whole, so that nothing of
// the one before it stays (an immersion index under a dry objective would more than halve
// its depth of field's wave part, and the stack would have gaps).
inline constexpr std::array<Field, 8> OBJECTIVE_PICK_FIELDS{
    Field::Magnification, Field::NA,        Field::DesignTube,    Field::WorkingDistance,
    Field::FieldNumber,   Field::Immersion, Field::ImageDistance, Field::ParfocalDistance};

// The form with an objective row picked: every input of OBJECTIVE_PICK_FIELDS takes the row's
// figure, or its initial value where the row gives none (a finite objective's two distances
// only in the finite rig). Runs no handler.
FormState with_objective_pick(FormState form, std::span<const Figure> figures);

// The first row (by `figures_of`) whose figures the form holds; nothing means "Custom".
template <typename Row, typename FiguresOf>
std::optional<std::size_t> first_held(const FormState& form, std::span<const Row> rows,
                                      FiguresOf figures_of) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (form_holds(form, figures_of(rows[i]))) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace ocravel
