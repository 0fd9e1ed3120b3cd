// The rows: the opening sevens and their owners, the open ends under both rules, the
// walks over cards already on the table, and dropping out.
#include "tests/layout/table_fixture.h"

#include <string>

namespace marrowby::layout::testing {
namespace {

// Plays the steps on one suit's row from the opening: "6H" is played by a seat, "+5H"
// laid by a seat that drops out. Then the row's ends, and which cards fit.
struct RowCase {
    // Test name shown for the case.
    const char* name;
    // True runs under RuleFlag1 -1, the rule where a half can wrap past the ace or king.
    bool wrap;
    // Steps on a single suit's row; that suit is the one checked.
    std::vector<std::string> steps;
    // Expected open ends, with 0 and 14 for closed low and high halves.
    int16_t low, high;          // RowNext of the suit's halves
    // -1 for a half expected to run reversed, 0 otherwise.
    int16_t lowRev, highRev;    // RowReversed
    // Cards CanPlayCard must accept and reject afterwards.
    Hand fits, fitsNot;
};

class RowTest : public TableTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowTest, EndsMoveAndWalk)
{
    const RowCase& c = GetParam();
    // RuleFlag1 -1 turns the wrap rule on; 0 keeps the normal rule.
    common.Config.RuleFlag1 = c.wrap ? -1 : 0;
    game.DealCount[1] = 52;
    open();
    int suit = -1;
    for (const std::string& step : c.steps) {
        // A step with '+' is laid by a dropping seat, which puts it on the table without moving an
        // end until the row reaches it.
        if (step[0] == '+') {
            drop(step.c_str() + 1);
        } else {
            play(step.c_str());
            // Stops the case when a play fails fatally, such as a card that does not fit, so later
            // checks do not add noise.
            if (HasFatalFailure()) return;
        }
        // The last step's suit is the one checked; every case keeps all its steps on one suit.
        suit = cardSuit(card(step[0] == '+' ? step.substr(1) : step));
    }
    EXPECT_EQ(game.RowNext[lowHalf(suit)], c.low);
    EXPECT_EQ(game.RowNext[highHalf(suit)], c.high);
    EXPECT_EQ(game.RowReversed[lowHalf(suit)], c.lowRev);
    EXPECT_EQ(game.RowReversed[highHalf(suit)], c.highRev);
    for (const char* text : c.fits) EXPECT_TRUE(game.CanPlayCard(card(text))) << text;
    for (const char* text : c.fitsNot) EXPECT_FALSE(game.CanPlayCard(card(text))) << text;
    // The other suits' rows are untouched.
    for (int other = 0; other < 4; ++other) {
        if (other == suit) continue;
        EXPECT_EQ(game.RowNext[lowHalf(other)], 6);
        EXPECT_EQ(game.RowNext[highHalf(other)], 8);
    }
}

// Worked example, SixWalksOverTheDroppedFiveFourAndThree: 5S, 3S and 4S are laid by dropping seats
// while the low end waits at 6; playing 6S moves the end to 5, finds 5, 4 and 3 already on the
// table and walks past them to 2. Under wrap, a king closing the high half turns the low half to
// reversed with its end at 1, so AD fits and 4D no longer does.
const RowCase rowCases[] = {
    {"NormalSixMovesTheLowEnd", false, {"6H"}, 5, 8, 0, 0, {"5H", "8H"}, {"4H", "6H", "7H", "9H"}},
    {"NormalEightMovesTheHighEnd", false, {"8S"}, 6, 9, 0, 0, {"9S", "6S"}, {"10S", "8S"}},
    {"NormalAceClosesTheLowHalf", false, {"6C", "5C", "4C", "3C", "2C", "AC"}, 0, 8, 0, 0, {"8C"},
     {"AC", "KC", "2C"}},
    {"NormalKingClosesTheHighHalf", false, {"8D", "9D", "10D", "JD", "QD", "KD"}, 6, 14, 0, 0, {"6D"},
     {"AD", "KD"}},
    {"NormalNoWrapAfterTheAce", false, {"6C", "5C", "4C", "3C", "2C", "AC", "8C"}, 0, 9, 0, 0, {"9C"},
     {"KC"}},
    {"DroppedFiveWaitsForTheSix", false, {"+5S"}, 6, 8, 0, 0, {"6S"}, {"5S", "4S"}},
    {"SixWalksOverTheDroppedFiveFourAndThree", false, {"+5S", "+3S", "+4S", "6S"}, 2, 8, 0, 0, {"2S"},
     {"3S"}},
    {"DroppedCardAtTheEndIsWalkedAtOnce", false, {"6S", "+5S"}, 4, 8, 0, 0, {"4S"}, {"5S"}},
    {"DroppedKingCompletesTheNormalHighHalf", false, {"8D", "9D", "10D", "JD", "QD", "+KD"}, 6, 14, 0, 0,
     {}, {"KD", "AD"}},
    {"WrapKingReversesTheLowHalf", true, {"6D", "5D", "8D", "9D", "10D", "JD", "QD", "KD"}, 1, 14, -1, 0,
     {"AD"}, {"4D", "2D"}},
    {"WrapLowHalfClimbsToTheInnerEndAndCloses", true,
     {"6D", "5D", "8D", "9D", "10D", "JD", "QD", "KD", "AD", "2D", "3D"}, 4, 14, -1, 0, {"4D"}, {"5D"}},
    {"WrapInnerCardWalksOverTheSeven", true,
     {"6D", "5D", "8D", "9D", "10D", "JD", "QD", "KD", "AD", "2D", "3D", "4D"}, 8, 14, -1, 0, {},
     {"AD", "4D", "5D", "6D", "7D", "8D"}},
    {"WrapAceReversesTheHighHalf", true, {"8H", "9H", "6H", "5H", "4H", "3H", "2H", "AH"}, 0, 13, 0, -1,
     {"KH"}, {"10H", "AH"}},
    {"WrapHighHalfComesDownAndWalksToTheSix", true,
     {"8H", "9H", "6H", "5H", "4H", "3H", "2H", "AH", "KH", "QH", "JH", "10H"}, 0, 6, 0, -1, {},
     {"10H", "9H", "6H", "KH"}},
    {"WrapAceWalksOverADroppedKingAndQueen", true,
     {"+KC", "+QC", "6C", "5C", "4C", "3C", "2C", "AC"}, 0, 11, 0, -1, {"JC"}, {"QC", "8C"}},
    {"WrapDroppedAceCompletesTheLowHalf", true, {"+KS", "6S", "5S", "4S", "3S", "2S", "+AS"}, 0, 12, 0, -1,
     {"QS"}, {"8S", "AS"}},
    {"WrapDroppedKingOnAReversedHighHalf", true, {"6C", "5C", "4C", "3C", "2C", "AC", "+KC"}, 0, 12, 0, -1,
     {"QC"}, {"KC"}},
    {"WrapDroppedKingCompletesTheHighHalf", true, {"8C", "9C", "10C", "JC", "QC", "+KC"}, 1, 14, -1, 0,
     {"AC"}, {"6C"}},
    {"WrapDroppedKingOverADroppedAce", true, {"+AC", "+2C", "8C", "9C", "10C", "JC", "QC", "+KC"}, 3, 14, -1, 0,
     {"3C"}, {"AC", "6C"}},
    {"WrapCardsOfAReversedHalfWaitForTheirTurn", true,
     {"6D", "8D", "9D", "10D", "JD", "QD", "KD", "+4D", "+5D"}, 1, 14, -1, 0, {"AD"}, {"5D", "4D"}},
};

// Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Rows, RowTest, ::testing::ValuesIn(rowCases),
                         [](const ::testing::TestParamInfo<RowCase>& p) { return std::string(p.param.name); });

// Under both rules, ranks 5 and 7 (the sixes and eights, counted from zero) are exactly the cards
// that fit after the opening.
TEST_F(TableTest, AfterTheOpeningExactlyTheSixesAndEightsFit)
{
    for (int16_t rule : {0, -1}) {
        common.Config.RuleFlag1 = rule;
        open();
        for (CardCode c = 0; c < 52; ++c) {
            const int r = cardRank(c);
            EXPECT_EQ(game.CanPlayCard(c), r == 5 || r == 7) << c;
        }
    }
}

TEST_F(TableTest, SevensGoToTheirOwnersBlocksInPositionOrder)
{
    // Four seats of 13: the human holds 7C at his first position, seat 1 7D at its
    // first (13) and 7H at its last (25), seat 3 7S at the last position of all (51).
    std::vector<Hand> hands(4);
    // The 48 non-seven cards in suit order, filling every position not reserved for a seven.
    const char* fill[] = {"AC", "2C", "3C", "4C", "5C", "6C", "8C", "9C", "10C", "JC", "QC", "KC", "AD",
                          "2D", "3D", "4D", "5D", "6D", "8D", "9D", "10D", "JD", "QD", "KD", "AH", "2H",
                          "3H", "4H", "5H", "6H", "8H", "9H", "10H", "JH", "QH", "KH", "AS", "2S", "3S",
                          "4S", "5S", "6S", "8S", "9S", "10S", "JS", "QS", "KS"};
    int f = 0;
    for (int p = 0; p < 52; ++p) {
        // Sevens go to positions 0, 13, 25 and 51; each block of 13 positions is one seat's hand.
        const char* text = p == 0 ? "7C" : p == 13 ? "7D" : p == 25 ? "7H" : p == 51 ? "7S" : fill[f++];
        hands[p / 13].push_back(text);
    }
    seats(hands);
    // The table is emptied and the ends zeroed so that only LaySevenCards can set them.
    for (int c = 0; c < 52; ++c) game.Image2[c].Visible = false;
    game.RowNext.fill(0);
    // SeatFace[k] belongs to seat k + 1, giving seat 1 face 5 and seat 3 face 6.
    common.SeatFace = {5, 2, 6, 0, 0, 0, 0, 0};
    common.Config.SimpleView = 0;

    // At every pause: the face shown, the remark, and what lies on the table so far.
    std::vector<std::string> pauses;
    // Only pauses of length 80 are recorded, with the face index and how many cards the table
    // shows at that moment, checking the normal face and the seven remark at each.
    screen.onWait = [&](int16_t wait) {
        if (wait != 80) return;
        int onTableNow = 0;
        for (const CardPicture& place : game.Image2) onTableNow += place.Visible;
        EXPECT_EQ(game.Image1.Set, FaceSet::Normal);
        EXPECT_EQ(game.Panel3D1.Caption, "７みーつけた！！");
        pauses.push_back(std::to_string(game.Image1.Index) + "/" + std::to_string(onTableNow));
    };
    game.LaySevenCards();

    // Seat 1 (face 5) twice, seat 3 (face 6) once; the human's seven came first, silently.
    EXPECT_EQ(pauses, (std::vector<std::string>{"5/1", "5/2", "6/3"}));
    // One seven for the human, two for seat 1 and one for seat 3.
    EXPECT_EQ(game.OutCount, (std::array<int16_t, 8>{1, 2, 0, 1, 0, 0, 0, 0}));
    // The human's seven, 7C, was picture 0.
    EXPECT_FALSE(game.Picture1[0].Visible);
    EXPECT_TRUE(game.Picture1[1].Visible);
    for (int p : {0, 13, 25, 51}) EXPECT_EQ(common.CardSlot[p], -1) << p;
    for (const char* seven : {"7C", "7D", "7H", "7S"}) {
        EXPECT_TRUE(game.Image2[card(seven)].Visible);
        EXPECT_EQ(game.Image2[card(seven)].Picture, card(seven) + 1);
    }
    // Every half opens at 6 and 8, none reversed.
    EXPECT_EQ(game.RowNext, (std::array<int16_t, 8>{6, 8, 6, 8, 6, 8, 6, 8}));
    EXPECT_EQ(game.RowReversed, (std::array<int16_t, 8>{}));
    EXPECT_FALSE(game.Panel3D1.Visible);
    EXPECT_EQ(screen.monitorLabel[0], ""); // the opening leaves the monitors alone
    EXPECT_EQ(screen.effects, (std::array<int, 3>{}));
}

TEST_F(TableTest, CommitCountsTheCardAndPlacesTheSeatThatGoesOut)
{
    seats({{"6C", "8C", "AS"}, {"6D", "KS"}, {"6H", "QS"}});
    // Seat 1 has already played one of its two cards.
    game.OutCount = {0, 1, 0};
    common.FinishCount = 0;
    // Dropped before anyone goes out, so the checks below show it taking no place and shifting
    // none.
    game.DropPlayer(2); // a dropped seat takes no place and moves nobody's
    // Emptying its hand gives seat 1 the first place.
    play("6D", 1);
    EXPECT_EQ(game.OutCount[1], 2);
    EXPECT_EQ(common.PlayerPlace[1], 1);
    EXPECT_EQ(common.FinishCount, 1);
    // Two of seat 0's three cards leave it in play without a place.
    play("6C", 0);
    play("8C", 0);
    EXPECT_EQ(common.PlayerPlace[0], 0);
    EXPECT_EQ(common.FinishCount, 1);
    EXPECT_EQ(common.PlayerPlace[2], -1);
}

TEST_F(TableTest, DroppingOutLaysEveryCardStillHeld)
{
    for (int seat : {0, 2}) {
        SCOPED_TRACE(seat);
        seats({{"2S", "9C", "AD"}, {"6S", "KH"}, {"3S", "4S", "5S", "JD"}});
        // Only rank 6 (the sevens) lies on the table.
        for (int c = 0; c < 52; ++c) game.Image2[c].Visible = cardRank(c) == 6;
        // Position 2 holds seat 0's AD; position 8 holds seat 2's JD, since seat 2's block starts
        // at 5.
        common.CardSlot[seat == 0 ? 2 : 8] = -1; // one card already played
        game.OutCount = {};
        game.OutCount[seat] = 1;
        common.FinishCount = 1;
        common.PlayerPlace.fill(0);
        game.Panel3D1.Caption = "私の番です。";
        // Positions snapshotted to show that dropping lays cards without clearing them.
        const auto slots = common.CardSlot;

        game.DropPlayer(static_cast<int16_t>(seat));

        EXPECT_EQ(game.OutCount[seat], game.DealCount[seat]);
        EXPECT_EQ(common.PlayerPlace[seat], -1);
        EXPECT_EQ(common.FinishCount, 1);
        EXPECT_EQ(common.CardSlot, slots); // the positions keep their values
        const int start = game.blockStart(seat);
        for (int p = start; p < start + game.DealCount[seat]; ++p) {
            // A position already played is skipped; every other card of the block must now be on
            // the table.
            if (slots[p] < 0) continue;
            EXPECT_TRUE(game.Image2[slots[p]].Visible) << p;
        }
        if (seat == 0) {
            for (int i = 0; i < 3; ++i) EXPECT_FALSE(game.Picture1[i].Visible);
            EXPECT_EQ(game.Panel3D1.Caption, "私の番です。");
            // The laid 2S lies beyond the spades low end of 6, so that end stays put.
            EXPECT_EQ(game.RowNext[lowHalf(3)], 6); // the two of spades lies far beyond the end
        } else {
            EXPECT_TRUE(game.Picture1[0].Visible);
            // A computer seat's drop shows its remark, while the human's drop leaves the caption
            // alone.
            EXPECT_EQ(game.Panel3D1.Caption, "あーあ  おわっちゃったー");
            EXPECT_EQ(game.RowNext[lowHalf(3)], 6);
            // Seat 2 dropped 3S, 4S and 5S, so 6S walks the low end to 2.
            play("6S");
            EXPECT_EQ(game.RowNext[lowHalf(3)], 2); // over the dropped five, four and three
        }
    }
}

} // namespace
} // namespace marrowby::layout::testing
