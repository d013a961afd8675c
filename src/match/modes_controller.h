// ModesController: the five clock modes and the match's clock, which stands still while figures walk and fight.
#pragma once

#include "platform/core/component.h"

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

    void StartTimer();
    // Starts the clock of the current mode afresh, unless the game has ended.
    void ModeBehaviour();
    void StopTurnsTimer();

    Ref<Text> timer;
    Ref<cgChessBoardScript> game;
    std::vector<Ref<SceneObject>> outlines; // by Mode
    Ref<Button> battleButton;

private:
    void onCreate() override { CurrentMode = Mode::Classic; }
    void onEnable() override;
    void onDisable() override;

    void choose(Mode mode);
    void OnTurnAnimationStarted();
    void OnTurnAnimationEnded();
    Routine turnClock();
    Routine twoClocks(int startSeconds);
    void warnAt(int secondsLeft) const;

    RoutineHandle _currentRoutine;
    bool _isNeedToCount = true;
    bool _isPlayerMoveEnded = false; // that side's increment is due
    bool _isEnemyMoveEnded = false;
};

} // namespace kestrava
