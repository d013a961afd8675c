// Writing that comes and goes by itself.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

// Hides its object a while after it was shown.
class PassingNotice : public Component {
public:
    float duration = 2.5f; // seconds

private:
    void onEnable() override { startRoutine(pass()); }
    Routine pass();
};

// Shows `note` while the list on its own object shows nothing else.
class EmptyListNote : public Component {
public:
    explicit EmptyListNote(Ref<SceneObject> note) : note(note) {}

private:
    void onLateFrame() override;

    Ref<SceneObject> note;
};

} // namespace kestrava
