// Wardrobe: fits one arena copy for one side of one fatality, and hands out what it made by the names in the staging.
#pragma once

#include "figures/fatality_controller.h"
#include "figures/figure_fatality.h"
#include "scenes/arena/staging.h"

namespace kestrava {

class FigureCuttingFatality;

class Wardrobe {
public:
    // Adds the side's clip, and what it needs of wounds, bodies, sparks and a hand. `arena` is the stage and the
    // ground.
    Wardrobe(figureMover& figure, const Staging& staging, FatalityController::Side side, Ref<SceneObject> arena);

    // The effect of that name; none if the staging has none, and on the attacker.
    Ref<SceneObject> effect(const std::string& name) const;
    Ref<SceneObject> joint(const std::string& name) const { return person.findDescendant(name); }
    // Of the figure, or of its rider if it is mounted.
    Ref<Animator> personAnimator() const { return person.get<Animator>(); }

    // Gives the victim's fatality its plane and bones. What the victim holds stays whole, on the side of its arms.
    void prepareCut(FigureCuttingFatality& fatality, bool armsArePositive) const;

    Ref<RigidBody> weapon; // the victim's
    Ref<SceneObject> hand; // the attacker's, where the staging has one

private:
    void addClips() const;
    void addWounds();
    void addBodies();

    figureMover& figure;
    SceneObject& person;
    const Staging& staging;
    bool victim;
    Characters::Weapon weaponKind; // of the weapon in hand, which chooses the clip where the staging has one for it
    Ref<SceneObject> arena;
    std::map<std::string, Ref<SceneObject>> effects;
};

} // namespace kestrava
