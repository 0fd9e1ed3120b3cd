#include "tests/rummy/table_fixture.h"

#include <set>
#include <string>
#include <vector>

namespace marrowby::rummy::testing {
namespace {

constexpr int Left = 1;
constexpr int Right = 2;

using Hand = std::vector<const char*>;

// Where the human sees a card in its hand, -1 when not there.
int indexOf(const RummyGame& game, const char* text)
{
    for (int k = 0; k <= 7; ++k)
        if (game.Picture1[k].Visible && game.Picture1[k].Picture == card(text) + 1) return k;
    return -1;
}

// The human's plain turn: draw from the stock (the up-card on a first draw), lay
// nothing, discard the drawn card.
void plainTurn(RummyGame& game)
{
    switch (game.TurnStep) {
    case 0: game.Image2_MouseDown(1, Left); break;
    case 1: game.Picture1_MouseDown(0, Right); break;
    case 2:
        game.Picture1_MouseDown(7, Left);
        game.Picture1_MouseDown(7, Right);
        break;
    default: break;
    }
}

class GameRun : public TableTest {
protected:
    GameRun()
    {
        screen.onTurnStart = [this](int16_t) {
            windowSeen = false;
            log.push_back(turnName());
            if (turns().size() == abortAtTurn || log.back() == abortAtName) game.AbortConfirmed();
        };
        screen.onWait = [this](int16_t) {
            // One "W" for each claim window, however many pauses it holds.
            const bool open = game.claimWindowOpen();
            if (open && !windowSeen) log.push_back("W");
            windowSeen = open;
        };
        screen.script = [](RummyGame& g) {
            if (!g.claimWindowOpen()) plainTurn(g);
        };
    }

    // "T<seat>" for a turn, "C<seat>" for a computer's claimed turn.
    std::string turnName() const
    {
        const std::string& caption = game.Panel3D1.Caption;
        if (caption == "場から１枚取って下さい。") return "T0";
        const std::string seatText = std::to_string(game.Image1.Index + 1);
        return (caption == "とーった！" ? "C" : "T") + seatText;
    }

    std::vector<std::string> turns() const
    {
        std::vector<std::string> out;
        for (const std::string& entry : log)
            if (entry != "W") out.push_back(entry);
        return out;
    }

    // A table in play: the hands, the up-card and the stock from cell 7n + 1 on.
    void table(std::vector<Hand> hands, const char* up, std::vector<const char*> stock)
    {
        common.Config.PlayerCount = static_cast<int16_t>(hands.size());
        for (size_t s = 0; s < hands.size(); ++s) seat(static_cast<int>(s), hands[s]);
        discard(up);
        game.StockPos = static_cast<int16_t>(7 * n() + 1);
        for (size_t i = 0; i < stock.size(); ++i) common.CardSlot[game.StockPos + i] = card(stock[i]);
        for (int c = game.StockPos + static_cast<int>(stock.size()); c < 52; ++c) common.CardSlot[c] = card("KS");
        game.FirstDraw = 0;
        game.GameOver = 0;
        game.AbortGame = 0;
        game.ShowHand();
        for (int k = 0; k < 7; ++k) game.Picture1[k] = {90 + 1095 * k, HandTop, true, game.Picture1[k].Picture};
    }

    // The human claims when the discard is `wanted`, lays it with the cards `with`
    // and discards `then`.
    void claimWith(const char* wanted, std::vector<const char*> with, const char* then)
    {
        screen.script = [=, this](RummyGame& g) {
            if (g.claimWindowOpen()) {
                if (common.CardSlot[7 * n()] == card(wanted)) g.Image2_MouseDown(0, Left);
                return;
            }
            if (g.TakenLock == -1) {
                for (const char* text : with) g.Picture1_MouseDown(indexOf(g, text), Left);
                g.Picture1_MouseDown(0, Right);
            } else if (g.TurnStep == 2 && g.StockOpen == 0) {
                g.Picture1_MouseDown(indexOf(g, then), Left);
                g.Picture1_MouseDown(0, Right);
            } else {
                plainTurn(g);
            }
        };
    }

    std::vector<std::string> log;
    bool windowSeen = false; // the last pause fell in a claim window
    size_t abortAtTurn = 0; // Abort when this turn (counted from 1) begins
    std::string abortAtName = "-";
};

// Four players: seat 1 discards 2S, seat 2 discards AH (both drawn); the human's
// first discard 6H fits nobody.
const std::vector<Hand> fourSeats = {
    {"AC", "AD", "9H", "KH", "QH", "6C", "5D"},
    {"KC", "KD", "KS", "QC", "QD", "QS", "3H"},
    {"JC", "JD", "JS", "10C", "10D", "10S", "4H"},
    {"9C", "9D", "9S", "8C", "8D", "8S", "5H"},
};
const std::vector<const char*> fourStock = {"6H", "2S", "AH", "3C", "4C", "2H"};

TEST_F(GameRun, ThreePlayersAskSeatOneBeforeSeatTwo)
{
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        log.clear();
        rng.seed(seed);
        // The human draws and discards a seven, which every seat may take.
        table({fourSeats[0], fourSeats[1], fourSeats[2]}, "4D", {"7H", "3C", "4C"});
        abortAtTurn = 2;
        game.PlayGame();
        ASSERT_GE(log.size(), 2u) << ::testing::PrintToString(log) << game.GameOver << game.AbortGame << game.StockPos;
        EXPECT_EQ(log[0], "T0");
        EXPECT_EQ(log[1], "C1") << "seed " << seed;
    }
}

TEST_F(GameRun, TwoPlayersGiveTheHumanAWindowAfterEveryComputerTurn)
{
    common.Config.PlayerCount = 2;
    screen.script = nullptr; // the random human, claiming now and then
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        log.clear();
        screen.human = ScriptedHuman(seed);
        game.MENU_START_Click();
        int windows = -1; // windows since the last computer turn; -1 after the human's
        for (const std::string& entry : log) {
            if (entry == "W") {
                ++windows;
                continue;
            }
            EXPECT_NE(windows, 0) << "a computer turn without the human's window";
            EXPECT_LE(windows, 1);
            windows = entry == "T0" ? -1 : 0;
        }
    }
}

TEST_F(GameRun, ClaimBySeatThreeSkipsSeatTwo)
{
    std::set<std::vector<std::string>> seen;
    std::vector<Hand> hands = fourSeats;
    hands[3] = {"2C", "2D", "9C", "9D", "8C", "8D", "5H"}; // seat 3 may take 2S
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        log.clear();
        rng.seed(seed);
        table(hands, "4D", fourStock);
        abortAtTurn = 4;
        game.PlayGame();
        seen.insert(log);
    }
    // The human's window comes first only when the visit starts at seat 0; seat 3's
    // discard then gets its own claim phase with the human's window.
    const std::set<std::vector<std::string>> expected = {{"T0", "T1", "W", "T2", "W", "T3", "W"},
                                                         {"T0", "T1", "C3", "W", "T0"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(GameRun, HumanClaimIsPlayedThenSeatOneWithoutAClaimPhase)
{
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        log.clear();
        rng.seed(seed);
        table(fourSeats, "4D", fourStock);
        // The human discards 9H after its claim: seat 3 would take it if asked.
        claimWith("AH", {"AC", "AD"}, "9H");
        abortAtTurn = 4;
        game.PlayGame();
        EXPECT_EQ(log, (std::vector<std::string>{"T0", "T1", "W", "T2", "W", "T1", "W"})) << "seed " << seed;
        EXPECT_EQ(game.MeldCount[0], 3);
    }
}

TEST_F(GameRun, AbortDuringAComputerTurnFinishesTurnAndClaimPhase)
{
    table(fourSeats, "4D", fourStock);
    abortAtName = "T1";
    game.PlayGame();
    EXPECT_EQ(log, (std::vector<std::string>{"T0", "T1", "W"}));
    EXPECT_EQ(game.StockPos, 7 * 4 + 3);
    EXPECT_EQ(common.CardSlot[28], card("2S")); // seat 1's turn was played out
    EXPECT_EQ(screen.results, 0);
}

TEST_F(GameRun, AbortDuringTheHumansTurnEndsItUnfinished)
{
    table(fourSeats, "4D", fourStock);
    screen.script = [](RummyGame& g) {
        if (g.claimWindowOpen()) return;
        g.Image2_MouseDown(1, Left);
        g.AbortConfirmed();
    };
    game.PlayGame();
    EXPECT_EQ(log, (std::vector<std::string>{"T0"}));
    EXPECT_EQ(game.AbortGame, -1);
    EXPECT_EQ(screen.results, 0);
}

TEST_F(GameRun, AbortDuringTheDealStillGivesTheHumanItsTurn)
{
    common.Config.SimpleView = 0;
    bool pressed = false;
    screen.onWait = [&](int16_t) {
        if (!pressed && game.Panel3D1.Caption == "カードを配ります。") {
            game.AbortConfirmed();
            pressed = true;
        }
    };
    game.MENU_START_Click();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(turns(), (std::vector<std::string>{"T0"}));
    EXPECT_EQ(screen.results, 0);
    EXPECT_EQ(game.AbortGame, 0); // cleared for the next game

    log.clear();
    game.MENU_START_Click();
    EXPECT_EQ(screen.results, 1);
    EXPECT_GT(turns().size(), 1u);
}

TEST_F(GameRun, SeventhMeldEndsTheGameEvenWhenAbortedDuringTheTurn)
{
    std::vector<Hand> hands = fourSeats;
    hands[1] = {"2C", "3C", "4C", "5C", "6C", "8C", "7D"}; // six melded and a seven
    table(hands, "4D", {"6H", "KD"});
    game.MeldCount[1] = 6;
    abortAtName = "T1";
    game.PlayGame();
    EXPECT_EQ(game.MeldCount[1], 7);
    EXPECT_EQ(game.GameOver, -1);
    EXPECT_EQ(log, (std::vector<std::string>{"T0", "T1", "W"}));
    EXPECT_EQ(screen.results, 1);
    EXPECT_EQ(game.Panel3D1.Caption, "結果発表！！");
}

TEST_F(GameRun, HumanMayClaimAfterTheSeventhMeldBeforeTheResults)
{
    std::vector<Hand> hands = fourSeats;
    hands[0] = {"QC", "QH", "9H", "KH", "3D", "6C", "5D"};
    hands[1] = {"2C", "3C", "4C", "5C", "6C", "8C", "7D"};
    hands[2] = {"JC", "JD", "JH", "10C", "10D", "10H", "4H"}; // QS fits nobody else
    table(hands, "4D", {"6H", "QS"});
    game.MeldCount[1] = 6;
    claimWith("QS", {"QC", "QH"}, "9H");
    game.PlayGame();
    EXPECT_EQ(game.MeldCount[0], 3);
    EXPECT_EQ(common.CardSlot[28], card("9H"));
    EXPECT_EQ(screen.results, 1);
}

TEST_F(GameRun, ClaimAfterTheLastStockCard)
{
    // The human draws 6H from cell 50 and discards it; seat 1 draws the last stock
    // card 2S and discards it.
    auto lastStockCards = [this](const std::vector<Hand>& hands) {
        log.clear();
        table(hands, "4D", {});
        game.StockPos = 50;
        common.CardSlot[50] = card("6H");
        common.CardSlot[51] = card("2S");
    };

    // Seat 3 may take 2S, but a computer claim is not played: the stock test ends the
    // game first.
    std::vector<Hand> seatThreeTakes = fourSeats;
    seatThreeTakes[3] = {"2C", "2D", "9C", "9D", "8C", "8D", "5H"};
    int claimed = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        rng.seed(seed);
        lastStockCards(seatThreeTakes);
        game.PlayGame();
        EXPECT_EQ(turns(), (std::vector<std::string>{"T0", "T1"}));
        EXPECT_EQ(game.StockPos, 52);
        claimed += log.back() != "W"; // seat 3 claimed before the human's window
    }
    EXPECT_GT(claimed, 0);
    EXPECT_EQ(screen.results, 10);

    // A human claim in that claim phase is played.
    std::vector<Hand> humanTakes = fourSeats;
    humanTakes[0] = {"2C", "2D", "9H", "KH", "QH", "6C", "5D"};
    lastStockCards(humanTakes);
    claimWith("2S", {"2C", "2D"}, "9H");
    game.PlayGame();
    EXPECT_EQ(game.MeldCount[0], 3);
    EXPECT_EQ(common.CardSlot[28], card("9H"));
    EXPECT_EQ(screen.results, 11);
}

TEST_F(GameRun, CardsTakeNoInputWhileTheResultsAreAnnounced)
{
    // The game ends after the human's claim window, in which the human let seat 1's
    // last discard 2S pass; its two twos would take it.
    common.Config.SimpleView = 0;
    std::vector<Hand> hands = fourSeats;
    hands[0] = {"2C", "2D", "9H", "KH", "QH", "6C", "5D"};
    table(hands, "4D", {});
    game.StockPos = 50;
    common.CardSlot[50] = card("6H");
    common.CardSlot[51] = card("2S");
    int clicks = 0;
    screen.onWait = [&](int16_t n) {
        if (n != 1 || game.GameOver != -1 || !game.Panel3D1.Caption.empty()) return;
        ++clicks; // the results' panel is opening
        game.Image2_MouseDown(0, Left);
        game.Picture1_MouseDown(0, Left);
        game.Picture1_MouseDown(0, Right);
    };
    game.PlayGame();
    EXPECT_GT(clicks, 0);
    EXPECT_EQ(common.CardSlot[28], card("2S"));
    EXPECT_TRUE(game.Image2[0].Visible);
    EXPECT_FALSE(game.Picture1[7].Visible);
    EXPECT_EQ(game.Picture1[0].Top, HandTop);
    EXPECT_EQ(game.MeldCount[0], 0);
    EXPECT_EQ(screen.results, 1);
}

TEST_F(GameRun, StartCommandSetsUpAndRestores)
{
    ConfigRecord& config = common.Config;
    config.PlayerCount = 5;
    config.RuleNumber = 3;
    config.RuleFlag1 = -1;
    config.RuleFlag2 = 0;
    std::string status;
    bool runningDuringGame = false;
    bool monitorsDuringGame = false;
    screen.onTurnStart = [&](int16_t) {
        status = game.Panel3D2;
        runningDuringGame = !screen.startAndOptionsEnabled && screen.abortEnabled;
        monitorsDuringGame = screen.monitorsOpen;
    };
    game.MENU_START_Click();
    EXPECT_EQ(status, "参加人数： 5\r連続枚数： 3\r追加セット：有\r複数セット：無\r");
    EXPECT_TRUE(runningDuringGame);
    EXPECT_TRUE(monitorsDuringGame);
    EXPECT_TRUE(screen.startAndOptionsEnabled);
    EXPECT_FALSE(screen.abortEnabled);
    EXPECT_FALSE(screen.monitorsOpen);
    EXPECT_EQ(game.Panel3D2, "");
    EXPECT_FALSE(game.Panel3D1.Visible);
    EXPECT_EQ(common.DeckSize, 52);
    EXPECT_EQ(screen.results, 1);
}

TEST_F(GameRun, StartClearsTheMeldsOfEverySeatAndOneColumnMore)
{
    common.Config.PlayerCount = 3;
    for (int s = 0; s <= 4; ++s) {
        game.MeldCount[s] = 5;
        for (auto& slot : game.MeldCard) slot[s] = 9;
    }
    bool checked = false;
    screen.onTurnStart = [&](int16_t) {
        if (checked) return;
        checked = true;
        for (int s = 0; s <= 3; ++s) {
            EXPECT_EQ(game.MeldCount[s], 0) << s;
            for (const auto& slot : game.MeldCard) EXPECT_EQ(slot[s], 0) << s;
        }
        EXPECT_EQ(game.MeldCount[4], 5);
        game.AbortConfirmed();
    };
    game.MENU_START_Click();
    EXPECT_TRUE(checked);
}

TEST_F(GameRun, ClaimWindowKeepsTheComputersMessageAndResultsShowNoFace)
{
    table(fourSeats, "4D", fourStock);
    std::vector<std::string> windowCaptions;
    std::vector<std::string> turnFaces;
    screen.onWait = [&](int16_t) {
        if (!game.claimWindowOpen()) return;
        windowCaptions.push_back(game.Panel3D1.Caption);
        EXPECT_EQ(game.Image1.Set, FaceSet::Normal);
    };
    screen.onTurnStart = [&](int16_t) {
        turnFaces.push_back(game.Image1.Set == FaceSet::None ? "none" : "face");
        if (turnFaces.size() == 4) game.GameOver = -1; // end the game during seat 3's turn
    };
    game.PlayGame();
    EXPECT_EQ(windowCaptions, (std::vector<std::string>{"私の番です。", "私の番です。", "私の番です。"}));
    EXPECT_EQ(turnFaces, (std::vector<std::string>{"none", "face", "face", "face"}));
    EXPECT_EQ(screen.results, 1);
    EXPECT_EQ(game.Panel3D1.Caption, "結果発表！！");
    EXPECT_EQ(game.Image1.Set, FaceSet::None);
}

TEST_F(GameRun, OutOfRangeSettingsAreClampedBeforeUse)
{
    const struct {
        int16_t players, run, clampedPlayers, clampedRun;
    } cases[] = {{9, 0, 5, 2}, {1, 8, 2, 7}, {-3, 200, 2, 7}, {32767, -1, 5, 2}};
    for (const auto& c : cases) {
        common.Config.PlayerCount = c.players;
        common.Config.RuleNumber = c.run;
        game.MENU_START_Click();
        EXPECT_EQ(common.Config.PlayerCount, c.clampedPlayers);
        EXPECT_EQ(common.Config.RuleNumber, c.clampedRun);
    }
}

} // namespace
} // namespace marrowby::rummy::testing
