// The rules by which characters gain experience.
#pragma once

namespace kestrava {

struct Character;
class figureMover;

struct ExperienceAccounter {
    // By the victim's role. The engine's figures earn nothing.
    static void GainKillExperience(const figureMover& killerFigure, const Character& deadMan);
    // The local player's figure gains with its intelligence bonus; any other without, in the opponent's progress.
    static void GainExperience(const figureMover& character, int experience);
    static void GainExperience(Character& character, int experience);
    // One percent more for every point of intelligence above 20, one less for every point below.
    static int ApplyMultiplayer(int baseExperience, int intelligence);
};

} // namespace kestrava
