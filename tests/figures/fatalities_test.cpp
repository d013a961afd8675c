/*
 * Plays the shipped stagings in the arena and compares what the scene shows with the expected
 * times, with and without blood and on different victims. Most tests start a cinematic with play
 * or playOn, step with timeOf until something happens, and check the scene at that moment. Time
 * only runs forward, so events have to be waited for in the order in which they occur. The last
 * test leaves the watching to FallTest and judges the record it returns.
 */
#include "fall_test.h"

#include "figures/blood.h"
#include "figures/fatalities/cutting.h"
#include "platform/animation/timeline_director.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation.h"
#include "platform/render/mesh_view.h"
#include "scenes/arena/staging.h"

#include <set>

namespace kestrava {
namespace {

class FatalitiesTest : public FallTest {
protected:
    // A name that starts with KnightDeath overrides `onFoot` with an archer, and the first
    // attacker listed plays the part, so the list must not be empty.
    void playOn(const Staging& staging, Class onFoot = Class::PAWN_Samurai) const {
        play(staging.name, staging.attackers.front(),
             staging.name.starts_with("KnightDeath") ? Class::KNIGHT_Archer : onFoot);
    }
    // When it first holds; -1 if the cinematic ends before.
    float timeOf(const std::function<bool()>& condition) const {
        // Stops at whichever comes first, so a condition that never holds cannot outlast the
        // cinematic. If both come in the same step, the result is -1.
        EXPECT_TRUE(stepUntil([&] { return !director->InFatality || condition(); }));
        return director->InFatality ? now() : -1;
    }
    // Every attacker that may play it, against every class of victim that it is made for.
    static std::vector<std::pair<Class, Class>> pairingsOf(const Staging& staging) {
        std::vector<std::pair<Class, Class>> pairings;
        for (const Class attacker : staging.attackers) {
            for (int victim = 1; victim < memberCount<Class>; ++victim) {
                // Both sides must be true or both false: archers go with the KnightDeath names and
                // with no others. For Pawn1 an archer gives true == false and is passed over.
                if ((Class(victim) == Class::KNIGHT_Archer) == staging.name.starts_with("KnightDeath"))
                    pairings.emplace_back(attacker, Class(victim));
            }
        }
        return pairings;
    }
    // Uncut, the victim is the only figure under its place; a cut adds another.
    bool isCut() const { return director->secondPlace->getAllInTree<figureMover>().size() > 1; }
    // Measured from the director's position, so a height means the same at whichever spot the
    // cinematic plays.
    Bounds skinOf(const SceneObject& part) const {
        const auto view = part.findChild("Body")->get<MeshView>();
        const std::vector<mat4> skin = view->skinMatrices();
        Bounds bounds;
        for (const MeshPart& piece : view->mesh()->parts()) {
            for (const Vertex& vertex : piece.vertices)
                bounds.include(posedPosition(vertex, skin) - director->object().position());
        }
        return bounds;
    }
};

// The clips are made from the staging, and the components keep their own times: the two must agree.
TEST_F(FatalitiesTest, BloodShowsWhenTheBladeLandsAndEachLastsAsLongAsItsShots) {
    for (const Staging& staging : shippedStagings()) {
        SCOPED_TRACE(staging.name);
        playOn(staging);
        // Each wait goes on from the one before, so the wounds must be listed in order of time.
        for (const Staging::Wound& wound : staging.wounds) {
            const Ref<SceneObject> blood = victim().findDescendant(wound.blood.front());
            EXPECT_NEAR(timeOf([&] { return blood->active(); }), wound.time, 0.04f);
            for (const std::string& decal : wound.decals) EXPECT_TRUE(victim().findDescendant(decal)->active());
        }
        // The end must fall between 0.05 s before the staged length and about 0.1 s after it.
        timeOf([&] { return now() > staging.length - 0.05f; });
        EXPECT_TRUE(director->InFatality);
        stepSeconds(0.15f);
        EXPECT_FALSE(director->InFatality);
    }
}

// An arrow that was loosed still strikes and stays: only its blood is left out.
TEST_F(FatalitiesTest, WithoutBloodOnlyTheHeadIsCutAndOnlyWeaponsFall) {
    GameSettingsScript::BloodEnable = false;
    const std::set<std::string> dropsWeapon{"Pawn1", "Pawn2", "Knight1"};
    for (const Staging& staging : shippedStagings()) {
        SCOPED_TRACE(staging.name);
        playOn(staging);
        stepSeconds(staging.length - 0.2f);
        EXPECT_FALSE(director->object().getInTree<BloodEffect>());
        const Ref<SceneObject> arrow = victim().findDescendant("Arrow");
        // `arrow` is null where the victim carries none; the cause of the first wound alone
        // decides whether one must show.
        EXPECT_EQ(arrow && arrow->active(), staging.wounds.front().cause == Staging::Wound::Cause::Arrow);
        // The head in the hand is a figure of its own, which makes three with attacker and victim.
        EXPECT_EQ(director->object().getAllInTree<figureMover>().size(), staging.hand ? 3u : 2u);
        EXPECT_EQ(Simulation::dynamicBodyCount(), dropsWeapon.contains(staging.name) ? 1 : 0);
    }
}

TEST_F(FatalitiesTest, TheHeadEndsUpInTheAttackersHand) {
    for (const Class victimClass : {Class::PAWN_Ashigaru, Class::ROOK_Oni, Class::BISHOP_Monk, Class::QUEEN_Battle}) {
        SCOPED_TRACE(memberName(victimClass));
        play("SamuraiHeadCutting", Class::PAWN_Samurai, victimClass);
        const Ref<SceneObject> hand = attacker().get<HeadCuttingFatality>()->GetHand();
        EXPECT_NEAR(timeOf([&] { return hand->childCount() > 0; }), 3.31f, 0.04f);
        const SceneObject& head = *hand->child(0);
        EXPECT_EQ(head.name, victim().name + "_pos");
        EXPECT_FALSE(head.findChild("Blood")->active());
        // The head still has the joints of a whole figure, so the mesh under its weapon joint must
        // be gone while the body keeps its own.
        EXPECT_FALSE(head.findDescendant("Weapon_R")->getInTree<MeshView>());
        EXPECT_TRUE(victim().findDescendant("Weapon_R")->getInTree<MeshView>());
        // Compared as soon as the head is in the hand: it must not have jumped away from the body.
        EXPECT_LT(
            glm::distance(head.findDescendant("Head_M")->position(), victim().findDescendant("Head_M")->position()),
            0.25f);

        stepSeconds(4.5f);
        EXPECT_GT(skinOf(head).low.y, 0.9f);
        // A diagonal below 1.5 m shows that no skin is stretched from the head to where the body
        // lies.
        EXPECT_LT(glm::length(skinOf(head).size()), 1.5f);
        EXPECT_LT(skinOf(victim()).high.y, 0.7f);
    }
}

TEST_F(FatalitiesTest, WhatFallsComesToRestOnTheGround) {
    for (const char* name : {"BishopNaginata", "RookNodashi", "Queen", "King"}) {
        const Staging& staging = *findStaging(name);
        for (int victimClass = 1; victimClass < memberCount<Class>; ++victimClass) {
            if (Class(victimClass) == Class::KNIGHT_Archer) continue;
            SCOPED_TRACE(staging.name + " on " + memberName(Class(victimClass)));
            playOn(staging, Class(victimClass));
            if (staging.cut) {
                // The cut is expected to show one frame after its staged time.
                EXPECT_NEAR(timeOf([&] { return isCut(); }), staging.cut->time + frameTime, 0.04f);
            }
            timeOf([&] { return now() > staging.length - 0.1f; });
            for (const Ref<RigidBody>& body : director->secondPlace->getAllInTree<RigidBody>()) {
                const float height =
                    body->object().get<Collider>()->worldShape().center.y - director->object().position().y;
                // Lower would mean sunk into the ground, higher still in the air or propped up.
                EXPECT_GT(height, 0.02f) << body->object().path();
                EXPECT_LT(height, 0.6f) << body->object().path();
                EXPECT_LT(glm::length(body->velocity), 0.1f) << body->object().path();
            }
            // A vertex that followed a joint of the other part would pull these bounds far out.
            for (const Ref<figureMover>& part : director->secondPlace->getAllInTree<figureMover>())
                EXPECT_LT(glm::length(skinOf(part->object()).size()), 3.2f) << "stretched";
        }
    }
}

TEST_F(FatalitiesTest, TheKingsVictimGoesLimpSoonerOnTheRopesAndNeverWithoutPhysics) {
    // Spot, physicDisabled, and when the victim loses its Animator. -1 is what timeOf gives when
    // the cinematic ends first, so in the last case the Animator must stay to the end.
    const std::tuple<int, bool, float> cases[] = {
        {0, false, 8.13f}, {director->ropesPositionIndex.at(0), false, 7.8f}, {0, true, -1}};
    for (const auto& [spot, physicDisabled, time] : cases) {
        spots->SetFatalityData(spot, 0);
        director->physicDisabled = physicDisabled;
        play("King", Class::KING_Battle_Suit);
        EXPECT_NEAR(timeOf([&] { return !victim().get<Animator>(); }), time, 0.03f);
    }
}

TEST_F(FatalitiesTest, ADroppedWeaponFallsFromTheHandWhileTheDeathGoesOn) {
    play("Pawn2", Class::PAWN_Ashigaru);
    const Ref<SceneObject> weapon = victim().findDescendant("Weapon_R");
    const Ref<Animator> animator = victim().get<Animator>();
    // Just short of the drop at 2.137 s, so that the place in the hand can be compared with the
    // place after letting go.
    stepSeconds(2.1f);
    const vec3 held = weapon->position();
    const float progress = animator->normalizedTime();
    EXPECT_NEAR(timeOf([&] { return weapon->parent() == director->secondPlace; }), 2.137f, 0.03f);
    EXPECT_LT(glm::distance(weapon->position(), held), 0.2f);
    // Allows a gain of 0 to 0.02, so a death clip that started again or leapt ahead fails.
    EXPECT_NEAR(animator->normalizedTime(), progress + 0.01f, 0.01f);
    stepSeconds(2.5f);
    EXPECT_NEAR(weapon->position().y - director->object().position().y, 0.05f, 0.03f);
}

// A kill that leaves the victim standing looks failed, and the blood setting must not change that. Once down, no part
// of the fallen, the head and what it wears included, may lie in the attacker's body, nor may its head lie behind the
// attacker's legs as the camera sees them: where a fall has no cut and no ragdoll to change it, the death clip alone
// must end clear. Every attacker that plays the fatality, on every kind of victim.
TEST_F(FatalitiesTest, EveryVictimEndsLyingOnTheGroundClearOfTheAttacker) {
    for (const bool blood : {true, false}) {
        GameSettingsScript::BloodEnable = blood;
        for (const Staging& staging : shippedStagings()) {
            for (const auto& [attackerClass, victimClass] : pairingsOf(staging)) {
                SCOPED_TRACE(staging.name + (blood ? " with blood, " : " without blood, ") + memberName(attackerClass) +
                             " on " + memberName(victimClass));
                play(staging.name, attackerClass, victimClass);
                // Watches until just short of the end, while the cinematic is still running and
                // both bodies can be measured.
                expectClear(watchTheFall(staging.length - 0.1f));
                // Goes about 0.2 s past the end, so that the next play starts with this cinematic
                // over.
                stepSeconds(0.3f);
            }
        }
    }
}

} // namespace
} // namespace kestrava
