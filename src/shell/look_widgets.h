// Widgets that move or dress a part of a screen, and the one that opens a link.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/math.h"

namespace kestrava {

class Control;
class Dropdown;
class GridLayout;
class Rect;
class ScrollView;
class Text;

// Greys a drop-down while it stands on its first, empty choice, and reddens it otherwise.
class DropdawnSelector : public Component {
public:
    Ref<Dropdown> dropdown;
    Sprite black;
    Sprite red;

private:
    void onFirstFrame() override;
    void show(int position);
};

// Turns the grid of an army's squares into an arch, and back.
class FancyViewSwitch : public Component {
public:
    static constexpr const char* FANCYVIEW = "FANCY VIEW";
    static constexpr const char* CLASSICVIEW = "CLASSIC VIEW";

    void SwitchView();

    Ref<GridLayout> gridLayout;
    std::vector<Ref<Rect>> roles; // at most 16; each pair in turn takes the next of `heights`
    Ref<Text> buttonText;

private:
    static constexpr int _offset = 30;
    static constexpr int _secondOffset = 36;
    static constexpr std::array heights{-_offset,
                                        0,
                                        _offset,
                                        2 * _offset,
                                        3 * _offset,
                                        3 * _offset - _secondOffset,
                                        2 * _offset - _secondOffset,
                                        _offset - _secondOffset};

    bool _inFancyView = false;
};

// Arrow buttons for a sideways list, whose scroll view keeps it within its ends. When the view and the buttons are
// given, an arrow that has nothing more to show on its side is greyed.
class ScroolBarMover : public Component {
public:
    void GoRight();
    void GoLeft();

    Ref<Rect> contentTransform;
    float step = 0;
    Ref<ScrollView> view;
    Ref<Control> leftButton;
    Ref<Control> rightButton;

private:
    void onLateFrame() override;
};

// Puts an object, of the world or of a canvas, in one of two poses in turn. Rotations are Euler angles.
class PositionCanger : public Component {
public:
    void ChangePosition();

    Ref<SceneObject> objectTransform;
    vec3 firstPosition;
    vec3 firstRotation;
    vec3 secondPosition;
    vec3 secondRotation;

private:
    bool _onFirstPosition = true;
};

// Carries a row of equal strips to the right without end.
class FogMover : public Component {
public:
    float fogSpeed = 7; // canvas units a second
    std::vector<Ref<Rect>> childFogTransforms;

private:
    void onFrame() override;
};

class LinkOpener : public Component {
public:
    void OpenURL(const std::string& url);
};

} // namespace kestrava
