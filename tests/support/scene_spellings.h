// The ways a person may write a scene's name on a command line: its name and
// its alias, as given and in other cases. Taken from the schedule, so the
// option tests follow a renamed scene.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "scenes/schedule.h"

inline std::vector<std::string> sceneSpellings(const ScheduledScene& scene) {
    std::vector<std::string> spellings;
    for (const char* name : {scene.name, scene.alias}) {
        if (!name) continue;
        std::string upper = name, first = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        first[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(first[0])));
        spellings.insert(spellings.end(), {name, upper, first});
    }
    return spellings;
}
