/*
 * Turns the names in a journey into points on the screen, and the screen into lines of text.
 * look() walks the interface once and notes what is covered or scrolled away; describeScreen()
 * prints that, and Target::find() matches names against it, turning to objects in the world when
 * the interface has no match. A Target keeps the object and not its place, so reach() tests for
 * hits afresh and can throw although find() succeeded. The idea shared by all of it is the
 * responder, the object that acts for a label or picture inside it.
 */
#include "driver/sight.h"

#include "driver/game.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_hit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/interface.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>

namespace kestrava {
namespace {

// Where to try on a rectangle, and in metres around an object in the world, should its middle be hidden.
constexpr vec2 rectSpots[]{{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}};
// The zero offset has to stay in this list: reachInWorld() knows its fallback point by it.
constexpr vec3 worldSpots[]{{0, 0, 0},        {0, 0.7f, 0},     {0, 1.4f, 0},     {0.6f, 0, 0.6f},
                            {-0.6f, 0, 0.6f}, {0.6f, 0, -0.6f}, {-0.6f, 0, -0.6f}};
// Measured along the ground by showsIn(), so height does not count.
constexpr float sameSpot = 0.8f; // metres
// Then up a column as high as the tallest figure, at the middle and to either side as the camera sees it, for a figure
// of which only the head shows above one in front.
constexpr float columnHeight = 3.6f, columnStep = 0.3f, columnSide = 0.35f; // metres

std::vector<vec3> spotsInWorld(const Camera& camera) {
    std::vector<vec3> spots(std::begin(worldSpots), std::end(worldSpots));
    // Without its vertical part the step to the side stays level, even when the camera is tilted.
    const vec3 across = glm::normalize(camera.object().right() * vec3(1, 0, 1)) * columnSide;
    for (float height = columnStep; height < columnHeight + columnStep / 2; height += columnStep)
        for (const float side : {0.f, -1.f, 1.f}) spots.push_back(vec3(0, height, 0) + across * side);
    return spots;
}

// One visible element of the interface, or one that scrolling could bring back. `covered` stays
// false for an element with neither words nor a PointerTarget, as look() does not test it.
struct Sighting {
    Ref<SceneObject> object;
    std::string words; // of its own Text
    bool covered = false;
    bool scrolledAway = false;
};

// The object that acts when this one is tapped or dragged, if any does.
Ref<SceneObject> responder(Ref<SceneObject> object) {
    // The climb ends at a ScrollView, so a plain row in a list does not pass for the list itself.
    // A Canvas is still asked whether it is a target before the climb ends there.
    for (; object && !object->get<ScrollView>(); object = object->parent()) {
        if (object->get<PointerTarget>()) return object;
        if (object->get<Canvas>()) break;
    }
    return {};
}

// A hit counts when it lies inside the object, or when both lead to the same responder, as a
// button's label and its background do. No hit counts as no.
bool answersFor(Ref<SceneObject> hit, SceneObject& object) {
    const Ref<SceneObject> acting = responder(object);
    return hit && (hit->isInside(object) || (acting && responder(hit) == acting));
}

std::vector<Sighting> look() {
    std::vector<Element> elements;
    // The place of an element in the walk; a greater one lies on top.
    std::map<const SceneObject*, std::size_t> depth;
    std::vector<std::size_t> catchers; // as interfaceAt() finds them, from one walk rather than one for each pixel
    forEachElement([&](const Element& element) {
        depth[element.object] = elements.size();
        if (catchesPointer(element)) catchers.push_back(elements.size());
        elements.push_back(element);
    });
    // Searches from the end of the walk, so the first catcher found is the topmost. Empty when
    // nothing there catches the pointer.
    const auto topmostAt = [&](vec2 pixel) -> std::optional<std::size_t> {
        const auto found = std::ranges::find_if(catchers.rbegin(), catchers.rend(),
                                                [&](std::size_t at) { return covers(elements[at], pixel); });
        return found != catchers.rend() ? std::optional(*found) : std::nullopt;
    };

    std::vector<Sighting> sightings;
    for (const Element& element : elements) {
        SceneObject& object = *element.object;
        const Area area = element.screenArea();
        const bool away = !element.clip.contains(area.center());
        if (element.alpha <= 0 || area.empty() || element.clip.empty()) continue;
        // Outside its clip and in no ScrollView, it cannot be scrolled into sight.
        if (away && !object.getInParents<ScrollView>()) continue;

        Sighting& sighting = sightings.emplace_back(Sighting{.object = object, .scrolledAway = away});
        if (const Ref<Text> text = object.get<Text>(); text && text->enabled() && text->color.a > 0)
            sighting.words = text->text;
        // Names are given on one line and controls are listed one a line, so a text broken over
        // two lines has to match and print as one.
        std::ranges::replace(sighting.words, '\n', ' ');
        // A row that is scrolled away has no visible place of its own, so its ScrollView is tested
        // for cover instead.
        SceneObject& probe = away ? object.getInParents<ScrollView>()->object() : object;
        if (sighting.words.empty() && !object.get<PointerTarget>()) continue;
        const std::size_t probeDepth = depth[&probe];
        // One free spot of the five is enough to leave it uncovered. A spot is free when nothing
        // catches the pointer there, when the catcher lies no higher than the probe, or when the
        // catcher answers for it.
        sighting.covered = std::ranges::all_of(rectSpots, [&](vec2 spot) {
            const std::optional<std::size_t> hit = topmostAt(elements[probeDepth].screenArea().at(spot));
            return hit && *hit > probeDepth && !answersFor(*elements[*hit].object, probe);
        });
    }
    return sightings;
}

// Its kind and its state.
std::pair<std::string, std::string> describeControl(const SceneObject& object) {
    // The first kind that fits wins. The state brings its own leading space, so that
    // describeScreen() can append it as it is: a slider at 0.33333 gives " 0.333".
    if (const auto toggle = object.get<Toggle>()) return {"toggle", toggle->isOn() ? " on" : " off"};
    if (const auto slider = object.get<Slider>()) return {"slider", fmt::format(" {:.3g}", slider->value())};
    if (const auto range = object.get<RangeSlider>())
        return {"range", fmt::format(" {} to {}", range->low(), range->high())};
    if (const auto field = object.get<TextField>()) return {"field", field->hasFocus() ? " focused" : ""};
    if (object.get<Dropdown>()) return {"dropdown", ""};
    return {object.get<Button>() ? "button" : "area", ""};
}

// Looks at all the ancestors, not just the parent.
bool liesBelow(const SceneObject& object, const std::string& scope) {
    const Ref<SceneObject> parent = object.parent();
    return parent && (parent->name == scope || liesBelow(*parent, scope));
}

// The whole name is tried before it is split, so a name that itself holds a slash can match.
// "Option list/March" then asks for "March" somewhere below "Option list". With A/B/C, both A and
// B must be ancestors, but their order is not checked.
bool matches(const Sighting& sighting, const std::string& name) {
    if (sighting.words == name || sighting.object->name == name) return true;
    const std::size_t slash = name.find('/');
    return slash != name.npos && liesBelow(*sighting.object, name.substr(0, slash)) &&
           matches(sighting, name.substr(slash + 1));
}

// A piece that only wraps one control stands for it.
Ref<SceneObject> actingPart(Ref<SceneObject> object) {
    // With no control inside, or several, there is no single one to choose, and the object stands
    // for itself.
    if (responder(object)) return object;
    const auto controls = object->getAllInTree<Control>();
    return controls.size() == 1 ? Ref(controls.front()->object()) : object;
}

// The best kind of match only: uncovered before covered, and what responds before plain writing.
std::vector<Ref<SceneObject>> findOnCanvases(const std::string& name) {
    const std::vector<Sighting> sightings = look();
    std::map<int, std::vector<Ref<SceneObject>>> ranked;
    for (const Sighting& sighting : sightings) {
        if (!matches(sighting, name)) continue;
        const Ref<SceneObject> object = actingPart(sighting.object);
        // Cover is read from the part that acts, not from the piece that was named; a part that
        // look() did not list counts as uncovered.
        const auto seen = std::ranges::find(sightings, object, &Sighting::object);
        const bool covered = seen != sightings.end() && seen->covered;
        const Ref<SceneObject> acting = responder(object);
        // The lowest rank wins: 0 responds by itself, 1 through the one control it wraps, 2 is
        // covered, and 3 has no responder.
        auto& peers = ranked[!acting ? 3 : covered ? 2 : responder(sighting.object) ? 0 : 1];
        // A button and its label often share a name. Neighbours with the same responder are
        // counted once, so that X#2 means the second control and not the label of the first.
        if (!acting || peers.empty() || responder(peers.back()) != acting) peers.push_back(object);
    }
    return ranked.empty() ? std::vector<Ref<SceneObject>>() : ranked.begin()->second;
}

// Whether a tap there reaches what stands at the object, its own body or its piece's.
bool showsIn(const SceneObject& object, vec2 pixel) {
    const Ref<SceneObject> hit = Interface::objectAt(pixel);
    return hit && glm::length((hit->position() - object.position()) * vec3(1, 0, 1)) < sameSpot;
}

// Tries the offsets in turn and returns the first pixel where a tap meets the object. If none
// does, it settles for the object's own position, provided that is in view and clear of the
// interface; a tap there may land on something in front.
vec2 reachInWorld(const SceneObject& object, const std::string& name) {
    const Ref<Camera> camera = Camera::topmost();
    if (!camera) throw GameError(fmt::format("no camera shows \"{}\"", name));
    // The figures as the player sees them, though no frame may have been drawn since they moved.
    chooseLevelsShown(glm::ivec2(screenSize()));
    std::optional<vec2> firstInView;
    for (const vec3& spot : spotsInWorld(*camera)) {
        const vec3 pixel = camera->worldToScreen(object.position() + spot);
        // A depth of zero or less is behind the camera, where the projected x and y mean nothing.
        if (pixel.z <= 0 || !Area{{}, screenSize()}.contains(pixel) || interfaceAt(pixel)) continue;
        if (showsIn(object, pixel)) return pixel;
        if (spot == vec3(0)) firstInView = pixel;
    }
    if (!firstInView) throw GameError(fmt::format("\"{}\" is out of view or under the interface", name));
    return *firstInView;
}

} // namespace

std::string describeScreen() {
    const std::vector<Sighting> sightings = look();
    std::string lines;
    for (const Sighting& sighting : sightings) {
        const SceneObject& object = *sighting.object;
        const Ref<SceneObject> acting = responder(sighting.object);
        if (sighting.covered || object.get<ScrollBar>()) continue;
        // A control gets one line, printed at its responder, and its other parts are skipped here.
        // Text without a responder prints for itself.
        if (acting ? acting != sighting.object : sighting.words.empty()) continue;

        const Ref<Control> control = object.get<Control>();
        std::vector<std::string> words;
        // Gathers the words of all parts that act through this control, so a button with the texts
        // "Buy" and "50" reads: button "Buy | 50".
        for (const Sighting& part : sightings)
            if (!part.words.empty() && (acting ? responder(part.object) == acting : &part == &sighting))
                words.push_back(part.words);
        const std::string text = fmt::format("{}", fmt::join(words, " | "));
        const auto [kind, state] = acting ? describeControl(object) : std::pair<std::string, std::string>("text", "");
        lines += kind;
        if (!text.empty()) lines += fmt::format(" \"{}\"", text);
        // The object's name is added only where it tells more than the text. A full line could
        // read: toggle "Music" [MusicSwitch] on disabled (scroll).
        if (object.name != text && object.name != "Text" && object.name != "Label") lines += " [" + object.name + ']';
        lines += state + (control && !control->usable() ? " disabled" : "") +
                 (sighting.scrolledAway ? " (scroll)" : "") + '\n';
    }
    return lines;
}

Target Target::find(const std::string& name) {
    static const std::regex pixelForm(R"((\d{1,5}),(\d{1,5}))");
    static const std::regex namedForm(R"((.+?)(?:#([1-9]\d{0,3}))?(?:@(-?\d{1,3}\.?\d*),(-?\d{1,3}\.?\d*))?)");
    std::smatch parts;
    // Pixels are given from the top left, while the screen's y grows upwards; the half aims at the
    // pixel's middle. On a screen 720 high, "640,360" becomes (640.5, 359.5).
    if (std::regex_match(name, parts, pixelForm))
        return {.name = name, .pixel{std::stof(parts[1]) + 0.5f, screenSize().y - std::stof(parts[2]) - 0.5f}};
    if (!std::regex_match(name, parts, namedForm)) throw GameError("a target is missing");

    Target target{name};
    if (parts[3].matched) target.fraction = vec2(std::stof(parts[3]), std::stof(parts[4]));
    const std::vector<Ref<SceneObject>> found = findOnCanvases(parts[1]);
    const std::size_t index = parts[2].matched ? std::stoul(parts[2]) - 1 : 0;
    if (index < found.size()) target.object = found[index];
    // The world is searched only when the interface gave no match at all. An object with a Rect is
    // refused here, because it belongs to the interface and look() did not find it in sight.
    if (const auto inWorld = found.empty() ? findObject(parts[1].str()) : nullptr; inWorld && !inWorld->get<Rect>())
        target.object = inWorld;
    if (!target.object) throw GameError(fmt::format("there is no \"{}\" on the screen", name));
    return target;
}

vec2 Target::reach() const {
    if (!object) return pixel;
    const Ref<Rect> rect = object->get<Rect>();
    if (!rect) return reachInWorld(*object, name);
    const Area area = rect->screenArea();
    // A point chosen outside the rectangle is returned untested, since what lies there is not the
    // object. With @1.2,0.5 a rectangle from x 200 to 300 gives x 320.
    if (fraction && !area.contains(area.at(*fraction))) return area.at(*fraction);

    Ref<SceneObject> hit;
    // With a chosen fraction all five turns test that same point. `hit` keeps the last turn's
    // result for the message below.
    for (const vec2& spot : rectSpots) {
        const vec2 point = area.at(fraction.value_or(spot));
        hit = interfaceAt(point);
        // Plain writing and pictures let the pointer through to whatever they stand on.
        const bool passive =
            !responder(object) && Area{{}, screenSize()}.contains(point) && (!hit || object->isInside(*hit));
        if (passive || answersFor(hit, *object)) return point;
    }
    throw GameError(hit ? fmt::format("\"{}\" is covered by {}", name, hit->path())
                        : fmt::format("\"{}\" is out of reach", name));
}

bool Target::showsAt(vec2 point) const {
    // What of the interface came up over it is told by the press.
    if (!object || object->get<Rect>() || interfaceAt(point)) return true;
    chooseLevelsShown(glm::ivec2(screenSize()));
    return showsIn(*object, point);
}

// A bare pixel accepts whatever was hit, and an empty hit is accepted too. For an object in the
// world, anything outside a Canvas will do; whether the right figure stands there is for showsAt()
// to tell.
bool Target::takes(const Ref<SceneObject>& hit) const {
    if (!object || !hit) return true;
    if (!object->get<Rect>()) return !hit->getInParents<Canvas>();
    return answersFor(hit, *object) || (!responder(object) && object->isInside(*hit));
}

// False for a bare pixel, for plain writing, and for a responder that is no Control.
bool Target::disabled() const {
    const Ref<SceneObject> acting = responder(object);
    const Ref<Control> control = acting ? acting->get<Control>() : nullptr;
    return control && !control->usable();
}

} // namespace kestrava
