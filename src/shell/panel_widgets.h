// Widgets that show and hide parts of a screen.
#pragma once

#include "platform/core/event.h"

namespace kestrava {

class Button;
class Image;
class Rect;
class ScrollView;

class PanelSwitcher : public Component {
public:
    void Switch();

    Ref<SceneObject> panel;
    bool panelActive = false;
};

// Tabs. It returns to the first whenever it is shown.
class SubPanelsSwitch : public Component {
public:
    struct SubPanel {
        std::vector<Ref<SceneObject>> panels;
        Ref<SceneObject> buttonHighlight;
    };

    void SwitchPanel(int index);

    SubPanel lastSubPanel;
    std::vector<SubPanel> allSubPanels;

private:
    void onEnable() override { SwitchPanel(0); }
};

// A switch of two choices: 0 is "activity", 1 is "resources". Whatever is unset is skipped.
class OptionElement : public Component {
public:
    void SwitchToActivityPanel() { choose(0); }
    void SwitchToResourcesPanel() { choose(1); }

    Ref<SceneObject> resourcesPanel;
    Ref<Image> resourcesImage;
    Ref<SceneObject> activityPanel;
    Ref<Image> activityImage;
    Event<int> valueChanged;
    int currentValue = 0;

private:
    void choose(int value);
};

// An accordion: at most one group is open, at first the first.
class OneOptionDropDowns : public Component {
public:
    struct OneOptionDropDown {
        Ref<Button> button;
        Ref<Rect> arrow;
        Ref<SceneObject> content;
        bool opened = false;
    };

    void ChangeArrowRotation(float angle);

    std::vector<OneOptionDropDown> oneOptionDropDowns;
    Ref<ScrollView> scrollRect; // may be unset

private:
    void onFirstFrame() override;
    void setOpen(OneOptionDropDown& group, bool open);
    void toggle(std::size_t index);

    std::size_t _curOneOptionDropDown = 0;
    Ref<Rect> _lastArrow;
};

// Lets a scene hang its own listeners on an object's life.
class DefaultEventListener : public Component {
public:
    Event<> createdEvent;
    Event<> firstFrameEvent;
    Event<> enabledEvent;
    Event<> disabledEvent;

private:
    void onCreate() override { createdEvent.raise(); }
    void onFirstFrame() override { firstFrameEvent.raise(); }
    void onEnable() override { enabledEvent.raise(); }
    void onDisable() override { disabledEvent.raise(); }
};

} // namespace kestrava
