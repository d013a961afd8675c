/*
 * Checks the two places where a clan shows: the cards on which a player picks one, and the flag of
 * the current account. The fixture builds a chooser from three cards without the real page, and
 * its look is read from the title sprites and outlines. Confirming puts the chosen index into the
 * player data, and the flag picks its sprite by the index that the current account carries.
 */
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "player/clan_chooser.h"
#include "player/player_data.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/theme.h"
#include "support/scene_test.h"

namespace kestrava {
namespace {

class ClansTest : public SceneTest {
protected:
    ClansTest() {
        const Panel page = Panel::canvas("Clan page");
        chooser = page.add<ClanChooser>();
        chooser->redTitle = Theme::sprite("title_red");
        chooser->blackTitle = Theme::sprite("title_ink");
        for (const char* clan : {"Minamoto", "Satoshi", "Shimazu"}) {
            const Panel card = page.button(clan);
            // A card's position in this list, Minamoto 0 to Shimazu 2, is the index that is
            // confirmed.
            chooser->clans.push_back({card, card.image("title_ink"), card.box("Outline").hidden()});
        }
        step();
    }

    // Which clans look chosen, by outline and title.
    std::vector<bool> chosen() const {
        std::vector<bool> looks;
        for (const ClanChooser::ClanButton& clan : chooser->clans) {
            // The title decides, and the outline must agree with it; a card with only one of the
            // two fails here, in whichever test asks.
            const bool red = clan.RedTitle->sprite == chooser->redTitle;
            EXPECT_EQ(clan.RedOutline->active(), red);
            looks.push_back(red);
        }
        return looks;
    }

    Ref<ClanChooser> chooser;
};

TEST_F(ClansTest, OneClanLooksChosenAndAResetGoesBackToTheFirst) {
    EXPECT_EQ(chosen(), std::vector({true, false, false}));
    chooser->clans[2].ChooseClan->clicked.raise();
    EXPECT_EQ(chosen(), std::vector({false, false, true}));
    EXPECT_EQ(chooser->ChosenClanIndex(), 2);

    chooser->ConfirmClan();
    EXPECT_TRUE(chooser->ClanChosen);
    EXPECT_EQ(PlayerData::ColorIndex, 2);
    EXPECT_FALSE(chooser->object().active());

    chooser->Reset();
    EXPECT_FALSE(chooser->ClanChosen);
    EXPECT_EQ(chooser->ChosenClanIndex(), 0);
    EXPECT_EQ(chosen(), std::vector({true, false, false}));
}

TEST_F(ClansTest, TheFlagShowsTheCurrentAccountsClan) {
    const Panel canvas = Panel::canvas("Profile");
    const Ref<ClanFlagChooser> flag = canvas.add<ClanFlagChooser>();
    // Starts as the Shimazu flag, and the clans below come in an order in which each one changes
    // the picture, so a refresh that does nothing fails.
    flag->flag = canvas.image("flags/shimazu");
    flag->red = Theme::sprite("flags/minamoto");
    flag->black = Theme::sprite("flags/satoshi");
    flag->white = Theme::sprite("flags/shimazu");
    step();
    EXPECT_EQ(flag->flag->sprite, flag->white); // without an account it is left as it is

    for (const auto& [clan, sprite] : {std::pair{ClanName::SATOSHI, flag->black},
                                       {ClanName::SHIMAZU, flag->white},
                                       {ClanName::MINAMOTO, flag->red}}) {
        PlayerData::SwitchAccount(std::make_shared<Account>(Account{.ColorIndex = static_cast<int>(clan)}));
        flag->Refresh();
        EXPECT_EQ(flag->flag->sprite, sprite) << memberName(clan);
    }
}

} // namespace
} // namespace kestrava
