// What a figure's copy does in the arena, as attacker or as victim.
#include "figures/figure_fatality.h"
#include "figures/figure_mover.h"
#include "match/chess_board_script.h"
#include "platform/animation/animator.h"
#include "platform/core/chance.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace kestrava {
namespace {

// Plays both halves of a kill on the arena copies. FatalityAnimation finds the attacker's
// components by name, starts the victim's death and then waits for the attack; the victim
// meanwhile runs FigureFatalityDying as its own routine and sinks before it is destroyed.
// chooseFatalityAgainst comes earlier, to draw the name that both sides look up.
constexpr float closingPause = 0.5f; // seconds between the attack's end and the return to the board
constexpr float sunkDistance = 0.01f;

void setSolid(SceneObject& figure, bool solid) {
    for (const auto& collider : figure.getAllInTree<Collider>(Include::Inactive)) collider->trigger = !solid;
    for (const auto& body : figure.getAllInTree<RigidBody>(Include::Inactive)) body->kinematic = !solid;
}

} // namespace

std::string figureMover::chooseFatalityAgainst(const figureMover& victim) {
    if (_curFigureFatalityAnims.empty()) {
        for (const Ref<FigureFatality>& fatality : object().getAll<FigureFatality>()) {
            const std::string& name = fatality->FatalityName;
            // The two knight deaths contain "Knight" as well, so without the exclusions a Knight
            // could draw its own death as an attack.
            if (name.find(nameOf(figureType)) != std::string::npos && name != FigureFatality::knightDeath &&
                name != FigureFatality::knightDeathFromKnight)
                _curFigureFatalityAnims.push_back(fatality);
        }
    }
    _randomAnimIndex = Chance::below(static_cast<int>(_curFigureFatalityAnims.size()));

    // A Knight as victim overrides the draw: its death goes by one of two fixed names, even when
    // the attacker's list is empty.
    if (victim.figureType == FigureType::Knight)
        return figureType == FigureType::Knight ? FigureFatality::knightDeathFromKnight : FigureFatality::knightDeath;
    return _curFigureFatalityAnims.empty() ? "" : _curFigureFatalityAnims[_randomAnimIndex]->FatalityName;
}

void figureMover::SetInFatality() {
    _inFatality = true;
    RemoveFlag();
    showSprite(false);
}

Routine figureMover::FatalityAnimation(Ref<figureMover> victim, std::string fatalityName) {
    SetActiveFigure2D(false, true);
    stopEffectSound();

    // This runs as a routine of the director, which outlives the copy.
    const Ref<figureMover> self = this;
    bool known = false;
    // Walks a copy of the list, because the figure, and its member vector with it, may be
    // destroyed while an attack is awaited.
    for (const Ref<FigureFatality>& fatality : std::vector(_fatalitys)) {
        if (!fatality || fatality->FatalityName != fatalityName) continue;
        known = true;
        _lastFatality = fatality;
        if (victim) victim->StartFatalityDie(false, fatalityName, fatality);
        co_await fatality->FatalityAnimation(victim);
    }
    if (!known) victim->StartFatalityDie(false, fatalityName, _lastFatality);

    co_await seconds(closingPause);
    if (self) SetActiveFigure2D(cgChessBoardScript && cgChessBoardScript->Is2D(), true);
}

void figureMover::StartFatalityDie(bool skip, std::string fatalityName, Ref<FigureFatality> opponent) {
    // onCreate switched the colliders off; a dying body needs them to touch anything once it is a
    // ragdoll.
    for (const auto& collider : object().getAllInTree<Collider>(Include::Inactive)) collider->setEnabled(true);
    if (skip) return object().destroy();
    startRoutine(FigureFatalityDying(std::move(fatalityName), opponent));
}

Routine figureMover::FigureFatalityDying(std::string fatalityName, Ref<FigureFatality> opponent) {
    _dying = true;
    for (const Ref<FigureFatality>& fatality : _fatalitys) {
        if (fatality->FatalityName == fatalityName) co_await fatality->FigureFatalityDying(_inFatality, opponent);
    }
    co_await Sinking();
}

Routine figureMover::Sinking() {
    co_await seconds(timeToSink);
    // Fixed once, as the position changes from here on. With the defaults the figure waits 5
    // seconds, then sinks 3 units at 0.35 a second, which takes about 8.5 more.
    const vec3 grave = object().position() - axis::up * depthDie;
    while (glm::distance(object().position(), grave) > sunkDistance) {
        co_await nextFrame();
        object().setPosition(moveTowards(object().position(), grave, sinkingSpeed * GameClock::delta()));
    }
    object().destroy();
}

void figureMover::SwitchToPhysics() {
    if (_physicDisabled) return;
    // Goes first and at once, since a living animator would go on posing the bones that the bodies
    // are about to move.
    if (_anim) _anim->destroyComponentNow();
    setSolid(object(), true);
}

void figureMover::DisablePhysic() {
    setSolid(object(), false);
}

} // namespace kestrava
