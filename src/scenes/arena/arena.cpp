/*
 * Assembles the stage on which fatalities are played and returns the FatalityController that
 * directs them. addArena() creates the director first, since the helpers fill in its fields: the
 * spots of the place, the camera rig, and one set of parameters per shipped staging. Sounds arrive
 * later through callbacks, and the outfit callback dresses the fighters' copies when the director
 * calls it. The skip button and the tester sit on a canvas of their own and act on the same
 * director.
 */
#include "scenes/arena/arena.h"

#include "figures/fatality_tester.h"
#include "figures/second_scene_position_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline_director.h"
#include "platform/core/process.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "player/character_catalogue.h"
#include "scenes/arena/gore.h"
#include "scenes/arena/repertoire.h"
#include "scenes/kit/panel.h"

namespace kestrava {
namespace {

constexpr int arenaLayer = 9;

SharedTimeline timelineOf(const Staging& staging, const std::vector<Shot>& shots) {
    // The fighters' tracks are empty: their animators answer the fatality's parameters instead.
    return std::make_shared<Timeline>(
        Timeline{staging.name, staging.length, {{"Attacker"}, {"Victim"}, {"Camera", {}, shots}, {"Camera holder"}}});
}

// Appends one staging to the director's list, with a timeline for the usual shots and one for the
// alternative shots. Both have the same length and tracks and differ in the camera's shots alone.
void addParameters(Ref<FatalityController> director, const Staging& staging) {
    const std::size_t entry = director->fatalityParameters.size();
    director->fatalityParameters.push_back({.FatalityName = staging.name,
                                            .cameraTimeline = timelineOf(staging, staging.shots),
                                            .cameraTimelineAlternative = timelineOf(staging, staging.alternativeShots),
                                            .FirstPosition = staging.attacker.position,
                                            .FirstRotation = axis::up * staging.attacker.turn,
                                            .SecondPosition = staging.victim.position,
                                            .SecondRotation = axis::up * staging.victim.turn,
                                            .SoundDelay = staging.soundDelay,
                                            .overrideTimelineReferences = true});
    // The callback captures the entry's index, not a reference to it, because later calls push to
    // the same vector and may move its elements. Entries must therefore not be removed or
    // reordered while a sound is still loading. The entry is pushed before the load starts, so it
    // exists whenever the callback runs.
    Assets::load<AudioClip>(staging.sound, director, [director, entry](Asset<AudioClip> sound) {
        director->fatalityParameters.at(entry).fatalitySound = std::move(sound);
    });
}

// Passes the place's spots to the position controller in their own order. The index lists below
// are taken from the same place.spots, so skipping or sorting spots in the loop would make those
// indices point at the wrong entries.
void addSpots(FatalityController& director, const Place& place) {
    director.scenePositionController = director.object().add<SecondScenePositionController>();
    for (const ArenaSpot& spot : place.spots) {
        // The marker's heading is rounded to whole degrees: 89.6 becomes 90, where a plain cast
        // would give 89.
        director.scenePositionController->secondSceneFatalitiesData.push_back(
            {spot.marker, static_cast<int>(std::lround(spot.marker->euler().y)), spot.lane});
    }
    director.alternativeCameraPositionIndex = place.spotsWith(&ArenaSpot::alternativeCamera);
    director.ropesPositionIndex = place.spotsWith(&ArenaSpot::ropes);
    // One index is kept, that of the first spot with a lane. Without such a spot
    // knightPositionIndex keeps its default.
    if (const auto lanes = place.spotsWith(&ArenaSpot::lane); !lanes.empty())
        director.knightPositionIndex = lanes.front();
}

// Builds the camera as a child of a holder, each with an Animator of its own, so that the two can
// move independently and their motions add up. The camera object starts inactive and leaves the
// view to the battle's camera. The TimelineDirector lives on the director's object and reaches the
// camera through its brain.
void addCamera(FatalityController& director) {
    director.secondCameraHolder = director.object().addChild("Camera holder");
    director.secondCameraHolder->add<Animator>();
    SceneObject& camera = *director.secondCameraHolder->addChild("Cinematic camera");
    camera.setActive(false);
    camera.add<Animator>();
    director.secondCamera = camera.add<Camera>();
    director.secondCameraLayerMask = arenaLayer;
    director.clip = director.object().add<TimelineDirector>();
    director.clip->brain = camera.add<CameraBrain>();
}

Ref<SceneObject> addFloor(SceneObject& arena) {
    const Ref<SceneObject> floor = arena.addChild("Floor");
    // The box is 4 high with its centre at -2, so its top lies at height 0, level with the arena's
    // origin. The thickness keeps fast bodies from passing through.
    floor->add<Collider>(ColliderShape::box({80, 4, 80}, {0, -2, 0}));
    // Inactive until shown: addArena() lists the floor in the director's objectsToShow.
    floor->setActive(false);
    return floor;
}

void addTester(const Panel& canvas, Ref<FatalityController> director) {
    const Panel sheet = canvas.sheet(Tone::Ink).named("Fatality tester").at(Anchor::center).width(640).hidden();
    canvas.button("Fatalities").at(Anchor::top, {0, -120}).opens(sheet);

    const Ref<FatalityTester> tester = canvas.add<FatalityTester>();
    tester->fatalityController = director;
    // One slot fewer than there are classes, because the class numbered 0 gets none: class n goes
    // to slot n - 1.
    tester->allFigureTemplates.resize(memberCount<Characters::Class> - 1);
    for (Character* character : CharacterCatalogue::shipped().all()) {
        // Each class once, with the clans taking turns.
        const auto number = static_cast<std::size_t>(character->characterClass);
        // A character whose class is 0 would make number - 1 wrap round to the largest size_t, and
        // at() would throw.
        Ref<figureMover>& entry = tester->allFigureTemplates.at(number - 1);
        // The class number modulo clanCount picks the clan: if there were 4 clans, class 5 would
        // come from clan 1 and class 6 from clan 2. The first match in the catalogue fills the
        // slot, and a class that its clan lacks leaves the slot empty.
        if (!entry && character->characterClan == ClanName(number % clanCount)) entry = character->figureTemplate();
    }
    tester->attackerTemplatesDropDown = sheet.dropdown("Attacker", {});
    tester->defenderTemplatesDropDown = sheet.dropdown("Victim", {});

    const Ref<Slider> slider = sheet.slider("Time scale", 0.05f, 3);
    // The slider is set to normal speed before the handler is attached, so opening the scene
    // doesn't touch the time scale.
    slider->setValueSilently(1);
    slider->changed.add(slider->object().add<TimeScaleManager>(), &TimeScaleManager::OnValueChanged);
    sheet.button("Play fatality", Tone::Red).closes(sheet).onClick(tester, &FatalityTester::TestCurAnimations);
    sheet.button("Close").closes(sheet);
}

} // namespace

Ref<FatalityController> addArena(const Place& place) {
    const Ref<SceneObject> arena = SceneObject::create("Arena");
    const Ref<FatalityController> director = arena->add<FatalityController>();
    director->firstPlace = arena->addChild("Attacker's place");
    director->secondPlace = arena->addChild("Victim's place");
    director->objectsToShow = {addFloor(*arena)};
    director->scenery = place.environment;
    director->fatalitySkybox = place.cinematicSky;
    director->hideOthers = true;
    // The lambda outlives this function, so it captures the arena by value; a reference to the
    // local would dangle.
    director->outfit = [arena](figureMover& copy, const std::string& fatalityName, FatalityController::Side side) {
        outfitForFatality(copy, fatalityName, side, arena);
    };
    addSpots(*director, place);
    addCamera(*director);
    // The order of the stagings becomes the order of fatalityParameters.
    for (const Staging& staging : shippedStagings()) addParameters(director, staging);
    preloadGore();

    const Panel canvas = Panel::canvas("Cinematic", 5);
    director->skipButton = canvas.button("Skip")
                               .withIcon("skip")
                               .at(Anchor::bottomRight, {-40, 40})
                               .shortcut(Key::Escape)
                               .onClick(director, &FatalityController::Skip)
                               .hidden();
    // The tester's panel and button aren't even created outside developer mode.
    if (developerMode()) addTester(canvas, director);
    return director;
}

} // namespace kestrava
