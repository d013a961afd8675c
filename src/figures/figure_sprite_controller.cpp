#include "figures/figure_sprite_controller.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite_view.h"

namespace kestrava {
namespace {

// Metres, whatever the figure's stature.
constexpr float floatingSize = 0.8f;
constexpr float standInSize = 1.5f;
constexpr float standInHeight = 0.05f;

} // namespace

void FigureSpriteController::onCreate() {
    _spriteRenderer = object().get<SpriteView>();
}

// A captured figure misses changes while it is off the board, and the analysis brings it back.
void FigureSpriteController::onEnable() {
    SetIconType(GameSettingsScript::CurIconType());
    GameSettingsScript::IconTypeChanged.add(this, &FigureSpriteController::SetIconType);
}

void FigureSpriteController::SetIconType(GameSettingsScript::IconType iconType) {
    using enum GameSettingsScript::IconType;
    if (iconType < Default || iconType > Medieval) throw std::out_of_range("iconType");
    _spriteRenderer->sprite = iconType == Default ? medieval : iconType == Samurai ? samurai : classic;
}

void FigureSpriteController::standIn(bool forFigure) {
    const Ref<SpriteView> view = object().get<SpriteView>();
    view->size = vec2(forFigure ? standInSize : floatingSize) / object().worldScale().x;
    view->onTop = forFigure;
    object().setLocalPosition(axis::up * (forFigure ? standInHeight : floatingHeight));
}

} // namespace kestrava
