/*
 * Assembles the character screen around one CharacterPanel, which every page builder receives and
 * fills with its widgets. The panel's settings and sprites come first, then the stage, the frame
 * and the pages, and last the tabs that choose between the pages.
 */
#include "scenes/army/character_screen.h"

#include "scenes/army/army_pieces.h"
#include "scenes/army/character_pages.h"
#include "screens/character_panel.h"

namespace kestrava {
namespace {

void loadLooks(CharacterPanel& panel) {
    // The index is cast straight to a clan, so the ClanName values must run from 0 to clanCount -
    // 1 without gaps. The same index finds the clan's entry in charactersClanElements.
    for (int index = 0; index < clanCount; ++index) {
        const auto clan = static_cast<ClanName>(index);
        panel.charactersClanElements[index] = {.titleSprite = Theme::sprite(std::string("title_") + clanKey(clan)),
                                               .flagSprite = Theme::sprite(std::string("flags/") + clanKey(clan)),
                                               .colorInverted = clan == ClanName::SHIMAZU};
    }
    for (const auto weapon : allMembers<Characters::Weapon>())
        panel.weaponSprites[weapon] = Theme::sprite(std::string("weapons/") + memberName(weapon));
    panel.blackUp = Theme::sprite("round_ink");
    panel.redUp = Theme::sprite("round_red");
}

} // namespace

Panel buildCharacterScreen(Panel canvas, Ref<Camera> mainCamera, bool inMainMenu) {
    const Panel screen = canvas.screen("CharacterPanel").hidden();
    const Ref<CharacterPanel> panel = screen.add<CharacterPanel>();
    panel->mainCamera = mainCamera;
    // This has to be set before any page is built: the builders read it to decide which buttons
    // exist or show, and setting it later would change nothing in them.
    panel->inMainMenu = inMainMenu;
    loadLooks(*panel);
    buildCharacterStage(screen, panel);

    const Panel frame = addCentredFrame(screen);
    const Panel back = frame.backButton();
    // A battle reads the equipment from its files, so leaving without saving would lose it.
    if (inMainMenu) back.onClick(panel, &CharacterPanel::SaveInventory);
    const Panel name = frame.title({}).at(Anchor::topLeft, {170, -24}).width(720);
    panel->nameText = name;
    panel->colorTitles.push_back(name);
    panel->textTitles.push_back(name);

    const Panel tabs = addTabs(frame, {"Stats", "Achievements", "Inventory"});
    tabs.at(Anchor::topRight, {-Theme::screenMargin, -38}).width(780);
    const Panel body = frame.body();
    const Panel progress = buildProgressPage(body, panel);
    const Panel stats = buildStatsPage(body, panel);
    const Panel achievements = buildAchievementsPage(body, panel);
    // The groups follow the order of the tab labels. The progress sheet is in two groups, so it
    // stays beside both the stats and the achievements.
    setPages(tabs, {{stats, progress}, {achievements, progress}, {buildInventoryPage(screen, panel)}});
    return screen;
}

} // namespace kestrava
