// Puts a character's figure together: model, animator, icon and weapons' attachment points.
//
//     <class and name>    figureMover, Animator, FigureWeaponController, the fatalities; scaled by its stature
//       Root_M, Body      the skeleton and the skinned mesh; for the archer those of the horse
//         .../Saddle/Rider    the archer alone: Rider, Animator, and its own Root_M and Body
//       Figure Sprite     SpriteView, FigureSpriteController
#pragma once

#include "platform/assets/texture.h"
#include "player/enumerations.h"

namespace kestrava {

class figureMover;
class StateGraph;
struct Character;

// What Character::buildFigureTemplate is set to. The template is kept across scenes.
Ref<figureMover> buildFigureTemplate(Character& character);

// The states "idle", "battle", "walk" and "run" of a style of the clip file, such as "katana" in "clips/humanoid". The
// trigger "ToIdle" leads back to a stance from any state.
std::shared_ptr<StateGraph> stanceGraph(const std::string& clipFile, const std::string& style);

// A piece's icon in the set "classic", "samurai" or "medieval".
Sprite pieceIcon(const std::string& set, ClanName clan, Characters::Role role);

} // namespace kestrava
