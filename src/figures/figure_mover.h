// figureMover: the 3D figure of a piece. On the board it walks, captures and shows its icon or its back flag; a copy of
// it in the arena plays one side of a fatality. Every figure template carries one, on its top object.
#pragma once

#include "match/flag_type.h"
#include "platform/animation/animation_key.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "player/enumerations.h"

#include <string>

namespace kestrava {

class Animator;
class FatalityController;
class FigureFatality;
class FigureHolder;
class FlagSwitch;
class SpriteView;
class cgChessBoardScript;
class cgSquareScript;
struct Character;

// The parameters that every figure's animator understands.
namespace FigureKeys {
inline constexpr AnimationKey battle{"Battle"}, walk{"forward_walk"}, run{"forward_run"}, katana{"Katana001"},
    spinSword{"SpinSword"}, takeOutKatana{"takeoutkatana"}, toIdle{"ToIdle"};
} // namespace FigureKeys

class figureMover : public Component {
public:
    enum class FigureType { Pawn = 1, Rook, Knight, Bishop, Queen, King, Ninja, Samurai };
    // The member's name, which is looked for in the names of fatalities.
    static const char* nameOf(FigureType type);

    static constexpr float TargetSoundAttackDistance = 0.09f;
    static constexpr const char* spriteName = "Figure Sprite";
    static constexpr const char* flagName = "Flag";
    static constexpr const char* severedTag = "CuttedPart";

    Ref<kestrava::Animator> Animator() const { return _anim; }
    bool InFatality() const { return _inFatality; }
    // The child "Root_M", else that of the last animator below that has one.
    Ref<SceneObject> rigRoot() const;

    // ---- Looks (figure_mover.cpp)

    void SetBattleMode(bool battle);
    void SetActiveFigure2D(bool show2D, bool alsoModels);
    void OnButton2DClicked(bool show2D) { SetActiveFigure2D(show2D, true); }
    void OnFlagSwitched(FlagType type);
    void SetFlag(Ref<SceneObject> flag);
    void ShowFlag();
    void HideFlag();
    void RemoveFlag();
    // Turns the figure, and makes that the way it faces at rest.
    void SetupRotation(float x, float y, float z);
    // Activates every direct child, so whatever must stay hidden belongs one level further down.
    void ShowCharacter();
    void Update2DFigure();

    // ---- On the board (figure_moving.cpp)

    // When it returns, the target holds this figure and is `moving`.
    void StartMove(Ref<FigureHolder> target, Ref<cgSquareScript> enPassantSquare, bool run);
    void SkipAnimation();

    // ---- In the arena (figure_arena.cpp)

    // Draws the name of the fatality that this figure plays on the victim; empty when it knows none. Works on
    // templates.
    std::string chooseFatalityAgainst(const figureMover& victim);
    void SetInFatality();
    Routine FatalityAnimation(Ref<figureMover> victim, std::string fatalityName);
    void StartFatalityDie(bool skip, std::string fatalityName, Ref<FigureFatality> opponent);
    Routine FigureFatalityDying(std::string fatalityName, Ref<FigureFatality> opponent);
    Routine Sinking();
    void SwitchToPhysics();
    void DisablePhysic();

    Character* thisCharacter = nullptr;
    int role = 0;        // the piece code
    int figureIndex = 0; // its place in the army
    PlayerType playerType = PlayerType::Computer;
    FigureType figureType = FigureType::Pawn;
    float moveSpeed = 1.2f; // metres a second; this and the next two grow with the figure's scale
    float runSpeed = 2.9f;
    float minDistance = 0.95f; // at which it halts before a victim
    float timeToSink = 5;
    float depthDie = 3;
    float sinkingSpeed = 0.35f;
    Ref<SpriteView> figure2D;
    std::vector<Ref<SceneObject>> model3D;
    bool _physicDisabled = false;

private:
    void onCreate() override;
    void onFirstFrame() override;

    void animate(AnimationKey parameter, bool value);
    void showSprite(bool shown);
    void playMoveSound(bool run) const;
    void stopEffectSound() const;
    Routine FigureMoving(Ref<FigureHolder> target, Ref<cgSquareScript> enPassantSquare, bool run);
    Routine FigureMovingToPoint(vec3 point, float stopDistance, bool run);
    Routine capture();
    void arrive();

    Ref<kestrava::Animator> _anim;
    Ref<SceneObject> _flag;
    Ref<FigureHolder> _currentTargetHolder; // only while a move runs
    Ref<figureMover> _targetFigure;
    RoutineHandle _animSequence;
    Ref<FatalityController> _fatalityController;
    Ref<FigureFatality> _lastFatality;
    std::vector<Ref<FigureFatality>> _fatalitys;
    std::vector<Ref<FigureFatality>> _curFigureFatalityAnims;
    Ref<kestrava::cgChessBoardScript> cgChessBoardScript; // none outside a match
    Ref<FlagSwitch> _flagSwitch;
    vec3 startRotation;
    int _randomAnimIndex = 0;
    bool _dying = false;
    bool _inFatality = false;
    bool flagToAttackSound = false;
    bool tuningScaled = false; // a copy of a live figure must not scale it again
};

} // namespace kestrava
