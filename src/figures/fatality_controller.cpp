/*
 * Stages a fatality away from the board. StartPutFigure hides the board's view, puts copies of the
 * two figures on two places, rolls a camera timeline and waits for the attacker's animation; then
 * the board's view returns and the copies are destroyed. InFatality tells whether the stage is up,
 * and BackToGame clears it, so the clean-up runs once whether the scene ends, fails or is skipped.
 * The figures on the board are only copied.
 */
#include "figures/fatality_controller.h"

#include "figures/figure_fatality.h"
#include "figures/figure_mover.h"
#include "figures/second_scene_position_controller.h"
#include "figures/transition_objects_holder.h"
#include "match/chess_board_script.h"
#include "match/view_switcher.h"
#include "platform/animation/timeline_director.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "shell/game_settings_script.h"

#include <algorithm>

namespace kestrava {
namespace {

// Null without a SoundManager, so callers have to check.
Ref<AudioSource> effectsSource() {
    return SoundManager::Instance ? SoundManager::Instance->UnloopedAudioSource() : nullptr;
}

bool contains(const std::vector<int>& places, int place) {
    return std::ranges::find(places, place) != places.end();
}

} // namespace

void FatalityController::onFirstFrame() {
    // A fatality may already have started before this first frame, and its copies must survive.
    if (!InFatality) ClearPlaces();
    viewSwitcher = findComponent<ViewSwitcher>(Include::Inactive);
    if (const auto holder = findComponent<TransitionObjectsHolder>(Include::Inactive)) {
        firstCamera = holder->firstCamera;
        // Appended to the controller's own list, which may already hold objects.
        objectsToHide.insert(objectsToHide.end(), holder->objectsToHide.begin(), holder->objectsToHide.end());
        board = holder->object().get<cgChessBoardScript>();
    }
    _cameraBrain = secondCamera->object().get<CameraBrain>();
}

void FatalityController::StartPutFigure(Ref<figureMover> attacker, Ref<figureMover> victim, std::string fatalityName) {
    // Must come before the flag is set: it acts only while InFatality is true, and would otherwise
    // take down a stage that was never put up. The flag is set here and not in the routine, so
    // that it holds as soon as this call returns.
    stopCinematic();
    InFatality = true;
    startRoutine(PutFigures(attacker, victim, std::move(fatalityName)));
}

// Takes the name by value because the routine outlives the call that started it.
Routine FatalityController::PutFigures(Ref<figureMover> attacker, Ref<figureMover> victim, std::string fatalityName) {
    showArena(true);
    setActive(skipButton, board && board->playerCanMove());

    // Whatever goes wrong on the stage, the attacker must not wait on the board for ever.
    std::exception_ptr fault;
    try {
        const FatalityParameters parameters = parametersOf(fatalityName);
        // Comes before the copies and the camera, since it sets IsRopes and
        // IsFatalityAlternativeCamera, which they read.
        goToPlace(fatalityName);
        // From here on attacker and victim mean the copies on the stage.
        attacker = putCopy(*attacker, parameters, Side::Attacker);
        victim = putCopy(*victim, parameters, Side::Victim);
        if (parameters.fatalitySound && effectsSource()) {
            effectsSource()->clip = parameters.fatalitySound;
            startRoutine(SoundDelay(parameters.SoundDelay));
        }
        rollCamera(parameters, *attacker, *victim);
        // The scene lasts as long as the attacker's animation; the victim's length is not waited
        // for here.
        co_await attacker->FatalityAnimation(victim, fatalityName);
    } catch (const std::exception&) {
        fault = std::current_exception();
    }
    // Reached on success and on failure alike, so the board is back before the error travels on. A
    // stopped routine does not get here, which is why stopCinematic calls BackToGame itself.
    BackToGame();
    if (fault) std::rethrow_exception(fault);
}

// The search does not stop at a match, so of two entries with the same name the later one wins. An
// unknown name gives default parameters that carry just the name.
FatalityController::FatalityParameters FatalityController::parametersOf(const std::string& fatalityName) const {
    FatalityParameters found{.FatalityName = fatalityName};
    for (const FatalityParameters& entry : fatalityParameters) {
        if (entry.FatalityName == fatalityName) found = entry;
    }
    return found;
}

void FatalityController::showArena(bool shown) {
    for (const Ref<SceneObject>& hidden : objectsToHide) setActive(hidden, !shown);
    for (const Ref<SceneObject>& added : objectsToShow) setActive(added, shown);
    if (viewSwitcher && hideOthers && !viewSwitcher->Get2DView()) viewSwitcher->SetFiguresActive(!shown);
    if (shown) {
        // Saved before the sky and scenery are changed below. A second call with true before one
        // with false would save the stage's own sky as the one to return to.
        lastSkybox = currentSky();
        sceneryWasShown = scenery && scenery->active();
    }
    // On the way back the scenery stays visible only if it was so before.
    setActive(scenery, shown || sceneryWasShown);
    setSky(shown && fatalitySkybox ? fatalitySkybox : lastSkybox);
    if (firstCamera) firstCamera->setEnabled(!shown);
    secondCamera->object().setActive(shown);
}

// The place takes position and rotation from the parameters and the copy sits at its origin, so
// all placing is done through the place. Being its child also lets ClearPlaces find the copy.
Ref<figureMover> FatalityController::putCopy(const figureMover& figure, const FatalityParameters& parameters,
                                             Side side) {
    const bool first = side == Side::Attacker;
    SceneObject& place = first ? *firstPlace : *secondPlace;
    place.setLocalPosition(first ? parameters.FirstPosition : parameters.SecondPosition);
    place.setLocalEuler(first ? parameters.FirstRotation : parameters.SecondRotation);

    const Ref<SceneObject> made = figure.object().copy(place, [&](SceneObject& copy) {
        copy.setLocalPosition({});
        copy.setLocalEuler({});
        // The outfit and the layer are set before the copy is switched on in the last step.
        if (outfit) outfit(*copy.get<figureMover>(), parameters.FatalityName, side);
        copy.setLayerOfTree(secondCameraLayerMask);
        for (const Ref<SceneObject>& child : copy.children()) child->setActive(true);
        copy.setActive(true);
    });
    const Ref<figureMover> copy = made->get<figureMover>();
    copy->SetActiveFigure2D(false, true);
    copy->SetBattleMode(true);
    copy->SetInFatality();
    return copy;
}

void FatalityController::goToPlace(const std::string& fatalityName) {
    // Stays -1 without a position controller, and then both flags are false unless a list holds
    // -1.
    int place = -1;
    if (scenePositionController) {
        if (fatalityName == "Knight1" || fatalityName == FigureFatality::knightDeath ||
            fatalityName == FigureFatality::knightDeathFromKnight) {
            // Knight1Fatality reads the same index: negative means there is no lane to run in.
            knightPositionIndex < 0 ? scenePositionController->SetDefaultRotation()
                                    : scenePositionController->ChangePosition(knightPositionIndex);
        }
        place = scenePositionController->ChangePosition();
    }
    IsRopes = contains(ropesPositionIndex, place);
    IsFatalityAlternativeCamera = contains(alternativeCameraPositionIndex, place);
}

void FatalityController::rollCamera(const FatalityParameters& parameters, const figureMover& attacker,
                                    const figureMover& victim) {
    const bool alternative = IsFatalityAlternativeCamera;
    if (alternative && !parameters.cameraTimelineAlternative)
        Log::error("fatalityParameter.cameraTimelineAlternative == null");
    // Without an alternative timeline the ordinary one plays, after the error is logged, so the
    // scene still has a camera.
    clip->play(alternative && parameters.cameraTimelineAlternative ? parameters.cameraTimelineAlternative
                                                                   : parameters.cameraTimeline);
    if (parameters.disableCameraBrain)
        secondCamera->fieldOfView = alternative ? parameters.fieldOfViewAlternative : parameters.fieldOfView;
    // Set either way, so that a brain disabled by one fatality is enabled again by the next that
    // wants it.
    if (_cameraBrain) _cameraBrain->setEnabled(!parameters.disableCameraBrain);
    if (!parameters.overrideTimelineReferences) return;

    // Counted from the end; a short timeline does without the first of them.
    const std::array players{attacker.Animator(), victim.Animator(), secondCamera->object().get<Animator>(),
                             secondCameraHolder->get<Animator>()};
    const std::size_t tracks = clip->outputTracks().size();
    // With six tracks, tracks 2 to 5 get attacker, victim, camera and holder. With three, the
    // attacker is left out and track 0 gets the victim. With none, nothing is bound.
    for (std::size_t left = std::min(tracks, players.size()); left > 0; --left)
        clip->bind(tracks - left, players[players.size() - left]);
}

Routine FatalityController::SoundDelay(float delay) {
    co_await seconds(delay);
    // Asked for again after the wait, as the source or its clip may have gone in the meantime.
    const Ref<AudioSource> source = effectsSource();
    if (!source || !source->clip) co_return;
    source->setVolume(GameSettingsScript::effectsLoudness());
    source->play();
    Log::debug("||| Fatality - Clip: {}", source->clip->name);
    Log::debug("||| Fatality - Object: {}", source->object().name);
}

void FatalityController::BackToGame() {
    // Reads and clears the flag in one step, so a second call does nothing and cannot restore an
    // outdated sky.
    if (!std::exchange(InFatality, false)) return;
    clip->stop();
    showArena(false);
    setActive(skipButton, false);
    ClearPlaces();
}

// At once: a victim that lasted to the end of the frame could still leave a severed part or a weapon behind.
void FatalityController::ClearPlaces() {
    // Everything below the two places goes, so nothing lasting may be parented there.
    for (const Ref<SceneObject>& place : {secondPlace, firstPlace}) {
        for (const Ref<SceneObject>& player : place->children()) player->destroyNow();
    }
}

void FatalityController::stopCinematic() {
    if (!InFatality) return;
    // The routines stop first, so that neither PutFigures nor a delayed sound goes on after the
    // copies are destroyed.
    stopRoutines();
    BackToGame();
    // BackToGame leaves the sound alone, so a scene that ends by itself lets it ring out; one that
    // is cut short silences it.
    if (effectsSource()) effectsSource()->stop();
}

void FatalityController::SkipAnimations() {
    stopCinematic();
    // Also reached when no fatality is playing, so the board's own animations are skipped either
    // way.
    if (board) board->SkipAnimations();
}

void FatalityController::Skip() {
    SkipAnimations();
    // Raised last, so listeners find InFatality already false and the board's view restored.
    ONSkip.raise();
}

} // namespace kestrava
