// Lists the squares that a piece could reach on an empty board. It serves one build of the move tables.
#pragma once

#include "chess/piece.h"

#include <vector>

namespace kestrava {

class cgMoveGenerator {
public:
    // Markers among the target squares.
    static constexpr int endOfRay = -1;
    static constexpr int pawnCapturesFollow = -2;

    explicit cgMoveGenerator(std::uint8_t width = 8, std::uint8_t height = 8);

    // One ray for each step, each closed by `endOfRay`.
    std::vector<int> FindRayMoves(const std::vector<int>& steps, int square) const;

    std::vector<int> EmulateBishopAt(int square) const;
    std::vector<int> EmulateRookAt(int square) const;
    std::vector<int> EmulateQueenAt(int square) const;
    std::vector<int> EmulateKingAt(int square) const;
    std::vector<int> EmulateKnightAt(int square) const;
    std::vector<int> EmulatePawnAt(int square, bool white) const;

private:
    bool canStep(int square, int step) const;
    void addSteps(std::vector<int>& targets, int square, const std::vector<int>& steps) const;
    std::vector<int> compass() const;

    // Up is toward black's back rank.
    int _LEFT, _LEFT_DOWN, _DOWN, _RIGHT_DOWN, _RIGHT, _RIGHT_UP, _UP, _LEFT_UP;
    std::vector<int> _leftDir, _rightDir;
    std::vector<int> _rightBorder, _leftBorder;
    std::vector<int> _whitePawnRow, _blackPawnRow;
    int _maxCellIndex;
};

} // namespace kestrava
