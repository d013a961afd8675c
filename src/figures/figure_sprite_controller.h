// FigureSpriteController: keeps a figure's 2D sprite in the chosen icon set, above its head or in its place.
#pragma once

#include "platform/assets/texture.h"
#include "shell/game_settings_script.h"

namespace kestrava {

class SpriteView;

class FigureSpriteController : public Component {
public:
    // Default shows `medieval`, and Medieval shows `classic`. Throws std::out_of_range for a value that is no member.
    void SetIconType(GameSettingsScript::IconType iconType);
    // True lays the sprite large on the square, for the 2D view; false floats it small above the figure.
    void standIn(bool forFigure);

    Sprite classic;
    Sprite samurai;
    Sprite medieval;
    float floatingHeight = 2.3f; // in the figure's own units

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { GameSettingsScript::IconTypeChanged.remove(this); }

    Ref<SpriteView> _spriteRenderer;
};

} // namespace kestrava
