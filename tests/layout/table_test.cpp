// The table: the deal and its hand sizes, the fall, the sort, the panel, the clean-up.
#include "tests/layout/table_fixture.h"

#include <numeric>
#include <string>

namespace marrowby::layout::testing {
namespace {

// Names the first count slots as rank plus suit letter. Rank index 0 gives A and 12 gives K, and
// the suit index picks one letter of CDHS.
std::vector<std::string> handNames(const Common& common, int count)
{
    static const char* values[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        const CardCode c = common.CardSlot[i];
        out.push_back(std::string(values[cardRank(c)]) + "CDHS"[cardSuit(c)]);
    }
    return out;
}

TEST_F(TableTest, DealSizesBlocksAndHandPlacesByPlayerCount)
{
    // sizes is each seat's hand size. spacing is the horizontal step between the human's hand
    // pictures.
    struct Case {
        int16_t players;
        std::vector<int16_t> sizes;
        int spacing;
    };
    // The 52 cards are split as evenly as possible, with the extra cards going to the first seats.
    // For example, 52 = 5 × 10 + 2 gives {11, 11, 10, 10, 10}, and 8 players get 6 each plus 4
    // extra, so {7, 7, 7, 7, 6, 6, 6, 6}. Three players step 480 apart, the others 690.
    const Case cases[] = {
        {3, {18, 17, 17}, 480},
        {4, {13, 13, 13, 13}, 690},
        {5, {11, 11, 10, 10, 10}, 690},
        {6, {9, 9, 9, 9, 8, 8}, 690},
        {7, {8, 8, 8, 7, 7, 7, 7}, 690},
        {8, {7, 7, 7, 7, 6, 6, 6, 6}, 690},
    };
    // With the deck in code order, CardSlot[k] == k shows that DealCard copies the deck order into
    // the slots unchanged.
    std::iota(common.DeckOrder.begin(), common.DeckOrder.begin() + 52, CardCode{0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        common.Config.PlayerCount = c.players;
        game.DealCard();
        EXPECT_EQ(std::vector<int16_t>(game.DealCount.begin(), game.DealCount.begin() + c.players), c.sizes);
        for (int k = 0; k < 52; ++k) EXPECT_EQ(common.CardSlot[k], k);
        int start = 0;
        for (int s = 0; s < c.players; ++s) {
            EXPECT_EQ(game.blockStart(s), start);
            // ownerOf is checked at both ends of each block, so block boundaries cannot be off by
            // one.
            EXPECT_EQ(game.ownerOf(start), s);
            EXPECT_EQ(game.ownerOf(start + c.sizes[s] - 1), s);
            start += c.sizes[s];
        }
        EXPECT_EQ(start, 52);
        for (int i = 0; i < c.sizes[0]; ++i) {
            // Left is 90 + i × spacing. For example, 90 + 17 × 480 = 8250 and 90 + 12 × 690 =
            // 8370, the two values asserted below.
            EXPECT_EQ(game.Picture1[i].Left, 90 + i * c.spacing);
            EXPECT_EQ(game.Picture1[i].Top, HandTop);
            EXPECT_EQ(game.Picture1[i].Picture, i + 1);
        }
    }
    // The widest hands: 18 cards end at 8250, 13 at 8370, both within the window.
    EXPECT_EQ(HandLeft(17, 3), 8250);
    EXPECT_EQ(HandLeft(12, 4), 8370);
}

TEST_F(TableTest, SimpleViewDealsSilentlyAndShowsTheSortedHandAtOnce)
{
    common.Config.PlayerCount = 8;
    const char* deal[] = {"5C", "KS", "5D", "AC", "5H", "KH", "9S"};
    // With 8 players, seat 0 gets the seven named cards. The other slots get 51 - i, so after
    // sorting they show whether anything outside the human's block moved.
    for (int i = 0; i < 52; ++i) common.DeckOrder[i] = static_cast<CardCode>(i < 7 ? card(deal[i]) : 51 - i);
    game.DealCard();
    // Under the fixture's SimpleView -1, the deal plays no card sound, waits nothing and leaves
    // the hand hidden until ShowHand.
    EXPECT_EQ(screen.effects[1], 0);
    EXPECT_EQ(screen.waits, 0);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(game.Picture1[i].Visible) << i;
    game.SortHand();
    game.ShowHand();
    // Kings at the left, the ace at the right; the fives in the order the exchanges leave.
    EXPECT_EQ(handNames(common, 7), (std::vector<std::string>{"KS", "KH", "9S", "5H", "5D", "5C", "AC"}));
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(game.Picture1[i].Visible);
        EXPECT_EQ(game.Picture1[i].Picture, common.CardSlot[i] + 1);
    }
    // Only the human's block is sorted.
    for (int k = 7; k < 52; ++k) EXPECT_EQ(common.CardSlot[k], 51 - k);
}

TEST_F(TableTest, SortHandFollowsItsExchangeSequence)
{
    common.Config.PlayerCount = 6;
    // Six players give seat 0 nine cards.
    const char* deal[] = {"2C", "2D", "2H", "2S", "QC", "AD", "QD", "AS", "QH"};
    for (int i = 0; i < 52; ++i) common.DeckOrder[i] = static_cast<CardCode>(i < 9 ? card(deal[i]) : 0);
    game.DealCard();
    game.SortHand();
    // The queens and twos keep their dealt order, while the aces come out reversed (AS before AD).
    // The expected list pins the exact result of the exchanges.
    EXPECT_EQ(handNames(common, 9),
              (std::vector<std::string>{"QC", "QD", "QH", "2C", "2D", "2H", "2S", "AS", "AD"}));
}

TEST_F(TableTest, AnimatedDealDropsFaceDownCardsThatTurnUpOnLanding)
{
    common.Config.SimpleView = 0;
    common.Config.PlayerCount = 8;
    std::iota(common.DeckOrder.begin(), common.DeckOrder.begin() + 52, CardCode{0});
    std::vector<std::string> steps;
    // Each card falls in four waits, and sound effect 1 has already counted it, so effects[1] - 1
    // is the index of the falling card.
    screen.onWait = [&](int16_t wait) {
        EXPECT_EQ(wait, 1);
        const int i = screen.effects[1] - 1; // one sound per card so far
        ASSERT_GE(i, 0);
        const CardPicture& p = game.Picture1[i];
        EXPECT_TRUE(p.Visible);
        EXPECT_EQ(p.Picture, 0); // the back while falling
        EXPECT_EQ(p.Left, 90 + 690 * i);
        for (int other = 0; other < i; ++other) {
            // Each falling card has a higher ZOrder than the cards before it, so it covers them.
            EXPECT_GT(p.ZOrder, game.Picture1[other].ZOrder);
            EXPECT_EQ(game.Picture1[other].Picture, other + 1); // landed ones face up
        }
        steps.push_back(std::to_string(i) + "@" + std::to_string(p.Top));
    };
    game.DealCard();
    EXPECT_EQ(screen.effects[1], 7);
    // 7 cards × 4 waits = 28 steps. Card 0 moves from top 1000 at step 0 to 4000 at step 3, and
    // the last card ends at 4000 too.
    ASSERT_EQ(steps.size(), 28u);
    EXPECT_EQ(steps[0], "0@1000");
    EXPECT_EQ(steps[3], "0@4000");
    EXPECT_EQ(steps[27], "6@4000");
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(game.Picture1[i].Visible); // unsorted, face up, until ShowHand
        EXPECT_EQ(game.Picture1[i].Top, HandTop);
        EXPECT_EQ(game.Picture1[i].Picture, i + 1);
    }
}

TEST_F(TableTest, OpenPanelHidesThePassButtonAndSetsTheFont)
{
    common.Config.SimpleView = 0;
    game.Command1Visible = true;
    game.Panel3D1.Caption = "old";
    int zoomSteps = 0;
    // During all 13 zoom waits, the pass button is already hidden and the panel is already visible
    // with an empty caption.
    screen.onWait = [&](int16_t) {
        ++zoomSteps;
        EXPECT_FALSE(game.Command1Visible);
        EXPECT_TRUE(game.Panel3D1.Visible);
        EXPECT_EQ(game.Panel3D1.Caption, "");
    };
    game.OpenPanel();
    EXPECT_EQ(zoomSteps, 13);
    EXPECT_EQ(game.Panel3D1.FontSize, 10);
    EXPECT_EQ(game.Panel3D1.Left, 210);
    EXPECT_EQ(game.Panel3D1.Width, 2800);
}

TEST_F(TableTest, TablePlacesStandInFourRowsAndOverlapNeatly)
{
    // Places step 390 apart across a row: 3450 + 12 × 390 = 8130. Rows of 13 stand 990 apart, so
    // code 51 sits in the fourth row, last column.
    EXPECT_EQ(game.Image2[0].Left, 3450);
    EXPECT_EQ(game.Image2[0].Top, 240);
    EXPECT_EQ(game.Image2[12].Left, 8130);
    EXPECT_EQ(game.Image2[51].Left, 8130);
    EXPECT_EQ(game.Image2[51].Top, 240 + 990 * 3);
    // ZOrder rises with the card code, so each place overlaps the one before it.
    for (int c = 1; c < 52; ++c) EXPECT_GT(game.Image2[c].ZOrder, game.Image2[c - 1].ZOrder) << c;
    for (const CardPicture& place : game.Image2) EXPECT_FALSE(place.Visible);
}

TEST_F(TableTest, ClearTableEmptiesTableAndStateButKeepsTheDealCounts)
{
    // seats() sets PlayerCount to 3 and gives seat 0 three cards. That is why DealCount[0] must
    // stay 3 after the clean-up.
    seats({{"5C", "9H", "KD"}, {"6S"}, {"8D", "2C"}});
    game.Image2[card("6H")].Visible = true;
    game.OutCount = {1, 1, 0};
    game.PassCount = {2, 3, 4};
    game.RowReversed[3] = -1;
    game.CardLifted = -1;
    game.LiftIndex = 2;
    game.AbortGame = -1;
    common.PlayerPlace = {1, -1, 2};
    game.Panel3D1.Visible = true;
    game.Panel3D2 = "参加人数： 3";

    game.ClearTable();

    for (const CardPicture& p : game.Picture1) EXPECT_FALSE(p.Visible);
    for (const CardPicture& p : game.Image2) EXPECT_FALSE(p.Visible);
    EXPECT_EQ(game.OutCount, (std::array<int16_t, 8>{}));
    EXPECT_EQ(game.PassCount, (std::array<int16_t, 8>{}));
    EXPECT_EQ(game.RowNext, (std::array<int16_t, 8>{}));
    EXPECT_EQ(game.RowReversed, (std::array<int16_t, 8>{}));
    EXPECT_EQ(common.PlayerPlace, (std::array<int16_t, 8>{}));
    EXPECT_EQ(game.AbortGame, 0);
    EXPECT_EQ(game.CardLifted, 0);
    // LiftIndex and DealCount survive ClearTable. Every other game field set above is reset.
    EXPECT_EQ(game.LiftIndex, 2);
    EXPECT_EQ(game.DealCount[0], 3);
    EXPECT_FALSE(game.Panel3D1.Visible);
    EXPECT_EQ(game.Panel3D2, "");
}

} // namespace
} // namespace marrowby::layout::testing
