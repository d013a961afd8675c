// A pawn kills with the weapon that it holds, which need not be its character's own: an ashigaru may carry a knife from
// the market, and its fatalities must then be played with the knife's clips.
#include "fall_test.h"

#include "figures/figure_weapon_controller.h"
#include "platform/animation/timeline_director.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "scenes/arena/staging.h"

#include <set>

namespace kestrava {
namespace {

class WeaponInHandTest : public FallTest {
protected:
    // A figure of the local player, as the board makes it, that holds `weapon` in its first set in place of what its
    // character wore there.
    Ref<figureMover> armedWith(Class characterClass, const ItemPtr& weapon) const {
        const Ref<figureMover> figure = copyOf(templateOf(characterClass));
        Character* character = figure->thisCharacter;
        ItemsService& items = *ItemsService::Instance;
        items.DefaultEquip(character);
        items.TryUnequipItem(items.GetWeapon(character, 1), character);
        items.EquipItem(weapon, character);
        figure->playerType = PlayerType::Player;
        step(2); // its models arrive
        return figure;
    }

    // Its clan's default and whatever the market sells for its class.
    static ItemList weaponsFor(Class characterClass) {
        const Character& character = *templateOf(characterClass)->thisCharacter;
        ItemList found;
        for (const ItemPtr& item : ItemsService::Instance->GetAllItems()) {
            if (item->slot == EItemSlot::Weapon && item->fits(character.characterClass, character.characterClan))
                found.push_back(item);
        }
        return found;
    }

    static SceneObject& weaponModelOf(SceneObject& figure) {
        return *figure.get<FigureWeaponController>()->Weapons[0].at(0);
    }

    // Of the weapon's own model, in its own space, in which the blade points along +z from the grip.
    static Bounds extentOf(SceneObject& model) {
        Bounds bounds;
        for (const Ref<MeshView>& view : model.getAllInTree<MeshView>()) {
            const std::vector<mat4> skin = view->skinMatrices();
            for (const MeshPart& part : view->mesh()->parts()) {
                for (const Vertex& vertex : part.vertices) bounds.include(model.toLocal(posedPosition(vertex, skin)));
            }
        }
        return bounds;
    }
};

TEST_F(WeaponInHandTest, AnAshigaruMayHoldAKatanaOrTheMarketsKnife) {
    std::set<std::string> shapes;
    for (const ItemPtr& item : weaponsFor(Class::PAWN_Ashigaru))
        shapes.insert(item->code.substr(0, item->code.find('/')));
    EXPECT_EQ(shapes, (std::set<std::string>{"katana", "tanto"}));
}

// Every pawn fatality, with every weapon that the pawn may hold, against every victim, ends with the victim clear of
// it. When the blood comes, the blade between its guard and its point reaches the victim's body, and it meets the wound
// itself where the victim is of the pawn's build, for which the clips are made. A clip made for another weapon leaves a
// knife short of both.
TEST_F(WeaponInHandTest, TheBladeInHandMeetsTheWoundInEveryPawnFatality) {
    const auto statureOf = [](const SceneObject& figure) {
        const Ref<Extras> notes = figure.get<figureMover>()->rigRoot()->get<Extras>();
        return notes ? notes->number("stature", 1) : 1;
    };
    for (const Staging& staging : shippedStagings()) {
        for (const Class attackerClass : staging.attackers) {
            if (roleOf(attackerClass) != Characters::Role::Pawn) continue;
            for (const ItemPtr& weapon : weaponsFor(attackerClass)) {
                const Ref<figureMover> pawn = armedWith(attackerClass, weapon);
                for (int victimClass = 1; victimClass < memberCount<Class>; ++victimClass) {
                    if ((Class(victimClass) == Class::KNIGHT_Archer) != staging.name.starts_with("KnightDeath"))
                        continue;
                    SCOPED_TRACE(staging.name + ": " + memberName(attackerClass) + " with " + weapon->title + " on " +
                                 memberName(Class(victimClass)));
                    director->StartPutFigure(pawn, templateOf(Class(victimClass)), staging.name);
                    SceneObject& blade = weaponModelOf(attacker());
                    // Its guard lies within a hand's breadth of the grip.
                    const float guard = 0.06f, point = extentOf(blade).high.z;
                    const bool ofItsBuild = std::abs(statureOf(victim()) - statureOf(attacker())) < 0.03f;
                    for (const Staging::Wound& wound : staging.wounds) {
                        if (wound.cause != Staging::Wound::Cause::Blade) continue;
                        const Ref<SceneObject> blood = victim().findDescendant(wound.blood.front());
                        // A cut is fast: it meets the wound between two frames.
                        float miss = std::numeric_limits<float>::max(), along = 0;
                        float outside = std::numeric_limits<float>::max();
                        ASSERT_TRUE(stepUntil([&] {
                            if (!director->InFatality) return true;
                            if (std::abs(now() - wound.time) <= 1.5f * frameTime) {
                                const auto offBlade = [&](vec3 at) {
                                    return glm::distance(at, vec3(0, 0, glm::clamp(at.z, guard, point)));
                                };
                                const vec3 at = blade.toLocal(blood->position());
                                if (offBlade(at) < miss) std::tie(miss, along) = std::pair(offBlade(at), at.z);
                                for (const vec3& skin : skinIn(victim()))
                                    outside = std::min(outside, offBlade(blade.toLocal(skin)));
                            }
                            return now() > wound.time + 1.5f * frameTime;
                        }));
                        ASSERT_TRUE(director->InFatality);
                        EXPECT_TRUE(blood->active());
                        EXPECT_LT(outside, 0.06f) << "at " << wound.time; // from its nearest vertex
                        if (ofItsBuild) {
                            EXPECT_LT(miss, 0.09f) << "at " << wound.time << ", " << along << " m along the blade";
                        }
                    }
                    expectClear(watchTheFall(staging.length - 0.1f));
                    ASSERT_TRUE(stepUntil([&] { return !director->InFatality; }));
                }
                pawn->object().destroyNow();
            }
        }
    }
}

// What the victim drops falls as what it is: a knife does not tumble as if it were a sword.
TEST_F(WeaponInHandTest, TheVictimDropsTheWeaponThatItHolds) {
    for (const ItemPtr& weapon : weaponsFor(Class::PAWN_Ashigaru)) {
        SCOPED_TRACE(weapon->title);
        const Ref<figureMover> pawn = armedWith(Class::PAWN_Ashigaru, weapon);
        director->StartPutFigure(templateOf(Class::PAWN_Ashigaru), pawn, "Pawn1");
        const Bounds model = extentOf(weaponModelOf(victim()));
        const Ref<Collider> body = victim().findDescendant("Weapon_R")->get<Collider>();
        ASSERT_TRUE(body);
        EXPECT_NEAR(2 * body->shape.halfSize.z, model.size().z, 0.06f);
        ASSERT_TRUE(stepUntil([&] { return !director->InFatality; }));
        pawn->object().destroyNow();
    }
}

} // namespace
} // namespace kestrava
