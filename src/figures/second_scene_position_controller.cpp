/*
 * Keeps a history of places and turns for the arena and moves the arena to the last of them.
 * Drawing, setting and replaying append entries, while the other changes rewrite the last one.
 * Appending does not move anything: ChangePosition has to follow.
 */
#include "figures/second_scene_position_controller.h"

#include "platform/core/chance.h"
#include "platform/core/scene_object.h"

namespace kestrava {

using FatalityData = SecondScenePositionController::FatalityData;

// An unknown place falls back to place 0, and with no places at all the result is place 0 with
// turn 0.
FatalityData SecondScenePositionController::defaultEntry(int place) const {
    if (!hasPlace(place)) place = 0;
    return {place, hasPlace(place) ? secondSceneFatalitiesData[place].defaultYRotation : 0};
}

// Makes sure there is an entry to return and repairs one that names no place. The reference lasts
// only until the history next grows.
FatalityData& SecondScenePositionController::lastEntry() {
    if (_fatalityHistory.empty()) _fatalityHistory.push_back(defaultEntry(0));
    FatalityData& last = _fatalityHistory.back();
    if (!hasPlace(last.fatalityPlaceIndex)) last = defaultEntry(0);
    return last;
}

FatalityData SecondScenePositionController::GenerateFatalityData() {
    const int place = Chance::below(static_cast<int>(secondSceneFatalitiesData.size()));
    FatalityData entry = defaultEntry(place);
    if (hasPlace(place) && !secondSceneFatalitiesData[place].cantBeRotated) entry.fatalityRotation = Chance::below(360);
    return _fatalityHistory.emplace_back(entry);
}

void SecondScenePositionController::SetFatalityDataByIndex(int index) {
    if (index >= 0 && index <= GetFatalityIndex()) {
        // Replaying appends a copy: index 0 of three entries becomes index 3, and earlier indices
        // keep their meaning.
        _fatalityHistory.push_back(FatalityData(_fatalityHistory[index]));
    } else {
        GenerateFatalityData();
    }
}

int SecondScenePositionController::ChangePosition() {
    const auto [place, turn] = lastEntry();
    // lastEntry has already replaced a bad place with 0, so this holds only when there are no
    // places.
    if (!hasPlace(place)) return -1;
    object().setPosition(secondSceneFatalitiesData[place].positionTransform->position());
    object().setEuler({0, turn, 0});
    return place;
}

void SecondScenePositionController::ChangePosition(int place) {
    lastEntry() = defaultEntry(place);
    ChangePosition();
}

void SecondScenePositionController::SetDefaultRotation() {
    lastEntry() = defaultEntry(lastEntry().fatalityPlaceIndex);
}

} // namespace kestrava
