// Whole headless layout games per second: every player count and both rules in turn,
// a pass limit of 3, the scripted human, every animation and monitor update run (with
// waits that take no time).
#include "bench/bench_games.h"
#include "layout/harness/harness.h"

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

    bench::playGames(200000, game, screen, [&](int i) {
        config.PlayerCount = static_cast<int16_t>(MinPlayers + i % (MaxPlayers - MinPlayers + 1));
        config.RuleFlag1 = (i / 6) % 2 ? -1 : 0;
    });
    return 0;
}
