// Puts a model on show from a description on the command line.
#pragma once

#include "platform/core/scene_object.h"

namespace kestrava {

extern const char* const exhibitHelp;

// "1,2,3". Throws std::invalid_argument.
vec3 parseTriple(const std::string& text);

// `earlier` are the exhibits so far, which this one may be attached to. Throws for a description that makes no sense.
Ref<SceneObject> placeExhibit(const std::string& description, const std::vector<Ref<SceneObject>>& earlier);

} // namespace kestrava
