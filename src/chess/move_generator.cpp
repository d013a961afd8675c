/*
 * Works out targets by adding index offsets on an empty board. Squares are numbered row by row
 * from black's back rank, so on an 8 x 8 board up is -8 and right is 1. Each step is checked by
 * `canStep`; sliding pieces repeat a step through `FindRayMoves`, and the others add single steps
 * through `addSteps`.
 */
#include "chess/move_generator.h"

#include <algorithm>
#include <utility>

namespace kestrava {
namespace {

bool holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

// The direction lists are filled from the offsets, so the offsets must stay declared before them
// in the class.
cgMoveGenerator::cgMoveGenerator(std::uint8_t width, std::uint8_t height)
    : _LEFT(-1),
      _LEFT_DOWN(width - 1),
      _DOWN(width),
      _RIGHT_DOWN(width + 1),
      _RIGHT(1),
      _RIGHT_UP(1 - width),
      _UP(-width),
      _LEFT_UP(-1 - width),
      _leftDir{_LEFT_DOWN, _LEFT, _LEFT_UP},
      _rightDir{_RIGHT_DOWN, _RIGHT, _RIGHT_UP},
      _maxCellIndex(width * height) {
    for (int file = 0; file < width; ++file) {
        _blackPawnRow.push_back(width + file);
        _whitePawnRow.push_back((height - 2) * width + file);
    }
    for (int row = 0; row < height; ++row) {
        _leftBorder.push_back(row * width);
        _rightBorder.push_back(row * width + width - 1);
    }
}

// The index alone does not show a crossed edge: on 8 x 8, a step left from 8 gives 7, the far end
// of the row above. The border is judged from the starting square, so only single steps may be
// passed.
bool cgMoveGenerator::canStep(int square, int step) const {
    if (holds(_leftBorder, square) && holds(_leftDir, step)) return false;
    if (holds(_rightBorder, square) && holds(_rightDir, step)) return false;
    return square + step >= 0 && square + step < _maxCellIndex;
}

void cgMoveGenerator::addSteps(std::vector<int>& targets, int square, const std::vector<int>& steps) const {
    for (int step : steps)
        if (canStep(square, step)) targets.push_back(square + step);
}

std::vector<int> cgMoveGenerator::compass() const {
    return {_LEFT, _LEFT_DOWN, _DOWN, _RIGHT_DOWN, _RIGHT, _RIGHT_UP, _UP, _LEFT_UP};
}

std::vector<int> cgMoveGenerator::FindRayMoves(const std::vector<int>& steps, int square) const {
    std::vector<int> targets;
    for (int step : steps) {
        for (int reached = square; canStep(reached, step); reached += step) targets.push_back(reached + step);
        // A direction without squares still gets its marker.
        targets.push_back(endOfRay);
    }
    return targets;
}

std::vector<int> cgMoveGenerator::EmulateBishopAt(int square) const {
    return FindRayMoves({_LEFT_UP, _RIGHT_UP, _LEFT_DOWN, _RIGHT_DOWN}, square);
}

std::vector<int> cgMoveGenerator::EmulateRookAt(int square) const {
    return FindRayMoves({_UP, _LEFT, _DOWN, _RIGHT}, square);
}

std::vector<int> cgMoveGenerator::EmulateQueenAt(int square) const {
    return FindRayMoves(compass(), square);
}

std::vector<int> cgMoveGenerator::EmulateKingAt(int square) const {
    std::vector<int> targets;
    addSteps(targets, square, compass());
    return targets;
}

std::vector<int> cgMoveGenerator::EmulateKnightAt(int square) const {
    const std::pair<int, int> paths[] = {{_UP, _LEFT},   {_UP, _RIGHT},   {_LEFT, _UP},  {_LEFT, _DOWN},
                                         {_DOWN, _LEFT}, {_DOWN, _RIGHT}, {_RIGHT, _UP}, {_RIGHT, _DOWN}};
    std::vector<int> targets;
    // Both long steps are checked singly, as a double step could jump a border. From square 0 of
    // an 8 x 8 board this leaves 17 and 10.
    for (auto [twice, aside] : paths)
        if (canStep(square, twice) && canStep(square + twice, twice)) addSteps(targets, square + 2 * twice, {aside});
    return targets;
}

// White on 52 of an 8 x 8 board gives 44, 36, -1, -2, 43, 45. Off its starting row a pawn gets no
// `endOfRay`, and the captures marker closes its step ahead.
std::vector<int> cgMoveGenerator::EmulatePawnAt(int square, bool white) const {
    const int forward = white ? _UP : _DOWN;
    std::vector<int> targets;
    addSteps(targets, square, {forward});
    if (holds(white ? _whitePawnRow : _blackPawnRow, square)) {
        addSteps(targets, square + forward, {forward});
        targets.push_back(endOfRay);
    }
    targets.push_back(pawnCapturesFollow);
    addSteps(targets, square, {forward + _LEFT, forward + _RIGHT});
    return targets;
}

} // namespace kestrava
