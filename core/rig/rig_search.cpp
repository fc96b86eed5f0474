#include "rig/rig_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "calc/advice.h"
#include "calc/aperture_optics.h"
#include "calc/calc_inputs.h"
#include "fields/field_text.h"
#include "library/library_match.h"
#include "library/objectives.h"
#include "optics/finite_objective.h"
#include "optics/optics.h"
#include "optics/subject_optics.h"

namespace ocravel {
namespace {

// A rig's field is compared with the target's after the whole calculation; the first look
// only has to keep every rig that can be within it.
constexpr double FIRST_LOOK_SLACK = 1e-9;

// The fewest digits that read back as the same double, without an exponent (the inputs take
// none), so that Calculate after "Use" computes with exactly the value the search used.
std::string number_text(double value) {
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

std::optional<double> number_of(std::string_view text, Unit unit) {
    const auto value = read_real(text, unit);
    if (value && std::isfinite(*value)) {
        return value;
    }
    return std::nullopt;
}

std::optional<double> member_number(const GearRow& row, std::string_view label) {
    return number_of(figure_of(row, label), Unit::Millimetre);
}

std::optional<double> field_number(const GearRow& row, Field field) {
    return number_of(figure_of(row, field_of(field).label), unit_of(field_of(field)));
}

InputValue text_value(std::string text) {
    return {std::move(text), -1};
}
template <typename Choice>
InputValue choice_value(Choice choice) {
    return {{}, index_of(choice)};
}

// The search's view of the parts, each read as its input reads it.
struct Lens {
    const GearRow* row;
    double focal_mm;
    double max_m;  // 0 when not given: the lens only at infinity focus
    std::optional<double> pupil;
};
struct Extension {
    std::vector<std::string> names;  // none for the lens on the body
    double min_mm = 0.0;
    double max_mm = 0.0;  // above min_mm for a bellows
};
struct CloseUp {
    std::vector<std::string> names;
    double dpt = 0.0;
};
struct Converter {
    std::string name;
    double factor = 1.0;
    std::string text;
};
struct Objective {
    std::string name;
    std::vector<Figure> figures;
    double m_stated;
    double design_tube_mm;
    // A finite objective: its focal length and where it images.
    double focal_mm = 0.0;
    double image_mm = 0.0;
};

struct Search {
    explicit Search(const FormState& f) : form(f) {}
    const FormState& form;
    double target_m = 0.0;  // the physical magnification of the target field
    double target_w_mm = 0.0;
    double tolerance = 0.0;  // a fraction of the target
    double sensor_w_mm = 0.0;
    double spacing_mm = 0.0;  // a close-up lens's spacing after "Use" of a camera lens
    double register_mm = 0.0;
    RigSearch result;

    [[nodiscard]] bool near(double m) const {
        if (!(m > 0.0)) {
            return false;
        }
        const double width = sensor_w_mm / m;
        return std::abs(width - target_w_mm) <= (tolerance + FIRST_LOOK_SLACK) * target_w_mm;
    }

    // The whole calculation of the form after "Use", as Calculate makes it.
    void consider(Rig rig, double first_look_m) {
        ++result.tried;
        if (!near(first_look_m)) {
            return;
        }
        const FormState used = use_rig(form, rig);
        const CalcOutcome outcome = compute(read_calc_inputs(used));
        const auto* r = std::get_if<CalcResults>(&outcome);
        if (!r || !(r->m_phys > 0.0) ||
            !(std::abs(r->fov_w_mm - target_w_mm) <= tolerance * target_w_mm)) {
            return;
        }
        const StackingAdvice a = advise(*r);
        RigRow row;
        row.magnification = r->m_phys;
        row.field_width_mm = r->fov_w_mm;
        row.effective_aperture = a.n_eff;
        row.resolution_um = a.resolution_um;
        row.dof_mm = r->dof_mm;
        row.step_mm = r->step_mm;
        row.exposures = a.exposures;
        if (r->camera_lens) {
            if (a.distances && !a.distances->at_infinity) {
                row.distance_mm = a.distances->subject_mm;
            }
            row.light_loss_stops = a.light_loss_stops;
        } else {
            row.distance_mm = r->working_distance_mm;
        }
        row.rig = std::move(rig);
        result.rows.push_back(std::move(row));
    }
};

// Every subset of the tubes by its total length, once per length: the one of fewest tubes
// (the first of them in the file's order). The empty subset is left out.
std::vector<Extension> tube_stacks(const Gear& gear, std::vector<std::string>& skipped) {
    std::vector<std::pair<std::string, double>> tubes;
    for (const GearRow& row : gear.extension_tubes) {
        const auto length = field_number(row, Field::Extension);
        if (length && *length > 0.0) {
            tubes.emplace_back(row.name, *length);
        } else {
            skipped.push_back(say("%1 (no tube length)", {row.name}));
        }
    }
    // More tubes than this are more combinations than any rail session tries.
    constexpr std::size_t MAX_TUBES = 16;
    if (tubes.size() > MAX_TUBES) {
        for (std::size_t i = MAX_TUBES; i < tubes.size(); ++i) {
            skipped.push_back(say("%1 (more than 16 tubes)", {tubes[i].first}));
        }
        tubes.resize(MAX_TUBES);
    }
    std::map<double, std::pair<int, std::uint32_t>> by_length;  // fewest tubes, first mask
    const std::uint32_t all = std::uint32_t{1} << tubes.size();
    for (std::uint32_t mask = 1; mask < all; ++mask) {
        double total = 0.0;
        for (std::size_t i = 0; i < tubes.size(); ++i) {
            if ((mask >> i) & 1U) {
                total += tubes[i].second;
            }
        }
        const int count = std::popcount(mask);
        const auto found = by_length.find(total);
        if (found == by_length.end() || count < found->second.first) {
            by_length[total] = {count, mask};
        }
    }
    std::vector<Extension> stacks;
    for (const auto& [total, chosen] : by_length) {
        Extension stack;
        for (std::size_t i = 0; i < tubes.size(); ++i) {
            if ((chosen.second >> i) & 1U) {
                stack.names.push_back(tubes[i].first);
            }
        }
        stack.min_mm = stack.max_mm = total;
        stacks.push_back(std::move(stack));
    }
    return stacks;
}

std::vector<Extension> bellows_of(const Gear& gear, std::vector<std::string>& skipped) {
    std::vector<Extension> out;
    for (const GearRow& row : gear.bellows) {
        const auto lo = member_number(row, gear_label::BELLOWS_MIN);
        const auto hi = member_number(row, gear_label::BELLOWS_MAX);
        if (lo && hi && *lo >= 0.0 && *hi >= *lo) {
            out.push_back({{row.name}, *lo, *hi});
        } else {
            skipped.push_back(
                say("%1 (no minimum and maximum from shortest to longest)", {row.name}));
        }
    }
    return out;
}

std::vector<CloseUp> closeups_of(const Gear& gear, std::vector<std::string>& skipped) {
    std::vector<std::pair<std::string, double>> lenses;
    for (const GearRow& row : gear.closeup_lenses) {
        const auto dpt = field_number(row, Field::CloseUp);
        if (dpt && *dpt > 0.0) {
            lenses.emplace_back(row.name, *dpt);
        } else {
            skipped.push_back(say("%1 (no dioptres above 0)", {row.name}));
        }
    }
    std::vector<CloseUp> out{{}};  // none
    for (const auto& [name, dpt] : lenses) {
        out.push_back({{name}, dpt});
    }
    // Two stacked: thin lenses in contact add their powers.
    for (std::size_t i = 0; i < lenses.size(); ++i) {
        for (std::size_t j = i + 1; j < lenses.size(); ++j) {
            out.push_back(
                {{lenses[i].first, lenses[j].first}, lenses[i].second + lenses[j].second});
        }
    }
    return out;
}

std::vector<Converter> converters_of(const Gear& gear, std::vector<std::string>& skipped) {
    std::vector<Converter> out{{"", 1.0, ""}};
    for (const GearRow& row : gear.teleconverters) {
        const auto factor = field_number(row, Field::Teleconverter);
        if (factor && *factor > 0.0) {
            out.push_back(
                {row.name, *factor,
                 std::string(trim(figure_of(row, field_of(Field::Teleconverter).label)))});
        } else {
            skipped.push_back(say("%1 (no factor above 0)", {row.name}));
        }
    }
    return out;
}

std::vector<Lens> lenses_of(const Gear& gear, std::vector<std::string>& skipped) {
    std::vector<Lens> out;
    for (const GearRow& row : gear.camera_lenses) {
        const auto focal = field_number(row, Field::Focal);
        if (!(focal && *focal > 0.0)) {
            skipped.push_back(say("%1 (no focal length)", {row.name}));
            continue;
        }
        const auto max_m = field_number(row, Field::LensMaxMagnification);
        const auto pupil = field_number(row, Field::PupilMagnification);
        out.push_back({&row, *focal, max_m && *max_m > 0.0 ? *max_m : 0.0,
                       pupil && *pupil > 0.0 ? pupil : std::nullopt});
    }
    return out;
}

std::vector<Figure> figures_of(const GearRow& row) {
    std::vector<Figure> figures;
    for (const auto& [label, text] : row.figures) {
        if (const InputField* field = find_field(label)) {
            figures.push_back({field->id, text});
        }
    }
    return figures;
}

// The objective's inputs as a pick of it writes them (with_objective_pick).
std::vector<std::pair<Field, InputValue>> objective_settings(const Objective& o, bool finite) {
    std::vector<std::pair<Field, InputValue>> settings;
    for (const Field field : OBJECTIVE_PICK_FIELDS) {
        const InputField& row = field_of(field);
        if (row.enabled_in == RIG_FINITE && !finite) {
            continue;
        }
        std::string text(row.initial);
        for (const Figure& figure : o.figures) {
            if (figure.field == field) {
                text = figure.text;
            }
        }
        settings.emplace_back(field, typed_value(field, std::move(text)));
    }
    return settings;
}

std::optional<Objective> objective_of(std::string name, std::vector<Figure> figures) {
    Objective o{std::move(name), std::move(figures), 0.0, STD_TUBE_LEN};
    const auto number = [&](Field field) -> std::optional<double> {
        for (const Figure& f : o.figures) {
            if (f.field == field) {
                return number_of(f.text, unit_of(field_of(field)));
            }
        }
        return std::nullopt;
    };
    const auto m = number(Field::Magnification);
    if (!(m && *m > 0.0)) {
        return std::nullopt;
    }
    o.m_stated = *m;
    if (const auto tube = number(Field::DesignTube); tube && *tube > 0.0) {
        o.design_tube_mm = *tube;
    }
    const auto image = number(Field::ImageDistance);
    const auto parfocal = number(Field::ParfocalDistance);
    if (image && *image > 0.0) {
        o.image_mm = *image;
        // The parfocal distance defaults to the form's, as a pick leaves it.
        const double par = parfocal && *parfocal > 0.0
                               ? *parfocal
                               : *parse_decimal(field_of(Field::ParfocalDistance).initial);
        o.focal_mm = finite_focal_mm(par + o.image_mm, o.m_stated);
    }
    return o;
}

void search_infinity(Search& s, const Gear& gear, const std::vector<Lens>& lenses,
                     std::vector<std::string>& skipped) {
    std::vector<Objective> objectives;
    for (const std::size_t i : objectives_for(LensType::Objective)) {
        const ObjectiveRow& row = ocravel::objectives()[i];
        const auto figures = objective_figures(row);
        if (auto o = objective_of(objective_name(row), {figures.begin(), figures.end()})) {
            objectives.push_back(std::move(*o));
        }
    }
    for (const GearRow& row : gear.objectives) {
        if (!figure_of(row, field_of(Field::ImageDistance).label).empty()) {
            continue;  // a finite objective
        }
        if (auto o = objective_of(row.name, figures_of(row))) {
            objectives.push_back(std::move(*o));
        } else {
            skipped.push_back(say("%1 (no magnification)", {row.name}));
        }
    }
    struct TubeLens {
        std::string name;
        double focal_mm;
        std::vector<std::pair<Field, InputValue>> settings;
    };
    std::vector<TubeLens> tubes;
    for (const GearRow& row : gear.tube_lenses) {
        const auto focal = field_number(row, Field::Tube);
        if (!(focal && *focal > 0.0)) {
            skipped.push_back(say("%1 (no focal length)", {row.name}));
            continue;
        }
        tubes.push_back({row.name,
                         *focal,
                         {{Field::TubeCloseup, choice_value(TubeCloseup::None)},
                          {Field::Tube, text_value(std::string(figure_of(row, label::TUBE)))}}});
    }
    for (const TubeCloseup lens : {TubeCloseup::Dcr150, TubeCloseup::Dcr250}) {
        tubes.push_back({std::string(choice_text(Field::TubeCloseup, lens)),
                         *tube_closeup_focal(lens),
                         {{Field::TubeCloseup, choice_value(lens)},
                          {Field::TubeCloseupUse, choice_value(TubeCloseupUse::AsTubeLens)}}});
    }
    // A camera lens at infinity focus images the objective's parallel light as a tube lens.
    for (const Lens& lens : lenses) {
        tubes.push_back(
            {lens.row->name,
             lens.focal_mm,
             {{Field::TubeCloseup, choice_value(TubeCloseup::None)},
              {Field::Tube, text_value(std::string(figure_of(*lens.row, label::FOCAL)))}}});
    }
    for (const Objective& o : objectives) {
        for (const TubeLens& tube : tubes) {
            Rig rig{RigKind::InfinityObjective, {o.name, tube.name}, objective_settings(o, false)};
            rig.settings.insert(rig.settings.end(), tube.settings.begin(), tube.settings.end());
            // The stated magnification holds at the design tube lens: M tube / design.
            s.consider(std::move(rig), o.m_stated * tube.focal_mm / o.design_tube_mm);
        }
    }
}

void search_finite(Search& s, const Gear& gear, const std::vector<Extension>& stacks,
                   const std::vector<Extension>& bellows) {
    for (const GearRow& row : gear.objectives) {
        if (figure_of(row, field_of(Field::ImageDistance).label).empty()) {
            continue;
        }
        const auto o = objective_of(row.name, figures_of(row));
        if (!o || !(o->focal_mm > 0.0)) {
            continue;
        }
        const auto extensions = {&stacks, &bellows};
        for (const auto* list : extensions) {
            for (const Extension& ext : *list) {
                // The sensor distance that gives the target, less the register, within reach.
                const double wanted = finite_sensor_for_magnification(s.target_m, o->m_stated,
                                                                      o->focal_mm, o->image_mm) -
                                      s.register_mm;
                const double ext_mm = std::clamp(wanted, ext.min_mm, ext.max_mm);
                const std::string ext_text = number_text(ext_mm);
                const double read_mm = *parse_decimal(ext_text);
                Rig rig{RigKind::FiniteObjective, {o->name}, objective_settings(*o, true)};
                rig.parts.insert(rig.parts.end(), ext.names.begin(), ext.names.end());
                rig.settings.emplace_back(Field::Extension, text_value(ext_text));
                s.consider(std::move(rig),
                           finite_magnification(o->m_stated, o->focal_mm, read_mm + s.register_mm,
                                                o->image_mm));
            }
        }
    }
}

void search_camera(Search& s, const std::vector<Lens>& lenses,
                   const std::vector<Extension>& extensions, const std::vector<CloseUp>& closeups,
                   const std::vector<Converter>& converters) {
    for (const Lens& lens : lenses) {
        const std::string fstop(trim(figure_of(*lens.row, label::FSTOP)));
        for (const Extension& ext : extensions) {
            for (const CloseUp& closeup : closeups) {
                // The close-up lens's magnification is linear in the lens's own: a m + b.
                const double b =
                    spaced_closeup_magnification(0.0, lens.focal_mm, closeup.dpt, s.spacing_mm);
                const double a =
                    spaced_closeup_magnification(1.0, lens.focal_mm, closeup.dpt, s.spacing_mm) - b;
                for (const Converter& tc : converters) {
                    // The lens's own magnification that gives the target, then its extension
                    // (a bellows as short as it can be), then its focus within reach.
                    const double wanted = a > 0.0 ? (s.target_m / tc.factor - b) / a : 0.0;
                    const double ext_mm =
                        std::clamp(wanted * lens.focal_mm, ext.min_mm, ext.max_mm);
                    const std::string ext_text = number_text(ext_mm);
                    const double ext_read = *parse_decimal(ext_text);
                    const double focus =
                        std::clamp(ext_read > 0.0 ? wanted - ext_read / lens.focal_mm : wanted, 0.0,
                                   lens.max_m);
                    const std::string focus_text = number_text(focus);
                    const double focus_read = *parse_decimal(focus_text);
                    const double m_lens =
                        ext_read > 0.0 ? focus_read + ext_read / lens.focal_mm : focus_read;
                    const double m =
                        tc.factor * spaced_closeup_magnification(m_lens, lens.focal_mm, closeup.dpt,
                                                                 s.spacing_mm);
                    for (const bool reversed : {false, true}) {
                        if (reversed && !lens.pupil) {
                            continue;
                        }
                        Rig rig{RigKind::CameraLens,
                                {lens.row->name + (reversed ? " reversed" : "")},
                                {}};
                        rig.parts.insert(rig.parts.end(), ext.names.begin(), ext.names.end());
                        rig.parts.insert(rig.parts.end(), closeup.names.begin(),
                                         closeup.names.end());
                        if (!tc.name.empty()) {
                            rig.parts.push_back(tc.name);
                        }
                        auto& set = rig.settings;
                        set.emplace_back(
                            Field::Focal,
                            text_value(std::string(figure_of(*lens.row, label::FOCAL))));
                        set.emplace_back(Field::LensMaxMagnification,
                                         text_value(std::string(
                                             figure_of(*lens.row, label::LENS_MAX_MAGNIFICATION))));
                        set.emplace_back(Field::PupilMagnification,
                                         text_value(std::string(
                                             figure_of(*lens.row, label::PUPIL_MAGNIFICATION))));
                        set.emplace_back(Field::LensOrientation,
                                         choice_value(reversed ? LensOrientation::Reversed
                                                               : LensOrientation::Normal));
                        if (!fstop.empty()) {
                            set.emplace_back(Field::FStop, text_value(fstop));
                            set.emplace_back(Field::RailFStop, text_value(fstop));
                        }
                        set.emplace_back(
                            Field::CloseUp,
                            text_value(closeup.names.empty() ? std::string()
                                                             : number_text(closeup.dpt)));
                        set.emplace_back(Field::Teleconverter, text_value(tc.text));
                        set.emplace_back(Field::Extension, text_value(ext_text));
                        set.emplace_back(Field::Magnification, text_value(focus_text));
                        s.consider(std::move(rig), m);
                    }
                }
            }
        }
    }
}

}  // namespace

std::string rig_name(const Rig& rig) {
    std::string name;
    for (const std::string& part : rig.parts) {
        if (!name.empty()) {
            name += " + ";
        }
        name += part;
    }
    return name;
}

bool finer_first(const RigRow& a, const RigRow& b) {
    // Rows without a resolution go last; so do those without a count of exposures.
    const double inf = std::numeric_limits<double>::infinity();
    const double ra = a.resolution_um.value_or(inf);
    const double rb = b.resolution_um.value_or(inf);
    if (ra != rb) {
        return ra < rb;
    }
    return a.exposures.value_or(inf) < b.exposures.value_or(inf);
}

FormState use_rig(FormState form, const Rig& rig) {
    const LensType type = rig.kind == RigKind::CameraLens        ? LensType::CameraLens
                          : rig.kind == RigKind::FiniteObjective ? LensType::FiniteObjective
                                                                 : LensType::Objective;
    if (choice_of<LensType>(form, Field::LensType) != type) {
        // The presets would put the camera on another mount; the sensor stays the user's.
        const InputValue mount = form[Field::CameraMount];
        const InputValue reg = form[Field::MountRegister];
        form = pick(std::move(form), Field::LensType, index_of(type));
        form[Field::CameraMount] = mount;
        form[Field::MountRegister] = reg;
    }
    for (const auto& [field, value] : rig.settings) {
        form[field] = value;
    }
    if (type != LensType::CameraLens) {
        // As an objective's pick: the optics handler (register, prefills), then the rig's own
        // extension again over a prefill.
        form = on_optics_change(std::move(form));
        for (const auto& [field, value] : rig.settings) {
            form[field] = value;
        }
    }
    return update_mode_controls(std::move(form));
}

std::variant<RigSearch, SearchFailure> find_rigs(const FormState& form, const Gear& gear) {
    const CalcInputs in = read_calc_inputs(form);
    if (in.tolerance_failure) {
        return SearchFailure{in.tolerance_failure->message};
    }
    if (!(in.sensor_w_mm > 0.0) || !std::isfinite(in.sensor_w_mm)) {
        return SearchFailure{
            say("%1: a rig is found by its field, and the field needs a sensor "
                "width above 0",
                {say(label::SENSOR_W)})};
    }
    Search s(form);
    s.sensor_w_mm = in.sensor_w_mm;
    s.tolerance = in.target_tolerance_pct / 100.0;
    if (in.target_field_mm) {
        s.target_w_mm = *in.target_field_mm;
    } else {
        const CalcOutcome outcome = compute(in);
        if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
            return SearchFailure{
                say("no target: the form gives no %1, and its own rig cannot be "
                    "calculated (%2)",
                    {say(label::TARGET_FIELD), failure->message})};
        }
        const auto& r = std::get<CalcResults>(outcome);
        if (!(r.m_phys > 0.0)) {
            return SearchFailure{
                say("no target: the form gives no %1, and its own rig has no "
                    "magnification above 0",
                    {say(label::TARGET_FIELD)})};
        }
        s.target_w_mm = r.fov_w_mm;
    }
    // The physical magnification at which the sensor's width spans the target.
    s.target_m = magnification_for_field(s.sensor_w_mm, s.target_w_mm);
    // "Use" of a camera lens keeps the form's close-up spacing only when it is one already.
    s.spacing_mm = is_camera_lens(in.lens_type) ? in.closeup_spacing_mm : 0.0;
    s.register_mm = register_in_use(in.mount_register_mm, in.camera_mount);
    s.result.target_width_mm = s.target_w_mm;
    s.result.tolerance_pct = in.target_tolerance_pct;

    std::vector<std::string>& skipped = s.result.skipped;
    const std::vector<Lens> lenses = lenses_of(gear, skipped);
    const std::vector<Extension> stacks = tube_stacks(gear, skipped);
    const std::vector<Extension> bellows = bellows_of(gear, skipped);
    const std::vector<CloseUp> closeups = closeups_of(gear, skipped);
    const std::vector<Converter> converters = converters_of(gear, skipped);

    search_infinity(s, gear, lenses, skipped);
    search_finite(s, gear, stacks, bellows);
    std::vector<Extension> extensions{{}};  // the lens on the body
    extensions.insert(extensions.end(), stacks.begin(), stacks.end());
    extensions.insert(extensions.end(), bellows.begin(), bellows.end());
    search_camera(s, lenses, extensions, closeups, converters);
    std::stable_sort(s.result.rows.begin(), s.result.rows.end(), finer_first);
    return std::move(s.result);
}

}  // namespace ocravel
