// The figures as the game builds them: standing, on the move, and on the board.
#include "albums.h"
#include "studio.h"

#include "figures/figure_mover.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "player/character_catalogue.h"
#include "scenes/places.h"

#include <algorithm>

namespace kestrava {
namespace {

// The class numbered 0 is left out, so the loops run from 1 up to and including this.
constexpr int classCount = memberCount<Characters::Class> - 1;

void addCamera(vec3 eye, vec3 target, float fieldOfView) {
    SceneObject& camera = *SceneObject::create("Camera");
    camera.add<Camera>()->fieldOfView = fieldOfView;
    camera.setPosition(eye);
    // Comes after the position, from which the direction is worked out.
    camera.lookAt(target);
}

// One figure of that class, alone on a floor and facing the camera.
Ref<figureMover> stageAlone(int classNumber, int clan) {
    // Takes away the figure of the call before, so references to that one are of no more use.
    clearStage();
    setSky(std::make_shared<Sky>());
    addFloor();
    const auto& characters = CharacterCatalogue::shipped().all();
    // Relies on the shipped catalogue having a character for each class and clan asked for.
    const auto character = std::ranges::find_if(characters, [&](const Character* candidate) {
        return candidate->characterClass == Characters::Class(classNumber) &&
               candidate->characterClan == ClanName(clan);
    });
    const Ref<figureMover> figure = copyOf((*character)->figureTemplate());
    // Turned about, as the camera stands on the negative z side.
    figure->object().setEuler({0, 180, 0});
    // The camera scales with this: at 2.5 it stands 6.25 away and 1.75 up, at 3.8 it stands 9.5
    // away, so both kinds fill the frame alike.
    const float height = figure->figureType == figureMover::FigureType::Knight ? 3.8f : 2.5f;
    addCamera({0, height * 0.7f, -height * 2.5f}, {0, height * 0.46f, 0}, 23);
    play(0.1f);
    return figure;
}

// A column for each class; for each clan a row from the front and one from the side.
void drawClasses(const std::string& file) {
    Studio studio({240, 330});
    for (int row = 0; row < 2 * clanCount; ++row) {
        for (int classNumber = 1; classNumber <= classCount; ++classNumber) {
            // Rows 0 and 1 are clan 0 from the front and the side, rows 2 and 3 clan 1. The sheet
            // is filled in the order of shooting, so classes have to be the inner loop.
            stageAlone(classNumber, row / 2)->object().rotate({0, row % 2 ? -90 : 0, 0});
            studio.shoot();
        }
    }
    studio.saveSheet(file, classCount);
}

// A row for each class.
void drawGait(const std::string& file, AnimationKey gait, float interval) {
    constexpr int frames = 8;
    Studio studio({260, 260});
    for (int classNumber = 1; classNumber <= classCount; ++classNumber) {
        const Ref<figureMover> figure = stageAlone(classNumber, classNumber % clanCount);
        figure->object().rotate({0, -80, 0});
        figure->Animator()->setBool(gait, true);
        // Gives the figure time to get into its gait before the first picture.
        play(0.5f);
        for (int frame = 0; frame < frames; ++frame) {
            play(interval);
            studio.shoot();
        }
    }
    studio.saveSheet(file, frames);
}

// Two clans' first armies, from where a match is first seen.
void drawBattlefield(const std::string& file, PlaceName place) {
    constexpr float squareWidth = 1.6f, boardScale = 1.12f;
    clearStage();
    addPlace(place);
    for (const int side : {0, 1}) {
        // The place's number picks the first clan and the next number the second, so the places
        // differ in who meets.
        const auto roster = CharacterCatalogue::shipped().startingRoster(ClanName((int(place) + side) % clanCount));
        for (int slot = 0; slot < 16; ++slot) {
            const Ref<figureMover> figure = copyOf(roster.at(slot)->figureTemplate());
            SceneObject& object = figure->object();
            // Multiplies the figure's own scale instead of replacing it, which keeps differences
            // in size.
            object.setLocalScale(object.localScale() * boardScale);
            // Slots 0 to 7 stand in front and 8 to 15 behind them. For side 0, slot 0 is at x -5.6
            // and z -4, and slot 8 at the same x and z -5.6. Side 1 has the opposite z and is
            // turned to face them.
            object.setPosition(vec3(slot % 8 - 3.5f, 0, (slot < 8 ? 2.5f : 3.5f) * (side ? 1 : -1)) * squareWidth);
            object.setEuler({0, 180 * side, 0});
            figure->SetBattleMode(true);
        }
    }
    addCamera({0, 9, -15.6f}, {0, 0, 0}, 45);
    play(0.5f);
    Studio studio({1280, 720});
    studio.shoot();
    studio.saveSheet(file, 1);
}

} // namespace

void drawFigureSheets(const Album& album) {
    if (album.wants("classes")) drawClasses(album.fileOf("classes"));
    if (album.wants("walk")) drawGait(album.fileOf("walk"), FigureKeys::walk, 8.f / 60);
    if (album.wants("run")) drawGait(album.fileOf("run"), FigureKeys::run, 5.f / 60);
    for (const auto& [sheet, place] : {std::pair{"place_beach", PlaceName::Beach},
                                       {"place_yard", PlaceName::Yard},
                                       {"place_room", PlaceName::Room}}) {
        if (album.wants(sheet)) drawBattlefield(album.fileOf(sheet), place);
    }
}

} // namespace kestrava
