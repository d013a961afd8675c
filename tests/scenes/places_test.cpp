/*
 * Checks that the battle scenery leaves the board visible and the arena spots usable, and that the
 * menu place sets its sky and moves its mist. Obstacles gathers the scenery's opaque triangles in
 * world space once, and the battle tests then ask it whether a line between two points is blocked.
 * These tests run for each of the three battle places, with the board centred on the origin.
 */
#include "scenes/places.h"

#include "platform/render/mesh_view.h"
#include "support/scene_test.h"

#include <glm/gtx/intersect.hpp>
#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The opaque triangles below an object, for casting rays at.
class Obstacles {
public:
    explicit Obstacles(const SceneObject& root) {
        for (const Ref<MeshView>& view : root.getAllInTree<MeshView>())
            for (const MeshPart& part : view->mesh()->parts())
                for (std::size_t first = 0; first < part.indices.size() && !part.material.blended; first += 3) {
                    // Indices come in threes, one triangle each. Corners are stored in world
                    // space, so scenery moved after construction would not be followed.
                    const auto corner = [&](int i) {
                        return view->object().toWorld(part.vertices[part.indices[first + i]].position);
                    };
                    triangles.push_back({corner(0), corner(1), corner(2), part.material.doubleSided});
                }
    }

    // Whether something that shows from `from` lies between the two points.
    bool between(vec3 from, vec3 to) const {
        const float lowest = std::min(from.y, to.y);
        for (const auto& [a, b, c, doubleSided] : triangles) {
            // A triangle wholly below both ends can't touch the line, so the costlier tests are
            // skipped.
            if (std::max({a.y, b.y, c.y}) < lowest) continue;
            // A one-sided triangle seen from behind or edge-on isn't drawn and hides nothing. With
            // corners (0,0,0), (1,0,0) and (0,1,0) the normal points to +z, so it counts from z =
            // 5 but not from z = -5.
            if (!doubleSided && glm::dot(glm::cross(b - a, c - a), from - a) <= 0) continue;
            vec2 where;
            float share = 0;
            // The direction is left unnormalised, so share is the fraction of the way to the
            // target. Hits at or beyond either end don't count.
            if (glm::intersectRayTriangle(from, to - from, a, b, c, where, share) && share > 0 && share < 1)
                return true;
        }
        return false;
    }

private:
    struct Triangle {
        vec3 a, b, c;
        bool doubleSided;
    };
    std::vector<Triangle> triangles;
};

class BattlePlace : public SceneTest, public testing::WithParamInterface<PlaceName> {
protected:
    const Place place = addPlace(GetParam());
    // Must stay declared after place, because members are initialised in that order and this one
    // reads place.environment.
    const Obstacles scenery{*place.environment};
};

TEST_P(BattlePlace, NeverHidesASquareFromTheMatchCamera) {
    std::vector<std::string> hidden;
    for (int yaw = 0; yaw < 360; yaw += 15)
        for (const vec2& view : {vec2(25, 12), vec2(25, 20), vec2(85, 24)}) {
            // view.x is the pitch and view.y the distance: the eye backs away from the board's
            // centre against its viewing direction.
            const vec3 eye = fromEuler({view.x, yaw, 0}) * axis::forward * -view.y;
            // Whatever hid an inner square would reach over the outer ones.
            for (int square = 0; square < 28; ++square) {
                // Walks the outer ring, seven squares to a side. The offset runs from -5.6 to 6 *
                // 1.6 - 5.6 = 4.0, leaving the corner at 5.6 to the next side, so each corner is
                // visited once.
                const vec3 centre = fromEuler({0, square / 7 * 90, 0}) * vec3(square % 7 * 1.6f - 5.6f, 0, 5.6f);
                if (scenery.between(eye, centre))
                    hidden.push_back(testing::PrintToString(std::tuple(yaw, view.x, view.y, square)));
            }
        }
    EXPECT_THAT(hidden, IsEmpty());
}

TEST_P(BattlePlace, HasLevelClearArenaSpotsOfEveryKind) {
    ASSERT_THAT(place.spotsWith(&ArenaSpot::ropes), ElementsAre(1));
    ASSERT_THAT(place.spotsWith(&ArenaSpot::lane), ElementsAre(2));
    ASSERT_THAT(place.spotsWith(&ArenaSpot::alternativeCamera), ElementsAre(3));

    for (const ArenaSpot& spot : place.spots) {
        SCOPED_TRACE(spot.marker->name);
        const auto expectOpenGround = [&](vec3 from, vec3 to) {
            const auto at = [&](vec3 point, float height) { return spot.marker->toWorld(point + axis::up * height); };
            // The ground must cross this short line from just above to just below the marker's
            // level, which rules out both holes and slopes.
            EXPECT_TRUE(scenery.between(at(to, 0.03f), at(to, -0.02f))) << "no ground at " << to.x << ", " << to.z;
            // The larger of the two world distances decides, so the point has to lie outside a
            // square around the board, not a circle.
            EXPECT_GT(std::max(std::abs(at(to, 0).x), std::abs(at(to, 0).z)), 7.5f) << "on the board";
            for (const float height : {0.1f, 1.f, 2.f, 3.f})
                EXPECT_FALSE(scenery.between(at(from, height), at(to, height))) << "towards " << to.x << ", " << to.z;
        };
        for (int yaw = 1; yaw < 360; yaw += 4) expectOpenGround({}, fromEuler({0, yaw, 0}) * axis::forward * 5.5f);
        // The condition on spot.lane skips the loop for other spots. For a lane it checks 17
        // parallel lines, from x = -2 to 2, each 30 long.
        for (float x = -2; spot.lane && x <= 2; x += 0.25f) expectOpenGround({x, 0, 0}, {x, 0, 30});
    }
}

INSTANTIATE_TEST_SUITE_P(Places, BattlePlace, testing::Values(PlaceName::Beach, PlaceName::Yard, PlaceName::Room));

using MenuPlace = SceneTest;

TEST_F(MenuPlace, SetsItsSkyAndLetsItsMistDrift) {
    const Place place = addPlace(PlaceName::Menu);
    EXPECT_EQ(currentSky(), place.sky);
    EXPECT_TRUE(place.viewpoint);

    const Ref<SceneObject> mist = place.environment->findDescendant("Drifting");
    // Taken before time passes, as the drift is measured against it.
    const vec3 start = mist->position();
    stepSeconds(3);
    EXPECT_GT(glm::distance(mist->position(), start), 0.1f);
}

} // namespace
} // namespace kestrava
