/*
 * Builds the sheet of options and connects its widgets to the components that act on them. Each
 * page carries one such component, and the builder stores the new sliders, toggles and selectors
 * in its fields. No option is read or saved here: the widgets get no stored values from this code.
 * The helpers above each page builder make the repeated rows, groups and tiles, and the last
 * function fits the pages to their tabs.
 */
#include "scenes/option_pages.h"

#include "scenes/kit/tabbed_pages.h"
#include "shell/option_savers.h"
#include "shell/option_selector.h"
#include "shell/panel_widgets.h"
#include "shell/sound_controls.h"

namespace kestrava {
namespace {

// `SliderPercents` sits on the row and holds both the slider and the text beside it. Only the
// slider is returned, as the sound controller needs nothing else. Whole numbers from 0 to 100 give
// 101 positions.
Ref<Slider> addVolume(Panel page, std::string label) {
    const Panel line = page.row();
    const Ref<SliderPercents> percents = line.add<SliderPercents>();
    percents->slider = line.slider(std::move(label), 0, 100);
    percents->slider->wholeNumbers = true;
    percents->percent = line.text({}).font(Font::Bold).width(110).align(Anchor::right);
    return percents->slider;
}

// A switch with a line below it that says what it does.
Panel addExplainedToggle(Panel page, std::string label, std::string explanation) {
    const Panel group = page.column(0);
    const Panel toggle = group.toggle(std::move(label)).font(Font::Bold);
    group.note(std::move(explanation));
    return toggle;
}

void buildAudioPage(Panel page, Ref<AudioSource> music) {
    page.spacing(32).padding({24, 24});
    const Ref<SoundController> sound = page.add<SoundController>();
    sound->musicSource = music;

    const Panel soundSwitch = page.toggle("Sound").font(Font::Bold);
    const Ref<MuteToggleController> mute = soundSwitch.add<MuteToggleController>();
    mute->soundController = sound;
    mute->targetImage = soundSwitch.icon("sound_on", 56);
    // The icon is added last, so it would stand at the end of the switch; index 1 moves it to
    // second place.
    mute->targetImage->object().setSiblingIndex(1);
    mute->soundOnIcon = Theme::sprite("icons/sound_on");
    mute->soundOffIcon = Theme::sprite("icons/sound_off");

    page.rule();
    sound->sliderGlobalVolume = addVolume(page, "Overall");
    sound->sliderMusicVolume = addVolume(page, "Music");
    sound->sliderSFXVolume = addVolume(page, "Effects");
}

void buildGraphicsPage(Panel page) {
    page.spacing(32).padding({24, 24});
    const Ref<GraphicsDataSaver> saver = page.add<GraphicsDataSaver>();
    saver->blood = addExplainedToggle(page, "Blood", "Duels show blood, cuts and falling bodies.");
    page.rule();
    saver->shadows = addExplainedToggle(page, "Shadows", "Turn them off if the game runs slowly.");
}

// Adds a bar and, under it, the content it opens, then enters both in the accordion. Content
// starts hidden and the arrow turned by 90, so all groups begin closed; change the two together.
// The returned panel is the content, which callers fill.
Panel addGroup(Panel page, OneOptionDropDowns& accordion, const std::string& title) {
    const Panel bar = page.row().named(title).height(Theme::touchSize).padding({24, 0}).background("field").tappable();
    bar.text(title).font(Font::Bold).fillWidth();
    const Panel arrow = bar.icon("down", 40).color(Theme::vermilion);
    arrow.get<Rect>()->rotation = 90;
    const Panel content = page.row(24).named(title + " options").height(284).padding({24, 8}).hidden();
    accordion.oneOptionDropDowns.push_back({bar, arrow, content});
    return content;
}

// One tile of a selector: its caption and the one or more sprites drawn side by side above it.
struct Choice {
    std::string label;
    std::vector<std::string> sprites;
};

// Buttons are stored in the order of `choices`, so the position in the list is the option's index:
// among the joysticks "Solid" is 0 and "Transparent" is 3. Inserting a choice in the middle shifts
// the indexes after it.
Ref<OptionSelector> addSelector(Panel group, const std::vector<Choice>& choices) {
    const Ref<OptionSelector> selector = group.add<OptionSelector>();
    selector->redBack = Theme::sprite("slot_red");
    selector->blackBack = Theme::sprite("slot_ink");
    for (const auto& [label, sprites] : choices) {
        const Panel tile = group.column(8).named(label).fillWidth().fillHeight().background("slot_ink").on(Tone::Ink);
        const Panel pictures = tile.align(Anchor::center).row(0).align(Anchor::center).height(156);
        // Two pictures keep clear of the corner where the chosen tile's tick sits.
        const float side = sprites.size() > 1 ? 120 : 150;
        for (const std::string& key : sprites) pictures.picture(vec2(side), Theme::sprite(key));
        tile.text(label).font(Font::Bold).align(Anchor::center);
        selector->optionButtons.push_back(tile.tappable());
    }
    // One tick serves the whole group, so it belongs to the group and not to a tile.
    selector->curSelectedImage = group.icon("check", 44).color(Theme::paper).at(Anchor::topRight, {-18, -18});
    return selector;
}

// The folder must hold both sprites: "samurai" gives "pieces/samurai/shimazu_king" and
// "pieces/samurai/shimazu_knight".
Choice pieceSet(std::string label, const std::string& folder) {
    return {std::move(label), {"pieces/" + folder + "/shimazu_king", "pieces/" + folder + "/shimazu_knight"}};
}

void buildInterfacePage(Panel page, Ref<UIObjectsSetupper> matchInterface) {
    page.spacing(12);
    const Ref<InterfaceDataSaver> saver = page.add<InterfaceDataSaver>();
    saver->uiObjectsSetupper = matchInterface;
    // The component belongs to the page, so the reference stays good while the groups are added.
    OneOptionDropDowns& accordion = *page.add<OneOptionDropDowns>();

    // The spacing of 96 replaces the 24 from `addGroup` and parts the two columns of toggles.
    const Panel shown = addGroup(page, accordion, "Shown in battle").spacing(96).align(Anchor::topLeft);
    const Panel left = shown.column(0).fillWidth();
    const Panel right = shown.column(0).fillWidth();
    saver->profileImage = left.toggle("Profile image");
    saver->playerName = left.toggle("Player name");
    saver->timer = left.toggle("Timer");
    saver->fixedCameraIcon = right.toggle("Camera button");
    saver->roleFlagMode = right.toggle("Flag button");

    saver->joystickSelector =
        addSelector(addGroup(page, accordion, "Joysticks"), {{"Solid", {"joystick/solid"}},
                                                             {"Red", {"joystick/red"}},
                                                             {"Black", {"joystick/black"}},
                                                             {"Transparent", {"joystick/area_transparent"}}});
    saver->characterIconSelector =
        addSelector(addGroup(page, accordion, "Piece icons"),
                    {pieceSet("Default", "classic"), pieceSet("Samurai", "samurai"), pieceSet("Medieval", "medieval")});
}

} // namespace

Panel buildOptionPages(Panel parent, Ref<AudioSource> music, Ref<UIObjectsSetupper> matchInterface) {
    const Panel sheet = parent.sheet().named("Option pages").size(1300, 820).padding(60);
    // The indexes below follow the order of these names, so a new tab in between must move them
    // too.
    const std::vector<Panel> pages = addTabbedPages(sheet, {"Audio", "Graphics", "Interface"});
    buildAudioPage(pages[0], music);
    buildGraphicsPage(pages[1]);
    buildInterfacePage(pages[2], matchInterface);
    return sheet;
}

} // namespace kestrava
