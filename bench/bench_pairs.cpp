// Whole headless pair games per second on one core: every player count, both variants
// and both colour rules in turn, with the scripted human, under three settings: as the
// default settings file has it (animations on, monitors off), with the monitors on too
// (every monitor is rewritten after every discard), and under SimpleView with the
// monitors off. Waits take no time; every animation step and monitor write still runs.
#include "bench/bench_games.h"
#include "pairs/harness/harness.h"

int main()
{
    using namespace marrowby;
    using namespace marrowby::pairs;

    const struct {
        const char* name;
        int16_t simpleView, monitorOn;
    } settings[] = {
        {"animations, monitors off", 0, 0},
        {"animations, monitors on ", 0, -1},
        {"SimpleView, monitors off", -1, 0},
    };
    constexpr int Games = 100000;
    for (const auto& setting : settings) {
        Common common;
        Rng rng;
        testing::HeadlessScreen screen(common, 1);
        PairGame game(common, rng, screen);
        screen.attach(game);
        ConfigRecord& config = common.Config;
        config.SimpleView = setting.simpleView;
        config.MonitorOn = setting.monitorOn;

        bench::playGames(Games, game, screen, [&](int i) {
            config.PlayerCount = static_cast<int16_t>(MinPlayers + i % (MaxPlayers - MinPlayers + 1));
            config.GameVariant = (i / 6) & 1 ? -1 : 0;
            config.RuleFlag1 = (i / 12) & 1 ? -1 : 0;
        }, setting.name);
    }
    return 0;
}
