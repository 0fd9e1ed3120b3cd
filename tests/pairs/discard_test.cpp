/*
 * Tests CheckPair and DiscardPair. CheckPair compares two CardSlot cells by rank, and when
 * RuleFlag1 is nonzero also by colour class, clubs with spades and diamonds with hearts; the joker
 * pairs with nothing here, not even a second joker, and an empty cell gives false. DiscardPair
 * takes 0 for every seat or a seat number plus one. With -1 it searches each block, removes pairs,
 * closes the gaps, adds to OutCount and places seats that empty; with 0 it only closes gaps. In
 * the all-seat call each computer seat also remarks and waits.
 */
#include "tests/pairs/table_fixture.h"

namespace marrowby::pairs::testing {
namespace {

class DiscardTest : public PairTest {};

TEST_F(DiscardTest, CheckPairByRankAndUnderTheColourRuleByColour)
{
    const struct {
        const char *a, *b;
        bool plain, colour; // pairs without and with the colour rule
    } cases[] = {
        {"5C", "5D", true, false}, {"5C", "5H", true, false}, {"5C", "5S", true, true},
        {"5S", "5C", true, true},  {"5D", "5H", true, true},  {"5H", "5D", true, true},
        {"5S", "5D", true, false}, {"KC", "KS", true, true},  {"5C", "6C", false, false},
        {"AC", "KC", false, false}, {"AC", "JK", false, false}, {"KS", "JK", false, false},
    };
    for (const auto& c : cases)
        for (int16_t rule : {0, -1, 1}) {
            // Rule values -1 and 1 both select the colour test.
            common.Config.RuleFlag1 = rule;
            common.CardSlot[3] = card(c.a);
            common.CardSlot[9] = card(c.b);
            EXPECT_EQ(game.CheckPair(3, 9), rule == 0 ? c.plain : c.colour) << c.a << " " << c.b << " rule " << rule;
        }
    common.CardSlot[9] = -1;
    EXPECT_FALSE(game.CheckPair(3, 9)) << "an empty cell";
}

TEST_F(DiscardTest, PairSearchAndGapClosingInABlock)
{
    // The search takes each card in turn and pairs it with the first later partner still in the
    // block: with three fives, 5C takes 5H and KS takes KD, leaving 9D and 5S.
    const struct {
        const char* what;
        int16_t rule;
        Hand hand;
        Hand left;
    } cases[] = {
        {"three fives: the first two pair, the third stays", 0, {"5C", "9D", "5H", "KS", "5S", "KD"}, {"9D", "5S"}},
        {"four of a rank: first with second, third with fourth", 0, {"5C", "5D", "2C", "5H", "5S"}, {"2C"}},
        {"colour rule: clubs with spades, diamonds with hearts", -1, {"5C", "5D", "5S", "5H"}, {}},
        {"colour rule: a black and a red card stay", -1, {"5C", "8S", "5D", "8H"}, {"5C", "8S", "5D", "8H"}},
        {"colour rule: the red partner comes after a black card", -1, {"5C", "5D", "9S", "5H"}, {"5C", "9S"}},
        {"the joker never pairs, before or after an ace", 0, {"AC", "JK", "3D", "JK"}, {"AC", "JK", "3D", "JK"}},
        {"the joker under the colour rule", -1, {"JK", "AS", "AC"}, {"JK"}},
        {"no pair: nothing moves", 0, {"2C", "3D", "4H"}, {"2C", "3D", "4H"}},
    };
    for (const auto& c : cases)
        for (int s : {0, 2}) { // the human's block and a computer's
            common.Config.RuleFlag1 = c.rule;
            seat(s, c.hand);
            const int16_t out = game.OutCount[s];
            // DiscardPair numbers seats from 1, so s + 1 names seat s; OutCount grows by the
            // number of cards removed.
            game.DiscardPair(static_cast<int16_t>(s + 1), -1);
            EXPECT_EQ(block(s), names(c.left)) << c.what << ", seat " << s;
            EXPECT_EQ(game.OutCount[s], out + static_cast<int>(c.hand.size() - c.left.size())) << c.what;
            if (s == 0) { EXPECT_EQ(handPictures(), names(c.left)) << c.what; }
        }
}

TEST_F(DiscardTest, AGrownHandIsSearchedBeyondItsDealtCells)
{
    // Dealt 3, now 6: the partner of the first card stands in the last cell.
    seat(1, {"7C", "2D", "9H", "QS", "4C", "7S"}, 3);
    // OutCount starts at 3 - 6 = -3 and the pair 7C, 7S raises it to -1; a search held to the
    // three dealt cells would miss the 7S.
    game.DiscardPair(2, -1);
    EXPECT_EQ(block(1), names({"2D", "9H", "QS", "4C"}));
    EXPECT_EQ(game.OutCount[1], -1);
}

TEST_F(DiscardTest, TheHumansRowClosesUpToTheLeft)
{
    // 3D goes with 3S and 6H with 6C, leaving three cards that slide into cells 0 to 2.
    seat(0, {"AC", "3D", "6H", "3S", "KC", "6C", "9D"});
    game.DiscardPair(1, -1);
    EXPECT_EQ(handPictures(), names({"AC", "KC", "9D"}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(game.Picture1[k].Left, HandLeft(k, n()));
        EXPECT_EQ(game.Picture1[k].Top, HandTop);
    }
    // The moved pictures were brought to the front in ascending order.
    EXPECT_LT(game.Picture1[1].ZOrder, game.Picture1[2].ZOrder);
    EXPECT_TRUE(waits.empty()) << "the human's pairs bring no pause";
    EXPECT_TRUE(game.Panel3D1.Caption.empty()) << "and no remark";
}

TEST_F(DiscardTest, ClosingOnlyLeavesThePairsWhereTheyAre)
{
    seat(0, {"5C", "9D", "5H"});
    common.CardSlot[1] = -1; // a card drawn out of the middle
    game.Picture1[1].Visible = false;
    game.OutCount[0] = 1;
    // Mode 0 only moves cards over the empty cell; the 5C and 5H stay although they match.
    game.DiscardPair(1, 0);
    EXPECT_EQ(block(0), names({"5C", "5H"})) << "closing never searches";
    EXPECT_EQ(handPictures(), names({"5C", "5H"}));
}

TEST_F(DiscardTest, OpeningRemarksFollowEachSeatsOwnSearch)
{
    table({{"2C", "2D", "9S"}, {"4C", "4H", "JD"}, {"6C", "7D", "8H"}, {"QS", "QC"}});
    struct Remark {
        std::string caption;
        FaceSet set;
        int16_t face;
    };
    std::vector<Remark> remarks;
    // Each computer seat waits 100 once after its remark, pair or not, and seat s shows SeatFace[s
    // - 1].
    screen.onWait = [&](int16_t w) {
        ASSERT_EQ(w, 100);
        remarks.push_back({game.Panel3D1.Caption, game.Image1.Set, game.Image1.Index});
    };
    game.DiscardPair(0, -1);
    ASSERT_EQ(remarks.size(), 3u) << "one remark and one second for each computer seat";
    EXPECT_EQ(remarks[0].caption, "あったー！");
    EXPECT_EQ(remarks[0].set, FaceSet::Happy);
    EXPECT_EQ(remarks[0].face, common.SeatFace[0]);
    EXPECT_EQ(remarks[1].caption, "ないー！");
    EXPECT_EQ(remarks[1].set, FaceSet::Dismayed);
    EXPECT_EQ(remarks[1].face, common.SeatFace[1]);
    EXPECT_EQ(remarks[2].caption, "あったー！");
    EXPECT_EQ(remarks[2].face, common.SeatFace[2]);
    EXPECT_EQ(block(0), names({"9S"}));
    EXPECT_EQ(block(2), names({"6C", "7D", "8H"}));
    // Seat 3 paired out in the opening: it takes the first place.
    EXPECT_EQ(game.Held(3), 0);
    EXPECT_EQ(common.PlayerPlace[3], 1);
    EXPECT_EQ(common.FinishCount, 1);
}

TEST_F(DiscardTest, PlacesInTheOpeningGoToTheHumanFirstThenBySeat)
{
    table({{"2C", "2D"}, {"4C", "JD"}, {"6C", "6D", "8H", "8S"}});
    // The human and seat 2 both empty in the opening; the human is placed first and seat 1 keeps
    // place 0.
    game.DiscardPair(0, -1);
    EXPECT_EQ(common.PlayerPlace[0], 1);
    EXPECT_EQ(common.PlayerPlace[1], 0);
    EXPECT_EQ(common.PlayerPlace[2], 2);
    EXPECT_EQ(common.FinishCount, 2);
}

TEST_F(DiscardTest, EveryComputerMonitorIsRewrittenAfterEveryCall)
{
    table({{"2C", "2D", "5S"}, {"4C", "JD"}, {"6C", "6D"}, {"9C", "10D", "JS"}});
    // Only the human's 2C 2D go, yet all three computer monitors are written, seat 2 still showing
    // its unpaired 6C 6D.
    game.DiscardPair(1, -1); // the human's search alone
    EXPECT_EQ(screen.monitorLabel[0], "残り枚数： 2");
    EXPECT_EQ(screen.monitorLabel[1], "残り枚数： 2");
    EXPECT_EQ(screen.monitorLabel[2], "残り枚数： 3");
    game.DiscardPair(3, -1);
    EXPECT_EQ(screen.monitorLabel[1], "残り枚数： 0") << "a seat that is out";

    // MonitorOn values 0 and 1 both leave the labels as preset.
    for (int16_t off : {0, 1}) {
        common.Config.MonitorOn = off;
        screen.monitorLabel.fill("-");
        game.DiscardPair(0, -1);
        EXPECT_EQ(screen.monitorLabel[0], "-") << "monitors off: nothing written";
    }
}

} // namespace
} // namespace marrowby::pairs::testing
