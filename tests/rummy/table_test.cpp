/*
 * Tests table handling on the headless fixture: dealing by player count, the falling-card and
 * panel-zoom animations and their waits, hand sorting and redraw, clearing the table, and
 * CheckTake's decision on whether a seat may take the discard. Animation tests set SimpleView to 0
 * and record geometry at each screen wait through onWait. The fixture's SimpleView of -1 makes the
 * same calls finish at once and without sound.
 */
#include "tests/rummy/table_fixture.h"

#include <array>
#include <numeric>
#include <vector>

namespace marrowby::rummy::testing {
namespace {

// Returns the ranks of CardSlot cells from through to, both ends included. Ace is 0 and king 12.
std::vector<int> ranks(const Common& common, int from, int to)
{
    std::vector<int> out;
    for (int c = from; c <= to; ++c) out.push_back(cardRank(common.CardSlot[c]));
    return out;
}

TEST_F(TableTest, DealFillsCellsByPlayerCount)
{
    for (int players : {2, 5}) {
        common.Config.PlayerCount = static_cast<int16_t>(players);
        // An identity deck order makes each cell receive the card whose code equals its index, so
        // every placement can be checked by value.
        std::iota(common.DeckOrder.begin(), common.DeckOrder.begin() + 52, CardCode{0});
        game.DealCard();
        const int pile = 7 * players;
        // Seats fill cells 0 to 7*players-1 and cell 7*players holds the up-card, so the stock
        // begins right after it. With 5 players that is cell 36, leaving 16 cards.
        EXPECT_EQ(game.StockPos, pile + 1);
        EXPECT_EQ(52 - game.StockPos, players == 2 ? 37 : 16);
        // Pictures are card code plus one, so code 35 shows as picture 36. Picture 0 is a card
        // back.
        EXPECT_EQ(game.Image2[0].Picture, pile + 1); // the up-card's face
        EXPECT_TRUE(game.Image2[0].Visible);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_TRUE(game.Image2[i].Visible);
            EXPECT_EQ(game.Image2[i].Picture, 0);
        }
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(game.Picture1[i].Picture, i + 1);
            EXPECT_EQ(game.Picture1[i].Left, 90 + 1095 * i);
            EXPECT_EQ(game.Picture1[i].Top, HandTop);
        }
        for (int c = 0; c < 52; ++c) EXPECT_EQ(common.CardSlot[c], c);
    }
}

TEST_F(TableTest, SimpleViewDealsSilentlyAndOpensThePanelAtOnce)
{
    game.DealCard();
    game.OpenPanel();
    // effects[1] counts card sounds. With SimpleView on, neither the deal nor the panel plays a
    // sound or waits.
    EXPECT_EQ(screen.effects[1], 0);
    EXPECT_EQ(screen.waits, 0);
    EXPECT_TRUE(game.Panel3D1.Visible);
    EXPECT_EQ(game.Panel3D1.Left, 210);
    EXPECT_EQ(game.Panel3D1.Top, 1740);
    EXPECT_EQ(game.Panel3D1.Width, 2800);
    EXPECT_EQ(game.Panel3D1.Height, 2800);
    EXPECT_EQ(game.Panel3D1.FontSize, 10);
}

TEST_F(TableTest, AnimationsFallAndZoomWithTheirWaits)
{
    common.Config.SimpleView = 0;
    std::vector<int> tops;
    std::vector<int> widths;
    // Each animation step waits exactly one tick, so the recorded values are the position at every
    // frame.
    screen.onWait = [&](int16_t n) {
        EXPECT_EQ(n, 1);
        tops.push_back(game.Picture1[0].Top);
        widths.push_back(game.Panel3D1.Width);
    };
    game.PutCard(0);
    // A card falls in four steps of 1000 before it snaps to HandTop, with one card sound per card
    // put.
    EXPECT_EQ(tops, (std::vector<int>{1000, 2000, 3000, 4000}));
    EXPECT_EQ(game.Picture1[0].Top, HandTop);
    EXPECT_EQ(screen.effects[1], 1);
    widths.clear();
    game.OpenPanel();
    // The panel grows in 13 waited steps of 200, from 200 to 2600, and then takes its final 2800.
    ASSERT_EQ(widths.size(), 13u);
    EXPECT_EQ(widths.front(), 200);
    EXPECT_EQ(widths.back(), 2600);
    EXPECT_EQ(game.Panel3D1.Width, 2800);
}

TEST_F(TableTest, AnimatedDealDropsEachCardAsABackWithItsSound)
{
    common.Config.SimpleView = 0;
    std::iota(common.DeckOrder.begin(), common.DeckOrder.begin() + 52, CardCode{0});
    // At every wait: the card being dealt (one sound per card so far), its place and picture.
    std::vector<std::array<int, 4>> falls;
    screen.onWait = [&](int16_t n) {
        EXPECT_EQ(n, 1);
        // The sound plays before a card's first fall, so at any wait the sound count minus one is
        // the index of the card in flight.
        const int i = screen.effects[1] - 1;
        ASSERT_GE(i, 0);
        const CardPicture& p = game.Picture1[i];
        EXPECT_TRUE(p.Visible);
        for (int other = 0; other < 7; ++other) {
            if (other == i || !game.Picture1[other].Visible) continue;
            EXPECT_GT(p.ZOrder, game.Picture1[other].ZOrder); // brought to the front
        }
        falls.push_back({i, p.Left, p.Top, p.Picture});
    };
    game.DealCard();
    std::vector<std::array<int, 4>> expected;
    for (int i = 0; i < 7; ++i)
        for (int k = 1; k <= 4; ++k) expected.push_back({i, 90 + 1095 * i, 1000 * k, 0});
    EXPECT_EQ(falls, expected);
    EXPECT_EQ(screen.effects[1], 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(game.Picture1[i].Top, HandTop);
        EXPECT_EQ(game.Picture1[i].Picture, i + 1); // face up once landed
    }
}

TEST_F(TableTest, PanelZoomGrowsAboutItsCentreStepByStep)
{
    common.Config.SimpleView = 0;
    game.Panel3D1.Caption = "old";
    game.Image1 = {FaceSet::Normal, 3};
    std::vector<std::array<int, 4>> steps;
    screen.onWait = [&](int16_t n) {
        EXPECT_EQ(n, 1);
        EXPECT_TRUE(game.Panel3D1.Visible);
        EXPECT_EQ(game.Panel3D1.Caption, "");
        EXPECT_EQ(game.Image1.Set, FaceSet::None);
        EXPECT_EQ(game.Panel3D1.FontSize, 9.75); // the font changes only after the zoom
        steps.push_back({game.Panel3D1.Left, game.Panel3D1.Top, game.Panel3D1.Width, game.Panel3D1.Height});
    };
    game.OpenPanel();
    std::vector<std::array<int, 4>> expected;
    // Step i is 200*i square with Left 1610-100*i and Top 3140-100*i. Its centre therefore stays
    // at (1610, 3140), and the final 2800 square at (210, 1740) keeps the same centre.
    for (int i = 1; i <= 13; ++i) expected.push_back({1610 - 100 * i, 3140 - 100 * i, 200 * i, 200 * i});
    EXPECT_EQ(steps, expected);
    EXPECT_EQ((std::array<int, 4>{game.Panel3D1.Left, game.Panel3D1.Top, game.Panel3D1.Width, game.Panel3D1.Height}),
              (std::array<int, 4>{210, 1740, 2800, 2800}));
    EXPECT_EQ(game.Panel3D1.FontSize, 10);
    // The zoom waits but plays no card sound.
    EXPECT_EQ(screen.effects[1], 0);
}

TEST_F(TableTest, SortHandSortsUnmeldedCardsByFallingRank)
{
    seat(0, {"AC", "KD", "5H", "KS", "7C", "2D", "QH"});
    game.SortHand();
    // With nothing melded all seven cards are sorted by falling rank, kings first and the ace
    // last.
    EXPECT_EQ(ranks(common, 0, 6), (std::vector<int>{12, 12, 11, 6, 4, 1, 0}));

    seat(0, {"AC", "KD", "5H", "KS", "7C", "2D", "QH"}, 3);
    game.SortHand();
    // The three melded cards keep their places and only cells 3 to 6 are sorted.
    EXPECT_EQ(ranks(common, 0, 6), (std::vector<int>{0, 12, 4, 12, 11, 6, 1}));

    // Six melded cards leave a single unmelded card and seven leave none, so the order stays
    // unchanged.
    for (int melded : {6, 7}) {
        seat(0, {"AC", "KD", "5H", "KS", "7C", "2D", "QH"}, melded);
        game.SortHand();
        EXPECT_EQ(ranks(common, 0, 6), (std::vector<int>{0, 12, 4, 12, 6, 1, 11}));
    }
}

TEST_F(TableTest, ShowHandLeavesTheEighthCardAlone)
{
    seat(0, {"AC", "KD", "5H", "KS", "7C", "2D", "QH"});
    // The fields are Left, Top, Visible and Picture. Picture 7 is the drawn-card picture, and
    // ShowHand only redraws the seven hand cards.
    game.Picture1[7] = {1234, 4321, false, 9};
    game.ShowHand();
    EXPECT_EQ(game.Picture1[1].Picture, card("KD") + 1);
    EXPECT_EQ(game.Picture1[7].Left, 1234);
    EXPECT_EQ(game.Picture1[7].Picture, 9);
    EXPECT_FALSE(game.Picture1[7].Visible);
}

TEST_F(TableTest, ClearTableEmptiesTheTable)
{
    game.DealCard();
    game.OpenPanel();
    game.Panel3D2 = "x";
    game.AbortGame = -1;
    // PlayerPlace is also reset, so a finished game's places do not carry into the next one.
    common.PlayerPlace[2] = 1;
    game.ClearTable();
    for (const CardPicture& p : game.Picture1) EXPECT_FALSE(p.Visible);
    for (const CardPicture& p : game.Image2) EXPECT_FALSE(p.Visible);
    EXPECT_FALSE(game.Panel3D1.Visible);
    EXPECT_EQ(game.Panel3D2, "");
    EXPECT_EQ(game.AbortGame, 0);
    EXPECT_EQ(common.PlayerPlace[2], 0);
}

struct TakeCase {
    const char* what;
    const char* discard;
    std::vector<const char*> cards;
    int melded;
    int16_t ruleFlag1;
    int16_t answer;
};

TEST_F(TableTest, CheckTake)
{
    // A nonzero answer means seat 2 may take the discard. Every case uses the fixture's run length
    // of 3. A seven is always taken. A set needs two unmelded cards of the discard's rank, and the
    // three cards must fit within seven melded cards: 5 + 3 does not, but 4 + 3 does. A run needs
    // two neighbours in the same suit. Extending the seat's own melded run needs RuleFlag1.
    const TakeCase cases[] = {
        {"any seven", "7D", {"2C", "3C", "4C", "5C", "6C", "8C", "KH"}, 6, 0, -1},
        {"completes a set", "9D", {"9C", "9S", "2H", "4S", "6C", "JD", "KH"}, 0, 0, -1},
        {"a set too many for five melds", "9D", {"2C", "3C", "4C", "5C", "6C", "9C", "9S"}, 5, 0, 0},
        {"a set within four melds", "9D", {"2C", "3C", "4C", "5C", "9C", "9S", "KH"}, 4, 0, -1},
        {"completes a run", "5H", {"3H", "4H", "KC", "QD", "9S", "8C", "AS"}, 0, 0, -1},
        {"a run too short", "5H", {"4H", "KC", "QD", "9S", "8C", "AS", "2D"}, 0, 0, 0},
        {"joins an own run with RuleFlag1", "3H", {"4H", "5H", "6H", "KC", "QD", "9S", "AS"}, 3, -1, -1},
        {"not without RuleFlag1", "3H", {"4H", "5H", "6H", "KC", "QD", "9S", "AS"}, 3, 0, 0},
        {"nothing melded and RuleFlag1", "3H", {"9H", "5C", "6D", "KC", "QD", "9S", "AS"}, 0, -1, 0},
    };
    for (const TakeCase& c : cases) {
        common.Config.RuleFlag1 = c.ruleFlag1;
        seat(2, c.cards, c.melded);
        discard(c.discard);
        EXPECT_EQ(game.CheckTake(2), c.answer) << c.what;
    }
}

} // namespace
} // namespace marrowby::rummy::testing
