/*
 * Builds seven move sets for each square from the generator's lists. A set's constructor works the
 * markers into flags and jump indexes once, so that a walk over `targets` need not look for them;
 * the ray functions still search `moves`, where the markers remain.
 */
#include "chess/move_tables.h"

#include "chess/move_generator.h"
#include "chess/value_modifiers.h"

#include <algorithm>

namespace kestrava {
namespace {

bool isMarker(int entry) {
    return entry < 0;
}

} // namespace

cgMoveSet::cgMoveSet(const std::vector<int>& entries, Square square, PieceCode kind)
    : from(square), moves(entries.begin(), entries.end()), type(kind) {
    const auto worth = [kind](int at) { return cgValueModifiers::position(chess::typeOf(kind), at); };
    const bool isPawn = chess::typeOf(kind) == chess::pawn;
    bool pawnCaptures = false;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // Markers get a 0 so that this list stays parallel to `moves`.
        positionalValues.push_back(isMarker(*entry) ? 0 : worth(*entry) - worth(square));
        pawnCaptures |= *entry == cgMoveGenerator::pawnCapturesFollow;
        if (isMarker(*entry)) continue;
        reach.set(*entry);
        const bool hidesOthers = chess::slides(kind) || (isPawn && !pawnCaptures);
        // Counts the entries up to the next marker, this one included. For a white pawn on 52 the
        // targets are 44, 36, 43, 45: a piece on 44 gives 0 + 2, which skips 36 and goes on at 43.
        const auto skipped = hidesOthers ? std::find_if(entry, entries.end(), isMarker) - entry : 1;
        targets.push_back({.square = static_cast<Square>(*entry),
                           .gain = positionalValues.back(),
                           .mayWalk = !pawnCaptures,
                           .mayCapture = !isPawn || pawnCaptures,
                           .nextWhenBlocked = static_cast<std::uint8_t>(targets.size() + skipped)});
    }
}

// Knight and king lists have no markers, so for these the whole list comes back. The span points
// into `moves` and must not outlive the set.
std::span<const std::int8_t> cgMoveSet::_getFullRayFor(Square square) const {
    const auto found = std::ranges::find(moves, square);
    if (found == moves.end()) return {};
    return {std::find_if(std::make_reverse_iterator(found), moves.rend(), isMarker).base(),
            std::find_if(found, moves.end(), isMarker)};
}

std::span<const std::int8_t> cgMoveSet::_getRayIn(Square target) const {
    const auto ray = _getFullRayFor(target);
    return {ray.begin(), std::ranges::find(ray, target)};
}

std::shared_ptr<const MoveTables> MoveTables::forSize(std::uint8_t width, std::uint8_t height) {
    // Built on the first call, whatever size that asks for; any other size is built anew each
    // time.
    static const auto standard = std::make_shared<const MoveTables>(8, 8);
    return width == 8 && height == 8 ? standard : std::make_shared<const MoveTables>(width, height);
}

MoveTables::MoveTables(std::uint8_t width, std::uint8_t height) {
    const cgMoveGenerator generator(width, height);
    for (int square = 0; square < width * height; ++square) {
        // `of` looks up square * 7 + kind, so the sets must be added in this order, black pawn
        // first.
        sets.emplace_back(generator.EmulatePawnAt(square, false), square, -chess::pawn);
        sets.emplace_back(generator.EmulatePawnAt(square, true), square, chess::pawn);
        sets.emplace_back(generator.EmulateRookAt(square), square, chess::rook);
        sets.emplace_back(generator.EmulateKnightAt(square), square, chess::knight);
        sets.emplace_back(generator.EmulateBishopAt(square), square, chess::bishop);
        sets.emplace_back(generator.EmulateQueenAt(square), square, chess::queen);
        sets.emplace_back(generator.EmulateKingAt(square), square, chess::king);
    }
}

} // namespace kestrava
