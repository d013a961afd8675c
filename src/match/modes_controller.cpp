#include "match/modes_controller.h"

#include "match/chess_board_script.h"
#include "match/global_events.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace kestrava {
namespace {

constexpr int turnSeconds = 60;
constexpr int warningSeconds = 18;
constexpr int incrementSeconds = 2;

const bool forgotten = forgetAtReset([] {
    ModesController::CurrentMode = ModesController::Mode::Classic;
    GlobalEvents::TurnAnimationStarted.clear();
    GlobalEvents::TurnAnimationEnded.clear();
    GlobalEvents::TimeIsOut.clear();
});

} // namespace

std::string ModesController::CalculateTime(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void ModesController::onEnable() {
    GlobalEvents::TurnAnimationStarted.add(this, &ModesController::OnTurnAnimationStarted);
    GlobalEvents::TurnAnimationEnded.add(this, &ModesController::OnTurnAnimationEnded);
}

void ModesController::onDisable() {
    GlobalEvents::TurnAnimationStarted.remove(this);
    GlobalEvents::TurnAnimationEnded.remove(this);
}

void ModesController::choose(Mode mode) {
    CurrentMode = mode;
    DeactivateOutlines();
    outlines.at(static_cast<std::size_t>(mode))->setActive(true);
}

void ModesController::DeactivateOutlines() {
    for (const Ref<SceneObject>& outline : outlines) outline->setActive(false);
    battleButton->interactable = true;
}

void ModesController::StartTimer() {
    Log::debug("StartTimer");
    ModeBehaviour();
    if (const Ref<SoundManager> sounds = SoundManager::find()) sounds->StopPlayCurrentLoopMusic();
}

void ModesController::ModeBehaviour() {
    StopTurnsTimer();
    if (game->gameEnded()) return;
    switch (CurrentMode) {
    case Mode::Classic: _currentRoutine = startRoutine(turnClock()); break;
    case Mode::Bullet5:
    case Mode::Bullet52: _currentRoutine = startRoutine(twoClocks(300)); break;
    case Mode::Standard10: _currentRoutine = startRoutine(twoClocks(600)); break;
    case Mode::Standard30: _currentRoutine = startRoutine(twoClocks(1800)); break;
    default: Log::debug("No mode selected");
    }
}

void ModesController::StopTurnsTimer() {
    _currentRoutine.stop();
    Log::debug("TIMER STOPPED");
}

void ModesController::OnTurnAnimationStarted() {
    if (CurrentMode == Mode::Classic) return _currentRoutine.stop();
    _isNeedToCount = false;
}

// The board changes sides later, so `playerCanMove` still answers for the side that moved.
void ModesController::OnTurnAnimationEnded() {
    // The first of a castling's two; or a walk cut short by the end of the game, after which no clock runs.
    if (game->figureMoving() || game->gameEnded()) return;
    if (CurrentMode == Mode::Classic) return ModeBehaviour();
    _isNeedToCount = true;
    if (CurrentMode == Mode::Bullet52) (game->playerCanMove() ? _isPlayerMoveEnded : _isEnemyMoveEnded) = true;
}

void ModesController::warnAt(int secondsLeft) const {
    if (secondsLeft == warningSeconds) game->playSound(SoundManager::SoundsNames::Countdown_Rhythmic);
}

Routine ModesController::turnClock() {
    Log::debug("ClassicLogic");
    timer->text = CalculateTime(turnSeconds);
    for (int myTime = turnSeconds; myTime > 0;) {
        warnAt(myTime);
        co_await seconds(1);
        timer->text = CalculateTime(--myTime);
        Log::debug("Timer tick: {}", timer->text);
    }
    GlobalEvents::TimeIsOut.raise();
}

Routine ModesController::twoClocks(int startSeconds) {
    int myTime = startSeconds;
    int enemyTime = startSeconds;
    timer->text = CalculateTime(startSeconds);
    while (myTime > 0 && enemyTime > 0) {
        co_await until([this] { return _isNeedToCount; });
        warnAt(myTime);
        co_await seconds(1);
        timer->text = CalculateTime(--(game->playerCanMove() ? myTime : enemyTime));
        if (std::exchange(_isPlayerMoveEnded, false)) myTime += incrementSeconds;
        if (std::exchange(_isEnemyMoveEnded, false)) enemyTime += incrementSeconds;
    }
    GlobalEvents::TimeIsOut.raise();
}

} // namespace kestrava
