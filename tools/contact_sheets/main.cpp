// Draws contact sheets, or chosen models, with the game's own renderer, so that art can be judged as players will see
// it.
#include "albums.h"
#include "exhibit.h"
#include "studio.h"

#include "platform/core/frame.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/model.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace kestrava;

namespace {

// An empty text, or a distance of 0, means that the option was not given and a default is worked
// out when drawing.
struct Options {
    std::vector<std::string> models;
    std::string output = "gallery.png";
    std::string assets, sky, eye, target;
    AlbumOptions albums;
    std::array<int, 2> size{1280, 720};
    float yaw = 160, pitch = 12, distance = 0, fieldOfView = 35;
    bool floor = false, transparent = false, noShadows = false;
    // Kept as a number for the command line and cast to Smoothing later, so the range allowed
    // there has to match that type's values.
    int smoothing = static_cast<int>(Smoothing::Multisampled);
    int frames = 1, columns = 4;
    float start = 0, step = 0, orbit = 0;
};

// The parser keeps references to these fields and fills them when it parses, so options has to
// outlive that.
void describe(CLI::App& app, Options& options) {
    // Applies to options added after it, so it stays ahead of them; it puts the default values
    // into the help.
    app.option_defaults()->always_capture_default();
    app.footer(exhibitHelp);
    app.add_option("models", options.models, "A folder to fill with contact sheets, or models as below")->required();
    app.add_option("--only", options.albums.only, "Just the sheets whose file names contain this");
    app.add_option("--attacker", options.albums.attacker, "A character's index, for the fatalities");
    app.add_option("--victim", options.albums.victim, "Likewise");
    app.add_option("--place", options.albums.place, "Of the fatalities: 0 beach, 1 yard, 2 room")
        ->check(CLI::Range(0, 2));
    app.add_option("--spot", options.albums.spot, "Their arena spot")->check(CLI::NonNegativeNumber);
    app.add_option("--times", options.albums.times, "Their moments in seconds, drawn larger")->delimiter(',');
    app.add_flag("--no-blood", options.albums.noBlood);
    app.add_option("--weapon", options.albums.weapon, "An item's title: the fatalities' attacker holds it");
    app.add_option("-o,--output", options.output);
    app.add_option("--assets", options.assets, "The asset folder, if not the build's");
    // The delimiter splits 1280x720 into the two numbers of the array.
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

Bounds boundsOfModels() {
    Bounds bounds;
    for (const MeshView* view : MeshView::allRunning()) bounds.include(view->worldBounds());
    // With no mesh to measure, a space around the origin gives the camera something to frame.
    if (bounds.empty()) bounds.include(vec3(0), 1);
    return bounds;
}

// Places the camera for one frame. A given eye overrides yaw, pitch and distance, and a given
// distance overrides the one that fits.
void aim(SceneObject& camera, const Options& options, const Bounds& models, int frame) {
    const vec3 target = options.target.empty() ? models.center() : parseTriple(options.target);
    // The orbit adds up by frame: from yaw 160 with an orbit of 30, frame 2 is seen at 220.
    const quat turn = fromEuler({options.pitch, options.yaw + options.orbit * float(frame), 0});
    // Half the size of the models along the camera's own axes: x across the picture, y up it, z
    // into it.
    const vec3 extent = models.transformed(glm::mat4_cast(glm::inverse(turn))).size() / 2.f;
    // Turns the width into the height it calls for and keeps the larger. At 1280x720 a half width
    // of 4 calls for 2.25.
    const float height = std::max(extent.y, extent.x * float(options.size[1]) / float(options.size[0]));
    // The half depth is added because the nearest side of the models has to fit, not just their
    // middle.
    const float fitting = height / std::tan(glm::radians(options.fieldOfView) / 2) + extent.z;
    const float distance = options.distance > 0 ? options.distance : fitting;
    camera.setPosition(options.eye.empty() ? target - turn * axis::forward * distance : parseTriple(options.eye));
    camera.lookAt(target);
}

void drawModels(const Options& options) {
    setSky(options.sky.empty() ? std::make_shared<Sky>() : Assets::get<Sky>(options.sky));
    setShadowsEnabled(!options.noShadows);
    std::vector<Ref<SceneObject>> exhibits;
    // Each model is given those before it, so on= can only name a node of a model earlier on the
    // command line.
    for (const std::string& model : options.models) exhibits.push_back(placeExhibit(model, exhibits));
    // One single step of that length, taken before measuring, so that the bounds are those of the
    // pose at the start.
    stepFrame(options.start);
    // Measured once for all frames, so the camera does not shift as the models move.
    const Bounds models = boundsOfModels();

    // Added after measuring, so that the ground does not count towards the size of the models.
    if (options.floor) addFloor();
    const Ref<Camera> camera = SceneObject::create("Camera")->add<Camera>();
    camera->fieldOfView = options.fieldOfView;
    camera->backdrop = options.transparent ? Backdrop::Plain : Backdrop::Sky;
    camera->color = Color(0);

    Studio studio({options.size[0], options.size[1]}, static_cast<Smoothing>(options.smoothing));
    for (int frame = 0; frame < options.frames; ++frame) {
        // The first frame shows the moment that start has already reached.
        stepFrame(frame == 0 ? 0 : options.step);
        aim(camera->object(), options, models, frame);
        studio.shoot();
    }
    studio.saveSheet(options.output, options.columns);
}

// Otherwise the one argument is a folder.
bool namesModels(const std::vector<std::string>& arguments) {
    // One argument names a model if it has a setting in it or is the key of an existing model, so
    // "figures/101" is drawn while an unknown word becomes a folder.
    const std::string& first = arguments.front();
    return arguments.size() > 1 || first.find('=') != std::string::npos || Assets::exists<Model>(first);
}

} // namespace

int main(int count, char** arguments) try {
    CLI::App app("Draws contact sheets of all the art, or chosen models, with the game's renderer.");
    Options options;
    describe(app, options);
    // Returns from main by itself when the arguments are wrong or only help was asked for.
    CLI11_PARSE(app, count, arguments);
    // Has to come before namesModels, which looks models up in the assets.
    if (!options.assets.empty()) Assets::setFolder(options.assets);
    namesModels(options.models) ? drawModels(options) : drawAlbums(options.models.front(), options.albums);
} catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
}
