// The three battle scenes, which differ only in their place. docs/match.md draws their tree.
#pragma once

namespace kestrava {

// Under the keys "GameBeach", "GameYard" and "GameRoom", with the build numbers of SceneName.
void registerBattleScenes();

} // namespace kestrava
