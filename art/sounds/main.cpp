// Synthesises every sound of the game: make_sounds ASSET_FOLDER DATA_FOLDER.
#include "kit/parallel.h"
#include "sounds/recording.h"

#include <algorithm>
#include <iostream>

// Returns 2 for a wrong argument count and 1 when an exception is caught.
int main(int count, char** arguments) {
    using namespace art::sounds;
    if (count != 3) {
        std::cerr << "usage: make_sounds ASSET_FOLDER DATA_FOLDER\n";
        return 2;
    }
    try {
        std::vector<Recording> recordings;
        for (auto family : {music, fatalities, cues, gaits})
            std::ranges::move(family(), std::back_inserter(recordings));
        // Each task reads its own entry and writes its own file, so keys must be unique. Mastering
        // comes before saving because save relies on the peaks being held under the ceiling.
        art::parallelFor(recordings.size(), [&](std::size_t i) {
            Mix mix = recordings[i].make();
            mix.master(recordings[i].loudness);
            mix.save(std::filesystem::path(arguments[1]) / "sounds" / (recordings[i].key + ".wav"));
        });
    } catch (const std::exception& error) {
        std::cerr << "make_sounds: " << error.what() << '\n';
        return 1;
    }
}
