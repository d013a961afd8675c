// Prints every flat picture of the game: make_pictures ASSET_FOLDER DATA_FOLDER.
#include "kit/parallel.h"
#include "pictures/album.h"

#include <iostream>

int main(int count, char** arguments) {
    using namespace art::pictures;
    // The count includes the program's own name, so two folders make 3. Wrong use returns 2, a
    // failure while drawing returns 1.
    if (count != 3) {
        std::cerr << "usage: make_pictures ASSET_FOLDER DATA_FOLDER\n";
        return 2;
    }
    try {
        Album album(arguments[1]);
        const std::filesystem::path data = arguments[2];
        const std::vector<std::function<void(Album&)>> families{
            addEndScreens,
            [&](Album& into) { addItems(into, data / "default_items.json"); },
            [&](Album& into) { addItems(into, data / "market_items.json"); },
            addPanels,
            addControls,
            addGlyphs,
            addHeraldry,
            addPieces,
            addBoardMarks,
            addSlots,
            addWeapons,
            addResources,
            addRewards,
            addTitle,
            addEffects};
        // The families share one album and are handed out by index, so none may count on another
        // having been drawn before it.
        art::parallelFor(families.size(), [&](std::size_t i) { families[i](album); });
        // Comes after the loop because borders reach the album along with the pictures, through
        // its add.
        album.saveBorders();
    } catch (const std::exception& error) {
        std::cerr << "make_pictures: " << error.what() << '\n';
        return 1;
    }
}
