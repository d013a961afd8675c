/*
 * Ties the component names in the stagings to fatality classes, in two phases. addFatalities puts
 * a component for each shipped staging on a template and labels it with the staging's name.
 * outfitForFatality later finds the component with that label on an arena copy, dresses the copy
 * through a Wardrobe and hands the resulting effects, joints and weapon to the component. Both
 * phases go through kindOf, so the class that was added is also the class that is wired.
 */
#include "scenes/arena/repertoire.h"

#include "figures/fatalities/cutting.h"
#include "figures/fatalities/mounted.h"
#include "figures/fatalities/uncut.h"
#include "figures/figure_mover.h"
#include "platform/physics/rigid_body.h"
#include "scenes/arena/wardrobe.h"

namespace kestrava {
namespace {

// Needs a class with these six members. An effect that the staging does not name, or any effect on
// the attacker's side, arrives as null.
template <class Fatality>
void wireFourHits(Fatality& fatality, const Wardrobe& wardrobe) {
    fatality.blood1 = wardrobe.effect("blood1");
    fatality.blood2 = wardrobe.effect("blood2");
    fatality.blood3 = wardrobe.effect("blood3");
    fatality.blood4 = wardrobe.effect("blood4");
    fatality.bloodDecal1 = wardrobe.effect("bloodDecal1");
    fatality.bloodDecal2 = wardrobe.effect("bloodDecal2");
}

// Serves the classes that have no overload below. For an exact match the plain overloads win over
// this template, but a class merely derived from one of theirs would land here, since the template
// then fits better.
template <class Fatality>
void wire(Fatality& fatality, const Wardrobe& wardrobe) {
    fatality.blood = {wardrobe.effect("blood")};
    // The members are tested at compile time, so a class gets a weapon just by declaring the
    // field. Wardrobe sets its weapon for the victim only; the attacker's component receives null.
    if constexpr (requires { fatality.weapon; }) fatality.weapon = wardrobe.weapon;
    if constexpr (requires { fatality.droppedWeapon; }) fatality.droppedWeapon = wardrobe.weapon;
    if constexpr (std::derived_from<Fatality, ArrowFatality>) {
        fatality.ArrowEffect = wardrobe.effect("ArrowEffect");
        // A flying arrow exists only on a victim with a wound caused by an arrow. Elsewhere the
        // flight keeps its initial value.
        if (const Ref<SceneObject> flying = wardrobe.effect("FlyingArrow"))
            fatality.flight = flying->get<ArrowFlight>();
        fatality.riderAnimator = wardrobe.personAnimator();
    }
}

void wire(NinjaFatality& fatality, const Wardrobe& wardrobe) {
    wireFourHits(fatality, wardrobe);
}

void wire(HeadCuttingFatality& fatality, const Wardrobe& wardrobe) {
    wireFourHits(fatality, wardrobe);
    // Does nothing on the attacker's side or without a cut in the staging. The flag picks the list
    // for the rules of the held weapon: false fills keepOneFirst, true fills keepOneSecond.
    wardrobe.prepareCut(fatality, false);
    fatality.attackerHand = wardrobe.hand;
    fatality.headBone = wardrobe.joint("Head_M");
}

void wire(BishopFatality& fatality, const Wardrobe& wardrobe) {
    wireFourHits(fatality, wardrobe);
    wardrobe.prepareCut(fatality, true);
    fatality.bloodDecal3 = wardrobe.effect("bloodDecal3");
    fatality.katana = wardrobe.joint("Weapon_R");
}

void wire(RookNodashiFatality& fatality, const Wardrobe& wardrobe) {
    wireFourHits(fatality, wardrobe);
    wardrobe.prepareCut(fatality, true);
    fatality.katanaHolder = wardrobe.joint("Weapon_R");
}

void wire(QueenFatality& fatality, const Wardrobe& wardrobe) {
    wardrobe.prepareCut(fatality, true);
    fatality.legBlood = wardrobe.effect("legBlood");
    fatality.legBloodDecal = wardrobe.effect("legBloodDecal");
    fatality.blood1 = {wardrobe.effect("blood1")};
    fatality.blood2 = wardrobe.effect("blood2");
}

// The rider's own model serves as the dead rider, so there is no other to hide.
void wire(KnightDeathFatality& fatality, const Wardrobe& wardrobe) {
    fatality.blood = {wardrobe.effect("blood")};
    fatality.deadRiderAnimator = wardrobe.personAnimator();
}

// Two plain function pointers that hide the concrete class, so that all classes fit in one table.
struct Kind {
    Ref<FigureFatality> (*add)(figureMover&, const Staging&);
    void (*wire)(FigureFatality&, const Wardrobe&);
};

template <class Fatality>
Ref<FigureFatality> addOne(figureMover& figure, const Staging& staging) {
    const Ref<Fatality> fatality = figure.object().add<Fatality>();
    // A staging without tuning leaves the component's own default in place, because value_or falls
    // back to the value already there.
    if constexpr (requires { fatality->_delayToHit; })
        fatality->_delayToHit = staging.delayToHit.value_or(fatality->_delayToHit);
    if constexpr (requires { fatality->bishop; })
        fatality->bishop = figure.figureType == figureMover::FigureType::Bishop;
    return fatality;
}

// The cast in the wiring function is unchecked. It holds because the component was added through
// the same table entry, found by the same staging.
template <class Fatality>
constexpr Kind kind{addOne<Fatality>, [](FigureFatality& fatality, const Wardrobe& wardrobe) {
                        wire(static_cast<Fatality&>(fatality), wardrobe);
                    }};

// The table is built on the first call. A new fatality class needs a row here, or a staging that
// names it throws while the templates are being filled.
const Kind& kindOf(const Staging& staging) {
    static const std::map<std::string, Kind> kinds{
        {"PawnFatality", kind<PawnFatality>},
        {"Pawn2Fatality", kind<Pawn2Fatality>},
        {"PawnTantoFatality", kind<PawnTantoFatality>},
        {"NinjaFatality", kind<NinjaFatality>},
        {"KingFatality", kind<KingFatality>},
        {"HeadCuttingFatality", kind<HeadCuttingFatality>},
        {"BishopFatality", kind<BishopFatality>},
        {"RookNodashiFatality", kind<RookNodashiFatality>},
        {"QueenFatality", kind<QueenFatality>},
        {"Knight1Fatality", kind<Knight1Fatality>},
        {"Knight2Fatality", kind<Knight2Fatality>},
        {"KnightDeathFromKnightFatality", kind<KnightDeathFromKnightFatality>},
        {"KnightDeathFatality", kind<KnightDeathFatality>}};
    const auto found = kinds.find(staging.component);
    if (found == kinds.end())
        throw AssetError("data/fatalities, \"" + staging.name + "\": there is no component " + staging.component);
    return found->second;
}

} // namespace

void addFatalities(figureMover& figureTemplate) {
    for (const Staging& staging : shippedStagings())
        kindOf(staging).add(figureTemplate, staging)->FatalityName = staging.name;
}

void outfitForFatality(figureMover& copy, const std::string& fatalityName, FatalityController::Side side,
                       Ref<SceneObject> arena) {
    const Staging* staging = findStaging(fatalityName);
    if (!staging) return;
    // The Wardrobe is built only for the matching component, since its constructor already changes
    // the copy: it scales and moves the figure and adds clips. It is a temporary, gone after the
    // wiring, while the objects it made stay in the copy's tree.
    for (const Ref<FigureFatality>& fatality : copy.object().getAll<FigureFatality>()) {
        if (fatality->FatalityName == fatalityName)
            kindOf(*staging).wire(*fatality, Wardrobe(copy, *staging, side, arena));
    }
}

} // namespace kestrava
