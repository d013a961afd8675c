// Draws models into a PNG with the game's own renderer, so that art can be judged as players will see it.
#include "exhibit.h"

#include "platform/core/frame.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/renderer.h"
#include "platform/render/windowless_context.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace kestrava;

namespace {

// These values are also the defaults that the help shows. An empty string means the option was not
// given, and a distance of 0 asks aim() to work one out.
struct Options {
    std::vector<std::string> models;
    std::string output = "gallery.png";
    std::string assets, sky, eye, target;
    std::array<int, 2> size{1280, 720};
    float yaw = 160, pitch = 12, distance = 0, fieldOfView = 35;
    bool floor = false, transparent = false, noShadows = false;
    int smoothing = static_cast<int>(Smoothing::Multisampled);
    int frames = 1, columns = 4;
    float start = 0, step = 0, orbit = 0;
};

// The app keeps references to the fields of options, so options must live until parsing is over.
void describe(CLI::App& app, Options& options) {
    // Must come first: only options added after this line take over the setting.
    app.option_defaults()->always_capture_default();
    app.footer(exhibitHelp);
    app.add_option("models", options.models, "See below")->required();
    app.add_option("-o,--output", options.output);
    app.add_option("--assets", options.assets, "The asset folder, if not the build's");
    // The delimiter splits 1280x720 into the two numbers, and the range is checked for each of
    // them.
    app.add_option("--size", options.size, "Of one frame, as WxH")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_option("--sky", options.sky, "A sky's key, such as places/beach_sky");
    app.add_option("--target", options.target, "X,Y,Z to look at; by default the middle of the models");
    app.add_option("--eye", options.eye, "X,Y,Z to look from, in place of yaw, pitch and distance");
    app.add_option("--yaw", options.yaw, "0 looks along +z, as white does; 180 looks a figure in the face");
    app.add_option("--pitch", options.pitch, "Degrees downward");
    app.add_option("--distance", options.distance, "By default, enough to show everything");
    app.add_option("--fov", options.fieldOfView, "Degrees from bottom to top");
    app.add_flag("--floor", options.floor, "Adds plain ground at y = 0");
    app.add_flag("--transparent", options.transparent, "Leaves the sky out");
    app.add_flag("--no-shadows", options.noShadows);
    app.add_option("--smoothing", options.smoothing, "0 none, 1 filtered, 2 multisampled")->check(CLI::Range(0, 2));
    app.add_option("--start", options.start, "Seconds that pass before the first frame");
    app.add_option("--frames", options.frames, "Makes a sheet of this many")->check(CLI::Range(1, 256));
    app.add_option("--columns", options.columns, "Of the sheet")->check(CLI::PositiveNumber);
    app.add_option("--step", options.step, "Seconds from frame to frame");
    app.add_option("--orbit", options.orbit, "Degrees of yaw from frame to frame");
}

// A square of two triangles that share the diagonal from corner 0 to corner 2, 600 units along
// each side.
void addFloor() {
    MeshPart part{.indices = {0, 1, 2, 0, 2, 3}};
    for (const vec2& corner : {vec2(-1, -1), vec2(-1, 1), vec2(1, 1), vec2(1, -1)})
        part.vertices.push_back({vec3(corner.x, 0, corner.y) * 300.f, axis::up, {205, 190, 160, 255}});
    SceneObject::create("Floor")->add<MeshView>(std::make_shared<Mesh>(std::vector{part}));
}

// Takes in every mesh that is running at the time of the call, so it has to run before anything is
// added that should not count towards the framing.
Bounds boundsOfModels() {
    Bounds bounds;
    for (const MeshView* view : MeshView::allRunning()) bounds.include(view->worldBounds());
    // Without a mesh there would be nothing to measure; a small box around the origin still gives
    // aim() a centre and a size.
    if (bounds.empty()) bounds.include(vec3(0), 1);
    return bounds;
}

// Places the camera for one frame. Only the yaw depends on the frame number, so with an orbit of
// 90 and the default yaw, frame 2 looks along 340 degrees.
void aim(SceneObject& camera, const Options& options, const Bounds& models, int frame) {
    const vec3 target = options.target.empty() ? models.center() : parseTriple(options.target);
    const quat turn = fromEuler({options.pitch, options.yaw + options.orbit * float(frame), 0});
    // Turns the box into the camera's own axes, where x is width, y is height and z is depth, and
    // halves it. The fit therefore changes with yaw and pitch.
    const vec3 extent = models.transformed(glm::mat4_cast(glm::inverse(turn))).size() / 2.f;
    // Width is converted to the height it calls for: at 1280 by 720, a half width of 3.2 needs a
    // half height of 1.8. The larger need wins.
    const float height = std::max(extent.y, extent.x * float(options.size[1]) / float(options.size[0]));
    // The first term is where the half height just fills half the field of view: at 35 degrees, a
    // height of 1 gives about 3.17. Adding the half depth applies that fit to the near side of the
    // box, not its middle.
    const float fitting = height / std::tan(glm::radians(options.fieldOfView) / 2) + extent.z;
    const float distance = options.distance > 0 ? options.distance : fitting;
    // A given eye replaces the whole computed position, so yaw, pitch, distance and orbit then
    // have no effect.
    camera.setPosition(options.eye.empty() ? target - turn * axis::forward * distance : parseTriple(options.eye));
    camera.lookAt(target);
}

// Copies row by row, since the sheet's rows are longer than the frame's. Both textures hold four
// bytes per pixel, and the sheet must already have its full size.
void paste(const Texture& frame, Texture& sheet, int column, int row) {
    for (int y = 0; y < frame.height; ++y) {
        const std::size_t corner = std::size_t(row * frame.height + y) * sheet.width + column * frame.width;
        std::copy_n(&frame.pixels[std::size_t{4} * y * frame.width], 4 * frame.width, &sheet.pixels[4 * corner]);
    }
}

void run(const Options& options) {
    // Comes before the sky and the models, which are loaded from this folder.
    if (!options.assets.empty()) Assets::setFolder(options.assets);
    setSky(options.sky.empty() ? std::make_shared<Sky>() : Assets::get<Sky>(options.sky));
    setShadowsEnabled(!options.noShadows);
    std::vector<Ref<SceneObject>> exhibits;
    // Each exhibit is placed with the earlier ones at hand, so the order on the command line
    // matters.
    for (const std::string& model : options.models) exhibits.push_back(placeExhibit(model, exhibits));
    // The starting time passes before measuring, so the bounds fit the pose of the first frame.
    // They are measured once, which keeps the framing from shifting as the models move.
    stepFrame(options.start);
    const Bounds models = boundsOfModels();

    // Added after measuring, or its 600 units would push the camera far away.
    if (options.floor) addFloor();
    const Ref<Camera> camera = SceneObject::create("Camera")->add<Camera>();
    camera->fieldOfView = options.fieldOfView;
    camera->backdrop = options.transparent ? Backdrop::Plain : Backdrop::Sky;
    camera->color = Color(0);

    const glm::ivec2 size{options.size[0], options.size[1]};
    // Declared before the cache and the renderer, so it exists when they are made and is destroyed
    // after them.
    const WindowlessContext context(size);
    TextureCache textures;
    Renderer renderer(textures);
    renderer.smoothing = static_cast<Smoothing>(options.smoothing);
    // Fewer frames than columns would leave empty cells at the right, so the sheet narrows to the
    // frames. Rows round up: 10 frames in 4 columns take 3.
    const int columns = std::min(options.columns, options.frames);
    Texture sheet{.width = size.x * columns, .height = size.y * ((options.frames + columns - 1) / columns)};
    sheet.pixels.resize(std::size_t{4} * sheet.width * sheet.height);
    for (int frame = 0; frame < options.frames; ++frame) {
        // The starting time has already passed, so the first frame adds none. Frame n shows the
        // moment start + n * step.
        stepFrame(frame == 0 ? 0 : options.step);
        aim(camera->object(), options, models, frame);
        renderer.draw(size);
        // In 4 columns, frame 5 lands in column 1, row 1, both counted from 0.
        paste(Renderer::readPixels(size), sheet, frame % columns, frame / columns);
    }
    sheet.savePng(options.output);
}

} // namespace

int main(int count, char** arguments) {
    CLI::App app("Draws models into a PNG with the game's renderer.");
    Options options;
    describe(app, options);
    // Returns from main by itself on a bad option or a call for help, so run() only sees options
    // that passed their checks.
    CLI11_PARSE(app, count, arguments);
    try {
        run(options);
    } catch (const std::exception& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return 1;
    }
}
