#include "match/material_draw.h"

#include "chess/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kestrava {
namespace {

// The kings stand on e1 and e8; `pieces` names the others, such as {{"c1", 3}, {"f8", -3}}.
bool drawn(const std::map<std::string, PieceCode>& pieces) {
    std::vector<PieceCode> squares(64, chess::empty);
    const cgBoard names;
    const auto at = [&](const std::string& name) {
        return std::ranges::find(names.SquareNames, name) - names.SquareNames.begin();
    };
    squares[at("e1")] = chess::codeOf(chess::king, true);
    squares[at("e8")] = chess::codeOf(chess::king, false);
    for (const auto& [name, code] : pieces) squares[at(name)] = code;
    return isDrawnByMaterial(cgBoard(squares));
}

TEST(MaterialDraw, BishopsOnOneSquareColourDrawWhoeverOwnsThem) {
    constexpr PieceCode B = chess::bishop, N = chess::knight;
    const std::pair<std::map<std::string, PieceCode>, bool> cases[] = {
        {{}, true},
        {{{"c1", B}}, true},                         // a dark square
        {{{"c1", B}, {"f8", B}}, true},              // two white bishops, both on dark squares
        {{{"c1", B}, {"f1", B}}, false},             // the two colours
        {{{"c1", B}, {"c7", -B}}, true},             // one of each side, both on dark squares
        {{{"c1", B}, {"f8", -B}}, true},             // f8 is dark as well
        {{{"c1", B}, {"c8", -B}}, false},            // a dark and a light one
        {{{"a8", -B}, {"h1", -B}, {"b7", B}}, true}, // all light
        {{{"g1", N}}, true},
        {{{"g1", N}, {"b1", N}}, true}, // the two knights
        {{{"g1", N}, {"b8", -N}}, false},
        {{{"g1", N}, {"c1", B}}, false},
        {{{"a2", chess::pawn}}, false},
        {{{"a1", chess::rook}}, false},
        {{{"d8", -chess::queen}}, false},
    };
    for (const auto& [pieces, expected] : cases) {
        std::string named;
        for (const auto& [square, code] : pieces) named += square + std::to_string(code) + ' ';
        EXPECT_EQ(drawn(pieces), expected) << named;
    }
}

} // namespace
} // namespace kestrava
