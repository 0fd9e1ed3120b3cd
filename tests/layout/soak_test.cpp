// Thousands of whole games over every player count, pass limit and rule, with the
// scripted human, the table checked at the start of every turn and at the results.
#include "tests/layout/table_fixture.h"

#include <bitset>
#include <set>

namespace marrowby::layout::testing {
namespace {

// Soak hooks the headless screen so that each turn start runs checkTable and the first refresh
// showing the results caption runs checkFinal. Its counters carry over from game to game and feed
// the totals the test asserts at the end.
class Soak : public TableTest {
protected:
    Soak()
    {
        // The seat argument is ignored. checks therefore grows by one for each turn of each game.
        screen.onTurnStart = [this](int16_t) { checkTable(); };
        screen.onRefresh = [this] {
            // finalChecked keeps checkFinal to one call per game, however often the screen
            // refreshes while the panel shows that caption. The test clears it before each game.
            if (game.Panel3D1.Visible && game.Panel3D1.Caption == "結果発表！！" && !finalChecked) {
                finalChecked = true;
                checkFinal();
            }
        };
    }

    // Only -1 marks a seat that has dropped out. A place of 0, which ClearTable leaves, counts as
    // a seat still playing.
    bool dropped(int s) const { return common.PlayerPlace[s] == -1; }

    // Every card is in exactly one place: a hand position of a seat still playing, or
    // a visible table place. The ends name cards that are not on the table.
    void checkTable()
    {
        // checks is counted before any assertion, so a call that stops early still counts.
        ++checks;
        // One bit per card code from 0 to 51. Table places are marked first, so a hand card that
        // also lies on the table trips the duplicate assertion below.
        std::bitset<52> seen;
        for (CardCode c = 0; c < 52; ++c)
            if (game.Image2[c].Visible) seen.set(c);
        for (int s = 0; s < n(); ++s) {
            const int start = game.blockStart(s);
            int played = 0;
            // A seat's hand is the DealCount[s] slots starting at blockStart(s). A slot of -1 is a
            // card already played, and played counts those slots.
            for (int p = start; p < start + game.DealCount[s]; ++p) {
                const CardCode c = common.CardSlot[p];
                if (c == -1) {
                    ++played;
                    continue;
                }
                // A dropped seat's remaining slots are not marked. Its cards must instead be
                // visible in Image2, or seen.all() fails.
                if (dropped(s)) continue;
                ASSERT_GE(c, 0);
                ASSERT_LT(c, 52);
                ASSERT_FALSE(seen[c]) << "card " << c << " twice, seat " << s;
                seen.set(c);
            }
            if (dropped(s)) {
                // A dropped seat has PassCount above the limit. With RuleNumber 0, a single pass
                // already drops it.
                ASSERT_EQ(game.OutCount[s], game.DealCount[s]);
                ASSERT_GT(game.PassCount[s], common.Config.RuleNumber);
            } else {
                ASSERT_EQ(game.OutCount[s], played) << "seat " << s;
                ASSERT_LE(game.PassCount[s], common.Config.RuleNumber);
            }
        }
        // Together with the duplicate check, all bits set means each of the 52 cards is in exactly
        // one place. to_string prints bit 51 first.
        ASSERT_TRUE(seen.all()) << "missing cards: " << (~seen).to_string();

        // The human's pictures show his hand and nothing else.
        int raised = 0;
        for (int i = 0; i < HandPictures; ++i) {
            const CardPicture& p = game.Picture1[i];
            // A picture should be visible only inside seat 0's block, while seat 0 still plays and
            // slot i still holds a card. Its Picture is the code plus one, because 0 shows the
            // back.
            const bool held = i < game.DealCount[0] && !dropped(0) && common.CardSlot[i] != -1;
            ASSERT_EQ(p.Visible, held) << "picture " << i;
            if (!held) continue;
            ASSERT_EQ(p.Picture, common.CardSlot[i] + 1);
            raised += p.Top == RaisedTop;
        }
        if (!dropped(0)) {
            // CardLifted -1 means exactly one card is raised, the one at LiftIndex. CardLifted 0
            // means none is raised.
            ASSERT_EQ(raised, game.CardLifted == -1 ? 1 : 0);
            if (game.CardLifted == -1) {
                ASSERT_EQ(game.Picture1[game.LiftIndex].Top, RaisedTop);
            }
        }

        for (int suit = 0; suit < 4; ++suit) {
            const int16_t low = game.RowNext[lowHalf(suit)];
            const int16_t high = game.RowNext[highHalf(suit)];
            // Only next values in 1..6 for the low half and 8..13 for the high half are checked.
            // Other values are not checked here.
            if (low >= 1 && low <= 6) {
                ASSERT_FALSE(game.onTable(low, suit)) << "suit " << suit << " low " << low;
            }
            if (high >= 8 && high <= 13) {
                ASSERT_FALSE(game.onTable(high, suit)) << "suit " << suit << " high " << high;
            }
            // Any -1 sets reversedSeen. The test needs that to happen in at least one game.
            ASSERT_TRUE(game.RowReversed[lowHalf(suit)] == 0 || game.RowReversed[lowHalf(suit)] == -1);
            ASSERT_TRUE(game.RowReversed[highHalf(suit)] == 0 || game.RowReversed[highHalf(suit)] == -1);
            ASSERT_TRUE(game.onTable(7, suit));
            reversedSeen |= game.RowReversed[lowHalf(suit)] == -1 || game.RowReversed[highHalf(suit)] == -1;
        }
    }

    // At the results: every card on the table, every seat done, the places distinct
    // and counted from 1, the dropped seats at -1.
    void checkFinal()
    {
        // Every card is on the table and every seat is done. Kept places must be distinct and lie
        // in 1..FinishCount. For example, 5 players with 2 dropped need places {1,2,3} and
        // FinishCount 3.
        for (CardCode c = 0; c < 52; ++c) ASSERT_TRUE(game.Image2[c].Visible) << c;
        std::set<int> places;
        int droppedSeats = 0;
        for (int s = 0; s < n(); ++s) {
            ASSERT_TRUE(game.isDone(s)) << s;
            const int16_t place = common.PlayerPlace[s];
            if (place == -1) {
                ++droppedSeats;
                continue;
            }
            ASSERT_GE(place, 1) << s;
            ASSERT_LE(place, common.FinishCount) << s;
            ASSERT_TRUE(places.insert(place).second) << "place " << place << " twice";
        }
        ASSERT_EQ(static_cast<int>(places.size()), common.FinishCount);
        ASSERT_EQ(common.FinishCount + droppedSeats, n());
        // humanDropped counts games where seat 0 dropped out. allDropped adds up all dropped
        // seats, so allDropped > humanDropped needs some computer seat to drop at least once.
        humanDropped += dropped(0);
        allDropped += droppedSeats;
    }

    bool finalChecked = false;
    int checks = 0;
    int humanDropped = 0;
    int allDropped = 0;
    bool reversedSeen = false;
};

TEST_F(Soak, EveryPlayerCountPassLimitAndRulePlaysToTheEnd)
{
    int games = 0;
    // The seed rises once per game, so each game gets its own clock value and scripted human. The
    // seed is printed on failure to identify the game.
    uint64_t seed = 1;
    for (int16_t players = MinPlayers; players <= MaxPlayers; ++players)
        for (int16_t limit = MinPasses; limit <= MaxPasses; ++limit)
            for (int16_t wrap : {0, -1})
                for (int round = 0; round < 20; ++round, ++seed) {
                    ConfigRecord& config = common.Config;
                    config.PlayerCount = players;
                    config.RuleNumber = limit;
                    config.RuleFlag1 = wrap;
                    // MonitorOn is -1 on odd rounds. SimpleView is 0 on rounds 0, 3, 6… and -1
                    // otherwise. Both settings therefore change across the 20 rounds of each
                    // combination.
                    config.MonitorOn = round % 2 ? -1 : 0;
                    config.SimpleView = round % 3 ? -1 : 0;
                    rng.setClock([seed] { return seed; });
                    screen.human = ScriptedHuman(seed);
                    finalChecked = false;
                    // Each game must raise the results count by exactly one.
                    const int before = screen.results;
                    // This call plays a whole game before returning, with both hooks firing inside
                    // it.
                    game.MENU_START_Click();
                    // A failed ASSERT inside a hook returns only from the hook. The fatal flag is
                    // checked after each game so the loop stops and reports the configuration.
                    if (HasFatalFailure()) {
                        ADD_FAILURE() << "players " << players << " limit " << limit << " wrap " << wrap
                                      << " seed " << seed;
                        return;
                    }
                    ASSERT_FALSE(screen.hung) << "seed " << seed;
                    ASSERT_EQ(screen.results, before + 1) << "seed " << seed;
                    ASSERT_TRUE(finalChecked);
                    ++games;
                }
    // The total assumes six player counts and fourteen pass limits: 6 × 14 × 2 × 20 = 3360 games.
    EXPECT_EQ(games, 6 * 14 * 2 * 20);
    // This asks for more than ten turn starts per game on average.
    EXPECT_GT(checks, games * 10);
    // The script passes now and then: with low limits the human drops out in some games.
    EXPECT_GT(humanDropped, 0);
    EXPECT_GT(allDropped, humanDropped);
    EXPECT_TRUE(reversedSeen); // the wrap rule turned rows round
}

} // namespace
} // namespace marrowby::layout::testing
