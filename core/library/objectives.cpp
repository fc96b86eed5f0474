#include "library/objectives.h"

namespace ocravel {
namespace {

using enum Field;

// --- Pages read ---------------------------------------------------------------------------

constexpr SourcePage HELLBERG_MITUTOYO_20X{
    "https://www.hellberg.photo/gear/microscope-lenses/mitutoyo-m-plan-apo-20x/", true};
// A distributor's page for the M Plan long-working-distance line ("MY5X-822", ...).
constexpr SourcePage THORLABS_LWD_OBJECTIVES{
    "https://www.thorlabs.com/newgrouppage9.cfm?objectgroup_id=9922&pn=HPA50XAB "
    "(Long Working Distance Objectives)",
    true};
constexpr SourcePage PHOTOMACRO_MITUTOYO_10X{
    "http://photomacrography.net/forum/viewtopic.php?t=17030&start=0 "
    "(Experimenting with how to use a Mitutoyo 10x Plan APO)",
    true};
constexpr SourcePage PHOTOMACRO_TUBE_300{
    "https://photomacrography.net/forum/viewtopic.php?f=15&p=291977", true};
constexpr SourcePage EXTREME_MACRO_NIKON_10X{
    "http://extreme-macro.co.uk/nikon-10x-objective (Nikon CFI Plan 10x Objective)", true};
constexpr SourcePage PHOTOMACRO_MITUTOYO_50X{
    "https://www.photomacrography.net/forum/viewtopic.php?p=251921 "
    "(Mitutoyo 100x/0.55 vs 50x/0.55)",
    true};
// Nikon's own educational site.
constexpr SourcePage MICROSCOPYU_CFI60{
    "http://www.microscopyu.com/articles/optics/nikoncfioptics.html (Nikon CFI60 Optical System)",
    false};
// Hosted by a university, "supplied by the Nikon Instrument Group".
constexpr SourcePage FSU_CFI60{
    "https://micro.magnet.fsu.edu/primer/anatomy/nikoninfinity.html "
    "(Nikon CFI60 200/60/25 Specification)",
    true};
constexpr SourcePage NOTES_NIKON_BE_4X{
    "blekenbleu.github.io, microscope/Nikon/CFI4x/index.md (notes on a listing)", true};
constexpr SourcePage EXTREME_MACRO_TUBE_LENSES{
    "http://www.extreme-macro.co.uk/extreme-macro-tube-lenses/", true};
constexpr SourcePage PHOTOMACRO_GOLD_STANDARD{
    "https://photomacrography.net/forum/viewtopic.php?f=25&t=45845", true};

// --- Quoted lines -------------------------------------------------------------------------

constexpr Quote MITUTOYO_TUBE_THORLABS{DesignTube, &THORLABS_LWD_OBJECTIVES,
                                       "Designed for a Tube Lens Focal Length of 200 mm"};

constexpr std::array MITUTOYO_5X{
    Quote{Magnification, &EXTREME_MACRO_NIKON_10X, "the exception being the Mitutoyo 5/0.14"},
    Quote{NA, &EXTREME_MACRO_NIKON_10X, "the exception being the Mitutoyo 5/0.14"},
    MITUTOYO_TUBE_THORLABS,
};
constexpr std::array MITUTOYO_10X{
    Quote{Magnification, &PHOTOMACRO_TUBE_300,
          "using a 300mm lens for the tube lens instead of 200mm as designated for the M Plan "
          "Apo 10x should result in a magnification of 15x"},
    Quote{NA, &EXTREME_MACRO_NIKON_10X,
          "Nikon and Mitutoyo can both be used in this way to provide a 5X NA 0.25 combo "
          "(NA 0.28 for the Mitutoyo)."},
    Quote{DesignTube, &PHOTOMACRO_MITUTOYO_10X,
          "This objective, being an infinite conjugate objective, requires a relay lens, and a "
          "200mm lens is what it is made for."},
    Quote{DesignTube, &PHOTOMACRO_TUBE_300,
          "using a 300mm lens for the tube lens instead of 200mm as designated for the M Plan "
          "Apo 10x should result in a magnification of 15x"},
    MITUTOYO_TUBE_THORLABS,
};
constexpr std::array MITUTOYO_20X{
    Quote{Magnification, &HELLBERG_MITUTOYO_20X, "Magnification 20x"},
    Quote{NA, &HELLBERG_MITUTOYO_20X, "Numerical apperture (NA) 0.42"},
    Quote{NA, &PHOTOMACRO_GOLD_STANDARD, "The gold standard is 20X NA 0.42 Mitutoyo M Plan Apo"},
    Quote{WorkingDistance, &HELLBERG_MITUTOYO_20X, "Working distance (WD) 20 mm"},
    MITUTOYO_TUBE_THORLABS,
};
constexpr std::array MITUTOYO_50X{
    Quote{Magnification, &PHOTOMACRO_MITUTOYO_50X, "Mitutoyo 100x/0.55 vs 50x/0.55"},
    Quote{NA, &PHOTOMACRO_MITUTOYO_50X, "Mitutoyo 100x/0.55 vs 50x/0.55"},
    MITUTOYO_TUBE_THORLABS,
};

constexpr Quote NIKON_CFI60_TUBE{
    DesignTube, &MICROSCOPYU_CFI60,
    "an infinity optical system, for biological applications, sets new performance standards "
    "incorporating a tube lens with a focal length of 200 millimeters"};
constexpr Quote NIKON_CFI60_TUBE_FSU{
    DesignTube, &FSU_CFI60, "incorporating a tube lens with a focal length of 200 millimeters"};

constexpr std::string_view NIKON_10X_LINE =
    "Nikon CFI Plan 10x/0.25NA 10.5mmWD objective, material no. MRL00102.";
constexpr std::array NIKON_PLAN_10X{
    Quote{Magnification, &EXTREME_MACRO_NIKON_10X, NIKON_10X_LINE},
    Quote{NA, &EXTREME_MACRO_NIKON_10X, NIKON_10X_LINE},
    Quote{WorkingDistance, &EXTREME_MACRO_NIKON_10X, NIKON_10X_LINE},
    Quote{DesignTube, &EXTREME_MACRO_NIKON_10X,
          "This Nikon 10x CFI plan achromat is not only outstanding at 10:1 with a 200mm tube "
          "lens on APSC"},
    NIKON_CFI60_TUBE,
    NIKON_CFI60_TUBE_FSU,
};
constexpr std::string_view NIKON_BE_4X_LINE = "CFI BE Plan Achromat 4x / 0.10 / 25.0 Objective";
constexpr std::array NIKON_BE_4X{
    Quote{Magnification, &NOTES_NIKON_BE_4X, NIKON_BE_4X_LINE},
    Quote{NA, &NOTES_NIKON_BE_4X, NIKON_BE_4X_LINE},
    Quote{WorkingDistance, &NOTES_NIKON_BE_4X, "## Nikon CFI BE Plan Achromat 4x/0.10 WD 25"},
    NIKON_CFI60_TUBE,
    NIKON_CFI60_TUBE_FSU,
};
constexpr std::string_view NIKON_BE_10X_LINE =
    "SMC Pentax-M 200mm f/4, which gives me 10:1 as a tube lens using a Nikon CFI BE 10X NA "
    "0.25 infinite objective.";
constexpr std::array NIKON_BE_10X{
    Quote{Magnification, &EXTREME_MACRO_TUBE_LENSES, NIKON_BE_10X_LINE},
    Quote{NA, &EXTREME_MACRO_TUBE_LENSES, NIKON_BE_10X_LINE},
    Quote{DesignTube, &EXTREME_MACRO_TUBE_LENSES, NIKON_BE_10X_LINE},
    NIKON_CFI60_TUBE,
    NIKON_CFI60_TUBE_FSU,
};

constexpr std::string_view MITUTOYO_TUBE_DOUBT =
    "The 200 mm design tube lens is a distributor's statement for the M Plan line and "
    "photographers' posts, not a Mitutoyo page.";
constexpr std::string_view NIKON_BE_DOUBT =
    "The 200 mm design tube lens is Nikon's for CFI60; no page read says the BE line is CFI60.";

// Field numbers stay empty: no page read gave one for these objectives.
constexpr std::array OBJECTIVES{
    ObjectiveRow{"Mitutoyo", "M Plan Apo", "5", "0.14", "200", "", "", MITUTOYO_5X,
                 MITUTOYO_TUBE_DOUBT},
    ObjectiveRow{"Mitutoyo", "M Plan Apo", "10", "0.28", "200", "", "", MITUTOYO_10X,
                 MITUTOYO_TUBE_DOUBT},
    ObjectiveRow{"Mitutoyo", "M Plan Apo", "20", "0.42", "200", "20", "", MITUTOYO_20X,
                 MITUTOYO_TUBE_DOUBT},
    ObjectiveRow{"Mitutoyo", "M Plan Apo", "50", "0.55", "200", "", "", MITUTOYO_50X,
                 MITUTOYO_TUBE_DOUBT},
    ObjectiveRow{"Nikon", "CFI Plan Achromat", "10", "0.25", "200", "10.5", "", NIKON_PLAN_10X,
                 "Material number MRL00102."},
    ObjectiveRow{"Nikon", "CFI BE Plan Achromat", "4", "0.10", "200", "25", "", NIKON_BE_4X,
                 NIKON_BE_DOUBT},
    ObjectiveRow{"Nikon", "CFI BE", "10", "0.25", "200", "", "", NIKON_BE_10X, NIKON_BE_DOUBT},
};

}  // namespace

std::span<const ObjectiveRow> objectives() {
    return OBJECTIVES;
}

std::string objective_name(const ObjectiveRow& row) {
    std::string name;
    name.append(row.maker).append(" ").append(row.series).append(" ");
    name.append(row.magnification).append("\u00d7/").append(row.na);
    return name;
}

std::array<Figure, 6> objective_figures(const ObjectiveRow& row) {
    // Every row here is a dry objective: its pick puts air in front of it.
    return {{{Magnification, row.magnification},
             {NA, row.na},
             {DesignTube, row.design_tube_mm},
             {WorkingDistance, row.working_distance_mm},
             {FieldNumber, row.field_number_mm},
             {Immersion, ""}}};
}

std::vector<std::size_t> objectives_for(ocravel::LensType lens_type) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < OBJECTIVES.size(); ++i) {
        if (OBJECTIVES[i].finite == is_finite_objective(lens_type)) {
            rows.push_back(i);
        }
    }
    return rows;
}

std::optional<std::size_t> matching_objective(const FormState& form) {
    for (const std::size_t i :
         objectives_for(choice_of<ocravel::LensType>(form, Field::LensType))) {
        if (form_holds(form, objective_figures(OBJECTIVES[i]))) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace ocravel
