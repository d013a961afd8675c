/*
 * Builds a model in the world from one line of text, such as "figures/201 at=0,0,2 turn=180". The
 * first word is the model's key, and the others become pairs of name and value, which are then
 * applied: parent, placement, level of detail, animation, hidden nodes. An unknown setting or a
 * missing node ends in an exception.
 */
#include "exhibit.h"

#include "platform/animation/animator.h"
#include "platform/render/mesh_view.h"
#include "platform/render/model.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace kestrava {

const char* const exhibitHelp = R"(Each model is its key, then any of these, all in one quoted argument:
  at=X,Y,Z  turn=DEGREES or X,Y,Z  scale=S  lod=N
  clip=NAME  time=SECONDS  clips=KEY   a clip of that file (clips/humanoid by default), from that moment
  on=NODE                              attached to that node of the latest model that has one
  hide=NODE                            may be given several times
For example:
  gallery -o duel.png --floor "figures/101 clip=idle" "figures/201 at=0,0,2 turn=180 clip=death time=1.5")";

namespace {

using Settings = std::multimap<std::string, std::string>;

// For a name given several times this yields just one value, which is why hide is read by walking
// all the settings.
std::string valueOf(const Settings& settings, const std::string& name, const std::string& fallback) {
    const auto found = settings.find(name);
    return found == settings.end() ? fallback : found->second;
}

Settings readSettings(std::istream& words) {
    constexpr std::string_view known[] = {"at", "turn", "scale", "lod", "clip", "time", "clips", "on", "hide"};
    Settings settings;
    for (std::string word; words >> word;) {
        // Splits at the first equals sign, so a value may contain more of them.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos || std::ranges::find(known, word.substr(0, equals)) == std::end(known))
            throw std::invalid_argument("unknown setting " + word);
        settings.emplace(word.substr(0, equals), word.substr(equals + 1));
    }
    return settings;
}

Ref<SceneObject> findNode(const std::vector<Ref<SceneObject>>& exhibits, const std::string& name) {
    // Searches from the newest exhibit back, so of two models with a node of that name the later
    // one is taken.
    for (auto exhibit = exhibits.rbegin(); exhibit != exhibits.rend(); ++exhibit)
        if (const Ref<SceneObject> node = (*exhibit)->findDescendant(name)) return node;
    throw std::invalid_argument("there is no node " + name);
}

void animate(Animator& animator, const Settings& settings) {
    const auto clip =
        Assets::get<Model>(valueOf(settings, "clips", "clips/humanoid"))->clip(valueOf(settings, "clip", ""));
    const auto graph = std::make_shared<StateGraph>();
    graph->addOnce("shown", clip);
    animator.setGraph(graph);
    // The animator starts from a share of the clip, not from seconds: time=1.5 in a clip of 3
    // seconds gives 0.5. A clip without length starts at 0, which avoids dividing by zero.
    animator.play("shown", clip->duration > 0 ? std::stof(valueOf(settings, "time", "0")) / clip->duration : 0);
}

} // namespace

vec3 parseTriple(const std::string& text) {
    vec3 triple;
    char comma = 0;
    if (!(std::istringstream(text) >> triple.x >> comma >> triple.y >> comma >> triple.z))
        throw std::invalid_argument(text + " is not three numbers joined by commas");
    return triple;
}

Ref<SceneObject> placeExhibit(const std::string& description, const std::vector<Ref<SceneObject>>& earlier) {
    std::istringstream words(description);
    std::string key;
    words >> key;
    const Settings settings = readSettings(words);

    // With a parent, the position, turn and scale below are relative to its node.
    const Ref<SceneObject> parent = settings.contains("on") ? findNode(earlier, valueOf(settings, "on", "")) : nullptr;
    const Ref<SceneObject> exhibit = Assets::get<Model>(key)->build(parent);
    const std::string turn = valueOf(settings, "turn", "0");
    exhibit->setLocalPosition(parseTriple(valueOf(settings, "at", "0,0,0")));
    // A single number turns about the vertical axis, so turn=180 becomes 0,180,0.
    exhibit->setLocalEuler(turn.find(',') == std::string::npos ? vec3(0, std::stof(turn), 0) : parseTriple(turn));
    exhibit->setLocalScale(vec3(std::stof(valueOf(settings, "scale", "1"))));

    bool skinned = false;
    for (const Ref<MeshView>& view : exhibit->getAllInTree<MeshView>()) {
        if (settings.contains("lod")) view->forcedLevel = std::stoul(valueOf(settings, "lod", ""));
        skinned |= !view->bones.empty();
    }
    // A clip needs an animator even on a model without bones, as the next line fetches it.
    if (skinned || settings.contains("clip")) exhibit->add<Animator>();
    if (settings.contains("clip")) animate(*exhibit->get<Animator>(), settings);
    for (const auto& [name, value] : settings)
        if (name == "hide") findNode({exhibit}, value)->setActive(false);
    return exhibit;
}

} // namespace kestrava
