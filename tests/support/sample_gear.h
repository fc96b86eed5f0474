#pragma once
// A small gear of every kind, shared by the tests and the benchmark of "Find a Rig".

#include <string>
#include <vector>

#include "profile/gear_file.h"

namespace ocravel::fixtures {

inline GearRow gear_row_of(GearKind kind, std::string name, std::vector<std::string> texts) {
    return gear_row(kind, std::move(name), texts);
}

// A 10x/0.28 infinity objective, a finite 4x/0.10 (150 mm behind the shoulder, 45 mm
// parfocal), 200 and 100 mm tube lenses, a 100 mm macro lens (1:1 at f/5.6), 12, 20 and 36 mm
// tubes, a 40-150 mm bellows, +8 and +4 dpt close-up lenses and a 2x teleconverter.
inline Gear sample_gear() {
    Gear gear;
    const auto add = [&](GearKind kind, std::string name, std::vector<std::string> texts) {
        gear = with_row(gear, kind, gear_row_of(kind, std::move(name), std::move(texts)));
    };
    add(GearKind::Objective, "10x", {"10", "0.28", "200", "33.5", "", ""});
    add(GearKind::Objective, "4x 160", {"4", "0.10", "", "", "", "", "150", "45"});
    add(GearKind::TubeLens, "200 mm tube", {"200"});
    add(GearKind::TubeLens, "100 mm tube", {"100"});
    add(GearKind::CameraLens, "100 macro", {"100", "1", "", "5.6"});
    add(GearKind::ExtensionTube, "12 mm", {"12"});
    add(GearKind::ExtensionTube, "20 mm", {"20"});
    add(GearKind::ExtensionTube, "36 mm", {"36"});
    add(GearKind::Bellows, "Bellows", {"40", "150"});
    add(GearKind::CloseUpLens, "+8 dpt", {"8"});
    add(GearKind::CloseUpLens, "+4 dpt", {"4"});
    add(GearKind::Teleconverter, "2x TC", {"2"});
    return gear;
}

// The size the search must stay fast for: 10 camera lenses, 6 tubes, 4 close-up lenses,
// 2 teleconverters, 10 objectives of one's own and 4 tube lenses.
inline Gear large_gear() {
    Gear gear;
    const auto add = [&](GearKind kind, std::string name, std::vector<std::string> texts) {
        gear = with_row(gear, kind, gear_row_of(kind, std::move(name), std::move(texts)));
    };
    const char* focals[] = {"24", "35", "50", "60", "85", "90", "100", "105", "135", "200"};
    const char* max_m[] = {"0.15", "0.2", "0.15", "1", "0.12", "1", "1", "1", "0.25", "0.5"};
    const char* pupils[] = {"1.6", "", "1.2", "0.8", "", "0.7", "0.75", "", "", "0.6"};
    for (int i = 0; i < 10; ++i) {
        add(GearKind::CameraLens, std::string("Lens ") + focals[i],
            {focals[i], max_m[i], pupils[i], "5.6"});
    }
    const char* tubes[] = {"10", "12", "16", "20", "25", "36"};
    for (const char* t : tubes) {
        add(GearKind::ExtensionTube, std::string(t) + " mm", {t});
    }
    for (const char* d : {"2", "3", "4", "8"}) {
        add(GearKind::CloseUpLens, std::string("+") + d, {d});
    }
    add(GearKind::Teleconverter, "1.4x", {"1.4"});
    add(GearKind::Teleconverter, "2x", {"2"});
    const char* mags[] = {"2", "4", "5", "7.5", "10", "20", "20", "40", "50", "100"};
    const char* nas[] = {"0.06", "0.13", "0.14", "0.21", "0.28",
                         "0.42", "0.40", "0.65", "0.55", "0.70"};
    for (int i = 0; i < 10; ++i) {
        add(GearKind::Objective, std::string("Obj ") + std::to_string(i),
            {mags[i], nas[i], "200", "", "", ""});
    }
    for (const char* f : {"100", "150", "200", "300"}) {
        add(GearKind::TubeLens, std::string("Tube ") + f, {f});
    }
    return gear;
}

}  // namespace ocravel::fixtures
