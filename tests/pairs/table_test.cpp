/*
 * Tests dealing and clearing the table on the PairTest fixture: deal sizes by player count and
 * deck, where each seat's cards land, how the human's hand pictures stand, the pacing of
 * animations under SimpleView, what a 51-card deck deals and what ClearTable resets or keeps.
 * orderedDeck makes the shuffle the identity, so after DealCard the card codes in each block show
 * the order the deal took them in.
 */
#include "tests/pairs/table_fixture.h"

#include <algorithm>
#include <bitset>
#include <numeric>

namespace marrowby::pairs::testing {
namespace {

class TableTest : public PairTest {
protected:
    // The deck in order: DeckOrder(i) = i.
    void orderedDeck(int16_t deckSize)
    {
        common.DeckSize = deckSize;
        // Fills only DeckOrder[0 .. deckSize); with 51 the last two cells keep whatever they held
        // before.
        std::iota(common.DeckOrder.begin(), common.DeckOrder.begin() + deckSize, CardCode{0});
    }
};

TEST_F(TableTest, DealSizesByPlayersAndDeck)
{
    // The remainder of the deck goes to the first seats: 53 cards over 4 players is 13 each with 1
    // left over, so seat 0 gets 14; 51 over 4 leaves 3 over, so seats 0 to 2 get 13 and seat 3
    // gets 12.
    const struct {
        int16_t players;
        std::vector<int16_t> with53, with51;
    } cases[] = {
        {3, {18, 18, 17}, {17, 17, 17}},
        {4, {14, 13, 13, 13}, {13, 13, 13, 12}},
        {5, {11, 11, 11, 10, 10}, {11, 10, 10, 10, 10}},
        {6, {9, 9, 9, 9, 9, 8}, {9, 9, 9, 8, 8, 8}},
        {7, {8, 8, 8, 8, 7, 7, 7}, {8, 8, 7, 7, 7, 7, 7}},
        {8, {7, 7, 7, 7, 7, 6, 6, 6}, {7, 7, 7, 6, 6, 6, 6, 6}},
    };
    for (const auto& c : cases) {
        common.Config.PlayerCount = c.players;
        for (int16_t deck : {53, 51}) {
            orderedDeck(deck);
            game.DealCard();
            // DealCount has room for every seat, so only the seats in play are compared.
            const std::vector<int16_t> dealt(game.DealCount.begin(), game.DealCount.begin() + c.players);
            EXPECT_EQ(dealt, deck == 53 ? c.with53 : c.with51) << c.players << " players, " << deck;
        }
    }
}

TEST_F(TableTest, EachSeatGetsTheNextCardsOfTheShuffleAtTheStartOfItsOwnBlock)
{
    common.Config.PlayerCount = 3;
    orderedDeck(53);
    // A hand that grew last game left cards behind its dealt cells, and seat 3 held cards.
    common.CardSlot.fill(card("QH"));
    game.DealCard();

    const int dealt[3] = {18, 18, 17};
    int code = 0;
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < HandRoom; ++k) {
            // With the identity shuffle, seat 0 holds codes 0 to 17, seat 1 codes 18 to 35 and
            // seat 2 codes 36 to 52.
            const CardCode expected = k < dealt[s] ? static_cast<CardCode>(code++) : -1;
            EXPECT_EQ(common.CardSlot[BlockStart(s) + k], expected) << "seat " << s << " cell " << k;
        }
    }
    for (int c = BlockStart(3); c < CardSlotCells; ++c) EXPECT_EQ(common.CardSlot[c], -1) << c;
    // Seat 2's cell 16 takes code 36 + 16 = 52, the last card of the 53-card deck, which must be
    // the joker.
    EXPECT_EQ(common.CardSlot[BlockStart(2) + 16], Joker);
}

TEST_F(TableTest, TheHandStandsByTheHandRule)
{
    const struct {
        int16_t players;
        int16_t deck;
        int lastLeft; // the human's last dealt card
    } cases[] = {
        {3, 53, 90 + 17 * 480}, // 8250
        {4, 53, 90 + 13 * 480},
        {5, 53, 90 + 10 * 810}, // 8190: the wide spacing from five players on
        {8, 51, 90 + 6 * 810},
    };
    for (const auto& c : cases) {
        common.Config.PlayerCount = c.players;
        orderedDeck(c.deck);
        // All pictures are hidden first, so the visibility checks show that DealCard turned on
        // exactly the held cards.
        for (CardPicture& picture : game.Picture1) picture.Visible = false;
        game.DealCard();
        const int held = game.DealCount[0];
        EXPECT_EQ(game.Picture1[held - 1].Left, c.lastLeft) << c.players;
        for (int k = 0; k < HandRoom; ++k) {
            const CardPicture& picture = game.Picture1[k];
            ASSERT_EQ(picture.Visible, k < held) << k;
            if (k >= held) continue;
            EXPECT_EQ(picture.Left, HandLeft(k, c.players));
            EXPECT_EQ(picture.Top, HandTop);
            // A picture holds the card code plus one; 0 is what a falling card shows during the
            // animation, as the next test uses.
            EXPECT_EQ(picture.Picture, common.CardSlot[k] + 1) << "face up";
            if (k > 0) { EXPECT_GT(picture.ZOrder, game.Picture1[k - 1].ZOrder) << "later cards lie on top"; }
        }
    }
    EXPECT_EQ(HandLeft(17, 3), 8250);
    EXPECT_EQ(HandLeft(10, 5), 8190);
}

TEST_F(TableTest, AnimationsRunUnlessSimpleView)
{
    common.Config.PlayerCount = 4;
    // 0 animates; both -1 and 1 skip the animation, so any nonzero SimpleView counts as set.
    for (int16_t simple : {0, -1, 1}) {
        common.Config.SimpleView = simple;
        orderedDeck(53);
        waits.clear();
        screen.effects = {};
        std::vector<int> tops; // the falling card at each wait
        screen.onWait = [&](int16_t w) {
            waits.push_back(w);
            for (const CardPicture& picture : game.Picture1)
                if (picture.Visible && picture.Picture == 0) tops.push_back(picture.Top);
        };
        game.DealCard();
        if (simple == 0) {
            EXPECT_EQ(screen.effects[1], 14) << "a sound for each of the human's cards";
            // Four waits of 1 for each of the human's 14 cards gives 56 waits, and at the first
            // four waits the falling card stands 1000 lower each time.
            EXPECT_EQ(waits, std::vector<int16_t>(14 * 4, 1));
            EXPECT_EQ(std::vector<int>(tops.begin(), tops.begin() + 4), (std::vector<int>{1000, 2000, 3000, 4000}));
        } else {
            EXPECT_EQ(screen.effects[1], 0) << simple;
            EXPECT_TRUE(waits.empty()) << simple;
        }
        // Whether or not it animated, every one of the human's 14 cards ends at HandTop.
        for (int k = 0; k < 14; ++k) EXPECT_EQ(game.Picture1[k].Top, HandTop);

        waits.clear();
        game.OpenPanel();
        // Animated, the panel zoom takes 13 waits; under SimpleView it opens at once with the same
        // final bounds.
        EXPECT_EQ(waits.size(), simple == 0 ? 13u : 0u) << "the zoom";
        EXPECT_TRUE(game.Panel3D1.Visible);
        EXPECT_TRUE(game.Panel3D1.Caption.empty());
        EXPECT_EQ(game.Image1.Set, FaceSet::None);
        EXPECT_EQ(game.Panel3D1.Left, 210);
        EXPECT_EQ(game.Panel3D1.Top, 1740);
        EXPECT_EQ(game.Panel3D1.Width, 2800);
        EXPECT_EQ(game.Panel3D1.FontSize, 9.75);
    }
}

TEST_F(TableTest, TheHiddenCardVariantNeverDealsTheKingOfSpadesNorTheJoker)
{
    EXPECT_EQ(DeckSizeOf(0), 53);
    EXPECT_EQ(DeckSizeOf(-1), 51);
    // Only variant 0 uses the 53-card deck; every other value gives 51.
    EXPECT_EQ(DeckSizeOf(3), 51) << "any variant but 0";
    for (int16_t players = MinPlayers; players <= MaxPlayers; ++players) {
        common.Config.PlayerCount = players;
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            rng.setClock([seed] { return seed; });
            common.DeckSize = 51;
            ShuffleCard(common, rng);
            game.DealCard();
            std::bitset<53> dealt;
            for (int s = 0; s < players; ++s)
                for (int k = 0; k < game.DealCount[s]; ++k) {
                    const CardCode c = common.CardSlot[BlockStart(s) + k];
                    // By name(), code 51 is the king of spades and 52 the joker, so codes below 51
                    // and 51 distinct cards dealt mean neither of them ever reaches a hand.
                    ASSERT_TRUE(c >= 0 && c < 51) << name(c);
                    ASSERT_FALSE(dealt[c]) << name(c) << " twice";
                    dealt.set(c);
                }
            ASSERT_EQ(dealt.count(), 51u);
        }
    }
}

TEST_F(TableTest, ClearTableLeavesAnEmptyTableAndNothingLifted)
{
    table({{"3C", "5D"}, {"9S", "JD", "KH"}, {"2C"}, {"4H", "6S"}});
    game.DealCount = {2, 3, 1, 2};
    // The -2 stands for a seat that drew more cards than it was dealt.
    game.OutCount = {0, 1, 1, -2};
    common.PlayerPlace = {0, 0, 1, 0};
    game.ShowTarget();
    // Fan card 1 is raised as if lifted, so the check below proves ClearTable lowers it back to
    // FanTop.
    game.Image2[1].Top = FanLiftedTop;
    game.CardLifted = -1;
    game.LiftIndex = 1;
    game.AbortGame = -1;
    game.Panel3D2 = "Quorrel抜き";
    // A copy of the cells to show that ClearTable leaves the cards themselves in place.
    const auto slotBefore = common.CardSlot;

    game.ClearTable();

    for (const CardPicture& picture : game.Picture1) EXPECT_FALSE(picture.Visible);
    for (const CardPicture& fan : game.Image2) {
        EXPECT_FALSE(fan.Visible);
        EXPECT_EQ(fan.Top, FanTop);
    }
    EXPECT_EQ(game.CardLifted, 0);
    EXPECT_EQ(game.OutCount, (std::array<int16_t, 8>{}));
    EXPECT_EQ(common.PlayerPlace, (std::array<int16_t, 8>{}));
    EXPECT_EQ(game.AbortGame, 0);
    EXPECT_FALSE(game.Panel3D1.Visible);
    EXPECT_TRUE(game.Panel3D2.empty());
    // The next deal sets these again.
    EXPECT_EQ(game.DealCount, (std::array<int16_t, 8>{2, 3, 1, 2}));
    EXPECT_EQ(common.CardSlot, slotBefore);
}

} // namespace
} // namespace marrowby::pairs::testing
