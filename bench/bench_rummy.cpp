// Whole headless rummy games per second: four players, the scripted human, every
// animation and monitor update run (with waits that take no time).
#include "bench/bench_games.h"
#include "rummy/harness/harness.h"

int main()
{
    using namespace marrowby;
    using namespace marrowby::rummy;

    Common common;
    Rng rng;
    testing::HeadlessScreen screen(common, 1);
    RummyGame game(common, rng, screen);
    screen.attach(game);
    ConfigRecord& config = common.Config;
    config.PlayerCount = 4;
    config.RuleNumber = 3;
    config.MonitorOn = -1;
    config.SimpleView = 0;

    // Every combination of the two meld rules in turn.
    bench::playGames(200000, game, screen, [&](int i) {
        config.RuleFlag1 = (i & 1) ? -1 : 0;
        config.RuleFlag2 = (i & 2) ? -1 : 0;
    });
    return 0;
}
