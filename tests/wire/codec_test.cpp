/*
 * Holds the wire codec to the exact bytes of one packet, to a round trip of many kinds of value,
 * and to refusing malformed packets.
 */
#include "wire/codec.h"

#include <gtest/gtest.h>

#include <random>

namespace kestrava::wire {
namespace {

const Values everyKind{
    {None{}},          {true}, {std::uint8_t{255}}, {-2}, {std::string("a\0b", 3)}, {CustomValue{255, {1, 2}}},
    {Values{{1}, {2}}}};

TEST(WireCodec, TheFormatStaysAsReleasedGamesSpeakIt) {
    // After the leading 8 comes 258 as 2, 1, 0, 0, lowest byte first, then true as 1, the text's
    // length and its letter, and the count of arguments. Each argument has a byte for its kind
    // before its value, so -2 is 3, then 254, 255, 255, 255.
    const Bytes packet{8, 2, 1, 0, 0, 1, 1, 0, 0, 0, 'm', 2, 0, 0, 0, 2, 255, 3, 254, 255, 255, 255};
    EXPECT_EQ(encodeRequest(Call{258, true, "m", {{std::uint8_t{255}}, {-2}}}), packet);
}

TEST(WireCodec, EveryKindOfValueSurvives) {
    const auto decoded = decodeNotice(encodeNotice(CallRelayed{1, 2, "call", everyKind}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::get<CallRelayed>(*decoded).arguments, everyKind);
}

TEST(WireCodec, RefusesWhatIsCutShortTooLongTooDeepOrTooMany) {
    Bytes packet = encodeRequest(Call{1, true, "call", everyKind});
    for (std::size_t size = 0; size < packet.size(); ++size) EXPECT_FALSE(decodeRequest({packet.data(), size})) << size;
    packet.push_back(0);
    EXPECT_FALSE(decodeRequest(packet));

    Call nested;
    // everyKind has a list inside it already, so wrapping it makes one level more than the packet
    // above.
    nested.arguments.push_back({everyKind});
    EXPECT_FALSE(decodeRequest(encodeRequest(nested)));
    EXPECT_FALSE(decodeRequest(encodeRequest(Call{.arguments = Values(100'000)})));
}

TEST(WireCodec, ADamagedPacketIsRefusedOrReadAsAnotherSoundOne) {
    const Bytes sound = encodeRequest(RejoinRoom{{"room", {1, 2, 3}}, 4, {Call{1, true, "call", everyKind}}});
    // The fixed seed repeats the same damage on each run.
    std::mt19937 chance(1);
    for (int round = 0; round < 20'000; ++round) {
        Bytes packet = sound;
        for (int hits = 0; hits < 2; ++hits) packet[chance() % packet.size()] = static_cast<std::uint8_t>(chance());
        if (const auto request = decodeRequest(packet)) {
            ASSERT_EQ(encodeRequest(*request).size(), packet.size());
        }
    }
}

} // namespace
} // namespace kestrava::wire
