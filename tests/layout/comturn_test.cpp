// A computer turn on the table: the move applied, the remarks and faces, the monitor.
#include "tests/layout/table_fixture.h"

#include <string>

namespace marrowby::layout::testing {
namespace {

// Every test starts from seat 1 holding 6C, KD, 8H, 2S against the opening ends; only 6C and 8H
// fit, and face 1 takes the last fitting card, so the expected move is 8H. The waits counter lets
// a test check that a turn asks the screen for no pause.
class ComTurnTest : public TableTest {
protected:
    ComTurnTest()
    {
        // Seat 1 (face 1: the last fitting card) holds 6C, KD, 8H, 2S.
        common.SeatFace[0] = 1;
        seats({{"AC", "AD", "AH"}, {"6C", "KD", "8H", "2S"}, {"QS"}, {"JS"}});
        // Counts each pause the game requests, whatever its length.
        screen.onWait = [this](int16_t) { ++waits; };
    }

    int waits = 0;
};

TEST_F(ComTurnTest, PlayLaysTheChosenCardAndWritesTheMonitor)
{
    // Only a monitor setting of -1 is expected to write the label; 0 and 1 leave it empty.
    for (int16_t monitor : {-1, 0, 1}) {
        SCOPED_TRACE(monitor);
        common.Config.MonitorOn = monitor;
        // Cleared each round so a label written by an earlier round cannot satisfy this round's
        // check.
        screen.monitorLabel.fill({});
        seats({{"AC", "AD", "AH"}, {"6C", "KD", "8H", "2S"}, {"QS"}, {"JS"}});
        game.OutCount = {0, 0, 0, 0};
        // Two earlier passes, so the monitor text must read "パス回数： 2" and shows that passing is
        // not reset by a play.
        game.PassCount[1] = 2;

        game.ComTurn(1);

        EXPECT_EQ(game.Panel3D1.Caption, "あったー！  はーい");
        EXPECT_EQ(game.Image1.Set, FaceSet::Happy);
        EXPECT_EQ(game.Image1.Index, common.SeatFace[0]);
        EXPECT_TRUE(game.Image2[card("8H")].Visible);
        // Seat 0's three cards take positions 0 to 2, so seat 1's block starts at 3; 8H is its
        // third card, at position 3 + 2.
        EXPECT_EQ(common.CardSlot[3 + 2], -1);
        // The hearts high end moves from 8 to 9 once 8H lies on the table.
        EXPECT_EQ(game.RowNext[highHalf(2)], 9);
        EXPECT_EQ(game.OutCount[1], 1);
        EXPECT_EQ(screen.monitorLabel[0], monitor == -1 ? "残り枚数： 3\rパス回数： 2" : "");
    }
    // With the screen's pause and effect hooks untouched, a computer play must not trigger either.
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(screen.effects, (std::array<int, 3>{}));
}

TEST_F(ComTurnTest, ItsTurnOpensWithTheNormalFaceAndRemark)
{
    std::vector<std::string> said;
    // Records each caption change in order, so said holds the sequence of remarks the turn shows.
    screen.onRefresh = [&] {
        if (said.empty() || said.back() != game.Panel3D1.Caption) said.push_back(game.Panel3D1.Caption);
    };
    game.ComTurn(1);
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[0], "私の番です。");
    EXPECT_EQ(said.back(), "あったー！  はーい");
}

TEST_F(ComTurnTest, PassBelowTheLimitCountsAndSays)
{
    common.Config.RuleNumber = 3;
    // Low ends at 0 and high ends at 14 close every half, so seat 1 has no fitting card; two
    // earlier passes are below the limit of 3.
    game.RowNext = {0, 14, 0, 14, 0, 14, 0, 14}; // nothing fits
    game.PassCount[1] = 2;
    game.ComTurn(1);
    EXPECT_EQ(game.Panel3D1.Caption, "あっ！ ない  パース");
    EXPECT_EQ(game.Image1.Set, FaceSet::Dismayed);
    EXPECT_EQ(game.PassCount[1], 3);
    EXPECT_EQ(game.OutCount[1], 0);
    // A pass within the limit leaves the seat in play, with no place.
    EXPECT_EQ(common.PlayerPlace[1], 0);
    EXPECT_EQ(screen.monitorLabel[0], "残り枚数： 4\rパス回数： 3");
}

TEST_F(ComTurnTest, PassAboveTheLimitDropsTheSeatAndLeavesTheMonitor)
{
    // PassCount equal to the limit makes this pass the one above it; limit 0 covers the first pass
    // dropping the seat.
    for (int16_t limit : {0, 3}) {
        SCOPED_TRACE(limit);
        common.Config.RuleNumber = limit;
        seats({{"AC", "AD", "AH"}, {"6C", "KD", "8H", "2S"}, {"QS"}, {"JS"}});
        // Each end sits where none of 6C, KD, 8H or 2S can follow, so the turn must pass.
        game.RowNext = {5, 8, 6, 14, 6, 9, 6, 8}; // nothing of seat 1 fits
        game.PassCount[1] = limit;
        game.OutCount = {0, 0, 0, 0};
        common.PlayerPlace.fill(0);
        screen.monitorLabel[0] = "before";

        game.ComTurn(1);

        EXPECT_EQ(game.Panel3D1.Caption, "あーあ  おわっちゃったー");
        EXPECT_EQ(game.Image1.Set, FaceSet::Dismayed);
        EXPECT_EQ(game.PassCount[1], limit + 1);
        // Dropping lays all four held cards, so the out count reaches the seat's deal.
        EXPECT_EQ(game.OutCount[1], 4);
        EXPECT_EQ(common.PlayerPlace[1], -1);
        for (const char* text : {"6C", "KD", "8H", "2S"}) EXPECT_TRUE(game.Image2[card(text)].Visible) << text;
        // A dropped seat's monitor keeps whatever it showed before.
        EXPECT_EQ(screen.monitorLabel[0], "before");
    }
}

TEST_F(ComTurnTest, TheLastCardTakesTheNextPlace)
{
    seats({{"AC", "AD", "AH"}, {"6C", "KD", "8H", "2S"}, {"QS"}, {"JS"}});
    // Clearing positions 3, 4 and 6 with an out count of 3 leaves 8H as seat 1's last card.
    common.CardSlot[3] = common.CardSlot[4] = common.CardSlot[6] = -1;
    game.OutCount = {0, 3, 0, 0};
    common.FinishCount = 0;
    game.ComTurn(1);
    EXPECT_EQ(common.PlayerPlace[1], 1);
    EXPECT_EQ(common.FinishCount, 1);
    EXPECT_EQ(game.Panel3D1.Caption, "あったー！  はーい");
    // The monitor reports no cards left and no passes.
    EXPECT_EQ(screen.monitorLabel[0], "残り枚数： 0\rパス回数： 0");
}

TEST_F(ComTurnTest, AStyleTwoSeatMayPassAlthoughACardFits)
{
    // Face 2 with limit 3 passes voluntarily only while its pass count is below 1, so the first
    // turn passes although 6H fits and the second plays it.
    common.SeatFace[0] = 2;
    common.Config.RuleNumber = 3;
    seats({{"AC", "AD", "AH"}, {"6H", "9H", "KS", "QS"}, {"QD"}, {"JS"}});
    game.OutCount = {0, 0, 0, 0};
    game.ComTurn(1);
    EXPECT_EQ(game.Panel3D1.Caption, "あっ！ ない  パース");
    EXPECT_EQ(game.PassCount[1], 1);
    game.ComTurn(1);
    EXPECT_EQ(game.Panel3D1.Caption, "あったー！  はーい");
    EXPECT_TRUE(game.Image2[card("6H")].Visible);
    // Playing leaves the pass count where the voluntary pass put it.
    EXPECT_EQ(game.PassCount[1], 1);
}

} // namespace
} // namespace marrowby::layout::testing
