/*
 * Draws small scenes without a window and checks single pixels of the result. A test places meshes
 * with show(), then seenAt() steps the scene, draws it, projects a world point through the
 * fixture's camera and returns the pixel found there. Drawing and projection are thus tested
 * against each other, and a point has to lie in the camera's view to be looked up. Most checks
 * rely on flat unlit colours, which can be compared exactly, while lit scenes are compared by
 * brightness. The edge filter is checked against a slower version computed here on the processor.
 */
#include "platform/render/renderer.h"

#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/point_light.h"
#include "platform/render/sprite_view.h"
#include "platform/render/surface_shader.h"
#include "platform/render/windowless_context.h"
#include "support/scene_test.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace kestrava {
namespace {

using Pixel = glm::u8vec4;
// The screen, the context, each draw and each read share this size, so that a projected point can
// index the pixels read back.
constexpr glm::ivec2 size{160, 120};
constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, grey{128, 128, 128, 255};
constexpr Pixel black{0, 0, 0, 255};

// A square that faces -z.
SharedMesh square(Pixel color, Material material = {.unlit = true}, float half = 1, std::vector<mat4> bones = {}) {
    // The winding agrees with the normal: the first two edges, (0, 2, 0) and (2, 2, 0) at half 1,
    // have the cross product (0, 0, -4).
    MeshPart part{material, {}, {0, 1, 2, 0, 2, 3}};
    for (const vec2& corner : {vec2(-1, -1), vec2(-1, 1), vec2(1, 1), vec2(1, -1)})
        part.vertices.push_back({vec3(corner * half, 0), -axis::forward, color});
    return std::make_shared<Mesh>(std::vector{part}, std::move(bones));
}

// A cube with its faces outwards, closed once its seams are welded.
SharedMesh cube(Pixel color, float half) {
    MeshPart part{.material = {}};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            vec3 normal{0}, across{0}, along{0};
            normal[axis] = side;
            across[(axis + 1) % 3] = 1;
            along[(axis + 2) % 3] = 1;
            const auto first = static_cast<std::uint32_t>(part.vertices.size());
            for (const vec2& corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)})
                part.vertices.push_back({(normal + across * corner.x + along * corner.y) * half, normal, color});
            // The axes follow in cyclic order, so across x along points to the positive side of
            // the axis. On the negative side the normal is reversed, and the corners have to be
            // taken the other way round to face outwards.
            const bool outwards = glm::dot(glm::cross(across, along), normal) > 0;
            for (const std::uint32_t corner :
                 outwards ? std::array{0u, 1u, 2u, 0u, 2u, 3u} : std::array{0u, 2u, 1u, 0u, 3u, 2u})
                part.indices.push_back(first + corner);
        }
    }
    return std::make_shared<Mesh>(std::vector{part});
}

// The camera stands 10 m before the origin, in front of black.
class RendererTest : public SceneTest {
protected:
    RendererTest() {
        setScreenSize(size);
        camera->object().setPosition({0, 0, -10});
        camera->color = rgb(0);
    }

    static Ref<MeshView> show(SharedMesh mesh, vec3 position = {}) {
        const Ref<MeshView> view = make<MeshView>("Mesh", std::move(mesh));
        view->object().setPosition(position);
        return view;
    }

    // Draws a frame, and looks where the camera says that the point is.
    Pixel seenAt(vec3 point) {
        step();
        renderer.draw(size);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        const glm::ivec2 place = camera->worldToScreen(point);
        const Texture picture = Renderer::readPixels(size);
        // Screen y counts up from the bottom, but the picture's first row is the top one: with 120
        // rows, y = 0 is row 119. Each pixel takes four bytes.
        const std::uint8_t* bytes =
            &picture.pixels.at(4 * static_cast<std::size_t>((size.y - 1 - place.y) * size.x + place.x));
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    // Members are built in this order and destroyed in reverse, so the context and the textures
    // exist before the renderer and outlast it.
    WindowlessContext context{size};
    TextureCache textures;
    Renderer renderer{textures};
    Ref<Camera> camera = make<Camera>("Camera");
};

TEST_F(RendererTest, PicturesRaysAndProjectionsAgree) {
    const vec3 place{3, 2, 1};
    show(square(red), place);
    camera->object().setEuler({-5, 10, 20});
    for (const float orthographicSize : {0.f, 6.f}) {
        camera->orthographicSize = orthographicSize;
        for (const Smoothing smoothing : {Smoothing::None, Smoothing::Filtered, Smoothing::Multisampled}) {
            renderer.smoothing = smoothing;
            EXPECT_EQ(seenAt(place), red);
            EXPECT_EQ(seenAt({0, 0, 0}), black);
        }
        // The tolerance is far smaller than a pixel is in the world, so worldToScreen has to keep
        // fractions, which seenAt() drops.
        const Ray ray = camera->screenRay(camera->worldToScreen(place));
        EXPECT_NEAR(glm::distance(ray.at(glm::distance(ray.origin, place)), place), 0, 1e-3);
    }
    camera->object().setEuler({});
    // The checks above would still pass if drawing and projection were mirrored together; these
    // settle that x grows to the right and y upwards.
    EXPECT_GT(camera->worldToScreen(place).x, size.x / 2);
    EXPECT_GT(camera->worldToScreen(place).y, size.y / 2);
}

TEST_F(RendererTest, ShowsOnlyActiveFrontFacesOnTheCamerasLayers) {
    show(square(green), {0, 0, 2});
    const Ref<MeshView> front = show(square(red));
    // A negative scale reverses the winding on the screen, yet the square must still count as
    // facing the camera.
    front->object().setLocalScale({-1, 1, 1});
    EXPECT_EQ(seenAt({}), red);

    front->object().setEuler({0, 180, 0});
    EXPECT_EQ(seenAt({}), green);
    front->setMesh(square(blue, {.doubleSided = true, .unlit = true}));
    EXPECT_EQ(seenAt({}), blue);

    front->object().layer = 9;
    camera->layerMask = ~(1u << 9);
    EXPECT_EQ(seenAt({}), green);
    camera->layerMask = ~0u;
    front->object().setActive(false);
    EXPECT_EQ(seenAt({}), green);
}

TEST_F(RendererTest, ASkinnedMeshIsDrawnAtItsBoneThoughItsObjectIsOutOfView) {
    const Ref<MeshView> view = show(square(red, {.unlit = true}, 1, {mat4(1)}), {500, 0, 0});
    view->bones = {SceneObject::create("Bone")};
    view->bones[0]->setPosition({-3, 1, 0});
    // Culling by the object's own place, 500 m to the side, would lose the mesh.
    EXPECT_EQ(seenAt({-3, 1, 0}), red);
}

TEST_F(RendererTest, AFigureSkinnedToTwoBonesStandsBetweenThemWithItsInkAndItsShadow) {
    camera->sky = std::make_shared<Sky>(Sky{.keyDirection = {-1, 0, -1}});
    show(square(grey, {}, 5));
    MeshPart part = cube(red, 0.5f)->parts()[0];
    for (Vertex& vertex : part.vertices) {
        // Equal weights put the cube halfway between the bones, at (0, 1, -3), so its front face
        // lies at z = -3.5 and spans x from -0.5 to 0.5.
        vertex.bones = {0, 1, 0, 0};
        vertex.weights = {0.5f, 0.5f, 0, 0};
    }
    const Ref<MeshView> figure = show(std::make_shared<Mesh>(std::vector{part}, std::vector{mat4(1), mat4(1)}));
    figure->figure = true;
    figure->bones = {SceneObject::create("Left"), SceneObject::create("Right")};
    figure->bones[0]->setPosition({-1, 2, -3});
    figure->bones[1]->setPosition({1, 0, -3});

    const auto reddish = [](const Pixel& pixel) { return pixel.r > pixel.g + 100; };
    EXPECT_TRUE(reddish(seenAt({0, 1, -3.5f})));
    EXPECT_FALSE(reddish(seenAt({-0.8f, 1, -3.5f})));
    // The light comes from -x and -z, so over the 3 m to the ground the shadow moves 3 m along +x,
    // to (3, 1, 0). The point at x = -3 stays lit.
    EXPECT_LT(seenAt({3, 1, 0}).r, seenAt({-3, 1, 0}).r - 30);

    // Without ink, the edge would mix red into the ground; with it, the edge is darker than the ground.
    const glm::ivec2 edge = camera->worldToScreen({0.5f, 1, -3.5f});
    const Texture picture = Renderer::readPixels(size);
    const auto redAt = [&](int x) { return picture.pixels.at(std::size_t{4} * ((size.y - 1 - edge.y) * size.x + x)); };
    // The ink may fall on either side of the rounded edge, so the darker of two pixels is compared
    // with the ground four pixels on.
    EXPECT_LT(std::min(redAt(edge.x), redAt(edge.x + 1)), redAt(edge.x + 4));
}

TEST_F(RendererTest, ChoosesDetailBySizeOnTheScreen) {
    const Ref<MeshView> view = show(nullptr, {0, 0, -6});
    view->levels = {square(red), square(green)};
    EXPECT_EQ(seenAt({}), red);
    view->object().setPosition({0, 0, 15});
    EXPECT_EQ(seenAt({}), green);
    // The distance stays at 25 m; only the narrower view makes the square large enough again for
    // the first level.
    camera->fieldOfView = 8;
    EXPECT_EQ(seenAt({}), red);
}

TEST_F(RendererTest, ShadowsFallAwayFromTheKeyLightUntilSwitchedOffAndLanternsBrighten) {
    camera->sky = std::make_shared<Sky>(Sky{.keyDirection = {-1, 0, -1}});
    show(square(grey, {}, 5));
    show(square(red, {}, 0.5f), {0, 0, -3})->figure = true;
    const Pixel lit = seenAt({-3, 0, 0});
    EXPECT_LT(seenAt({3, 0, 0}).r, lit.r - 30);

    setShadowsEnabled(false);
    EXPECT_EQ(seenAt({3, 0, 0}), lit);
    // The switch is not part of the renderer, so it is put back before the lantern is tested with
    // shadows on.
    setShadowsEnabled(true);

    make<PointLight>("Lantern", vec3(1, 0, 0), 20.f)->object().setPosition({0, 0, -4});
    EXPECT_GT(seenAt({-3, 0, 0}).r, lit.r + 10);
}

TEST_F(RendererTest, AFiguresClosedAndOpenPiecesBothCastShadows) {
    camera->sky = std::make_shared<Sky>(Sky{.keyDirection = {-1, 0, -1}});
    show(square(grey, {}, 5));
    show(cube(red, 0.5f), {0, 2, -3})->figure = true;
    show(square(red, {}, 0.5f), {0, -2, -3})->figure = true;
    const Pixel lit = seenAt({-3, 0, 0});
    EXPECT_LT(seenAt({3, 2, 0}).r, lit.r - 30);
    EXPECT_LT(seenAt({3, -2, 0}).r, lit.r - 30);
    // The shadows cover y from 1.5 to 2.5 and from -2.5 to -1.5, which leaves the middle as bright
    // as the lit side.
    EXPECT_EQ(seenAt({3, 0, 0}), lit);
}

TEST_F(RendererTest, FogFadesIntoTheSkyWhichCanBeTakenAway) {
    const vec3 pureBlue{0, 0, 1};
    setSky(std::make_shared<Sky>(
        Sky{.zenith = pureBlue, .horizon = pureBlue, .cloudCover = 0, .fogStart = 1, .fogEnd = 9}));
    show(square(red));
    // The square is 10 m away, beyond fogEnd, so nothing of its red may remain.
    EXPECT_EQ(seenAt({}), blue);
    EXPECT_EQ(seenAt({0, 3, 0}), blue);
    setSky(nullptr);
    EXPECT_EQ(seenAt({}), red);
    EXPECT_EQ(seenAt({0, 3, 0}), black);
}

TEST_F(RendererTest, ALaterCameraDrawsOverAnEarlierOne) {
    show(square(green, {.unlit = true}, 3));
    show(square(red), {0, 0, 10})->object().layer = 1;
    // Mask 1 selects layer 0 and mask 2 layer 1. The red square is farther along z than the green
    // one, so it shows only if the second camera ignores the depth left by the first.
    camera->layerMask = 1;
    camera->order = -1;
    const Ref<Camera> overlay = make<Camera>("Overlay");
    overlay->layerMask = 2;
    // Without a backdrop, the first camera's green stays where the overlay draws nothing.
    overlay->backdrop = Backdrop::None;
    EXPECT_EQ(seenAt({}), red);
    EXPECT_EQ(seenAt({2, 2, 0}), green);
    EXPECT_EQ(Camera::topmost(), overlay);
}

TEST_F(RendererTest, ARenderTargetIsUprightAndClearAroundItsSubject) {
    const Ref<Camera> viewer = make<Camera>("Viewer");
    viewer->object().setPosition({100, 0, -5});
    viewer->orthographicSize = 2;
    viewer->color = Color(0);
    viewer->target = makeRenderTarget(64, 64);
    // One to the right of the viewer's axis and one above it, the square fills the upper right
    // quarter of the target. A picture upside down would show red at (1, -1), a mirrored one at
    // (-1, 1); elsewhere the transparent background lets the green through.
    show(square(red), {101, 1, 0});
    show(square(green, {.unlit = true}, 4), {0, 0, 1});
    make<SpriteView>("Picture", viewer->target, vec2(4));
    for (const Smoothing smoothing : {Smoothing::Filtered, Smoothing::Multisampled}) {
        renderer.smoothing = smoothing;
        EXPECT_EQ(seenAt({1, 1, 0}), red);
        EXPECT_EQ(seenAt({1, -1, 0}), green);
        EXPECT_EQ(seenAt({-1, 1, 0}), green);
    }
}

// The edge filter as first written, with six filtered samples: from the four corners of each pixel, which way an edge
// runs, and then a blur along it. `picture` is bottom row first, as a texture is, with channels from 0 to 1.
std::vector<vec4> filteredAsSamples(const std::vector<vec4>& picture) {
    const auto texel = [&](int x, int y) {
        return picture[static_cast<std::size_t>(std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1))];
    };
    const auto sample = [&](vec2 at) { // in pixels, from the middle of the bottom left one
        const vec2 low = glm::floor(at), share = at - low;
        const int x = static_cast<int>(low.x), y = static_cast<int>(low.y);
        return glm::mix(glm::mix(texel(x, y), texel(x + 1, y), share.x),
                        glm::mix(texel(x, y + 1), texel(x + 1, y + 1), share.x), share.y);
    };
    std::vector<vec4> filtered;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const vec2 middle(x, y);
            const auto brightness = [&](vec2 offset) {
                return glm::dot(vec2(sample(middle + offset)), {0.35f, 0.65f});
            };
            const float rising = brightness({0.5f, 0.5f}) - brightness({-0.5f, -0.5f});
            const float falling = brightness({0.5f, -0.5f}) - brightness({-0.5f, 0.5f});
            // This is the brightness gradient turned by a right angle, so it runs along the edge.
            // At a pixel beside an upright edge, with a brightness step of 1 to its right, rising
            // and falling are both 0.5 and this is (0, 1).
            vec2 along(falling - rising, rising + falling);
            // The longer component comes close to 0.7 pixels at a strong edge: 0.7 / 1.04 = 0.67
            // for a length of 1. The 0.04 avoids a division by zero on flat areas, where both
            // samples then fall on the pixel itself.
            along *= 0.7f / (std::max(std::abs(along.x), std::abs(along.y)) + 0.04f);
            filtered.push_back(0.5f * (sample(middle + along) + sample(middle - along)));
        }
    }
    return filtered;
}

TEST_F(RendererTest, TheEdgeFilterBlursAlongEdgesAsFilteredSamplesWould) {
    show(square(red, {.unlit = true}, 3), {0, 0, 1})->object().setEuler({0, 0, 25});
    show(square(green, {.unlit = true}, 1.5f), {1, 1, 0})->object().setEuler({0, 0, -40});
    const auto draw = [&](Smoothing smoothing) {
        renderer.smoothing = smoothing;
        step();
        renderer.draw(size);
        const Texture shown = Renderer::readPixels(size);
        std::vector<vec4> picture;
        // Rows are taken from the last to the first, to give the bottom row first as
        // filteredAsSamples() expects.
        for (int y = size.y - 1; y >= 0; --y)
            for (int x = 0; x < size.x; ++x)
                picture.push_back(vec4(glm::make_vec4(&shown.pixels[4 * static_cast<std::size_t>(y * size.x + x)])) /
                                  255.f);
        return picture;
    };
    const std::vector<vec4> jagged = draw(Smoothing::None), smoothed = draw(Smoothing::Filtered);
    const std::vector<vec4> expected = filteredAsSamples(jagged);
    float largest = 0;
    int softened = 0;
    for (std::size_t pixel = 0; pixel < expected.size(); ++pixel) {
        const vec4 gap = glm::abs(smoothed[pixel] - expected[pixel]) * 255.f;
        largest = std::max({largest, gap.r, gap.g, gap.b, gap.a});
        softened += smoothed[pixel] != jagged[pixel];
    }
    EXPECT_LE(largest, 1); // of 255, for rounding
    // Makes sure that there were edges to smooth; two equal pictures without any would pass the
    // check above.
    EXPECT_GT(softened, 200);
}

TEST_F(RendererTest, SpritesAreTintedOrderedAndHiddenByMeshesUnlessOnTop) {
    const Sprite white = std::make_shared<Texture>(Texture{.width = 1, .height = 1, .pixels = {255, 255, 255, 255}});
    const Ref<SpriteView> icon = make<SpriteView>("Icon", white);
    icon->color = rgb(0x0000ff);
    // The icon is made first, so order alone has to put it over the background.
    icon->order = 1;
    make<SpriteView>("Background", white);
    EXPECT_EQ(seenAt({}), blue);
    show(square(red), {0, 0, -1});
    EXPECT_EQ(seenAt({}), red);
    icon->onTop = true;
    EXPECT_EQ(seenAt({}), blue);
}

TEST_F(RendererTest, DrawsParticlesAsDiscs) {
    make<ParticleEmitter>("Drop", ParticleStyle{.burst = 1, .speed = {0, 0}, .size = {4, 4}, .color = rgb(0xff0000)});
    EXPECT_EQ(seenAt({1.7f, 0, 0}), red);
    // Size 4 means a radius of 2. This point is 2.4 from the middle, outside the disc but inside a
    // square of that size.
    EXPECT_EQ(seenAt({1.7f, 1.7f, 0}), black);
}

TEST_F(RendererTest, EveryKindOfSurfaceCompiles) {
    const unsigned kinds[] = {
        0, WaterSurface, UnlitSurface, InkOutline, ShadowCaster, FigureSurface | GlossySurface, ShadowedSurface};
    for (const unsigned kind : kinds) {
        // Each kind is tried alone and with three more flags added, which makes 14 programs.
        // Shader source is compiled only when the program runs, so an error in a rarely used
        // combination would otherwise appear late.
        for (const unsigned more : {0u, unsigned{SwayingSurface | BlendedSurface | TwoSidedSurface}})
            EXPECT_NO_THROW(gl::Program(surfaceVertexShader(kind | more), surfaceFragmentShader(kind | more))) << kind;
    }
}

} // namespace
} // namespace kestrava
