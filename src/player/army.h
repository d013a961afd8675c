// Army: the sixteen characters that a player fields.
#pragma once

#include "platform/core/ref.h"
#include "player/enumerations.h"

namespace kestrava {

struct Character;
class figureMover;

class Army {
public:
    // This order is also that of the stored keys, of the editor's squares and of the army sent to an opponent.
    enum Place {
        pawn1,
        pawn2,
        pawn3,
        pawn4,
        pawn5,
        pawn6,
        pawn7,
        pawn8,
        rook1,
        knight1,
        bishop1,
        queen,
        king,
        bishop2,
        knight2,
        rook2
    };
    static constexpr int size = 16;

    static Characters::Role roleAt(int place);

    // Throws std::out_of_range when there are fewer than sixteen.
    void SetupArmy(std::vector<Character*> newCharacters);
    // Empty until the army is set up.
    const std::vector<Character*>& GetCharacters() const { return _characters; }
    Ref<figureMover> figureTemplate(int place) const;

private:
    std::vector<Character*> _characters;
};

} // namespace kestrava
