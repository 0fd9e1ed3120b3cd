// Whole headless pair games per second: every player count, both variants and both
// colour rules in turn, the scripted human, every animation and monitor update run
// (with waits that take no time).
#include "pairs/harness/harness.h"

#include <chrono>
#include <cstdio>

int main()
{
    using namespace marrowby;
    using namespace marrowby::pairs;

    Common common;
    Rng rng;
    testing::HeadlessScreen screen(common, 1);
    PairGame game(common, rng, screen);
    screen.attach(game);
    ConfigRecord& config = common.Config;
    config.MonitorOn = -1;
    config.SimpleView = 0;

    constexpr int Games = 200000;
    int results = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Games; ++i) {
        config.PlayerCount = static_cast<int16_t>(MinPlayers + i % (MaxPlayers - MinPlayers + 1));
        config.GameVariant = (i / 6) & 1 ? -1 : 0;
        config.RuleFlag1 = (i / 12) & 1 ? -1 : 0;
        const int before = screen.results;
        game.MENU_START_Click();
        results += screen.results - before;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d games (%d with results) in %.2f s: %.0f games/s, %.1f us a game\n", Games, results,
                seconds, Games / seconds, seconds * 1e6 / Games);
    return 0;
}
