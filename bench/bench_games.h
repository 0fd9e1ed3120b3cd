// The loop and the figure of every game's benchmark: whole headless games per second.
#pragma once

#include <chrono>
#include <cstdio>

namespace marrowby::bench {

// Plays `games` whole games, calling setup(i) before game i, and prints the rate and
// how many games reached their results, after the label when there is one.
template <class Game, class Screen, class Setup>
void playGames(int games, Game& game, const Screen& screen, Setup setup, const char* label = nullptr)
{
    int results = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < games; ++i) {
        setup(i);
        const int before = screen.results;
        game.MENU_START_Click();
        results += screen.results - before;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (label) std::printf("%s: ", label);
    std::printf("%d games (%d with results) in %.2f s: %.0f games/s, %.1f us a game\n", games, results, seconds,
                games / seconds, seconds * 1e6 / games);
}

} // namespace marrowby::bench
