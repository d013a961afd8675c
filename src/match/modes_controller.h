// ModesController: the five clock modes and the match's clocks. A side's clock runs from the moment that side may move
// to the moment its figure starts to walk, and stands still while figures walk and fight. Online it shows the clocks
// of the room's stream instead, which run in the room's time whoever's line is down (docs/online.md).
#pragma once

#include "platform/core/component.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kestrava {

class Button;
class Text;
class cgChessBoardScript;

class ModesController : public Component {
public:
    enum class Mode { Classic, Bullet5, Bullet52, Standard10, Standard30 };

    // Classic again whenever a battle scene loads.
    static inline Mode CurrentMode = Mode::Classic;

    // "05:00"
    static std::string CalculateTime(int seconds);

    void SetClassicMode() { choose(Mode::Classic); }
    void SetBullet5Mode() { choose(Mode::Bullet5); }
    void SetBullet52Mode() { choose(Mode::Bullet52); }
    void SetStandard10Mode() { choose(Mode::Standard10); }
    void SetStandard30Mode() { choose(Mode::Standard30); }
    void DeactivateOutlines();

    // The battle begins.
    void StartTimer();
    // Starts the clock of the current mode afresh, unless the game has ended.
    void ModeBehaviour();
    void StopTurnsTimer();

    // Seconds of game time left on that side's clock; in Classic, on the one turn clock whoever's turn it is.
    double timeLeft(bool white) const;
    // Whole seconds of real time from StartTimer to the end of the game, or to now while it goes on.
    std::int64_t PlayTime() const;

    Ref<Text> timer;
    Ref<cgChessBoardScript> game;
    std::vector<Ref<SceneObject>> outlines; // by Mode
    Ref<Button> battleButton;

private:
    void onCreate() override { CurrentMode = Mode::Classic; }
    void onEnable() override;
    void onDisable() override;
    // After the turns of this frame, so that the clock follows a change of sides in the frame it happens.
    void onLateFrame() override;

    void choose(Mode mode);
    void OnTurnAnimationStarted();
    void OnTurnAnimationEnded();
    // Waits for a clock to run out.
    Routine countDown();

    bool mayCount() const;
    void standStill();
    void resume();
    // The warning as a clock passes into another whole second; then the label.
    void show();
    void warnOnTick(bool white, int shown) const;
    // The clock that runs out on that side: its own, or the one turn clock.
    std::size_t clockOf(bool white) const;
    // The own clock: that of the side played here, or white's when both sides or neither are.
    bool ownIsWhite() const;
    static int wholeSeconds(double left);

    RoutineHandle _currentRoutine;
    bool _isNeedToCount = true; // false from a turn's first step until the other side may move
    // A turn animation of the own side / of the opponent has ended: with an increment, the mover's is due.
    bool _isPlayerMoveEnded = false;
    bool _isEnemyMoveEnded = false;
    std::array<double, 2> _left{}; // white's and black's; Classic uses the first alone
    std::array<int, 2> _shown{};   // the whole seconds of each clock when last looked at
    std::optional<bool> _counting; // which side's time runs, since `_countingSince` (game time)
    double _countingSince = 0;
    std::optional<double> _battleBegan; // real time
    std::optional<double> _battleStopped;
};

} // namespace kestrava
