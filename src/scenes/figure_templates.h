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
struct Character;

// What Character::buildFigureTemplate is set to. The template is kept across scenes.
Ref<figureMover> buildFigureTemplate(Character& character);

// A piece's icon in the set "classic", "samurai" or "medieval".
Sprite pieceIcon(const std::string& set, ClanName clan, Characters::Role role);

} // namespace kestrava
