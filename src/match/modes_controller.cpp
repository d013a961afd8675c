/*
 * Keeps each clock as the seconds left at its last stop plus the moment it began to run, so the
 * time of a running clock is worked out on reading. ModeBehaviour() fills the clocks and starts
 * the waiting routine; the late frame then decides whose clock runs, while the turn animation
 * events pause it and note whose increment is due. The late frame and those handlers do nothing
 * unless the routine is running, so StartTimer() or ModeBehaviour() has to come first. When the
 * counting clock runs out offline, the routine raises TimeIsOut.
 */
#include "match/modes_controller.h"

#include "match/chess_board_script.h"
#include "match/global_events.h"
#include "platform/core/frame.h"
#include "platform/core/game_clock.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <cmath>

namespace kestrava {
namespace {

constexpr int turnSeconds = 60;
constexpr int warningSeconds = 18;
constexpr double incrementSeconds = 2;
// Frames of game time add up with rounding; a clock this close above a whole second shows that second.
constexpr double rounding = 1e-4;

// The mode and the listener lists are static and would otherwise outlive a reset. The constant
// exists only so that the registration runs during static initialisation.
const bool forgotten = forgetAtReset([] {
    ModesController::CurrentMode = ModesController::Mode::Classic;
    GlobalEvents::TurnAnimationStarted.clear();
    GlobalEvents::TurnAnimationEnded.clear();
    GlobalEvents::TimeIsOut.clear();
});

// Empty for a value outside the enumeration, which ModeBehaviour() takes as no mode.
std::optional<int> startSeconds(ModesController::Mode mode) {
    using Mode = ModesController::Mode;
    switch (mode) {
    case Mode::Classic: return turnSeconds;
    case Mode::Bullet5:
    case Mode::Bullet52: return 300;
    case Mode::Standard10: return 600;
    case Mode::Standard30: return 1800;
    }
    return std::nullopt;
}

} // namespace

// Minutes are not carried into hours: 1800 gives "30:00".
std::string ModesController::CalculateTime(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Rounds up, so a clock reaches 0 only when it is used up: 59.2 shows 60, while 59.00005 shows 59.
int ModesController::wholeSeconds(double left) {
    return std::max(0, static_cast<int>(std::ceil(left - rounding)));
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

// Also unlocks the battle button, so picking a mode makes it pressable.
void ModesController::DeactivateOutlines() {
    for (const Ref<SceneObject>& outline : outlines) outline->setActive(false);
    battleButton->interactable = true;
}

void ModesController::StartTimer() {
    Log::debug("StartTimer");
    // Set once, so a later call keeps the first start for PlayTime().
    if (!_battleBegan) _battleBegan = GameClock::unscaledNow();
    ModeBehaviour();
    // Has to follow ModeBehaviour(), whose StopTurnsTimer() has just stamped the stop; left in
    // place, it would freeze PlayTime().
    _battleStopped.reset();
    if (const Ref<SoundManager> sounds = SoundManager::find()) sounds->StopPlayCurrentLoopMusic();
}

void ModesController::ModeBehaviour() {
    StopTurnsTimer();
    if (game->gameEnded()) return;
    const std::optional<int> start = startSeconds(CurrentMode);
    if (!start) return Log::debug("No mode selected");
    if (CurrentMode == Mode::Classic) Log::debug("ClassicLogic");
    _left.fill(*start);
    _shown = {*start, *start};
    _isPlayerMoveEnded = _isEnemyMoveEnded = false;
    // If a figure is still walking, the clocks wait and the late frame calls resume() once it is
    // done.
    _isNeedToCount = !game->turnUnderWay() && !game->figureMoving();
    // Comes before mayCount(), which asks whether this routine is running.
    _currentRoutine = startRoutine(countDown());
    if (mayCount()) {
        _counting = game->whiteTurnToMove;
        _countingSince = GameClock::now();
    }
    show();
}

void ModesController::StopTurnsTimer() {
    standStill();
    _currentRoutine.stop();
    // Only the first stop is kept, so repeated calls don't lengthen the play time.
    if (_battleBegan && !_battleStopped) _battleStopped = GameClock::unscaledNow();
    Log::debug("TIMER STOPPED");
}

std::size_t ModesController::clockOf(bool white) const {
    return CurrentMode == Mode::Classic || white ? 0 : 1;
}

bool ModesController::ownIsWhite() const {
    return game->humanPlays(true) || !game->humanPlays(false);
}

double ModesController::timeLeft(bool white) const {
    // Online, both devices show the clocks that the room's stream holds, by their estimate of the room's time.
    if (const std::optional<double> online = game->onlineTimeLeft(white)) return *online;
    const std::size_t clock = clockOf(white);
    double left = _left.at(clock);
    // With 300 stored and counting since 12.0, a reading at 15.5 gives 296.5. In Classic both
    // sides share a clock, so asking for either sees the running time.
    if (_counting && clockOf(*_counting) == clock) left -= GameClock::now() - _countingSince;
    return std::max(left, 0.0);
}

std::int64_t ModesController::PlayTime() const {
    if (!_battleBegan) return 0;
    const double end = _battleStopped.value_or(GameClock::unscaledNow());
    return static_cast<std::int64_t>(std::floor(std::max(end - *_battleBegan, 0.0)));
}

// Nobody may move while a figure walks, while the game is over, or while an online match waits for a lost player.
bool ModesController::mayCount() const {
    return _currentRoutine.running() && _isNeedToCount && !game->gameEnded();
}

void ModesController::standStill() {
    if (!_counting) return;
    // Read while `_counting` is still set; cleared first, the time since `_countingSince` would be
    // lost.
    _left.at(clockOf(*_counting)) = timeLeft(*_counting);
    _counting.reset();
}

// The turn is over and the other side may move: a fresh turn clock, or the increment of the side that moved.
void ModesController::resume() {
    _isNeedToCount = true;
    if (CurrentMode == Mode::Classic) {
        Log::debug("ClassicLogic");
        _left.fill(turnSeconds);
        _shown = {turnSeconds, turnSeconds};
    }
    if (CurrentMode != Mode::Bullet52) return;
    const bool own = ownIsWhite();
    for (const auto& [due, white] : {std::pair(&_isPlayerMoveEnded, own), std::pair(&_isEnemyMoveEnded, !own)}) {
        // The exchange clears the flag as it is read, so an increment is paid once per move.
        if (!std::exchange(*due, false)) continue;
        const std::size_t clock = clockOf(white);
        _left.at(clock) += incrementSeconds;
        // 41.3 becomes 43.3 and shows 44. If `_shown` stayed at 42, the ticks to 43 and 42 would
        // pass unnoticed.
        _shown.at(clock) = wholeSeconds(_left.at(clock));
    }
}

void ModesController::onLateFrame() {
    if (!_currentRoutine.running()) return;
    if (!_isNeedToCount && !game->turnUnderWay() && !game->figureMoving()) resume();
    const bool side = game->whiteTurnToMove;
    const bool may = mayCount();
    // The old side's time is booked before `_countingSince` moves on for the new side.
    if (_counting && (!may || *_counting != side)) standStill();
    if (!_counting && may) {
        _counting = side;
        _countingSince = GameClock::now();
    }
    show();
}

void ModesController::OnTurnAnimationStarted() {
    if (!_currentRoutine.running()) return;
    // Booked at once, so the walk costs the mover nothing; resume() lets the clocks run again.
    standStill();
    _isNeedToCount = false;
}

// The board changes sides later, so `whiteTurnToMove` still names the side that moved.
void ModesController::OnTurnAnimationEnded() {
    if (!_currentRoutine.running() || CurrentMode != Mode::Bullet52) return;
    (game->whiteTurnToMove == ownIsWhite() ? _isPlayerMoveEnded : _isEnemyMoveEnded) = true;
}

void ModesController::warnOnTick(bool white, int shown) const {
    if (CurrentMode == Mode::Classic) {
        if (shown == warningSeconds) game->playSound(SoundManager::SoundsNames::Countdown_Rhythmic);
        return;
    }
    // A player whose own clock stands at the warning hears it again at every second of the opponent's time.
    const bool own = ownIsWhite();
    const bool warned = game->humanPlays(white) ? shown == warningSeconds
                                                : game->humanPlays(own) && _shown.at(clockOf(own)) == warningSeconds;
    if (warned) game->playSound(SoundManager::SoundsNames::Countdown_Rhythmic);
}

void ModesController::show() {
    if (_counting) {
        const std::size_t clock = clockOf(*_counting);
        const int shown = wholeSeconds(timeLeft(*_counting));
        // Only a fall counts as a tick: with 42 last shown, nothing happens until 41.
        if (shown < _shown.at(clock)) {
            _shown.at(clock) = shown;
            warnOnTick(*_counting, shown);
        }
    }
    if (timer) timer->text = CalculateTime(wholeSeconds(timeLeft(game->whiteTurnToMove)));
}

Routine ModesController::countDown() {
    // Online, no device calls a time-out by itself: the stream does.
    co_await until([this] { return _counting && !game->online() && timeLeft(*_counting) <= rounding; });
    // Books the final time and refreshes the label before the listeners of TimeIsOut run.
    standStill();
    show();
    GlobalEvents::TimeIsOut.raise();
}

} // namespace kestrava
