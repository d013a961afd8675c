// The source of the shader that draws meshes. It is compiled once for each set of features in use, because a software
// renderer pays for every instruction and every interpolated value, taken or not.
#pragma once

#include <string>

namespace kestrava {

enum SurfaceFeature : unsigned {
    SkinnedSurface = 1 << 0,
    SwayingSurface = 1 << 1,
    WaterSurface = 1 << 2,
    UnlitSurface = 1 << 3,
    BlendedSurface = 1 << 4,
    TwoSidedSurface = 1 << 5,
    GlossySurface = 1 << 6,
    ShadowedSurface = 1 << 7,
    InkOutline = 1 << 8,
    ShadowCaster = 1 << 9,
    FigureSurface = 1 << 10,
};

constexpr std::size_t maxLightsOnMesh = 6;

std::string surfaceVertexShader(unsigned features);
std::string surfaceFragmentShader(unsigned features);

} // namespace kestrava
