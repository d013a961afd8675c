/*
 * Feeds a hand-picked pair of figure templates straight to the director, with no move on the
 * board, and ties the game clock to a slider. Both drop-downs list the names in the order of
 * allFigureTemplates, so a selected position doubles as a template's index.
 */
#include "figures/fatality_tester.h"

#include "figures/fatality_controller.h"
#include "figures/figure_mover.h"
#include "figures/second_scene_position_controller.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"

namespace kestrava {

void FatalityTester::onFirstFrame() {
    _scenePositionController = findComponent<SecondScenePositionController>();
    std::vector<std::string> names;
    for (const Ref<figureMover>& figure : allFigureTemplates) names.push_back(figure->object().name);
    attackerTemplatesDropDown->setOptions(names);
    defenderTemplatesDropDown->setOptions(names);
}

void FatalityTester::TestCurAnimations() {
    if (_scenePositionController) _scenePositionController->GenerateFatalityData();
    const Ref<figureMover> attacker = allFigureTemplates.at(attackerTemplatesDropDown->selected());
    const Ref<figureMover> victim = allFigureTemplates.at(defenderTemplatesDropDown->selected());
    fatalityController->StartPutFigure(attacker, victim, attacker->chooseFatalityAgainst(*victim));
}

void TimeScaleManager::onFirstFrame() {
    _slider = object().get<Slider>();
}

void TimeScaleManager::OnValueChanged() {
    if (_slider) GameClock::setTimeScale(_slider->value());
}

void TimeScaleManager::onDestroy() {
    // The time scale belongs to the game clock, not to this component, so a slider left at 0.2
    // would slow down whatever runs afterwards.
    GameClock::setTimeScale(1);
}

} // namespace kestrava
