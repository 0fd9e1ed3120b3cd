// The game run: turn order, skipped seats, the end, Abort at its places, menu states.
#include "tests/layout/table_fixture.h"

#include <algorithm>
#include <string>

namespace marrowby::layout::testing {
namespace {

// The human's turn: play the first card that fits, else pass.
void playOrPass(LayoutGame& g)
{
    // Scans pictures in hand order; a picture holds the card code plus one, hence the minus one.
    for (int i = 0; i < HandPictures; ++i) {
        if (!g.Picture1[i].Visible || !g.CanPlayCard(static_cast<CardCode>(g.Picture1[i].Picture - 1))) continue;
        // A left click raises the card and a right click plays it.
        g.Picture1_MouseDown(i, Left);
        g.Picture1_MouseDown(i, Right);
        return;
    }
    // No visible card fits, so the human passes.
    g.Command1_Click();
}

// Logs each turn start as "T" and the seat, and each 70-length pause as "W". It can abort at a
// chosen seat's turn start and keeps the places as they stand when the results caption first
// shows.
class GameRun : public TableTest {
protected:
    GameRun()
    {
        // Face 0 takes the first fitting card in block order.
        common.SeatFace = {0, 0, 0, 0, 0, 0, 0, 0}; // every seat plays its first fitting card
        screen.onTurnStart = [this](int16_t seat) {
            log.push_back("T" + std::to_string(seat));
            // Aborting from the turn-start hook lets a test stop the run at a chosen seat.
            if (seat == abortAtSeat) game.AbortConfirmed();
        };
        screen.onWait = [this](int16_t n) {
            // Pauses of 70 follow only computer turns in these logs.
            if (n == 70) log.push_back("W");
        };
        screen.onRefresh = [this] {
            // The places are copied once, at the first refresh showing the results caption, before
            // the results can clear them.
            if (game.Panel3D1.Visible && game.Panel3D1.Caption == "結果発表！！" && !resultsSaid) {
                resultsSaid = true;
                places = common.PlayerPlace;
                EXPECT_EQ(game.Image1.Set, FaceSet::None);
            }
        };
        // The human plays or passes through playOrPass unless a test replaces the script.
        screen.script = playOrPass;
    }

    std::vector<std::string> log;
    int abortAtSeat = -1;
    bool resultsSaid = false;
    std::array<int16_t, 8> places{};
};

TEST_F(GameRun, DoneSeatsAreSkippedWithoutPanelOrPause)
{
    // Seat 2 is out before the first turn; seat 1 keeps KD, which never fits, and
    // drops out on its fourth pass.
    seats({{"6C"}, {"5C", "KD"}, {"2H"}, {"8D"}});
    // Seat 2's only card counted out and its position cleared, so it is done before the first
    // turn.
    game.OutCount[2] = 1;
    common.CardSlot[game.blockStart(2)] = -1;
    game.PlayGame();
    // Seat 0 goes out on 6C and seat 3 on 8D; seat 1 plays 5C, then passes on KD four times, the
    // last pass dropping it.
    EXPECT_EQ(log, (std::vector<std::string>{"T0", "T1", "W", "T3", "W", "T1", "W", "T1", "W", "T1", "W", "T1",
                                             "W"}));
    EXPECT_EQ(screen.results, 1);
    EXPECT_TRUE(resultsSaid);
    EXPECT_EQ(places[0], 1);
    EXPECT_EQ(places[1], -1);
    EXPECT_EQ(places[3], 2);
    EXPECT_EQ(game.PassCount[1], 4);
    // TurnSeat returns to -1 once the run ends.
    EXPECT_EQ(game.TurnSeat, -1);
}

TEST_F(GameRun, TheEndIsTestedOnlyAfterAWholeCycle)
{
    // The human and seats 1 and 2 go out in the first cycle; seat 3, out before it,
    // never gets a turn, and the cycle ends the game.
    seats({{"6C"}, {"8D"}, {"6D"}, {"2S"}});
    game.OutCount[3] = 1;
    common.CardSlot[game.blockStart(3)] = -1;
    game.PlayGame();
    // Seat 3 never appears: a seat already done is skipped with no turn start and no pause.
    EXPECT_EQ(log, (std::vector<std::string>{"T0", "T1", "W", "T2", "W"}));
    // CheckEnd agrees the game is over once the cycle ends.
    EXPECT_TRUE(game.CheckEnd());
    EXPECT_EQ(places[0], 1);
    EXPECT_EQ(places[1], 2);
    EXPECT_EQ(places[2], 3);
}

TEST_F(GameRun, AbortDuringAComputerTurnEndsTheGameAfterThatSeat)
{
    seats({{"6C", "2C"}, {"5C", "KD"}, {"8D", "QH"}});
    // The abort comes at seat 1's turn start, yet that turn is still played before the run stops
    // without results.
    abortAtSeat = 1;
    game.PlayGame();
    EXPECT_EQ(log, (std::vector<std::string>{"T0", "T1", "W"}));
    EXPECT_TRUE(game.Image2[card("5C")].Visible); // seat 1's turn was played to its end
    EXPECT_EQ(screen.results, 0);
    EXPECT_FALSE(resultsSaid);
    EXPECT_EQ(game.TurnSeat, -1);
}

TEST_F(GameRun, AbortDuringTheZoomBeforeTheHumansTurnWaitsForHisMove)
{
    // SimpleView 0 turns on the panel zoom that these pauses step through.
    common.Config.SimpleView = 0;
    for (bool abortAgain : {false, true}) {
        SCOPED_TRACE(abortAgain);
        log.clear();
        seats({{"6C", "2C"}, {"5C", "KD"}, {"8D", "QH"}});
        game.AbortGame = 0;
        game.PassCount.fill(0);
        bool aborted = false;
        // A pause of 1 with the panel 600 wide is treated as the third zoom step of the human's
        // turn; the flag keeps the abort to one.
        screen.onWait = [&](int16_t n) {
            // The third step of the panel's zoom for the human's turn.
            if (n == 1 && game.TurnSeat == 0 && game.Panel3D1.Width == 600 && !aborted) {
                aborted = true;
                game.AbortConfirmed();
            }
        };
        int moves = 0;
        // After the abort the human's move is still awaited: the script runs once, with the turn
        // open and the pass button shown.
        screen.script = [&](LayoutGame& g) {
            ++moves;
            EXPECT_EQ(g.HumanWait, -1);
            EXPECT_TRUE(g.Command1Visible);
            if (abortAgain)
                g.AbortConfirmed();
            else
                g.Command1_Click();
        };
        game.PlayGame();
        EXPECT_TRUE(aborted);
        EXPECT_EQ(moves, 1);
        EXPECT_EQ(log, (std::vector<std::string>{"T0"}));
        // A pass counts only when the human passed rather than aborting again.
        EXPECT_EQ(game.PassCount[0], abortAgain ? 0 : 1);
        EXPECT_EQ(screen.results, 0);
    }
}

TEST_F(GameRun, AbortInTheHumansTurnEndsTheGameWithoutResults)
{
    common.Config.PlayerCount = 5;
    // Aborting in the human's first move must end the game without results and clear the table.
    screen.script = [](LayoutGame& g) { g.AbortConfirmed(); };
    game.MENU_START_Click();
    EXPECT_EQ(log, (std::vector<std::string>{"T0"}));
    EXPECT_EQ(screen.results, 0);
    // Clearing the table resets AbortGame to 0.
    EXPECT_EQ(game.AbortGame, 0); // cleared with the table
    for (const CardPicture& p : game.Picture1) EXPECT_FALSE(p.Visible);
    for (const CardPicture& p : game.Image2) EXPECT_FALSE(p.Visible);
    EXPECT_FALSE(game.Panel3D1.Visible);
    EXPECT_EQ(game.Panel3D2, "");
    EXPECT_TRUE(screen.startAndOptionsEnabled);
    EXPECT_FALSE(screen.abortEnabled);
    EXPECT_FALSE(screen.monitorsOpen);
}

TEST_F(GameRun, MenusFollowThePhasesAndTheStatusListsTheRules)
{
    common.Config.SimpleView = 0;
    common.Config.PlayerCount = 5;
    common.Config.RuleNumber = 2;
    common.Config.RuleFlag1 = -1;
    bool started = false;
    int sevensPauses = 0;
    std::vector<std::string> phases;
    // Records the phase with the menu state, skipping a state equal to the last one.
    auto note = [&](const std::string& phase) {
        const std::string state = phase + (screen.startAndOptionsEnabled ? " start" : "") +
                                  (screen.abortEnabled ? " abort" : "");
        if (phases.empty() || phases.back() != state) phases.push_back(state);
    };
    std::string status;
    screen.onWait = [&](int16_t n) {
        sevensPauses += n == 80;
        // Pauses before the first turn belong to the opening, and pauses after the turns end
        // belong to the results.
        note(game.TurnSeat >= 0 ? "turns" : !started ? "opening" : "results");
    };
    screen.onTurnStart = [&](int16_t) {
        // The status panel is captured at the first turn start.
        if (!started) status = game.Panel3D2;
        started = true;
        note("turns");
    };
    screen.script = [](LayoutGame& g) { g.Command1_Click(); };
    game.MENU_START_Click();
    note("idle");
    EXPECT_EQ(phases, (std::vector<std::string>{"opening", "turns abort", "results abort", "idle start"}));
    EXPECT_GT(sevensPauses, 0);
    // Five players, no passes yet of a limit of 2, and the variant rule on.
    EXPECT_EQ(status, "参加人数： 5\rパス回数： 0 / 2\r変則ルール：あり");
    EXPECT_EQ(screen.results, 1);
}

TEST_F(GameRun, AHumanWhoPassesOutWatchesTheOthersFinish)
{
    // With limit 0 the human's first pass drops him; seeds 1 to 10 give different deals through
    // the rng clock.
    common.Config.RuleNumber = 0;
    common.Config.PlayerCount = 3;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        log.clear();
        resultsSaid = false;
        rng.setClock([seed] { return seed; });
        screen.script = [](LayoutGame& g) { g.Command1_Click(); };
        const int before = screen.results;
        game.MENU_START_Click();
        // The dropped human never gets another turn, while the others play to the end.
        EXPECT_EQ(std::count(log.begin(), log.end(), "T0"), 1) << seed;
        EXPECT_EQ(screen.results, before + 1);
        EXPECT_EQ(places[0], -1);
        // Places go in order from 1; a dropped seat holds none.
        int placed = 0;
        // Counts the seats holding a place, so every place must lie between 1 and that count, or
        // be -1.
        for (int s = 1; s < 3; ++s) placed += places[s] > 0;
        for (int s = 1; s < 3; ++s) EXPECT_TRUE(places[s] == -1 || (places[s] >= 1 && places[s] <= placed));
    }
}

TEST_F(GameRun, SettingsOutOfRangeAreClampedBeforeTheGame)
{
    struct Case {
        int16_t players, passes, expectedPlayers, expectedPasses;
    };
    // Players are clamped to 3..8 and passes to 0..13; for example {12, 99} becomes {8, 13} and
    // {1, -5} becomes {3, 0}.
    const Case cases[] = {{12, 99, 8, 13}, {1, -5, 3, 0}, {-3, 14, 3, 13}, {9, 0, 8, 0}};
    // With no script the human's moves come from the random human.
    screen.script = nullptr; // the random human
    for (const Case& c : cases) {
        common.Config.PlayerCount = c.players;
        common.Config.RuleNumber = c.passes;
        const int before = screen.results;
        game.MENU_START_Click();
        EXPECT_EQ(common.Config.PlayerCount, c.expectedPlayers);
        EXPECT_EQ(common.Config.RuleNumber, c.expectedPasses);
        EXPECT_EQ(screen.results, before + 1);
        // Every clamped game must run to its results without hanging.
        EXPECT_FALSE(screen.hung);
    }
}

} // namespace
} // namespace marrowby::layout::testing
