/*
 * Runs whole games through PlayGame and MENU_START_Click with a scripted human who lifts and takes
 * the first fan card. The GameRun fixture logs each turn's seat from the turn-start hook and can
 * confirm an abort as a chosen turn begins. play sets DeckSize and clears FinishCount before
 * PlayGame, so DeckSize must equal the cards laid out plus those already out. The tests cover the
 * status text, turn order, CheckEnd, aborts at each stage and the clamping of the player count.
 */
#include "tests/pairs/table_fixture.h"

#include <numeric>
#include <set>

namespace marrowby::pairs::testing {
namespace {

// A human who draws at once: lifts the first fan card and takes it.
void quickDraw(PairGame& g)
{
    g.Image2_MouseDown(0, Left);
    g.Image2_MouseDown(0, Right);
}

class GameRun : public PairTest {
protected:
    GameRun()
    {
        screen.script = [this](PairGame& g) {
            ++humanSteps;
            quickDraw(g);
        };
        screen.onTurnStart = [this](int16_t seat) {
            turns.push_back(seat);
            // turns.size() is at least 1 after the push, so abortAtTurn 0 never aborts.
            if (turns.size() == abortAtTurn) game.AbortConfirmed();
        };
    }

    // Runs the turn loop on the table as it stands, with the deck it came from.
    void play(int16_t deckSize)
    {
        common.DeckSize = deckSize;
        common.FinishCount = 0;
        game.PlayGame();
    }

    std::vector<int16_t> turns;
    size_t abortAtTurn = 0; // Abort when this turn (counted from 1) begins
    int humanSteps = 0;
};

TEST_F(GameRun, TheStatusPanelListsTheRulesInForce)
{
    const struct {
        int16_t variant, players, flag1;
        const char* text;
    } cases[] = {
        {0, 3, -1, "Quorrel抜き\r参加人数： 3\r合せ札色含む"},
        {-1, 5, 0, "Fennick抜き\r参加人数： 5\r合せ札色含まず"},
        {7, 8, 1, "Fennick抜き\r参加人数： 8\r合せ札色含む"},
    };
    for (const auto& c : cases) {
        // Variant 0 picks the first name and -1 and 7 the second; RuleFlag1 0 picks the third
        // line's second form, while -1 and 1 pick the first.
        common.Config.GameVariant = c.variant;
        common.Config.PlayerCount = c.players;
        common.Config.RuleFlag1 = c.flag1;
        std::string seen;
        screen.onTurnStart = [&](int16_t) {
            // Only the first turn's text is kept; the panel is read during play because it is
            // empty once the table is cleared.
            if (seen.empty()) seen = game.Panel3D2;
        };
        game.MENU_START_Click();
        EXPECT_EQ(seen, c.text);
        EXPECT_TRUE(game.Panel3D2.empty()) << "cleared with the table";
    }
}

TEST_F(GameRun, AWholeGameFromTheStartCommandToTheResults)
{
    common.Config.PlayerCount = 5;
    std::vector<std::string> captions;
    bool menusDuringGame = false;
    screen.onTurnStart = [&](int16_t) {
        // Set at each turn start, so the state at the last turn is the one checked.
        menusDuringGame = !screen.startAndOptionsEnabled && screen.abortEnabled && screen.monitorsOpen;
    };
    std::array<int16_t, 8> places{};
    int held = -1;
    const auto before = screen.results;
    int16_t deckAtResult = 0;
    screen.onRefresh = [&, prev = std::string()]() mutable {
        if (game.Panel3D1.Caption == prev) return;
        captions.push_back(prev = game.Panel3D1.Caption);
        // The results caption is the moment to read the places, the cards still held and DeckSize,
        // before the table is cleared.
        if (prev == "結果発表！！") {
            places = common.PlayerPlace;
            held = 0;
            for (int s = 0; s < 5; ++s) held += game.Held(s);
            deckAtResult = common.DeckSize;
        }
    };
    game.MENU_START_Click();

    EXPECT_EQ(screen.memberShown, 1);
    EXPECT_EQ(screen.results, before + 1);
    EXPECT_TRUE(menusDuringGame);
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(captions[0], "カードを配ります。");
    EXPECT_EQ(captions.back(), "結果発表！！");
    EXPECT_EQ(deckAtResult, 53);
    EXPECT_EQ(held, 1) << "one card left";
    std::vector<int16_t> sorted(places.begin(), places.begin() + 5);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int16_t>{0, 1, 2, 3, 4})) << "places 1 to 4 and the loser's 0";
    // Afterwards the table is empty and the menus are as between games.
    EXPECT_TRUE(screen.startAndOptionsEnabled);
    EXPECT_FALSE(screen.abortEnabled);
    EXPECT_FALSE(screen.monitorsOpen);
    EXPECT_FALSE(game.Panel3D1.Visible);
    EXPECT_EQ(game.OutCount, (std::array<int16_t, 8>{}));
    EXPECT_EQ(common.PlayerPlace, (std::array<int16_t, 8>{}));
    EXPECT_EQ(game.TurnSeat, -1);
}

TEST_F(GameRun, CheckEndWhenExactlyOneCardIsLeft)
{
    common.Config.PlayerCount = 3;
    const struct {
        int16_t deck;
        std::array<int16_t, 8> out;
        bool end;
    } cases[] = {
        {53, {18, 17, 17}, true},  {53, {18, 18, 16}, true}, {53, {16, 18, 17}, false},
        {51, {17, 16, 17}, true},  {51, {17, 17, 17}, false}, {53, {19, 17, 16}, true},
        {53, {-2, 18, 36}, true},
    };
    for (const auto& c : cases) {
        // Each true case sums the first three OutCount entries to DeckSize - 1: 18 + 17 + 17 = 52
        // = 53 - 1 ends, 16 + 18 + 17 = 51 does not, and a negative entry still counts, -2 + 18 +
        // 36 = 52.
        common.DeckSize = c.deck;
        game.OutCount = c.out;
        EXPECT_EQ(game.CheckEnd(), c.end) << c.out[0] << " " << c.out[1] << " " << c.out[2];
    }
}

TEST_F(GameRun, TheHumanMovesFirstAndSeatsThatAreOutAreSkipped)
{
    // Seat 2 is out; the human draws from seat 1, seat 3 from the human.
    table({{"2C", "3D"}, {"2D", "9S"}, {}, {"3S", "9H", "JK"}});
    game.DealCount[2] = 2;
    game.OutCount[2] = 2;
    // Seven cards on the table plus seat 2's two make 9, so the game ends when OutCount sums to 8.
    play(7 + 2); // seat 2's pair went out
    ASSERT_GE(turns.size(), 2u);
    EXPECT_EQ(turns[0], 0);
    EXPECT_EQ(turns[1], 1);
    for (int16_t seat : turns) EXPECT_NE(seat, 2);
    EXPECT_EQ(screen.results, 1);
    EXPECT_EQ(std::accumulate(game.OutCount.begin(), game.OutCount.begin() + 4, 0), 8);
}

TEST_F(GameRun, AHumanWhoIsOutNeverWaits)
{
    table({{}, {"2D", "9S"}, {"9C", "JK"}, {"2S"}});
    game.DealCount[0] = 2;
    game.OutCount[0] = 2;
    common.PlayerPlace[0] = 1;
    // Five cards on the table plus the human's two already out make 7.
    play(7);
    EXPECT_EQ(humanSteps, 0);
    for (int16_t seat : turns) EXPECT_NE(seat, 0);
    EXPECT_EQ(screen.results, 1);
    EXPECT_EQ(common.PlayerPlace[0], 1);
}

TEST_F(GameRun, AbortDuringTheHumansWaitEndsAtOnce)
{
    table({{"2C", "3D"}, {"4D", "9S"}, {"5C", "8D"}, {"3S", "9H", "JK"}});
    screen.script = [this](PairGame& g) {
        ++humanSteps;
        g.Image2_MouseDown(1, Left); // a card lifted when the abort comes
        g.AbortConfirmed();
    };
    play(9);
    // The abort inside the human's wait comes before any take, so no computer turn starts and no
    // results show.
    EXPECT_EQ(turns, std::vector<int16_t>{0});
    EXPECT_EQ(humanSteps, 1);
    EXPECT_EQ(screen.results, 0);
    EXPECT_EQ(block(1), names({"4D", "9S"})) << "no draw";
    EXPECT_EQ(game.TurnSeat, -1);
}

TEST_F(GameRun, AbortDuringAComputerTurnLetsThatTurnFinish)
{
    table({{"2C", "3D"}, {"4D", "9S"}, {"5C", "8D"}, {"3S", "9H", "JK"}});
    abortAtTurn = 2; // seat 1's turn
    play(9);
    EXPECT_EQ(turns, (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(game.Held(1), 2) << "the human took the 4D; seat 1 drew 5C or 8D to its 9S";
    EXPECT_EQ(waits, (std::vector<int16_t>{50, 100, 70})) << "the human's take, the remark, the pause";
    EXPECT_EQ(screen.results, 0);
}

TEST_F(GameRun, TheAbortTestComesBeforeTheEndTest)
{
    // Seat 1 draws the 9C and pairs: one card (the joker) is left, but the abort came first.
    table({{}, {"9S"}, {"9C", "JK"}});
    game.DealCount[0] = 2;
    game.OutCount[0] = 2;
    abortAtTurn = 1;
    // Three cards held plus the human's two out make 5; pairing 9S with 9C brings OutCount to 4,
    // one short of 5, so CheckEnd is true afterwards.
    common.DeckSize = 5;
    // Seeds are tried until a copy's below(2) yields 0, the draw that gives seat 1 the 9C; using a
    // copy leaves rng at the chosen seed.
    for (uint64_t seed = 1;; ++seed) {
        rng.seed(seed);
        Rng copy = rng;
        if (copy.below(2) == 0) break; // seat 1 will draw the 9C
    }
    game.PlayGame();
    EXPECT_TRUE(game.CheckEnd());
    EXPECT_EQ(screen.results, 0);
}

TEST_F(GameRun, AbortDuringTheOpeningEndsTheGameAfterTheHumansFirstDraw)
{
    common.Config.PlayerCount = 4;
    int draws = 0;
    screen.onWait = [&](int16_t w) {
        // Only a 100 wait in the opening, before any turn (TurnSeat -1) and with no abort yet,
        // confirms the abort, so it fires once per game.
        if (w == 100 && game.TurnSeat == -1 && game.AbortGame == 0) game.AbortConfirmed(); // a remark
    };
    screen.script = [&](PairGame& g) {
        // A script that starts with nothing lifted is one human draw.
        if (g.CardLifted == 0) ++draws;
        quickDraw(g);
    };
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        rng.setClock([seed] { return seed; });
        turns.clear();
        draws = 0;
        game.MENU_START_Click();
        if (turns.empty()) {
            continue; // the human paired out in the opening: the game ends at once
        }
        EXPECT_EQ(turns, std::vector<int16_t>{0}) << "no computer seat takes a turn";
        EXPECT_EQ(draws, 1);
        EXPECT_EQ(screen.results, 0);
    }
}

TEST_F(GameRun, ADamagedPlayerCountIsClampedAtTheStart)
{
    const struct {
        int16_t stored, played;
    } cases[] = {{0, 3}, {2, 3}, {-5, 3}, {9, 8}, {300, 8}, {5, 5}};
    for (const auto& c : cases) {
        common.Config.PlayerCount = c.stored;
        game.MENU_START_Click();
        EXPECT_EQ(common.Config.PlayerCount, c.played);
        EXPECT_EQ(screen.memberShown, static_cast<int>(&c - cases) + 1);
    }
    EXPECT_EQ(screen.results, 6);
}

} // namespace
} // namespace marrowby::pairs::testing
