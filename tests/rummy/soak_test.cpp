// Thousands of whole games over every player count and rule combination, with the
// table checked at the start of every turn.
#include "tests/rummy/table_fixture.h"

#include <bitset>

namespace marrowby::rummy::testing {
namespace {

class Soak : public TableTest {
protected:
    Soak()
    {
        screen.onTurnStart = [this](int16_t) { checkTable(); };
    }

    // Every card is exactly once in a seat block, on the discard place, in the
    // remaining stock, or out of play; a card out of play never comes back.
    void checkTable()
    {
        ++checks;
        const int pile = 7 * n();
        std::bitset<52> inPlay;
        auto place = [&](int cell) {
            const CardCode c = common.CardSlot[cell];
            ASSERT_GE(c, 0) << "cell " << cell;
            ASSERT_LT(c, 52) << "cell " << cell;
            ASSERT_FALSE(inPlay[c]) << "card " << c << " twice";
            ASSERT_FALSE(outOfPlay[c]) << "card " << c << " came back";
            inPlay.set(c);
        };
        for (int cell = 0; cell <= pile; ++cell) place(cell);
        for (int cell = pile + 1; cell < game.StockPos; ++cell) ASSERT_EQ(common.CardSlot[cell], -1) << cell;
        for (int cell = game.StockPos; cell < 52; ++cell) place(cell);
        outOfPlay |= ~inPlay;
        ASSERT_EQ(static_cast<int>(outOfPlay.count()), game.StockPos - (pile + 1));
        for (int s = 0; s < n(); ++s) {
            ASSERT_LE(game.MeldCount[s], 7);
            if (s == 0) continue;
            for (int k = 0; k < game.MeldCount[s]; ++k)
                ASSERT_EQ(game.MeldCard[k][s], common.CardSlot[7 * s + k]) << "seat " << s;
        }
    }

    std::bitset<52> outOfPlay;
    int checks = 0;
};

TEST_F(Soak, EveryRuleCombinationPlaysToTheEnd)
{
    int games = 0, stuck = 0, results = 0;
    uint64_t seed = 1;
    common.Config.SimpleView = 0;
    for (int16_t players = 2; players <= 5; ++players)
        for (int16_t run = 2; run <= 7; ++run)
            for (int16_t flag1 : {0, -1})
                for (int16_t flag2 : {0, -1})
                    for (int round = 0; round < 40; ++round, ++seed) {
                        ConfigRecord& config = common.Config;
                        config.PlayerCount = players;
                        config.RuleNumber = run;
                        config.RuleFlag1 = flag1;
                        config.RuleFlag2 = flag2;
                        config.MonitorOn = round % 2 ? -1 : 0;
                        rng.setClock([seed] { return seed; });
                        screen.human = ScriptedHuman(seed);
                        outOfPlay.reset();
                        const int before = screen.results;
                        game.MENU_START_Click();
                        if (HasFatalFailure()) return;
                        ASSERT_FALSE(screen.hung) << "seed " << seed;
                        const bool ended = screen.results == before + 1;
                        ++games;
                        results += ended;
                        stuck += screen.human.stuckTurns;
                        if (ended) checkTable(); // the final table
                        else ASSERT_GT(screen.human.stuckTurns, 0) << "aborted without reason";
                    }
    EXPECT_EQ(games, 4 * 6 * 2 * 2 * 40);
    EXPECT_GT(checks, games * 10);
    // A taken card that no accepted meld holds forces an Abort; it must stay rare.
    EXPECT_LT(stuck, games / 100);
    RecordProperty("stuck", stuck);
    RecordProperty("results", results);
}

} // namespace
} // namespace marrowby::rummy::testing
