// The verdict over streams as the room service writes them: who has lost, where, and what the clocks hold.
#include "match/battle_judge.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

using Mode = ModesController::Mode;
using Byte = std::uint8_t;

// The colours double as the senders' actor numbers. A sender of 3 is therefore neither player,
// which one case below relies on.
constexpr int white = 1;
constexpr int black = 2;
constexpr int service = wire::serviceActor;

// Squares from a8 (0) to h1 (63).
Byte square(const char* name) {
    // For "e2" this gives (8 - 2) * 8 + 4 = 52, and for "e4" it gives 36. The name is not checked,
    // so it must be a lowercase file and a rank from 1 to 8.
    return static_cast<Byte>((8 - (name[1] - '0')) * 8 + (name[0] - 'a'));
}

// One line of the stream without its serial, which streamOf adds. Stamps are in milliseconds.
struct Entry {
    std::int32_t stamp;
    int sender;
    std::string name;
    wire::Values arguments = {};
};

// Only the second and sixth arguments vary, the squares left and reached. The types of the others
// matter as well as their values, since a Byte and an int are different kinds of argument.
Entry move(std::int32_t stamp, int sender, const char* from, const char* to) {
    return {stamp,
            sender,
            "RPC_makeSimpleMove",
            {{Byte{0}}, {square(from)}, {Byte{0}}, {false}, {Byte{1}}, {square(to)}, {0}, {-1}}};
}
// The argument is the number of moves already made: 0 for white's first turn, 1 for black's reply.
Entry begins(std::int32_t stamp, int sender, int moves) {
    return {stamp, sender, turnBeginsCall, {{std::int32_t{moves}}}};
}
Entry claim(std::int32_t stamp, int sender) {
    return {stamp, sender, claimTimeCall};
}
// The room service is the sender here, so the player concerned is named in the argument. The same
// holds for back and gaveUp.
Entry lost(std::int32_t stamp, int actor) {
    return {stamp, service, wire::lineLostEntry, {{std::int32_t{actor}}}};
}
Entry back(std::int32_t stamp, int actor) {
    return {stamp, service, wire::lineBackEntry, {{std::int32_t{actor}}}};
}
Entry gaveUp(std::int32_t stamp, int actor) {
    return {stamp, service, wire::seatGivenUpEntry, {{std::int32_t{actor}}}};
}
Entry call(std::int32_t stamp, int sender, const char* name) {
    return {stamp, sender, name};
}

// Both devices send "start" as the match is set up.
std::vector<Entry> started(std::vector<Entry> rest) {
    // These two take serials 1 and 2, so the first entry a case adds has serial 3. That is how the
    // serials in the expected ends are counted.
    std::vector<Entry> entries{call(0, white, "start"), call(10, black, "start")};
    entries.insert(entries.end(), rest.begin(), rest.end());
    return entries;
}

// The serial is the size before the push plus one, so the stream is numbered 1, 2, 3 without gaps,
// in the order given and whatever the stamps are.
std::vector<wire::CallRelayed> streamOf(const std::vector<Entry>& entries) {
    std::vector<wire::CallRelayed> stream;
    for (const Entry& entry : entries)
        stream.push_back(
            {static_cast<std::int32_t>(stream.size() + 1), entry.sender, entry.name, entry.arguments, entry.stamp});
    return stream;
}

// One stream with the clock it is played under. An empty end means that the battle is still open
// after the last entry.
struct Case {
    const char* what;
    Mode mode;
    std::vector<Entry> entries;
    // The serial of the deciding entry (its place in the stream, from 1), or none.
    std::optional<BattleEnd> end;
};

const BattleEnd never{};

// Many cases come in pairs one millisecond apart, to pin down the exact limit. A turn begun at
// 1,000 with a minute to use ends at 61,000: a move at 60,999 counts and one at 61,000 is void. An
// absence from 5,000 likewise decides at 65,000 and not at 64,999.
TEST(BattleJudge, FindsTheSameEndForEveryoneWhoReadsTheStream) {
    // Without a timely TurnBegins the clock starts after an allowance of 6 s, or 20 s after a
    // capture. So a move at 65,999 gives the other side until 65,999 + 6,000 + 60,000 = 131,999,
    // and a capture at 300 gives it until 80,300. In the last case the stranger's own calls have
    // no effect, but the stamp of 400,000 on the claim still shows that white's time has gone, so
    // the battle ends at serial 6.
    const std::vector<Case> cases{
        {"a move in the turn's minute counts", Mode::Classic,
         started({begins(1000, white, 0), move(60'999, white, "e2", "e4")}), std::nullopt},
        {"a move after the flag fell is void, and its side has lost", Mode::Classic,
         started({begins(1000, white, 0), move(61'000, white, "e2", "e4")}),
         BattleEnd{4, Winner::Black, EndReason::Time}},
        {"a claim after the flag fell decides", Mode::Classic, started({begins(1000, white, 0), claim(61'000, black)}),
         BattleEnd{4, Winner::Black, EndReason::Time}},
        {"an early claim decides nothing", Mode::Classic, started({begins(1000, white, 0), claim(60'999, black)}),
         std::nullopt},
        {"a withheld TurnBegins gains the walk's allowance and no more", Mode::Classic,
         started({move(65'999, white, "e2", "e4"), begins(80'000, black, 1), claim(131'999, white)}),
         BattleEnd{5, Winner::White, EndReason::Time}},
        {"a late TurnBegins gains the allowance and no more", Mode::Classic,
         started({begins(50'000, white, 0), move(66'000, white, "e2", "e4")}),
         BattleEnd{4, Winner::Black, EndReason::Time}},
        {"after a capture, the allowance of its cinematic", Mode::Classic,
         started({move(100, white, "e2", "e4"), move(200, black, "d7", "d5"), move(300, white, "e4", "d5"),
                  claim(80'299, white), claim(80'300, white)}),
         BattleEnd{7, Winner::White, EndReason::Time}},
        {"the opponent cannot start my turn", Mode::Classic,
         started({begins(20, black, 0), move(65'000, white, "e2", "e4")}), std::nullopt},
        {"the mover's 20 s cut on its own turn costs it 20 s and no more", Mode::Classic,
         started({begins(1000, white, 0), lost(2000, white), back(22'000, white), move(60'000, white, "e2", "e4")}),
         std::nullopt},
        {"the mover's 75 s cut loses on time at the claim", Mode::Classic,
         started({begins(1000, white, 0), lost(2000, white), claim(61'000, black), back(77'000, white),
                  move(78'000, white, "e2", "e4")}),
         BattleEnd{5, Winner::Black, EndReason::Time}},
        {"away past the minute loses, even with time on the clock", Mode::Standard10,
         started({begins(1000, white, 0), move(2000, white, "e2", "e4"), lost(5000, black), claim(64'999, white),
                  claim(65'000, white)}),
         BattleEnd{7, Winner::White, EndReason::Absence}},
        {"back within the minute loses nothing", Mode::Standard10,
         started({begins(1000, white, 0), move(2000, white, "e2", "e4"), lost(5000, black), back(50'000, black),
                  claim(70'000, white)}),
         std::nullopt},
        {"a frozen opponent on my turn costs me nothing", Mode::Classic,
         started({begins(1000, white, 0), lost(1500, black), move(30'000, white, "e2", "e4")}), std::nullopt},
        {"giving up the seat loses at once", Mode::Standard30,
         started({move(100, white, "e2", "e4"), gaveUp(5000, black)}), BattleEnd{4, Winner::White, EndReason::Leaving}},
        {"giving up the seat before the first move calls the battle off", Mode::Standard30,
         started({gaveUp(5000, black)}), BattleEnd{3, Winner::Neither, EndReason::CalledOff}},
        {"a seat given up after the mate changes nothing", Mode::Standard30,
         started({move(100, white, "f2", "f3"), move(200, black, "e7", "e5"), move(300, white, "g2", "g4"),
                  move(400, black, "d8", "h4"), gaveUp(500, black)}),
         BattleEnd{6, Winner::Black, EndReason::Checkmate}},
        {"an illegal move is passed over and moves no clock", Mode::Classic,
         started({begins(1000, white, 0), move(2000, white, "e2", "e5"), move(3000, black, "e7", "e5"),
                  move(4000, white, "e2", "e4")}),
         std::nullopt},
        {"a concession loses", Mode::Bullet5, started({call(5000, white, "RPC_OpenVictoryScreen")}),
         BattleEnd{3, Winner::Black, EndReason::Concession}},
        {"a draw needs an open offer", Mode::Bullet5,
         started({call(100, white, "RPC_OpenOfferDrawScreen"), call(200, black, "RPC_OfferDraw"),
                  call(300, white, "RPC_OpenOfferDrawScreen")}),
         BattleEnd{5, Winner::Neither, EndReason::Agreement}},
        {"a draw accepted after the flag fell is too late", Mode::Classic,
         started({begins(1000, white, 0), call(2000, black, "RPC_OfferDraw"),
                  call(61'000, white, "RPC_OpenOfferDrawScreen")}),
         BattleEnd{5, Winner::Black, EndReason::Time}},
        {"a refused offer is closed", Mode::Bullet5,
         started({call(200, black, "RPC_OfferDraw"), call(250, white, "RPC_OpenOfferDrawRefused"),
                  call(300, white, "RPC_OpenOfferDrawScreen")}),
         std::nullopt},
        {"nobody else in the room counts", Mode::Bullet5,
         started({call(100, 3, "RPC_OpenVictoryScreen"), gaveUp(200, 3), begins(300, 3, 0), claim(400'000, 3)}),
         BattleEnd{6, Winner::Black, EndReason::Time}},
    };
    // What the creator kept in the room before the other player came in.
    const auto opening = streamOf({call(0, white, "start"), call(5, white, "RPC_OpenVictoryScreen"),
                                   call(10, black, "start"), claim(400'000, black)});
    // White's concession has serial 2. With openingSerial 2 it is passed over and the claim at
    // serial 4 decides. Without it the same stream ends at the concession.
    EXPECT_EQ(judgeBattle(opening, {.openingSerial = 2}).end, (BattleEnd{4, Winner::Black, EndReason::Time}));
    EXPECT_EQ(judgeBattle(opening, {}).end, (BattleEnd{2, Winner::Black, EndReason::Concession}));

    for (const Case& each : cases) {
        // Names the case in a failure message, since the check below is the same line for the
        // whole table.
        SCOPED_TRACE(each.what);
        const auto stream = streamOf(each.entries);
        // Only the mode is set, and the other settings keep their defaults.
        const Verdict verdict = judgeBattle(stream, {.mode = each.mode});
        // Compares serial, winner and reason together, so the right winner found at the wrong
        // entry fails too.
        EXPECT_EQ(verdict.end, each.end);
    }
}

// Checks the clock figures themselves, where the cases above check only the end that follows from
// them.
TEST(BattleJudge, KeepsEachSidesTimeFromTheStamps) {
    // White thinks 3 s and gains 2; black's turn begins after the allowance at the latest.
    const auto stream =
        streamOf(started({begins(1000, white, 0), move(4000, white, "e2", "e4"), begins(9000, black, 1)}));
    const Verdict verdict = judgeBattle(stream, {.mode = Mode::Bullet52});
    EXPECT_FALSE(verdict.whiteToMove);
    // White starts with 300,000, spends 4,000 - 1,000 = 3,000 and gains 2,000, which leaves
    // 299,000. Black has not moved yet and still has the full five minutes.
    EXPECT_EQ(verdict.left, (std::array<std::int64_t, 2>{299'000, 300'000}));
    // Black said at 9,000 that its turn had begun, before the allowance ended at 10,000, so its
    // clock runs from 9,000. At 19,000 it has used 10,000 of its 300,000.
    EXPECT_EQ(verdict.timeLeft(false, 19'000), 290'000);
    // The side that is not to move loses nothing as the time passed in grows.
    EXPECT_EQ(verdict.timeLeft(true, 19'000), 299'000);
    // Black's flag falls at 9,000 + 300,000.
    EXPECT_EQ(verdict.nextDeadline(), 309'000);

    // Until the mover says it may move, its time starts at the end of the allowance.
    const auto waiting = streamOf(started({begins(1000, white, 0), move(4000, white, "e2", "e4"), lost(5000, black)}));
    const Verdict away = judgeBattle(waiting, {.mode = Mode::Classic});
    // Black sends no TurnBegins here, so its minute starts at 4,000 + 6,000 = 10,000 and is still
    // whole at that stamp.
    EXPECT_EQ(away.timeLeft(false, 10'000), 60'000);
    // By now 24,000 of the minute have gone. The lost line does not stop the clock.
    EXPECT_EQ(away.timeLeft(false, 34'000), 36'000);
    EXPECT_EQ(away.nextDeadline(), 65'000); // the absence comes before the flag at 70 s
}

TEST(BattleJudge, APromotionsTimeRunsToItsChoice) {
    // A white pawn walks to the last rank; the moves of the other side are a knight's, back and forth.
    std::vector<Entry> entries{call(0, white, "start")};
    std::int32_t time = 0;
    // A pair of moves takes 200 ms in all, so the four pairs end at 800 and hardly touch the
    // clocks. The lambda changes time, which the later entries go on counting from.
    const auto both = [&](const char* from, const char* to, const char* answerFrom, const char* answerTo) {
        entries.push_back(move(time += 100, white, from, to));
        entries.push_back(move(time += 100, black, answerFrom, answerTo));
    };
    both("h2", "h4", "g8", "f6");
    both("h4", "h5", "f6", "g8");
    both("h5", "h6", "g8", "f6");
    both("h6", "g7", "f6", "g8");
    // The choosing is announced at 900, before the pawn's move at 1,000, and names the squares the
    // pawn leaves and reaches.
    entries.push_back({time += 100, white, "SetPromotionChoosing", {{square("g7")}, {square("h8")}}});
    entries.push_back(move(time += 100, white, "g7", "h8"));
    // Fixed at 1,000 so that the two entries below can be placed relative to the pawn's move: the
    // choice at 51,000 and the claim at 51,001.
    const std::int32_t moved = time;
    entries.push_back({moved + 50'000, white, "SetPromotionIndex", {{std::int32_t{5}}}});
    entries.push_back(claim(moved + 50'001, black));

    const auto stream = streamOf(entries);
    // Leaving off the last two entries ends the stream at the pawn's move, before the piece is
    // chosen. The span only points into stream, which has to outlive it.
    const Verdict choosing = judgeBattle(std::span(stream).first(stream.size() - 2), {.mode = Mode::Classic});
    EXPECT_TRUE(choosing.promotionPending);
    // Reaching the last rank does not pass the turn. White stays to move until it has chosen.
    EXPECT_TRUE(choosing.whiteToMove);
    const Verdict chosen = judgeBattle(stream, {.mode = Mode::Classic});
    // The choice falls within white's minute, and black's turn has only just come, so the claim
    // one millisecond later finds no flag down.
    EXPECT_FALSE(chosen.end);
    // Four pairs make eight moves and the promotion is the ninth. The choice completes that move
    // and is not counted as another.
    EXPECT_EQ(chosen.moves, 9);
    EXPECT_FALSE(chosen.whiteToMove);
}

TEST(BattleJudge, ResultsAreSeenFromEachSide) {
    // The flag says whether the viewer is white, so the same winner gives opposite results for the
    // two sides.
    EXPECT_EQ(resultFor(Winner::White, true), BattleResult::Win);
    EXPECT_EQ(resultFor(Winner::White, false), BattleResult::Lose);
    EXPECT_EQ(resultFor(Winner::Neither, false), BattleResult::Tie);
}

} // namespace
} // namespace kestrava
