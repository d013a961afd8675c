// What lies round the edges of the screen while a match is played.
#include "match/board_creator.h"
#include "match/camera_controller.h"
#include "match/flag_switch.h"
#include "match/game_manager.h"
#include "match/match_displays.h"
#include "match/menu_controller.h"
#include "match/modes_controller.h"
#include "match/view_switcher.h"
#include "player/avatar_display.h"
#include "player/character.h"
#include "scenes/battle/battle.h"
#include "shell/ui_objects_setupper.h"

namespace kestrava {
namespace {

// Lays out the controls of a running match and hands them to the objects that work them: the menu,
// the modes, the view switcher, the camera and the interface options. addMatchInterface creates
// the view switcher and the options first, because the helpers write into both. It relies on
// addBoard for the board, manager, creator and camera. What has to go when the game ends is
// collected in the menu's list, and the camera's controls are also kept in the Battle for the
// analysis.
constexpr float margin = 24;
constexpr float toolSize = 92;
constexpr float toolPitch = 100;
constexpr float playersWidth = 340;
constexpr float playerHeight = 84;

Panel addTool(const Panel& parent, const std::string& icon, std::string name) {
    return parent.iconButton(icon, std::move(name)).size(toolSize, toolSize);
}

Ref<AvatarDisplay> addAvatar(const Panel& column) {
    // The picture is 72 high and the column leaves a gap of 12, so the avatars follow each other
    // at 84, the same step as the names beside them.
    const Panel picture = column.picture(vec2(playerHeight - 12));
    picture.image("frame_gold").stretch(-3).get<Image>()->borderScale = 0.5f;
    const Ref<AvatarDisplay> display = picture.add<AvatarDisplay>();
    display->avatarImage = picture;
    // The manager holds both displays, one for each side of the match, so neither may fill itself
    // with this player's own picture.
    display->loadMyAvatarWhenEnabled = false;
    return display;
}

// The fold button opens and closes the holder; the card inside it goes with the last of its two parts.
void addPlayers(const Battle& battle, const Panel& corner) {
    const Panel holder = corner.box("Players").at(Anchor::topLeft, {margin, -margin});
    // Two names of 84 and the card's padding of 14 above and below make 196.
    holder.size(playersWidth, 2 * playerHeight + 28);
    const Panel players = holder.card().named("Players card").stretch().padding({20, 14}).spacing(16);
    const Panel avatars = players.column(12).named("Avatars");
    battle.manager->leftAvatar = addAvatar(avatars);
    battle.manager->rightAvatar = addAvatar(avatars);
    const Panel names = players.column(0).named("Names").fillWidth();
    const auto addName = [&] { return names.text({}).font(Font::Bold).oneLine().height(playerHeight); };
    battle.manager->firstPlayerName = addName();
    battle.manager->secondPlayerName = addName();
    battle.interfaceOptions->profileImage = avatars;
    battle.interfaceOptions->playerName = names;

    // The button is a child of the corner and not of the holder, so it is still there to open the
    // holder again. It stands at 24 + 340 + 8 = 372 from the left.
    const Panel fold =
        addTool(corner, "people", "Show players").at(Anchor::topLeft, {margin + playersWidth + 8, -margin});
    const Ref<PanelSwitchComplex> folding = battle.viewSwitcher->panelSwitchComplex = fold.add<PanelSwitchComplex>();
    folding->playersPanel = holder;
    fold.onClick(folding, &PanelSwitchComplex::Switch);
    battle.interfaceOptions->playersCard = {players, fold};
}

void addClock(const Battle& battle, const Panel& playing) {
    // The offset of 124 from the right leaves the corner to the menu button, which ends at 24 + 92
    // = 116, with a gap of 8.
    const Panel corner = playing.column(6).at(Anchor::topRight, {-margin - toolPitch, -margin}).width(290);
    const Panel card = corner.column(0).named("Clock").background("card_ink").padding({16, 10, 16, 16});
    const Panel time = card.text("01:00").named("Time").font(Font::Bold).textSize(60).align(Anchor::center).height(68);
    card.note({}).color(Theme::gold).align(Anchor::center).oneLine().height(34).add<TurnDisplay>(battle.board);
    // Modes and options share this one text, so the clock's value and its look are set on the same
    // object.
    battle.modes->timer = time;
    battle.interfaceOptions->timer = time;
    battle.board->engineProgressBar = corner.progressBar("slider_fill_gold").named("Engine progress").hidden();
}

void addMoveLog(const Battle& battle, const Panel& playing, const Panel& button) {
    const Panel card = playing.box("Move log").background("card_ink").size(playersWidth, 290).hidden();
    // The log starts 24 + 168 + 40 + 100 = 332 below the top, just under the row of tools, which
    // begins at 232 and is 92 high.
    card.at(Anchor::topLeft, {margin, -margin - 2 * playerHeight - 40 - toolPitch});
    const Panel list = card.scrollList().stretch({24, 16, 12, 18});
    list.child("View").add<FollowEnd>();
    battle.board->moveLog = list.text({}).textSize(30);
    // The handler keeps its own reference to the card, since the panels here are gone when it
    // runs. The log starts hidden, so the first press shows it.
    button.get<Button>()->clicked.add([log = card.object()] { log->setActive(!log->active()); });
}

void addCharacterButton(Battle& battle, const Panel& tools) {
    const Panel button =
        addTool(tools, "person", "Character").onClick(battle.menu, &MenuController::OpenCharacterScreen);
    const Panel portrait = button.picture({}).named("Portrait").stretch(4).hidden();
    portrait.image("frame_gold").stretch(-3).get<Image>()->borderScale = 0.5f;
    // Kept for addCharacterScreen, which gives the portrait its CharacterShower; until then it is
    // a hidden, empty picture.
    battle.characterPortrait = portrait;
}

Panel addFlagButton(const Battle& battle, const Panel& tools) {
    // The 2D view hides the holder, and the options hide the button in it.
    const Panel holder = tools.column().named("Flag tools");
    const Panel button = addTool(holder, "flag_off", "Flags");
    const Ref<FlagSwitch> flags = battle.logic->add<FlagSwitch>();
    flags->flagStateImage = button.child("Icon");
    flags->flagOn = Theme::sprite("icons/flag_on");
    flags->flagOff = Theme::sprite("icons/flag_off");
    flags->flag3DFlag = Theme::sprite("icons/flag_3d");
    // The creator and the view switcher get the same FlagSwitch, so they and the button work on
    // one state. It sits on the logic object, where hiding the button does not touch it.
    battle.creator->flagSwitch = battle.viewSwitcher->flagSwitch = flags;
    battle.interfaceOptions->roleFlagMode = button.onClick(flags, &FlagSwitch::SwitchFlag);
    return holder;
}

Panel addViewTools(const Battle& battle) {
    const Panel tools = battle.gameUI.column(toolPitch - toolSize).at(Anchor::topRight, {-margin, -margin - toolPitch});
    const Panel view = addTool(tools, "view_2d", "View");
    view.onClick(battle.viewSwitcher, &ViewSwitcher::Switch)
        .onClick(battle.board, &cgChessBoardScript::OnButton2DClicked);
    // The icon follows the board's event and not the press, and shows the view that a press would
    // lead to: in the flat view it is the 3D one.
    battle.board->button2DClicked.add([icon = view.child("Icon").get<Image>()](bool flat) {
        icon->sprite = Theme::sprite(flat ? "icons/view_3d" : "icons/view_2d");
    });

    const Ref<EnvironmentSwitch> scenery = battle.logic->add<EnvironmentSwitch>();
    scenery->objectsToHide = {battle.place.environment};
    addTool(tools, "blossom", "Scenery").onClick(scenery, &EnvironmentSwitch::EnvironmentChange);

    const Panel cameraTools = tools.column().named("Camera tools");
    battle.interfaceOptions->fixedCameraIcon =
        addTool(cameraTools, "camera", "Camera").onClick(battle.camera, &CameraController::SetNextCamera);
    // This replaces the whole list, and addJoysticks appends to it later, so the view tools have
    // to be built before the joysticks. The flag button is made here, after the camera tools, and
    // so comes below them in the column.
    battle.viewSwitcher->objectsToHide = {cameraTools, addFlagButton(battle, tools)};
    return tools;
}

Panel addJoysticks(const Battle& battle) {
    const Panel both = battle.gameUI.screen("Joysticks");
    // The side turns the margin inwards: 1 gives an offset of 24 at the left edge, and -1 gives
    // -24 at the right.
    const auto addStick = [&](const char* name, const char* icon, vec2 anchor, float side) {
        const Panel stick = both.joystick(name, icon).at(anchor, {side * margin, margin});
        stick.get<Rect>()->scale = vec2(0.7f);
        return stick;
    };
    const Panel turn = addStick("Turn camera", "move", Anchor::bottomLeft, 1);
    const Panel zoom = addStick("Zoom camera", "zoom", Anchor::bottomRight, -1);
    // Only the second axis counts for zooming; a sideways pull is multiplied by zero.
    zoom.get<Joystick>()->axes = {0, 1};
    battle.camera->joystickMovement = turn;
    battle.camera->joystickZoom = zoom;
    both.add<JoystickHolder>()->joysticks = {turn, zoom};
    battle.viewSwitcher->objectsToHide.push_back(both);

    // The reference stays good after this statement, because the component belongs to the logic
    // object.
    JoystickTypeSetupper& looks =
        *(battle.interfaceOptions->joystickTypeSetupper = battle.logic->add<JoystickTypeSetupper>());
    looks.redJoystick = Theme::sprite("joystick/red");
    looks.blackJoystick = Theme::sprite("joystick/black");
    looks.solidJoystick = Theme::sprite("joystick/solid");
    looks.solidJoystickArea = Theme::sprite("joystick/area_solid");
    looks.transparentJoystickArea = Theme::sprite("joystick/area_transparent");
    looks.leftJoystickArea = turn;
    looks.leftJoystick = turn.child("Handle");
    looks.leftJoystickIcon = turn.child("Icon");
    looks.rightJoystickArea = zoom;
    looks.rightJoystick = zoom.child("Handle");
    looks.rightJoystickIcon = zoom.child("Icon");
    return both;
}

} // namespace

void addMatchInterface(Battle& battle) {
    battle.menu->gameUI = battle.gameUI;
    battle.viewSwitcher = battle.logic->add<ViewSwitcher>();
    battle.viewSwitcher->cameraController = battle.camera;
    battle.viewSwitcher->FigureMoversHolder = battle.board->figuresHolder;
    battle.interfaceOptions = battle.logic->add<UIObjectsSetupper>();
    battle.interfaceOptions->iconsTypeSetupper = battle.logic->add<CharecterIconsTypeSetupper>();
    battle.interfaceOptions->iconsTypeSetupper->flagHolder = battle.creator->flagsParent;

    const Panel playing = battle.gameUI.screen("While playing");
    // Players, clock, menu button and move log all sit in this one panel, so a single entry puts
    // them away.
    battle.menu->objectsToHideAfterGameEnd.push_back(playing);
    addPlayers(battle, playing);
    addClock(battle, playing);
    addTool(playing, "menu", "Menu")
        .at(Anchor::topRight, {-margin, -margin})
        .shortcut(Key::Escape)
        .onClick(battle.menu, &MenuController::OpenMenuArea);

    // The row begins at 24 + 168 + 40 = 232 from the top, 12 below the end of the players' card at
    // 24 + 196 = 220.
    const Panel tools =
        battle.gameUI.row(toolPitch - toolSize).at(Anchor::topLeft, {margin, -margin - 2 * playerHeight - 40});
    addCharacterButton(battle, tools);
    addTool(tools, "hint", "Hint").onClick(battle.board, &cgChessBoardScript::SuggestMove);
    const Panel log = addTool(tools, "log", "Moves");
    addMoveLog(battle, playing, log);
    // The whole of the interface leaves as the game ends, the camera's controls with the rest.
    battle.cameraControls = {addViewTools(battle), addJoysticks(battle)};
    // A braced list is evaluated from left to right, so entry 0 above is the view tools and entry
    // 1 the joysticks.
    battle.menu->objectsToHideAfterGameEnd.insert(battle.menu->objectsToHideAfterGameEnd.end(),
                                                  {tools, battle.cameraControls[0], battle.cameraControls[1]});
}

} // namespace kestrava
