// The rule by which every figure of the catalogue picks the fatality it plays on its victim.
#include "arena_test.h"

#include "figures/figure_fatality.h"

#include <set>

namespace kestrava {
namespace {

class FatalityChoice : public ArenaTest {};

TEST_F(FatalityChoice, AKnightDiesTheKnightsWayAndAnyOtherVictimByAFatalityOfTheAttackersKind) {
    const Ref<figureMover> knight = templateOf(Class::KNIGHT_Archer);
    const Ref<figureMover> pawn = templateOf(Class::PAWN_Ashigaru);
    for (Character* character : CharacterCatalogue::shipped().all()) {
        const Ref<figureMover> attacker = character->figureTemplate();
        const bool mounted = attacker->figureType == figureMover::FigureType::Knight;
        SCOPED_TRACE(character->characterName);
        EXPECT_EQ(attacker->chooseFatalityAgainst(*knight),
                  mounted ? FigureFatality::knightDeathFromKnight : FigureFatality::knightDeath);

        // Without one to choose, a capture would pass with no cinematic.
        std::set<std::string> drawn;
        for (int draw = 0; draw < 20; ++draw) drawn.insert(attacker->chooseFatalityAgainst(*pawn));
        for (const std::string& name : drawn) {
            EXPECT_NE(name.find(figureMover::nameOf(attacker->figureType)), std::string::npos) << name;
            EXPECT_NE(name, FigureFatality::knightDeath);
            EXPECT_NE(name, FigureFatality::knightDeathFromKnight);
            const auto own = attacker->object().getAll<FigureFatality>();
            EXPECT_TRUE(std::ranges::any_of(own, [&](const auto& fatality) { return fatality->FatalityName == name; }));
        }
    }
}

} // namespace
} // namespace kestrava
