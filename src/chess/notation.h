// Writes the moves of a game as text, and reads standard algebraic text and PGN back into moves.
#pragma once

#include "chess/chess_fwd.h"

#include <string>
#include <string_view>

namespace kestrava {

class cgNotation {
public:
    enum class NotationType { Algebraic = 0, Coordinate = 1 };
    enum class FormatType { None = 0, PGN = 1 };

    // For a new standard board, to read into.
    cgNotation();
    // Takes the board's history as it is now. Neither the board nor its moves are ever changed.
    explicit cgNotation(std::shared_ptr<const cgBoard> fromBoard);

    void AddMove(MovePtr move);
    // Adds a move like "e2-e4". Algebraic text and "0-0" or "0-0-0" add nothing.
    void AddMove(std::string_view text, NotationType type);

    // "1. e4 e5 2. Nf3 " or "e2-e4 e7-e5 g1-f3 ", between the tags and the result when the format is PGN.
    std::string writeFullNotation(NotationType type, FormatType format = FormatType::None) const;
    // The algebraic text with one line for each of the first 99 move numbers.
    std::string getLogFriendlyNotation() const;

    // Replaces `moves` with the main line of the text's first game, played from the standard start. Reading ends at
    // the result, or at the first word that does not name exactly one legal move, so any text gives a legal game.
    void Read(std::string_view text);

    MoveList moves;
    std::shared_ptr<const cgBoard> board;
};

} // namespace kestrava
