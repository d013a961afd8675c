/*
 * Draws a piece's marker from two sprites and moves it over the board. The colour index and the
 * kind of piece are remembered, and together they pick the icon from the set that the settings
 * name. SetColor() alone leaves the icon as it is: that waits for the next call that sets the icon
 * up.
 */
#include "match/flag_2d.h"

#include "match/game_manager.h"
#include "platform/core/game_clock.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite_view.h"
#include "shell/game_settings_script.h"

namespace kestrava {
namespace {

constexpr int kindsOfPiece = 6;
constexpr float iconSize = 1.55f;
constexpr float walkSpeed = 1.2f;
constexpr float runSpeed = 2.9f;
constexpr float arrivalDistance = 0.01f;

} // namespace

void FLag2d::SetColor(int colorIndex) {
    if (std::exchange(_colorIndex, colorIndex) != colorIndex) Log::debug("Changing color");
    background->color = redColor;
}

void FLag2d::SetupNewIcon(int figureIndex) {
    _lastFigureIndex = figureIndex;
    ChangeIconToCurrent();
}

void FLag2d::SetupCurIconSprite() {
    const IconsSet& set = iconsSets.at(static_cast<std::size_t>(GameSettingsScript::CurIconType()));
    // Six icons for each colour index: a king, 5, of colour 1 is icon 5 + 6 * 1 = 11. An index
    // past the end throws.
    icon->sprite = set.icons.at(_lastFigureIndex + kindsOfPiece * _colorIndex);
}

void FLag2d::CheckSize() {
    icon->size = vec2(iconSize);
}

void FLag2d::ChangeIconToCurrent() {
    SetupCurIconSprite();
    CheckSize();
}

void FLag2d::SetDefaultIconRotation() {
    SceneObject& picture = icon->object();
    picture.setLocalEuler({});
    picture.setEuler({GameManager::WhiteSide ? 270 : 90, picture.euler().y, picture.euler().z});
}

void FLag2d::setRaised(bool raised) {
    for (const Ref<SpriteView>& view : {background, icon}) view->facesCamera = view->onTop = raised;
}

Routine FLag2d::Flag2DMoving(vec3 newPos, bool run, float scaleMultiplayer) {
    // This runs as a routine of the piece, which may outlive its flag.
    const Ref<SceneObject> flag = object();
    while (flag && glm::distance(flag->position(), newPos) > arrivalDistance) {
        co_await nextFrame();
        // Scaled by the frame's time: running at scale 1, a frame of 0.02 seconds covers 2.9 *
        // 0.02 = 0.058.
        const float step = GameClock::delta() * (run ? runSpeed : walkSpeed) * scaleMultiplayer;
        // The flag may have gone during the wait, so it is checked again.
        if (flag) flag->setPosition(moveTowards(flag->position(), newPos, step));
    }
}

} // namespace kestrava
