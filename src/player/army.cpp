/*
 * Maps the places of an army to chess roles and to the characters that fill them; figureTemplate
 * throws std::out_of_range until SetupArmy has run.
 */
#include "player/army.h"

#include "player/character.h"

namespace kestrava {

Characters::Role Army::roleAt(int place) {
    using enum Characters::Role;
    constexpr std::array backRank{Rook, Knight, Bishop, Queen, King, Bishop, Knight, Rook};
    // Places 0 to 7 are pawns; place 11, queen, gives index 3 of the back rank.
    return place < rook1 ? Pawn : backRank.at(static_cast<std::size_t>(place - rook1));
}

void Army::SetupArmy(std::vector<Character*> newCharacters) {
    if (newCharacters.size() < size) throw std::out_of_range("an army needs sixteen characters");
    _characters = std::move(newCharacters);
}

Ref<figureMover> Army::figureTemplate(int place) const {
    return _characters.at(static_cast<std::size_t>(place))->figureTemplate();
}

} // namespace kestrava
