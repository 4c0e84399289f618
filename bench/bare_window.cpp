// The floors the game's start-up is measured against: a bare SDL program that opens a window the
// game's size, presents one cleared frame and quits; through a renderer (as SDL programs mostly
// do), or, given "surface", through the window's own surface, as the game does.
#include <SDL.h>

#include <cstring>

namespace {

int PresentThroughRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 250, 247, 240, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    return 0;
}

int PresentThroughSurface(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) {
        return 1;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 250, 247, 240));
    return SDL_UpdateWindowSurface(window) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const bool surface = argc > 1 && std::strcmp(argv[1], "surface") == 0;
    if (surface) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    const int failed = window == nullptr ? 1 : surface ? PresentThroughSurface(window) : PresentThroughRenderer(window);
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return failed;
}
