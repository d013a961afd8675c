// SecondScenePositionController: on the arena's root. It draws a place and a turn for every capture and remembers them,
// so that an online opponent and the analysis show the capture in the same spot.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class SecondScenePositionController : public Component {
public:
    struct FatalityPositionData {
        Ref<SceneObject> positionTransform;
        int defaultYRotation = 0; // degrees
        bool cantBeRotated = false;
    };
    struct FatalityData {
        int fatalityPlaceIndex = 0;
        int fatalityRotation = 0; // degrees

        bool operator==(const FatalityData&) const = default;
    };

    // These three append to the history. An index that the history lacks gets a fresh draw.
    FatalityData GenerateFatalityData();
    void SetFatalityData(int place, int rotation) { _fatalityHistory.push_back({place, rotation}); }
    void SetFatalityDataByIndex(int index);
    int GetFatalityIndex() const { return static_cast<int>(_fatalityHistory.size()) - 1; }
    const std::vector<FatalityData>& history() const { return _fatalityHistory; }

    // Moves the arena to the last entry and gives its place. With no entry, or one that names no place, that is the
    // first place; with no places the arena stays where it is and the answer is -1.
    int ChangePosition();
    // Makes the last entry that place with its default turn, and moves there.
    void ChangePosition(int place);
    void SetDefaultRotation();

    std::vector<FatalityPositionData> secondSceneFatalitiesData;

private:
    bool hasPlace(int place) const { return place >= 0 && place < std::ssize(secondSceneFatalitiesData); }
    FatalityData defaultEntry(int place) const;
    FatalityData& lastEntry();

    std::vector<FatalityData> _fatalityHistory;
};

} // namespace kestrava
