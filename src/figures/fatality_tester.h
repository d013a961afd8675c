// The developer's controls for looking at fatalities: any pair of figures, at any speed.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class Dropdown;
class FatalityController;
class SecondScenePositionController;
class Slider;
class figureMover;

class FatalityTester : public Component {
public:
    // Plays the two chosen figures against each other.
    void TestCurAnimations();

    Ref<FatalityController> fatalityController;
    std::vector<Ref<figureMover>> allFigureTemplates;
    Ref<Dropdown> attackerTemplatesDropDown;
    Ref<Dropdown> defenderTemplatesDropDown;

private:
    void onFirstFrame() override;

    Ref<SecondScenePositionController> _scenePositionController;
};

// Beside a slider, whose value becomes the game clock's time scale for as long as the scene lasts.
class TimeScaleManager : public Component {
public:
    void OnValueChanged();

private:
    void onFirstFrame() override;
    void onDestroy() override;

    Ref<Slider> _slider;
};

} // namespace kestrava
