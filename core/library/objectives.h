#pragma once
// The objective library: infinity objectives whose figures a person can pick instead of
// typing them. Every row keeps the pages it was sourced from and the line quoted for each
// figure; a figure that no page gave stays empty.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_model.h"
#include "library/library_match.h"

namespace ocravel {

struct ObjectiveRow {
    std::string_view maker;
    std::string_view series;
    // Texts as the inputs take them; "" where no page read gives the figure.
    std::string_view magnification;
    std::string_view na;
    std::string_view design_tube_mm;
    std::string_view working_distance_mm;
    std::string_view field_number_mm;
    std::span<const Quote> quotes;
    std::string_view doubt;  // what the sources leave open, if anything
    bool finite = false;     // a finite-conjugate objective (listed in finite mode only)
};

// The rows in the order the drop-down lists them.
std::span<const ObjectiveRow> objectives();

// What the drop-down shows: "maker series M×/NA".
std::string objective_name(const ObjectiveRow& row);

// Magnification, NA, design tube lens, working distance, field number, immersion index.
std::array<Figure, 6> objective_figures(const ObjectiveRow& row);

// The rows the drop-down lists for a lens type, in library order: finite objectives for
// "Microscope Objective (Finite)", infinity ones otherwise.
std::vector<std::size_t> objectives_for(LensType lens_type);

// The first row of the form's lens type whose figures the form holds (its position in
// objectives()); nothing means "Custom".
std::optional<std::size_t> matching_objective(const FormState& form);

}  // namespace ocravel
