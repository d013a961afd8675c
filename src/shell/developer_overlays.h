// What a developer sees on top of the game (--developer).
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class Text;

// The frame rate and the memory in use.
class StatsController : public Component {
public:
    Ref<Text> fpsText;
    Ref<Text> weightText;

private:
    void onFrame() override;

    float deltaTime = 0; // smoothed
};

// Keeps the log's latest lines on the screen. The first one created lives for the process.
class DevLog : public Component {
public:
    static inline Ref<DevLog> Inst;

    std::vector<Ref<Text>> console; // one for each line, the newest last

private:
    void onCreate() override;
    void onFrame() override;
};

// On a skinned mesh, to try how few triangles it can do with.
class GameStatesTester : public Component {
public:
    static constexpr const char* buttonLabel = "Simply Mesh";

    void simplifyMesh();

    float meshTrianglesMultiplayer = 0.5f;
};

} // namespace kestrava
