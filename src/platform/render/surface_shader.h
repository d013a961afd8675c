// The source of the shader that draws meshes. It is compiled once for each set of features in use, because a software
// renderer pays for every instruction and every interpolated value, taken or not.
#pragma once

#include <string>

namespace kestrava {

enum SurfaceFeature : unsigned {
    SwayingSurface = 1 << 0,
    WaterSurface = 1 << 1,
    UnlitSurface = 1 << 2,
    BlendedSurface = 1 << 3,
    TwoSidedSurface = 1 << 4,
    GlossySurface = 1 << 5,
    ShadowedSurface = 1 << 6,
    InkOutline = 1 << 7,
    ShadowCaster = 1 << 8,
    FigureSurface = 1 << 9,
    LanternLitSurface = 1 << 10, // within reach of a point light
};

constexpr std::size_t maxLightsOnMesh = 6;

std::string surfaceVertexShader(unsigned features);
std::string surfaceFragmentShader(unsigned features);

} // namespace kestrava
