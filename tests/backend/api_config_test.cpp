/*
 * Checks which server the shipped settings name, and how pointAt turns one server text into the
 * addresses for calls and for rooms.
 */
#include "backend/api_config.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(ApiConfig, TheShippedSettingsNameTheServerOnThisMachine) {
    ASSERT_NE(ApiContext::Config(), nullptr);
    EXPECT_TRUE(ApiContext::Config()->isLocal());
    EXPECT_EQ(ApiContext::Config()->tokenPassword, "");
}

TEST(ApiConfig, PointsEveryAddressAtAnotherServer) {
    ApiConfig config;
    // A host alone leaves the port of the calls at its default.
    config.pointAt("dojo.example.org");
    EXPECT_EQ(config.SignInUrl(), "https://dojo.example.org:7443/api/v1/auth/sign-in");
    EXPECT_EQ(config.roomsHost, "dojo.example.org");
    EXPECT_FALSE(config.isLocal());

    // The first port is for the calls, the second for the rooms.
    config.pointAt("10.0.0.2:1:2");
    EXPECT_EQ(config.clanRecordUrl(42), "https://10.0.0.2:1/api/clans/clan?userid=42");
    EXPECT_EQ(config.roomsPort, 2);

    // Both ports or none must be given, each between 1 and 65535, and no scheme, path or user.
    for (const char* server : {"", "https://a", "a/b", "a@b", "a:1", "a:1:", "a:0:1", "a:1:70000", "a:1:2:3"})
        EXPECT_THROW(config.pointAt(server), std::invalid_argument) << server;
}

} // namespace
} // namespace kestrava
