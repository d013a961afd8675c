// FLag2d: a piece's marker, a back with the piece's icon on it. It rests inside the board, under its piece, and rises
// above the figure while the piece is selected.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/math.h"

namespace kestrava {

class SpriteView;

class FLag2d : public Component {
public:
    struct IconsSet {
        std::vector<Sprite> icons; // six kinds, from pawn to king, for each clan in turn
    };

    void SetColor(int colorIndex);
    // `figureIndex` is the kind: 0 for a pawn to 5 for a king.
    void SetupNewIcon(int figureIndex);
    void SetupCurIconSprite();
    void CheckSize();
    void ChangeIconToCurrent();
    void SetDefaultIconRotation();
    // Raised, it faces the camera and shows through everything.
    void setRaised(bool raised);
    // Keeps pace with a figure of that scale.
    Routine Flag2DMoving(vec3 newPos, bool run, float scaleMultiplayer);

    std::vector<IconsSet> iconsSets; // by GameSettingsScript::IconType
    Ref<SpriteView> background;
    Ref<SpriteView> icon;
    Color redColor{1};

private:
    int _lastFigureIndex = 0;
    int _colorIndex = 0;
};

} // namespace kestrava
