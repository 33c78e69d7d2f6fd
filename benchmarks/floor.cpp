// The floor that the game's cost at rest is measured against: a bare window of 1600 by 960 that clears and draws
// 30 rectangles 60 times a second, with the same renderer and display as the game. Runs until it is ended.
//     build/floor

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int /*argc*/, char** /*argv*/) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, 1600, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    constexpr int rectangles = 30;
    constexpr auto frameTime = std::chrono::microseconds(1000000 / 60);
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0;; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < rectangles; ++i) {
            const SDL_Rect box{(i * 53 + frame * 3) % 1500, (i * 31) % 860, 100, 100};
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i * 8), 120, 200, 255);
            SDL_RenderFillRect(renderer, &box);
        }
        SDL_RenderPresent(renderer);
        // The display paces this where it can, and the clock where it cannot, as in a virtual display.
        next += frameTime;
        std::this_thread::sleep_until(next);
    }
}
