// Whole headless layout games per second: every player count and both rules in turn,
// a pass limit of 3, the scripted human, every animation and monitor update run (with
// waits that take no time).
#include "layout/harness/harness.h"

#include <chrono>
#include <cstdio>

int main()
{
    using namespace marrowby;
    using namespace marrowby::layout;

    Common common;
    Rng rng;
    testing::HeadlessScreen screen(common, 1);
    LayoutGame game(common, rng, screen);
    screen.attach(game);
    ConfigRecord& config = common.Config;
    config.RuleNumber = 3;
    config.MonitorOn = -1;
    config.SimpleView = 0;

    constexpr int Games = 200000;
    int results = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Games; ++i) {
        config.PlayerCount = static_cast<int16_t>(MinPlayers + i % (MaxPlayers - MinPlayers + 1));
        config.RuleFlag1 = (i / 6) % 2 ? -1 : 0;
        const int before = screen.results;
        game.MENU_START_Click();
        results += screen.results - before;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d games (%d with results) in %.2f s: %.0f games/s, %.1f us a game\n", Games, results,
                seconds, Games / seconds, seconds * 1e6 / Games);
    return 0;
}
