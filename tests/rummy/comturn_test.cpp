/*
 * Drives the game's ComTurn for seats 1 and 2 on a TableTest table and checks what the turn leaves
 * behind: the caption, the face, the melded cards, the seat's seven-cell block, discard cell 28
 * and its picture, the stock position and the game-over flag. The fixture starts the stock at cell
 * 29 and fills it with one known card. It also records every screen wait together with whether the
 * discard picture was visible at that moment. This lets tests check the order of the pauses as
 * well as their lengths.
 */
#include "tests/rummy/table_fixture.h"

#include <string>
#include <vector>

namespace marrowby::rummy::testing {
namespace {

// A computer turn on a table of four with the stock from cell 29 on.
class ComTurnTest : public TableTest {
protected:
    ComTurnTest()
    {
        game.StockPos = 29;
        // Each test then overwrites cell 29 with the card it wants drawn. Every later draw finds a
        // known card.
        for (int c = 29; c < 52; ++c) common.CardSlot[c] = card("QS");
        // Records each pause length together with whether the discard picture was visible at that
        // moment.
        screen.onWait = [this](int16_t n) {
            waits.push_back(n);
            discardShown.push_back(game.Image2[0].Visible);
        };
    }

    std::vector<CardCode> block(int s) const
    {
        // Seat s owns cells 7*s to 7*s+6; seat 2, for example, owns cells 14 to 20.
        return {common.CardSlot.begin() + 7 * s, common.CardSlot.begin() + 7 * s + 7};
    }

    std::vector<CardCode> cards(const std::vector<const char*>& texts) const
    {
        std::vector<CardCode> out;
        for (const char* text : texts) out.push_back(card(text));
        return out;
    }

    std::vector<CardCode> melded(int s) const
    {
        std::vector<CardCode> out;
        // MeldCard is indexed by meld slot first, then by seat.
        for (int k = 0; k < game.MeldCount[s]; ++k) out.push_back(game.MeldCard[k][s]);
        return out;
    }

    std::vector<int16_t> waits;
    std::vector<bool> discardShown;
};

TEST_F(ComTurnTest, StockTurnDrawsLaysAndDiscardsSilently)
{
    // One pass with the monitor on (-1) and one with it off (0). The monitor text, the waits and
    // the stock position are reset so the second pass starts like the first.
    for (int16_t monitor : {-1, 0}) {
        common.Config.MonitorOn = monitor;
        screen.monitorCaption.fill({});
        screen.monitorLabel.fill({});
        waits.clear();
        // Needed because the first pass moved the stock on to 30.
        game.StockPos = 29;
        seat(1, {"2S", "3S", "4S", "8S", "9D", "JH", "KC"});
        discard("AD");
        common.CardSlot[29] = card("5S");
        game.ComTurn(1, 0);

        EXPECT_EQ(game.Panel3D1.Caption, "私の番です。");
        EXPECT_EQ(game.Image1.Set, FaceSet::Normal);
        EXPECT_EQ(game.Image1.Index, common.SeatFace[0]);
        // The run with the drawn five goes down; the eight, lowest of the loose cards, is discarded.
        EXPECT_EQ(game.MeldCount[1], 4);
        EXPECT_EQ(melded(1), cards({"2S", "3S", "4S", "5S"}));
        EXPECT_EQ(block(1), cards({"2S", "3S", "4S", "5S", "9D", "JH", "KC"}));
        EXPECT_EQ(common.CardSlot[28], card("8S"));
        // The picture index is the card code plus one, the same card-code offset the card pictures
        // use.
        EXPECT_EQ(game.Image2[0].Picture, card("8S") + 1);
        EXPECT_TRUE(game.Image2[0].Visible);
        // The drawn stock cell is emptied to -1 and the stock moves on one cell.
        EXPECT_EQ(common.CardSlot[29], -1);
        EXPECT_EQ(game.StockPos, 30);
        EXPECT_EQ(game.GameOver, 0);
        // A stock turn pauses only once, for length 1.
        EXPECT_EQ(waits, std::vector<int16_t>{1});
        EXPECT_EQ(screen.effects[1], 0);
        // 2 + 3 + 4 + 5 melded against 9 + 10 + 10 in hand.
        EXPECT_EQ(screen.monitorCaption[0], monitor == -1 ? "相手情報モニタ：-15" : "");
        EXPECT_EQ(screen.monitorLabel[0], monitor == -1 ? " 2 3 4 5\r  S S S S" : "");
    }
}

TEST_F(ComTurnTest, ClaimedTurnTakesTheDiscardAndLeavesTheStock)
{
    seat(2, {"2H", "3D", "4D", "8H", "9H", "JC", "KD"});
    discard("5D");
    common.CardSlot[29] = card("6D");
    game.Image2[0].Visible = true;
    // Precondition: CheckTake must report that seat 2 can use the 5D on the discard pile.
    ASSERT_EQ(game.CheckTake(2), -1);
    game.ComTurn(2, 1);

    EXPECT_EQ(game.Panel3D1.Caption, "とーった！");
    EXPECT_EQ(game.Image1.Index, common.SeatFace[1]);
    // Before the shout, then with the discard place emptied, then after the discard.
    EXPECT_EQ(waits, (std::vector<int16_t>{2, 1, 1}));
    EXPECT_EQ(discardShown, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(melded(2), cards({"3D", "4D", "5D"}));
    EXPECT_EQ(block(2), cards({"3D", "4D", "5D", "8H", "9H", "JC", "KD"}));
    EXPECT_EQ(common.CardSlot[28], card("2H"));
    // Taking the discard leaves the stock and its first card where they were.
    EXPECT_EQ(game.StockPos, 29);
    EXPECT_EQ(common.CardSlot[29], card("6D"));
    EXPECT_EQ(screen.effects[1], 0);
}

TEST_F(ComTurnTest, SeventhMeldEndsTheGameAndStillDiscards)
{
    seat(1, {"2C", "3C", "4C", "5C", "6C", "8C", "7D"}, 6);
    discard("AD");
    common.CardSlot[29] = card("KD");
    game.ComTurn(1, 0);
    EXPECT_EQ(game.MeldCount[1], 7);
    // The seventh meld sets GameOver to -1, but the drawn KD is still discarded to cell 28.
    EXPECT_EQ(game.GameOver, -1);
    EXPECT_EQ(block(1), cards({"2C", "3C", "4C", "5C", "6C", "8C", "7D"}));
    EXPECT_EQ(melded(1), block(1));
    EXPECT_EQ(common.CardSlot[28], card("KD"));
    EXPECT_EQ(game.StockPos, 30);
}

TEST_F(ComTurnTest, EarlierMeldsJoinTheAnalysisButStayInPlace)
{
    // Both rule flags are on for this turn.
    common.Config.RuleFlag1 = -1;
    common.Config.RuleFlag2 = -1;
    seat(1, {"4H", "5H", "6H", "9C", "KS", "2D", "JD"}, 3);
    discard("AD");
    common.CardSlot[29] = card("7H");
    game.ComTurn(1, 0);
    // The seven extends the laid run; the two is the lowest loose card.
    EXPECT_EQ(melded(1), cards({"4H", "5H", "6H", "7H"}));
    EXPECT_EQ(block(1), cards({"4H", "5H", "6H", "7H", "9C", "KS", "JD"}));
    EXPECT_EQ(common.CardSlot[28], card("2D"));
}

} // namespace
} // namespace marrowby::rummy::testing
