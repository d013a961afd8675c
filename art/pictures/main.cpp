// Prints every flat picture of the game: make_pictures ASSET_FOLDER DATA_FOLDER.
#include "pictures/album.h"

#include <iostream>

int main(int count, char** arguments) {
    using namespace kestrava::pictures;
    if (count != 3) {
        std::cerr << "usage: make_pictures ASSET_FOLDER DATA_FOLDER\n";
        return 2;
    }
    try {
        Album album(arguments[1]);
        for (auto addFamily : {addPanels, addControls, addGlyphs}) addFamily(album);
        album.saveBorders();
    } catch (const std::exception& error) {
        std::cerr << "make_pictures: " << error.what() << '\n';
        return 1;
    }
}
