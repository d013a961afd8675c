// A figure's move on the board: the walk, the hand-over of a capture to the arena, and the skip.
#include "figures/fatality_controller.h"
#include "figures/figure_fatality.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/chess_board_script.h"
#include "match/global_events.h"
#include "match/square_script.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "shell/sound_manager.h"

namespace kestrava {
namespace {

using Sound = SoundManager::SoundsNames;

// Takes a figure from its square to another. StartMove launches FigureMoving, which claims the
// target square, walks up to the victim, awaits capture while the arena plays, then finishes the
// walk and settles in arrive. SkipAnimation cuts in at whatever point that has reached and goes
// straight to arrive. A set _currentTargetHolder marks a move in progress, and arrive clears it.
constexpr float arrivalDistance = 0.01f;

// Rook and King fall to the default and walk silently; Ninja and Knight sound the same at either
// pace.
std::optional<Sound> moveSound(figureMover::FigureType type, bool run) {
    using enum figureMover::FigureType;
    switch (type) {
    case Ninja: return Sound::Ninja_Moves_mixdown;
    case Knight: return Sound::Horse_V2;
    case Bishop: return run ? Sound::Monk_Run : Sound::Monk_Walk;
    case Pawn: return run ? Sound::Pawn_Runs : Sound::Pawn_Walks_1;
    case Queen: return run ? Sound::Queen_Run_mixdown : Sound::Queen_Walk_mixdown;
    case Samurai: return run ? Sound::Samurai_Run : Sound::Samurai_Walk;
    default: return std::nullopt;
    }
}

} // namespace

void figureMover::playMoveSound(bool run) const {
    const std::optional<Sound> sound = moveSound(figureType, run);
    if (sound && cgChessBoardScript) cgChessBoardScript->playSound(*sound);
}

void figureMover::stopEffectSound() const {
    if (cgChessBoardScript && cgChessBoardScript->soundManager)
        cgChessBoardScript->soundManager->StopPlayCurrentSound();
}

void figureMover::StartMove(Ref<FigureHolder> target, Ref<cgSquareScript> enPassantSquare, bool run) {
    flagToAttackSound = false;
    playMoveSound(run);
    if (_lastFatality) _lastFatality->TurnOffAnimation();
    // Must come before startRoutine, or it would stop the new move as well.
    stopRoutines();
    _animSequence = startRoutine(FigureMoving(target, enPassantSquare, run));
}

Routine figureMover::FigureMoving(Ref<FigureHolder> target, Ref<cgSquareScript> enPassantSquare, bool run) {
    GlobalEvents::TurnAnimationStarted.raise();
    _currentTargetHolder = target;
    animate(FigureKeys::takeOutKatana, false);

    const Ref<FigureHolder> firstStop = enPassantSquare ? enPassantSquare->holder() : target;
    // Taken out before SetNewFigure: in an ordinary capture firstStop is the target itself, and
    // the victim would be overwritten. For en passant the victim's square is another one, visited
    // first and left for the target afterwards.
    _targetFigure = std::exchange(firstStop->figure, {});
    target->SetNewFigure(this);

    // Halts minDistance short even of an empty square; the second walk covers the rest, down to
    // 0.01.
    co_await FigureMovingToPoint(firstStop->object().position(), minDistance, run);
    if (_targetFigure) {
        co_await capture();
        run = true;
    }
    co_await FigureMovingToPoint(target->object().position(), arrivalDistance, run);
    arrive();
}

Routine figureMover::FigureMovingToPoint(vec3 point, float stopDistance, bool run) {
    object().lookAt(point);
    animate(run ? FigureKeys::run : FigureKeys::walk, true);
    while (glm::distance(object().position(), point) > stopDistance) {
        // Already true at the first step towards a victim, as the walk halts well outside 0.09 by
        // default. The warning thus sounds when the approach begins, and at most once a move,
        // since StartMove clears the flag.
        const bool closingIn = _targetFigure && glm::distance(object().position(), point) >= TargetSoundAttackDistance;
        if (closingIn && !std::exchange(flagToAttackSound, true) && cgChessBoardScript)
            cgChessBoardScript->playSound(Sound::About_to_attack_mixdown, cgChessBoardScript->audioSourceAlternative);
        co_await nextFrame();
        object().setPosition(
            moveTowards(object().position(), point, (run ? runSpeed : moveSpeed) * GameClock::delta()));
    }
}

// With no director or no fatality to play, the victim simply leaves the board.
Routine figureMover::capture() {
    if (!_fatalityController) _fatalityController = findComponent<FatalityController>();
    const std::string fatalityName = chooseFatalityAgainst(*_targetFigure);
    animate(FigureKeys::walk, false);
    animate(FigureKeys::run, false);
    if (!_fatalityController || fatalityName.empty()) co_return _targetFigure->object().setActive(false);

    // The hiding below has to wait for this call, or the copies would be taken from hidden
    // figures.
    _fatalityController->StartPutFigure(this, _targetFigure, fatalityName);
    // The children are hidden, not the object, which is still running this routine.
    for (const Ref<SceneObject>& child : object().children()) {
        if (child->name != spriteName) child->setActive(false);
    }
    animate(FigureKeys::toIdle, true);
    _targetFigure->object().setActive(false);

    co_await until([this] { return !_fatalityController || !_fatalityController->InFatality; });
    ShowCharacter();
    animate(FigureKeys::toIdle, true);
}

void figureMover::arrive() {
    const Ref<FigureHolder> holder = std::exchange(_currentTargetHolder, {});
    // Closes the last 0.01, or the whole remaining way after a skip.
    object().setPosition(holder->object().position());
    object().setLocalEuler(startRotation);
    animate(FigureKeys::run, false);
    animate(FigureKeys::walk, false);
    holder->figure = this;
    holder->EndMoving();
    _targetFigure = {};
    GlobalEvents::TurnAnimationEnded.raise();
    stopEffectSound();
}

void figureMover::SkipAnimation() {
    stopEffectSound();
    if (_currentTargetHolder) {
        // Otherwise the routine would go on and reach arrive a second time, with no holder left.
        _animSequence.stop();
        animate(FigureKeys::spinSword, false);
        animate(FigureKeys::katana, false);
        animate(FigureKeys::toIdle, true);
        // Needed when the skip comes before capture has hidden the victim.
        if (_targetFigure) _targetFigure->object().setActive(false);
        ShowCharacter();
        for (const Ref<FigureFatality>& fatality : _fatalitys) fatality->TurnOffAnimation();
        arrive();
    }
    // Outside the branch, as a dying figure need not be in a move.
    if (_dying) object().destroy();
}

} // namespace kestrava
