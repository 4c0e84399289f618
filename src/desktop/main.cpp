// tts: the crossword game in a desktop window.
#include "desktop/desktop_game.h"

#include <iostream>

int main(int argc, char** argv) {
    desktop::Options options;
    std::string why;
    if (!desktop::ParseArguments(argc, argv, options, why)) {
        std::cerr << "tts: " << why << "\n" << desktop::USAGE << "\n";
        return 2;
    }
    return desktop::RunGame(options);
}
