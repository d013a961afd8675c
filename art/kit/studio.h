// Pictures of meshes, drawn without a graphics card in the game's manner: a banded warm key light that casts shadows,
// a cool fill, a rim and an ink outline. Portraits, item icons and previews all come from here.
//
//     const Mesh mesh = snapshot(model, {.clip = &walk, .time = 0.3f});
//     writeImage(photograph(mesh, framing(mesh, 30, 10)), "walk.png");
#pragma once

#include "kit/image.h"

namespace art {

struct Shot {
    vec3 eye{0, 1, 5};
    vec3 target{0, 1, 0};
    float fieldOfView = 25; // degrees, from top to bottom
    int width = 512;
    int height = 512;
    int samples = 3;                   // along each side of a pixel
    float outline = 1.2f;              // pixels; 0 for none
    vec3 toLight{-0.5f, 0.62f, -0.6f}; // as the camera sees it: x right, y up, z away
    bool backFaces = false;            // off, a triangle that is wound the wrong way shows as a hole
};

// A shot of `target` from `distance` away. At a yaw of 0 the camera faces a figure, at 90 it stands on the +x side; a
// positive pitch looks down. Degrees.
Shot orbit(vec3 target, float distance, float yaw, float pitch, int width = 512, int height = 512);

// The orbit that just holds the whole mesh, leaving `margin` of the picture free on each side.
Shot framing(const Mesh& mesh, float yaw, float pitch, int width = 512, int height = 512, float margin = 0.05f);

// The mesh on a transparent ground. Safe to call from several threads.
Image photograph(const Mesh& mesh, const Shot& shot);

} // namespace art
