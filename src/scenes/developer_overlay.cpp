/*
 * Builds a canvas with the log, the running figures and two buttons, to lie over the game. A
 * column on the left holds a bar and below it the console; the bar takes the fold button, the
 * folder button and the figures, in that order. The empty texts made here are handed to DevLog and
 * StatsController.
 */
#include "scenes/developer_overlay.h"

#include "platform/storage/data_folder.h"
#include "scenes/kit/panel.h"
#include "shell/developer_overlays.h"
#include "shell/look_widgets.h"
#include "shell/panel_widgets.h"

#include <filesystem>

namespace kestrava {
namespace {

constexpr int consoleLines = 8;

// It lets the pointer through to the game.
Panel addPane(Panel parent) {
    const Panel pane = parent.column(0).padding({16, 6});
    // A stretched swatch and not Panel::background, which would make the pane catch the pointer.
    pane.swatch(Color(0, 0, 0, 0.7f)).stretch();
    return pane;
}

void addFoldButton(Panel bar, Panel console) {
    const Panel button = bar.iconButton("down", "Log").size(Theme::touchSize, Theme::touchSize);
    const Ref<PanelSwitcher> fold = button.add<PanelSwitcher>();
    fold->panel = console;
    // Must agree with the console, which starts out shown.
    fold->panelActive = true;
    const Ref<PositionCanger> arrow = button.add<PositionCanger>();
    arrow->objectTransform = button.child("Icon");
    arrow->secondRotation.z = 90;
    // One click runs both, so the arrow turns each time the console is folded or opened.
    button.onClick(fold, &PanelSwitcher::Switch).onClick(arrow, &PositionCanger::ChangePosition);
}

void addFolderButton(Panel bar) {
    const Panel button = bar.iconButton("save", "Data folder").size(Theme::touchSize, Theme::touchSize);
    const Ref<LinkOpener> opener = button.add<LinkOpener>();
    // A file address needs a full path, so a relative data folder is made absolute, anew at each
    // click.
    button.onClick(opener,
                   [opener] { opener->OpenURL("file://" + std::filesystem::absolute(DataFolder::path()).string()); });
}

} // namespace

void addDeveloperOverlay() {
    const Panel canvas = Panel::canvas("Developer overlay", 3000);
    const Panel column = canvas.column(8).at(Anchor::left, {8, 40}).width(720);
    const Panel bar = column.row(8);
    const Panel console = addPane(column).named("Console");
    DevLog& log = *canvas.add<DevLog>();
    for (int line = 0; line < consoleLines; ++line) log.console.push_back(console.note({}).height(32).oneLine());

    addFoldButton(bar, console);
    addFolderButton(bar);
    const Panel figures = addPane(bar).width(220);
    StatsController& stats = *figures.add<StatsController>();
    stats.fpsText = figures.note({});
    stats.weightText = figures.note({});
}

} // namespace kestrava
