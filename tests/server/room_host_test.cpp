// The real room service, while another address floods it with connections that never say hello.
#include "platform/realtime/link.h"
#include "support/crowds.h"
#include "support/local_server.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(RoomHostTest, AdmitsAPlayerWhileAnotherAddressFloodsIt) {
    const LocalServer server;
    // As many as the service has places.
    SilentPeers flood("127.0.0.2", server.roomsPort(), 4095);
    flood.serviceFor(1s);
    EXPECT_EQ(flood.connected(), 64);

    Link player({.port = server.roomsPort(), .region = "eu"});
    bool welcomed = false;
    for (const auto deadline = Clock::now() + 10s; !welcomed && Clock::now() < deadline; flood.serviceFor(1ms)) {
        const auto notice = player.receive();
        welcomed = notice && std::holds_alternative<wire::Welcome>(*notice);
    }
    EXPECT_TRUE(welcomed);

    // The silent ones are dropped soon, and those who were kept waiting take their places.
    for (const auto deadline = Clock::now() + 15s; flood.hungUp() < 64 && Clock::now() < deadline;)
        flood.serviceFor(10ms);
    EXPECT_GE(flood.hungUp(), 64);
    EXPECT_LE(flood.connected(), 64);
}

} // namespace
} // namespace kestrava
