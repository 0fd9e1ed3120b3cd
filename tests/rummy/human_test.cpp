/*
 * Tests the human's turn as played through the mouse handlers alone: Image2_MouseDown clicks a
 * pile, a left click on Picture1 raises or lowers a card, and a right click lays the raised cards
 * or discards the raised one. The HumanTurn fixture seats three computer hands, fills the stock,
 * lays out the human's seven cells and sets TurnSeat, StockOpen and TurnStep by hand. Each test
 * then clicks and checks TurnStep (0 draw, 1 meld, 2 discard, 3 done), the card cells, the
 * pictures and the captions. Human cells are always 0..7, and the up-card sits in cell 7 * n().
 */
#include "tests/rummy/table_fixture.h"

#include <vector>

namespace marrowby::rummy::testing {
namespace {

// Mouse button codes passed to the handlers: left draws or raises a card, right lays the raised
// cards or discards.
constexpr int Left = 1;
constexpr int Right = 2;

// The human's turn with the hand in cells 0..6 shown on the table.
class HumanTurn : public TableTest {
protected:
    HumanTurn()
    {
        seat(1, {"2S", "3S", "4S", "8S", "9D", "JH", "KC"});
        seat(2, {"2H", "3D", "4D", "8H", "9H", "JC", "KD"});
        seat(3, {"AH", "3H", "6D", "8D", "10H", "JS", "KH"});
        // Cell 7 * n() holds the up-card, as the discard tests check, so the stock starts one cell
        // past it.
        game.StockPos = static_cast<int16_t>(7 * n() + 1);
        // Every stock cell gets one card, so any draw is known; hand() then sets the next card on
        // its own.
        for (int c = game.StockPos; c < 52; ++c) common.CardSlot[c] = card("QS"); // any card
        // 0 is an ordinary draw; the first-draw test sets -1 so that either pile gives the
        // up-card.
        game.FirstDraw = 0;
        // -1 means no hand card is chosen for the discard.
        game.LiftIndex = -1;
    }

    // The hand (cells 0..6, the first `melded` melded), the discard and the next stock card.
    void hand(const std::vector<const char*>& cards, int melded, const char* up, const char* stock = "QS")
    {
        seat(0, cards, melded);
        discard(up);
        common.CardSlot[game.StockPos] = card(stock);
        for (int k = 0; k < 7; ++k) {
            CardPicture& p = game.Picture1[k];
            // A picture holds the card code plus one, so the tests compare Picture with card(...)
            // + 1.
            p.Picture = static_cast<int16_t>(common.CardSlot[k] + 1);
            // Cards already melded stand at RaisedTop, as laid melds do after a real turn.
            p.Top = k < melded ? RaisedTop : HandTop;
            p.Visible = true;
        }
        game.Image2[0].Visible = true;
    }

    void ownTurn()
    {
        // The human's own turn: the stock is open (-1) and the draw step is armed.
        game.TurnSeat = 0;
        game.StockOpen = -1;
        game.TurnStep = 0;
    }

    // The claim window after seat 1's turn.
    void claimWindow()
    {
        // Another seat's turn at step 0 with the stock shut (0) is the state claimWindowOpen
        // accepts, as the table in ClaimWindowIsTheArmedDrawWithTheStockShutAfterAComputersTurn
        // shows.
        game.TurnSeat = 1;
        game.StockOpen = 0;
        game.TurnStep = 0;
    }

    // The claim window: the human takes the discard.
    void takeDiscard()
    {
        claimWindow();
        game.Image2_MouseDown(0, Left);
        // ASSERT, so callers wrapped in ASSERT_NO_FATAL_FAILURE stop when the take is refused.
        ASSERT_EQ(game.TurnStep, 1);
    }

    void raise(const std::vector<int>& indices)
    {
        // Each left click toggles a card, so naming an index twice raises it and lowers it again.
        for (int k : indices) game.Picture1_MouseDown(k, Left);
    }

    bool isRaised(int k) const { return game.Picture1[k].Top == RaisedTop; }
};

TEST_F(HumanTurn, FirstDrawTakesTheUpCardWhicheverPileIsClicked)
{
    hand({"KS", "QD", "9C", "6H", "5S", "3C", "AD"}, 0, "8C");
    // The first draw, unlike later draws, leaves StockPos alone, and TakenLock stays 0 as it does
    // for a plain draw.
    game.FirstDraw = -1;
    ownTurn();
    const int16_t stockBefore = game.StockPos;
    game.Image2_MouseDown(2, Left);
    EXPECT_EQ(game.TurnStep, 1);
    EXPECT_EQ(game.StockPos, stockBefore);
    EXPECT_EQ(game.DrawPos, 7 * n());
    EXPECT_EQ(game.Picture1[7].Picture, card("8C") + 1);
    EXPECT_EQ(game.Picture1[7].Top, HandTop);
    EXPECT_EQ(game.TakenLock, 0);
    EXPECT_FALSE(game.Image2[0].Visible);
    EXPECT_EQ(game.FirstDraw, 0);
    EXPECT_EQ(game.Panel3D1.Caption, "セットを作って下さい。");
}

TEST_F(HumanTurn, StockDrawOnOwnTurn)
{
    // 4H is the next stock card, so it must appear as the eighth picture and StockPos must move on
    // by one.
    hand({"KS", "QD", "9C", "6H", "5S", "3C", "AD"}, 0, "8C", "4H");
    ownTurn();
    const int16_t stock = game.StockPos;
    game.Image2_MouseDown(3, Left);
    EXPECT_EQ(game.TurnStep, 1);
    EXPECT_EQ(game.DrawPos, stock);
    EXPECT_EQ(game.StockPos, stock + 1);
    EXPECT_EQ(game.Picture1[7].Picture, card("4H") + 1);
    EXPECT_TRUE(game.Image2[0].Visible);
    EXPECT_EQ(screen.effects[1], 1);
}

TEST_F(HumanTurn, OtherButtonsAndOtherPhasesDrawNothing)
{
    hand({"KS", "QD", "9C", "6H", "5S", "3C", "AD"}, 0, "8C");
    ownTurn();
    // A right click on a pile and any click outside step 0 both leave TurnStep as it was, and no
    // sound plays.
    game.Image2_MouseDown(1, Right);
    EXPECT_EQ(game.TurnStep, 0);
    game.TurnStep = -1;
    game.Image2_MouseDown(1, Left);
    EXPECT_EQ(game.TurnStep, -1);
    EXPECT_EQ(screen.effects[1], 0);
}

TEST_F(HumanTurn, ClaimWindowRefusesTheStockAndUnfitDiscards)
{
    // Nothing in this hand can meld with 8C, so the discard is refused, and the stock never
    // answers in the window.
    hand({"KS", "QD", "9C", "6H", "5S", "3C", "AD"}, 0, "8C");
    claimWindow();
    game.Image2_MouseDown(1, Left);
    game.Image2_MouseDown(0, Left);
    EXPECT_EQ(game.TurnStep, 0);
    EXPECT_EQ(screen.effects[1], 0);
}

TEST_F(HumanTurn, ClaimWindowIsTheArmedDrawWithTheStockShutAfterAComputersTurn)
{
    // Of these rows only a computer's seat at step 0 with the stock shut reads as open; the deal
    // (seat -1) and the human's own seat do not.
    const struct {
        const char* what;
        int16_t seat, step, stock;
        bool open;
    } states[] = {
        {"the deal", -1, 0, 0, false},
        {"the human's draw", 0, 0, -1, false},
        {"the human's meld", 0, 1, -1, false},
        {"a computer's turn", 2, -1, 0, false},
        {"the claim window after seat 2", 2, 0, 0, true},
        {"a draw with the stock open", 2, 0, -1, false},
        {"a claimed turn's meld", 2, 1, 0, false},
        {"a claimed turn done", 2, 3, 0, false},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.what);
        // KS and KD in the hand let the up-card KC be taken in the open window.
        hand({"KS", "KD", "9C", "6H", "5S", "3C", "AD"}, 0, "KC");
        game.TurnSeat = state.seat;
        game.TurnStep = state.step;
        game.StockOpen = state.stock;
        EXPECT_EQ(game.claimWindowOpen(), state.open);
        if (!state.open) continue;
        // In the window the stock does not react; the discard does.
        game.Image2_MouseDown(1, Left);
        EXPECT_EQ(game.TurnStep, 0);
        EXPECT_TRUE(game.claimWindowOpen());
        game.Image2_MouseDown(0, Left);
        EXPECT_EQ(game.TurnStep, 1);
        EXPECT_FALSE(game.claimWindowOpen());
    }
}

TEST_F(HumanTurn, TakenDiscardStandsRaisedAndLocked)
{
    // After a take the card is locked raised (TakenLock -1): a left click cannot lower it, and a
    // right click with it alone is refused. Laid with two kings, it makes a three-card meld and
    // the lock clears.
    hand({"KS", "KD", "9C", "6H", "5S", "3C", "AD"}, 0, "KC");
    ASSERT_NO_FATAL_FAILURE(takeDiscard());
    EXPECT_EQ(game.TakenLock, -1);
    EXPECT_EQ(game.DrawPos, 7 * n());
    EXPECT_TRUE(isRaised(7));
    EXPECT_FALSE(game.Image2[0].Visible);
    game.Picture1_MouseDown(7, Left);
    EXPECT_TRUE(isRaised(7));
    // Alone it is refused; with the two kings it goes down.
    game.Picture1_MouseDown(0, Right);
    EXPECT_EQ(game.TurnStep, 1);
    raise({0, 1});
    game.Picture1_MouseDown(4, Right);
    EXPECT_EQ(game.TurnStep, 2);
    EXPECT_EQ(game.MeldCount[0], 3);
    EXPECT_EQ(game.TakenLock, 0);
}

TEST_F(HumanTurn, ATakenSevenMayGoDownAlone)
{
    // Unlike the lone king, a taken seven is accepted alone; laid cards move left, so it ends in
    // cell 0.
    hand({"KS", "KD", "9C", "6H", "5S", "3C", "AD"}, 0, "7C");
    ASSERT_NO_FATAL_FAILURE(takeDiscard());
    game.Picture1_MouseDown(0, Right);
    EXPECT_EQ(game.TurnStep, 2);
    EXPECT_EQ(game.MeldCount[0], 1);
    EXPECT_EQ(common.CardSlot[0], card("7C"));
}

// raised lists the indices clicked, the rule flags use -1 for on and 0 for off, and answer is the
// CheckSelect value, -1 accepted and 0 refused.
struct SelectCase {
    const char* what;
    std::vector<const char*> cards;
    int melded;
    const char* drawn;
    std::vector<int> raised;
    int16_t ruleFlag1;
    int16_t ruleFlag2;
    int16_t answer;
};

TEST_F(HumanTurn, CheckSelect)
{
    // For example, three fives with a seven are refused when only one meld may go down a turn
    // (RuleFlag2 0) but accepted with RuleFlag2 -1. A single raised card needs RuleFlag1 and a
    // meld it can join, and raising nothing counts as accepted.
    const SelectCase cases[] = {
        {"nothing raised", {"KS", "QD", "9C", "6H", "5S", "3C", "AD"}, 0, "2H", {}, 0, 0, -1},
        {"a set", {"KS", "KD", "KC", "6H", "5S", "3C", "AD"}, 0, "2H", {0, 1, 2}, 0, 0, -1},
        {"a pair", {"KS", "KD", "KC", "6H", "5S", "3C", "AD"}, 0, "2H", {0, 1}, 0, 0, 0},
        {"everything: no card left", {"KS", "KD", "KC", "7H", "7S", "7C", "7D"}, 0, "KH", {0, 1, 2, 3, 4, 5, 6, 7}, 0, -1, 0},
        {"three fives and a seven, one meld a turn", {"5C", "5D", "5H", "7S", "KS", "3C", "AD"}, 0, "2H", {0, 1, 2, 3}, 0, 0, 0},
        {"three fives and a seven, several melds", {"5C", "5D", "5H", "7S", "KS", "3C", "AD"}, 0, "2H", {0, 1, 2, 3}, 0, -1, -1},
        {"two sevens are one meld", {"7C", "7D", "5H", "8S", "KS", "3C", "AD"}, 0, "2H", {0, 1}, 0, 0, -1},
        {"two sevens, several melds", {"7C", "7D", "5H", "8S", "KS", "3C", "AD"}, 0, "2H", {0, 1}, 0, -1, -1},
        {"a single card without RuleFlag1", {"4H", "5H", "6H", "8S", "KS", "3C", "AD"}, 3, "3H", {7}, 0, 0, 0},
        {"a single card joining a meld with RuleFlag1", {"4H", "5H", "6H", "8S", "KS", "3C", "AD"}, 3, "3H", {7}, -1, 0, -1},
        {"a single card fitting nothing with RuleFlag1", {"4H", "5H", "6H", "8S", "KS", "3C", "AD"}, 3, "9D", {7}, -1, 0, 0},
        {"six melded: one more seven", {"2C", "3C", "4C", "5C", "6C", "8C", "KD"}, 6, "7H", {7}, 0, 0, -1},
        {"six melded: two more is too many", {"2C", "3C", "4C", "5C", "6C", "8C", "7D"}, 6, "7H", {6, 7}, 0, -1, 0},
        {"run of the raised cards", {"9D", "10D", "JD", "8S", "KS", "3C", "AD"}, 0, "2H", {0, 1, 2}, 0, 0, -1},
    };
    for (const SelectCase& c : cases) {
        common.Config.RuleFlag1 = c.ruleFlag1;
        common.Config.RuleFlag2 = c.ruleFlag2;
        hand(c.cards, c.melded, "QC", c.drawn);
        ownTurn();
        // Each case draws from the stock, so the drawn card lands in picture 7.
        game.Image2_MouseDown(1, Left);
        ASSERT_EQ(game.TurnStep, 1) << c.what;
        raise(c.raised);
        EXPECT_EQ(game.CheckSelect(), c.answer) << c.what;
    }
}

TEST_F(HumanTurn, MeldLaysRaisedCardsLeftAndMovesTheRestForGood)
{
    // Drawing KC and raising cells 0, 2 and 7 lays three kings; the rest keep their order and AD,
    // pushed past seven, moves to the draw cell.
    hand({"KS", "9C", "KD", "6H", "5S", "3C", "AD"}, 0, "QC", "KC");
    ownTurn();
    game.Image2_MouseDown(1, Left);
    raise({0, 2, 7});
    game.Picture1_MouseDown(3, Right);
    ASSERT_EQ(game.TurnStep, 2);
    EXPECT_EQ(game.Panel3D1.Caption, "手札から１枚捨てて下さい。");
    EXPECT_EQ(game.MeldCount[0], 3);
    const std::vector<CardCode> cells(common.CardSlot.begin(), common.CardSlot.begin() + 7);
    EXPECT_EQ(cells, (std::vector<CardCode>{card("KS"), card("KD"), card("KC"), card("9C"), card("6H"),
                                            card("5S"), card("3C")}));
    EXPECT_EQ(common.CardSlot[game.DrawPos], card("AD"));
    for (int k = 0; k < 7; ++k) {
        // Melded cards sit at 90 + 1095k and the rest 180 further right: k = 3 gives 270 + 3285 =
        // 3555. The eighth at 270 + 1095 * 7 = 7935.
        EXPECT_EQ(game.Picture1[k].Left, k < 3 ? 90 + 1095 * k : 270 + 1095 * k) << k;
        EXPECT_EQ(game.Picture1[k].Top, k < 3 ? RaisedTop : HandTop) << k;
        EXPECT_EQ(game.Picture1[k].Picture, common.CardSlot[k] + 1) << k;
    }
    EXPECT_EQ(game.Picture1[7].Left, 7935);
    EXPECT_EQ(game.Picture1[7].Picture, card("AD") + 1);

    // The eighth card's place survives into the next game's deal.
    game.DealCard();
    EXPECT_EQ(game.Picture1[7].Left, 7935);
    EXPECT_EQ(game.Picture1[6].Left, 90 + 1095 * 6);
}

TEST_F(HumanTurn, LayingNothingMovesOnToTheDiscard)
{
    // With no melds the eighth card stays at 90 + 1095 * 7 = 7755.
    hand({"KS", "9C", "KD", "6H", "5S", "3C", "AD"}, 0, "QC");
    ownTurn();
    game.Image2_MouseDown(1, Left);
    game.Picture1_MouseDown(0, Right);
    EXPECT_EQ(game.TurnStep, 2);
    EXPECT_EQ(game.MeldCount[0], 0);
    EXPECT_EQ(game.Picture1[0].Left, 90);
    EXPECT_EQ(game.Picture1[7].Left, 7755);
}

TEST_F(HumanTurn, OneCardAtATimeIsChosenForTheDiscard)
{
    // Only one card may be raised for the discard: raising 4 while 2 is up is ignored, so 2 must
    // be lowered first, as the click on {2, 4} does.
    hand({"KS", "9C", "KD", "6H", "5S", "3C", "AD"}, 0, "QC");
    ownTurn();
    game.Image2_MouseDown(1, Left);
    game.Picture1_MouseDown(0, Right);
    raise({2});
    raise({4});
    EXPECT_TRUE(isRaised(2));
    EXPECT_FALSE(isRaised(4));
    EXPECT_EQ(game.LiftIndex, 2);
    raise({2, 4});
    EXPECT_FALSE(isRaised(2));
    EXPECT_TRUE(isRaised(4));
    EXPECT_EQ(game.LiftIndex, 4);
}

TEST_F(HumanTurn, DiscardFromTheHandClosesTheGapAndSorts)
{
    // KD goes to the discard cell and the drawn JH fills its gap. The hand is sorted by falling
    // rank (KS JH 9C 6H 5S 3C AD), and the draw cell is cleared to -1.
    hand({"KS", "9C", "KD", "6H", "5S", "3C", "AD"}, 0, "QC", "JH");
    ownTurn();
    game.Image2_MouseDown(1, Left);
    const int16_t drawCell = game.DrawPos;
    game.Picture1_MouseDown(0, Right);
    raise({2});
    game.Picture1_MouseDown(7, Right);
    EXPECT_EQ(game.TurnStep, 3);
    EXPECT_EQ(common.CardSlot[7 * n()], card("KD"));
    EXPECT_EQ(game.Image2[0].Picture, card("KD") + 1);
    EXPECT_TRUE(game.Image2[0].Visible);
    EXPECT_EQ(common.CardSlot[drawCell], -1);
    const std::vector<CardCode> cells(common.CardSlot.begin(), common.CardSlot.begin() + 7);
    EXPECT_EQ(cells, (std::vector<CardCode>{card("KS"), card("JH"), card("9C"), card("6H"), card("5S"),
                                            card("3C"), card("AD")}));
    for (int k = 0; k < 7; ++k) EXPECT_EQ(game.Picture1[k].Picture, cells[k] + 1);
    EXPECT_EQ(game.Picture1[2].Top, HandTop);
    EXPECT_FALSE(game.Picture1[7].Visible);
    EXPECT_EQ(game.LiftIndex, -1);
}

TEST_F(HumanTurn, DiscardingTheEighthCardLeavesTheHandAsItIs)
{
    // On a first draw the drawn card is the up-card already in cell 7 * n(), so discarding the
    // eighth card sends it straight back there.
    for (bool first : {false, true}) {
        hand({"KS", "9C", "KD", "6H", "5S", "3C", "AD"}, 0, "QC", "JH");
        game.FirstDraw = first ? -1 : 0;
        ownTurn();
        game.Image2_MouseDown(1, Left);
        const CardCode drawn = first ? card("QC") : card("JH");
        EXPECT_EQ(game.DrawPos == 7 * n(), first);
        game.Picture1_MouseDown(0, Right);
        raise({7});
        game.Picture1_MouseDown(3, Right);
        EXPECT_EQ(game.TurnStep, 3);
        EXPECT_EQ(common.CardSlot[7 * n()], drawn);
        EXPECT_EQ(common.CardSlot[1], card("9C")); // unsorted, unchanged
        EXPECT_TRUE(game.Image2[0].Visible);
    }
}

TEST_F(HumanTurn, NoChoiceNoDiscardButSevenMeldsEndTheGame)
{
    // Laying 7H onto six melds makes the seventh meld and leaves KD as the only card. A right
    // click with nothing raised neither discards nor ends the turn, while GameOver is already -1;
    // raising KD and clicking then discards it.
    hand({"2C", "3C", "4C", "5C", "6C", "8C", "KD"}, 6, "QC", "7H");
    ownTurn();
    game.Image2_MouseDown(1, Left);
    raise({6}); // raised and lowered again
    raise({6});
    raise({7});
    game.Picture1_MouseDown(0, Right);
    ASSERT_EQ(game.TurnStep, 2);
    EXPECT_EQ(game.MeldCount[0], 7);
    EXPECT_EQ(common.CardSlot[game.DrawPos], card("KD")); // the only card left
    game.Picture1_MouseDown(0, Right);
    EXPECT_EQ(game.TurnStep, 2);
    EXPECT_EQ(game.GameOver, -1);
    raise({7});
    game.Picture1_MouseDown(0, Right);
    EXPECT_EQ(game.TurnStep, 3);
    EXPECT_EQ(common.CardSlot[7 * n()], card("KD"));
}

TEST_F(HumanTurn, SixMeldedAndTheLastHandCardLaidLeavesTheEighthToDiscard)
{
    // Laying 7D from cell 6 makes the seventh meld, and the drawn KH remains as the eighth card to
    // discard.
    hand({"2C", "3C", "4C", "5C", "6C", "8C", "7D"}, 6, "QC", "KH");
    ownTurn();
    game.Image2_MouseDown(1, Left);
    raise({6});
    game.Picture1_MouseDown(0, Right);
    ASSERT_EQ(game.TurnStep, 2);
    EXPECT_EQ(game.MeldCount[0], 7);
    EXPECT_EQ(common.CardSlot[6], card("7D"));
    EXPECT_EQ(common.CardSlot[game.DrawPos], card("KH"));
    EXPECT_EQ(game.Picture1[7].Picture, card("KH") + 1);
    EXPECT_EQ(game.Picture1[7].Left, 7935);
    // Melded cells take no raise, so no discard card is chosen.
    raise({5, 6}); // melded cards stay as they are
    EXPECT_EQ(game.LiftIndex, -1);
    raise({7});
    game.Picture1_MouseDown(2, Right);
    EXPECT_EQ(game.TurnStep, 3);
    EXPECT_EQ(common.CardSlot[7 * n()], card("KH"));
    EXPECT_EQ(game.GameOver, -1);
}

TEST_F(HumanTurn, DiscardingTheEighthCardAfterATakeLeavesItOnTheDiscardPlace)
{
    hand({"KS", "KD", "9C", "6H", "5S", "3C", "AD"}, 0, "KC");
    ASSERT_NO_FATAL_FAILURE(takeDiscard());
    // The taken KC is still raised, so raising cells 0 and 1 lays three kings and the lock clears.
    raise({0, 1});
    game.Picture1_MouseDown(0, Right);
    ASSERT_EQ(game.TurnStep, 2);
    // The last rest card now stands in the eighth place, in the discard place's cell.
    ASSERT_EQ(game.DrawPos, 7 * n());
    EXPECT_EQ(common.CardSlot[game.DrawPos], card("AD"));
    raise({7});
    game.Picture1_MouseDown(0, Right);
    EXPECT_EQ(game.TurnStep, 3);
    EXPECT_EQ(common.CardSlot[7 * n()], card("AD"));
    EXPECT_EQ(game.Image2[0].Picture, card("AD") + 1);
    EXPECT_TRUE(game.Image2[0].Visible);
}

TEST_F(HumanTurn, MeldedCardsCannotBeLowered)
{
    // Three cells count as melded, so clicking them neither lowers them nor plays a sound;
    // effects[1] counts the draw alone.
    hand({"2C", "3C", "4C", "5C", "6C", "8C", "KD"}, 3, "QC");
    ownTurn();
    game.Image2_MouseDown(1, Left);
    raise({0, 1, 2});
    EXPECT_TRUE(isRaised(0) && isRaised(1) && isRaised(2));
    EXPECT_EQ(screen.effects[1], 1); // the draw only
}

} // namespace
} // namespace marrowby::rummy::testing
