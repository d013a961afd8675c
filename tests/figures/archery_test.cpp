// The horse archer's shots: the arrow that strikes is the one that flew, and the last shot keeps the fallen in view.
#include "arena_test.h"

#include "figures/fatalities/mounted.h"
#include "platform/animation/timeline_director.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "scenes/arena/staging.h"

namespace kestrava {
namespace {

class ArcheryTest : public ArenaTest {
protected:
    static std::vector<Class> victimsOf(const std::string& fatality) {
        if (fatality == FigureFatality::knightDeathFromKnight) return {Class::KNIGHT_Archer};
        std::vector<Class> onFoot;
        for (int number = 1; number < memberCount<Class>; ++number)
            if (roleOf(Class(number)) != Characters::Role::Knight) onFoot.push_back(Class(number));
        return onFoot;
    }
    // A mounted victim's body is its rider's.
    static std::vector<vec3> posedSkin(SceneObject& figure) {
        const Ref<SceneObject> saddle = figure.findDescendant("Saddle");
        const auto view = (saddle ? *saddle : figure).findDescendant("Body")->get<MeshView>();
        const std::vector<mat4> skin = view->skinMatrices();
        std::vector<vec3> points;
        for (const MeshPart& piece : view->mesh()->parts())
            for (const Vertex& vertex : piece.vertices) points.push_back(posedPosition(vertex, skin));
        return points;
    }
};

struct Arrows {
    bool flying, stuck, nocked;
    vec3 flyingTip, stuckTip, stuckHeading;
};

// The arrow in the air must end where, and when, the stuck one appears: one frame further on its line, with the
// stuck one along that line and its tip under the skin. Never two arrows apart, nor one in the air and one on the
// string, for any build of victim, with blood or without.
TEST_F(ArcheryTest, TheArrowThatStrikesIsTheOneThatFlew) {
    const std::pair<const char*, bool> runs[] = {{"Knight1", true},
                                                 {"Knight2", true},
                                                 {FigureFatality::knightDeathFromKnight, true},
                                                 {"Knight1", false},
                                                 {"Knight2", false}};
    for (const auto& [fatality, blood] : runs) {
        GameSettingsScript::BloodEnable = blood;
        for (const Class victimClass : victimsOf(fatality)) {
            SCOPED_TRACE(std::string(fatality) + (blood ? " with blood on " : " without blood on ") +
                         memberName(victimClass));
            play(fatality, Class::KNIGHT_Archer, victimClass);
            const Ref<ArrowFlight> flight = victim().getInTree<ArrowFlight>();
            ASSERT_TRUE(flight);
            // The bow comes with the weapons, a few frames in.
            Ref<SceneObject> nocked;
            ASSERT_TRUE(
                stepUntil([&] { return bool(nocked = attacker().findDescendant(ArrowFatality::nockedArrowName)); }));
            const auto look = [&] {
                const Ref<SceneObject> model = flight->stuck->child(0);
                return Arrows{flight->arrow->activeInScene(),
                              flight->stuck->activeInScene(),
                              nocked->activeInScene(),
                              flight->arrow->position(),
                              flight->stuckTip(),
                              model->forward()};
            };
            std::vector<Arrows> frames{look()};
            while (!frames.back().stuck && director->InFatality) {
                step();
                frames.push_back(look());
                const Arrows& now = frames.back();
                EXPECT_FALSE(now.flying && now.nocked) << director->clip->time();
                if (now.flying && now.stuck) {
                    EXPECT_LT(glm::distance(now.flyingTip, now.stuckTip), 0.03f) << director->clip->time();
                }
            }
            ASSERT_TRUE(frames.back().stuck);
            ASSERT_GE(frames.size(), 3u);
            const Arrows &last = frames.back(), &before = frames.end()[-2], &earlier = frames.end()[-3];
            EXPECT_TRUE(before.flying && earlier.flying);
            // It lands in this frame, or landed in the one before, where the stuck arrow now shows.
            const vec3 stride = before.flyingTip - earlier.flyingTip;
            EXPECT_LT(std::min(glm::distance(before.flyingTip + stride, last.stuckTip),
                               glm::distance(before.flyingTip, last.stuckTip)),
                      0.05f);
            EXPECT_GT(glm::dot(glm::normalize(stride), last.stuckHeading), std::cos(glm::radians(3.f)));

            // Under the skin: past where the arrow's line first meets the body, and short of where it leaves it.
            float entry = 1e9f, exit = -1e9f;
            for (const vec3& point : posedSkin(victim())) {
                const float along = glm::dot(point - last.stuckTip, last.stuckHeading);
                if (glm::length(point - last.stuckTip - along * last.stuckHeading) > 0.05f) continue;
                entry = std::min(entry, along);
                exit = std::max(exit, along);
            }
            EXPECT_LT(entry, -0.01f) << "the tip stops short of the body";
            EXPECT_GT(exit, 0.01f) << "the tip comes out of the body";
            director->SkipAnimations();
            step(2);
        }
    }
}

// The victim falls back towards the camera, the taller the further: the last shot must hold head and body to the end.
TEST_F(ArcheryTest, KnightTwosLastShotKeepsTheFallenInFrame) {
    const Staging& staging = *findStaging("Knight2");
    const std::vector<int>& alternative = director->alternativeCameraPositionIndex;
    ASSERT_FALSE(alternative.empty());
    int plain = 0;
    while (std::ranges::find(alternative, plain) != alternative.end()) ++plain;
    // How far from the middle, as a share of the half frame; more than 1 is out of it.
    const auto offCentre = [&](vec3 point) {
        const vec4 seen = director->secondCamera->worldToClip(16.f / 9) * vec4(point, 1);
        return seen.w <= 0 ? 99 : std::max(std::abs(seen.x), std::abs(seen.y)) / seen.w;
    };
    for (const int spot : {plain, alternative.front()}) {
        for (const Class victimClass : victimsOf(staging.name)) {
            SCOPED_TRACE(memberName(victimClass) + std::string(" at spot ") + std::to_string(spot));
            spots->SetFatalityData(spot, 0);
            play(staging.name, Class::KNIGHT_Archer, victimClass);
            stepSeconds(staging.shots.back().start + 0.05f);
            // The body with a margin; the feet and hands that it flings may come to the edge.
            const std::map<std::string, float> bounds{
                {"Head_M", 0.85f}, {"Neck_M", 0.85f}, {"Chest_M", 0.85f}, {"Root_M", 0.85f}, {"Knee_L", 0.85f},
                {"Knee_R", 0.85f}, {"Ankle_L", 1},    {"Ankle_R", 1},     {"Wrist_L", 1},    {"Wrist_R", 1}};
            std::map<std::string, std::pair<float, float>> worst; // how far, and when
            while (director->InFatality && director->clip->time() < staging.length - 0.05f) {
                step(3);
                for (const auto& [joint, bound] : bounds) {
                    const float off = offCentre(victim().findDescendant(joint)->position());
                    if (off > worst[joint].first) worst[joint] = {off, director->clip->time()};
                }
            }
            for (const auto& [joint, bound] : bounds)
                EXPECT_LT(worst[joint].first, bound) << joint << " at " << worst[joint].second;
            director->SkipAnimations();
            step(2);
        }
    }
}

} // namespace
} // namespace kestrava
