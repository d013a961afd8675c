// TransitionObjectsHolder: beside the board controller, it tells the director what to put away during a cinematic.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class Camera;

class TransitionObjectsHolder : public Component {
public:
    Ref<Camera> firstCamera;
    std::vector<Ref<SceneObject>> objectsToHide; // all of them are shown again afterwards
};

} // namespace kestrava
