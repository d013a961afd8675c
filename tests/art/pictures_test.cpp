/*
 * Checks how path text becomes contours, and how a list of items becomes icon files in an album's
 * folder. Both parts also look at what happens to faulty input.
 */
#include "pictures/album.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

namespace art::pictures {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(PathTest, ReadsMovesLinesAndClosings) {
    const Path path = "M1 2 3 4 H-5 V6.5 Z M0 0 L1 1";
    ASSERT_EQ(path.contours.size(), 2u);
    // H and V give one coordinate and keep the other: H-5 stays at the y of 4, and V6.5 stays at
    // the x of -5.
    EXPECT_THAT(path.contours[0].points, ElementsAre(Point(1, 2), Point(3, 4), Point(-5, 4), Point(-5, 6.5)));
    EXPECT_TRUE(path.contours[0].closed);
    EXPECT_FALSE(path.contours[1].closed);
}

TEST(PathTest, RefusesMalformedText) {
    for (const char* text : {"L1 2", "M1", "M0 0 Q1 2 3", "M0 0 Z 4", "X1 2", "1 2"})
        EXPECT_THROW(Path{text}, std::invalid_argument) << text;
}

TEST(ItemIconsTest, IconsLandAtTheirKeysAndAFaultyEntryIsNamed) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "item_icons_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "items.json") << R"([
        {"title": "Straw Hat", "slot": 2, "classRequired": 7, "code": "jingasa/straw", "fileSuffix": "_satoshi"},
        {"title": "Odd Hat", "slot": 2, "classRequired": 7, "code": "bowler/straw"}])";
    Album album(folder);

    EXPECT_THAT(
        [&] { addItems(album, folder / "items.json"); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("items.json, entry 2: unknown code bowler/straw")));
    // The faulty second entry does not undo the first, whose icon is already written. Its name is
    // the title with the blank replaced, then the suffix.
    EXPECT_TRUE(exists(folder / "Items/Icons/BISHOP_Monk/Helmet/Straw_Hat_satoshi.png"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace art::pictures
