// The contact sheets: the classes, their gaits, the places with both armies, the sprites, the weapons, and every
// fatality.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrava {

struct AlbumOptions {
    std::string only;
    // For the fatalities. What is not given differs from one to the next.
    std::optional<int> attacker, victim, place, spot;
    std::vector<float> times;
    bool noBlood = false;
    std::string weapon; // held by the attacker in place of its own
};

// Where the sheets go, and which are wanted.
struct Album {
    bool wants(const std::string& sheet) const { return sheet.find(options.only) != std::string::npos; }
    std::string fileOf(const std::string& sheet) const { return folder / (sheet + ".png"); }

    std::filesystem::path folder;
    AlbumOptions options;
};

void drawAlbums(const std::filesystem::path& folder, const AlbumOptions& options);

void drawFigureSheets(const Album& album);
void drawSpriteSheets(const Album& album);
void drawWeaponSheets(const Album& album);
void drawFatalityStrips(const Album& album);

// An empty world in which figures find their weapons.
void clearStage();
// Steps frames of a sixtieth of a second, in each of which background work is finished.
void play(float seconds);

} // namespace kestrava
