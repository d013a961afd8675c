/*
 * Puts together the GLSL source of the mesh shader's two stages from a set of feature bits. The
 * features and the light limit become macros, followed by the declarations that both stages share
 * and then by the stage's own body. The vertex stage works out ambient light, lanterns and fog at
 * each corner and keeps the key light's share apart, so that the fragment stage can still band and
 * shadow it for each pixel. Both stages should be asked for with the same features, because those
 * decide which of the passed values are written and read.
 */
#include "platform/render/surface_shader.h"

#include <fmt/format.h>

namespace kestrava {
namespace {

// In the order of SurfaceFeature.
constexpr const char* featureNames[] = {"SWAYING",  "WATER",   "UNLIT",  "BLENDED", "TWO_SIDED", "GLOSSY",
                                        "SHADOWED", "OUTLINE", "CASTER", "FIGURE",  "LANTERNS"};

// Light is worked out on sRGB values, as a printer would mix inks, so a surface in full light is its painted colour.
constexpr std::string_view shared = R"(
uniform vec3 eye;
uniform vec3 keyDirection;
uniform vec3 keyColor;
uniform float time;

PASSED vec4 shade;        // the colour away from the key light, and the vertex alpha
PASSED vec3 keyed;        // what the key light adds to it
PASSED float facing;      // cosine between the normal and the key light
PASSED float haze;        // fog, not yet clamped, so that it is exact across large triangles
PASSED vec3 surfaceNormal;
PASSED vec3 worldPosition;
PASSED vec3 shadowPoint;
)";

// The three rows of toWorld become the columns of a mat3x4, so multiplying from the left gives one
// dot product per row; a normal has 0 as its fourth component and so takes no translation. The
// tiny upward vector keeps normalize from dividing by zero when a normal is zero. Sway shrinks as
// vertex alpha grows: at 1 the vertex stays put. Since keyed holds keyColor less ambient, shade
// plus keyed comes to paint times keyColor where no lantern or glow adds to it. shadowPoint shifts
// 1.5 texels towards the light, whichever side faces it, against self-shadowing.
constexpr std::string_view vertexStage = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;

uniform vec4 toWorld[3]; // the rows of the matrix; a skinned mesh comes already posed
uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform float shadowTexel; // metres
uniform vec2 viewSize;
uniform vec4 fogPlane;
uniform vec3 fillColor;
uniform vec3 bounceColor;
uniform vec4 tint;
uniform float glow;
uniform float movement; // metres of sway or swell
uniform int lightCount;
uniform vec4 lightPlaces[MAX_LIGHTS]; // w is one over the range
uniform vec4 lightColors[MAX_LIGHTS];

// The loop costs a software renderer dearly at every vertex even when it has no light to add, so a surface out of
// every light's reach has a shader without it.
vec3 lanternLight(vec3 point, vec3 direction) {
    vec3 sum = vec3(0.0);
#if LANTERNS
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - point;
        float away = length(toLight) + 0.001;
        float reach = max(1.0 - away * lightPlaces[i].w, 0.0);
        sum += lightColors[i].rgb * reach * reach * max(0.35 + 0.65 * dot(direction, toLight) / away, 0.0);
    }
#endif
    return sum;
}

// Moves a point of the hull outwards by the width of a brush line, which stays within a pixel or two on the screen.
vec4 inked(vec3 point, vec3 direction) {
    vec4 clip = worldToClip * vec4(point, 1.0);
    float lens = length(vec3(worldToClip[0].y, worldToClip[1].y, worldToClip[2].y));
    float pixelsPerMetre = 0.5 * viewSize.y * lens / abs(clip.w);
    float pixels = clamp(0.008 * pixelsPerMetre, max(viewSize.y / 720.0, 0.8), max(viewSize.y / 320.0, 1.5));
    // Setting the ink back keeps it behind thin cloth, and off details too small for a line of their own.
    return worldToClip * vec4(point + (direction + 2.5 * normalize(point - eye)) * pixels / pixelsPerMetre, 1.0);
}

void main() {
    mat3x4 rows = mat3x4(toWorld[0], toWorld[1], toWorld[2]);
    vec3 point = vec4(position, 1.0) * rows;
    vec3 direction = normalize(vec4(normal, 0.0) * rows + vec3(0.0, 1e-9, 0.0));

#if SWAYING
    float gust = sin(time * 1.1 + point.x * 0.35 + point.z * 0.25);
    float flutter = sin(time * 2.7 + point.x * 1.3 + point.y * 1.1 + point.z * 1.7);
    point += (vec3(0.6, 0.0, 0.35) * gust + vec3(0.2, 0.15, -0.35) * flutter) * movement * (1.0 - color.a);
#elif WATER
    point.y += movement * 0.5 * (sin(time * 0.8 + point.z * 0.35) + sin(time * 0.55 + point.x * 0.27));
#endif

#if OUTLINE
    gl_Position = inked(point, direction);
#else
    gl_Position = worldToClip * vec4(point, 1.0);
#endif

    vec4 paint = color * tint;
    haze = dot(fogPlane, vec4(point, 1.0));
#if OUTLINE
    shade = vec4(mix(vec3(0.086, 0.075, 0.059), paint.rgb, 0.12), 1.0);
#elif UNLIT
    shade = paint;
#else
    vec3 ambient = mix(bounceColor, fillColor, 0.5 + 0.5 * direction.y);
    float flicker = 1.0 + 0.03 * sin(time * 7.0 + point.x + point.z) * sin(time * 2.3);
    shade = vec4(paint.rgb * mix(ambient + lanternLight(point, direction), vec3(flicker), glow), paint.a);
    keyed = paint.rgb * max(keyColor - ambient, 0.0) * (1.0 - glow);
    facing = dot(direction, keyDirection);
    surfaceNormal = direction;
    worldPosition = point;
    shadowPoint = (worldToShadow * vec4(point + direction * sign(facing) * shadowTexel * 1.5, 1.0)).xyz;
#endif
}
)";

// Vertex alpha means different things here: opacity when BLENDED, dullness when GLOSSY (1 gives no
// highlight), and depth in opaque water, where 0 is the shoreline. The three parts of bands add up
// to 1 at a cosine of 1; at 0.2 they give 0.5 + 0 + 0.04 = 0.54. sunlight fades shadows out near
// the edge of the map: 0.47 from the centre gives at least half light, and 0.5 or more gives full
// light. Blended pixels leave premultiplied, so blending must not multiply the colour by alpha
// again. A CASTER writes no colour at all.
constexpr std::string_view fragmentStage = R"(
uniform vec3 fogColor;
uniform float fogAmount;
uniform vec3 rimColor;
uniform vec3 reflector;
uniform vec3 discDirection;
uniform vec3 discColor; // black when the sky has no sun or moon
uniform sampler2DShadow shadowMap;
out vec4 pixel;

float ramp(float low, float high, float value) {
    return clamp((value - low) / (high - low), 0.0, 1.0);
}

// Two soft steps, over a gentle slope that keeps facets apart.
float bands(float cosine) {
    return 0.5 * ramp(0.0, 0.12, cosine) + 0.3 * ramp(0.36, 0.48, cosine) + 0.2 * max(cosine, 0.0);
}

float sunlight() {
    vec2 offCenter = abs(shadowPoint.xy - 0.5);
    return max(textureLod(shadowMap, shadowPoint, 0.0), ramp(0.44, 0.5, max(offCenter.x, offCenter.y)));
}

vec3 highlight(vec3 color, vec3 direction, vec3 toEye) {
    float glint = dot(direction, normalize(toEye + keyDirection));
    float strength = 0.3 * ramp(0.8, 0.9, glint) + 0.7 * ramp(0.955, 0.975, glint);
    return keyColor * (0.3 + 0.4 * color) * (1.0 - shade.a) * strength;
}

vec3 rim(vec3 color, vec3 direction, vec3 toEye) {
    float edge = 1.0 - max(dot(direction, toEye), 0.0);
    return rimColor * (0.14 + 0.2 * color) * ramp(0.58, 0.74, edge) * ramp(-0.45, 0.35, direction.y);
}

// A rounded wave between -1 and 1 with a period of 1, much cheaper than a sine.
float wave(float phase) {
    float folded = abs(fract(phase) * 2.0 - 1.0);
    return folded * folded * (6.0 - 4.0 * folded) - 1.0;
}

// 1 where `value` is above zero, with an edge one pixel wide.
float cut(float value) {
    return clamp(0.5 + value / (fwidth(value) + 1e-5), 0.0, 1.0);
}

vec3 sea(vec3 color) {
    vec2 at = worldPosition.xz;
    vec3 view = worldPosition - eye;
    float broad = wave(at.x * 0.071 + at.y * 0.023 + time * 0.03);
    float fine = wave(at.x * 0.31 + at.y * 0.13 + broad * 0.3 - time * 0.07);
    vec3 foam = mix(keyColor, vec3(1.0, 0.98, 0.93), 0.6);

    // Carved lines that swell and taper, and fade where they would crowd into one pixel.
    float rows = at.y * 0.42 + broad * 0.4 + fine * 0.09 + time * 0.13;
    float clarity = 1.0 - ramp(0.15, 0.5, fwidth(rows));
    float taper = wave(at.x * 0.13 + floor(rows + 0.5) * 0.37 + time * 0.04);
    color *= 1.0 + 0.07 * wave(rows + 0.15) * clarity;
    color = mix(color, foam, 0.35 * clarity * cut(wave(rows) + 0.2 * taper - 1.06) * ramp(0.0, 0.5, wave(rows)));

    // The sun's path: dashes that widen towards the viewer.
    vec2 bearing = normalize(view.xz);
    float path = ramp(0.985, 1.0, dot(bearing, normalize(discDirection.xz + 1e-5)));
    float dashes = wave(abs(view.y) * 130.0 / length(view) + broad * 0.3 + time * 0.25);
    float glitter = cut(dashes + 0.45 * fine * clarity + 1.5 * path - 1.6) * ramp(0.0, 0.2, path);
    color = mix(color, mix(discColor, foam, 0.5), min(dot(discColor, discColor), 1.0) * path * (0.2 + 0.6 * glitter));

#if !BLENDED
    // Breakers: a sharp white front with lace behind it, and a fringe on the sand.
    float depth = shade.a;
    float roll = depth * 3.0 + time * 0.16 + broad * 0.12 + fine * 0.05;
    float lace = wave(at.x * 0.9 + fine * 0.4) * wave(at.y * 1.1 + broad);
    float width = (0.34 + 0.14 * lace) * (1.0 - depth) * ramp(1.0, 0.8, depth) - 0.02;
    float breaker = cut(0.5 * width - abs(fract(roll - 0.5 * width) - 0.5));
    float fringe = cut(0.06 + 0.02 * lace + 0.025 * wave(time * 0.16) - depth);
    color = mix(color, foam, 0.9 * max(breaker, fringe));
#endif
    return color;
}

void main() {
#if !CASTER
    vec3 color = shade.rgb;
#if !UNLIT && !OUTLINE
    float side = TWO_SIDED == 1 && !gl_FrontFacing ? -1.0 : 1.0;
    float light = 1.0;
#if SHADOWED
    light = sunlight();
#endif
    vec3 direction = normalize(surfaceNormal) * side;
    vec3 toEye = normalize(eye - worldPosition);
    float lit = bands(facing * side) * light;
#if FIGURE
    // Cameras go all round a figure, so a reflector beside the camera keeps its face out of the gloom.
    lit += (1.0 - lit) * 0.6 * ramp(0.3, 0.62, dot(direction, reflector));
#endif
    // A cast shadow is printed a little darker than mere shade, to set figures firmly on the ground.
    color = color * (1.0 - 0.15 * (1.0 - light) * ramp(0.0, 0.3, facing * side)) + keyed * lit;
#if GLOSSY
    color += highlight(color, direction, toEye) * light;
#endif
#if FIGURE
    color += rim(color, direction, toEye);
#elif WATER
    color = sea(color);
#endif
#endif
    float fog = clamp(haze, 0.0, 1.0);
    color = mix(color, fogColor, fog * (2.0 - fog) * fogAmount);
    pixel = vec4(color, 1.0) * (BLENDED == 1 ? shade.a : 1.0);
#endif
}
)";

// The macros have to come first, because the shared declarations already use PASSED, and the
// stages use the rest. The result has no #version line; GLSL accepts one only ahead of everything
// else, so it has to be put in front of this text.
std::string assemble(unsigned features, std::string_view passed, std::string_view stage) {
    // PASSED turns the same declarations into outputs of one stage and inputs of the other, which
    // keeps their names and types in step. MAX_LIGHTS sizes the light arrays, and the loop over
    // them trusts lightCount to stay within it.
    std::string source = fmt::format("#define PASSED {}\n#define MAX_LIGHTS {}\n", passed, maxLightsOnMesh);
    // Each feature is defined, as 0 when absent, because the fragment stage also uses TWO_SIDED
    // and BLENDED in ordinary expressions, which would not compile without a value. The shift
    // binds tighter than the mask: features of 5 give SWAYING 1, WATER 0, UNLIT 1 and 0 for the
    // rest. A new feature needs its name at the same position as its bit.
    for (std::size_t bit = 0; bit < std::size(featureNames); ++bit)
        source += fmt::format("#define {} {}\n", featureNames[bit], features >> bit & 1);
    return source.append(shared).append(stage);
}

} // namespace

// Among the features, SWAYING wins over WATER for movement, and OUTLINE over UNLIT for colour.
// Only the branch that is neither OUTLINE nor UNLIT fills keyed, facing, surfaceNormal,
// worldPosition and shadowPoint.
std::string surfaceVertexShader(unsigned features) {
    return assemble(features, "out", vertexStage);
}

// Reads the lighting values under the same condition as the vertex stage writes them. FIGURE comes
// before WATER, so a surface with both gets a rim and no waves.
std::string surfaceFragmentShader(unsigned features) {
    return assemble(features, "in", fragmentStage);
}

} // namespace kestrava
