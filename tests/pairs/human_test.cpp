/*
 * Tests the human's turn. ShowTarget finds the first seat after the human that holds cards, stores
 * it in DrawSeat and lays out that many face-down fan cards. Image2_MouseDown then acts on presses
 * only while HumanWait is -1. A left press lifts a card or lowers the lifted one, tracked in
 * CardLifted and LiftIndex. Another button on a shown fan card, while a card is lifted, takes the
 * lifted card into the human's block, pauses 50, closes the target's gap and drops any pair. The
 * abort cases check which of these steps still finish.
 */
#include "tests/pairs/table_fixture.h"

namespace marrowby::pairs::testing {
namespace {

class HumanTest : public PairTest {
protected:
    // The human's turn as PlayGame opens it: the fan shown and the wait armed.
    void humanTurn()
    {
        // ShowTarget must succeed, and HumanWait -1 is the value under which presses act.
        ASSERT_TRUE(game.ShowTarget());
        game.HumanWait = -1;
    }

    // Fan cards on view, and the one that stands lifted ("-1" none).
    std::vector<int> lifted() const
    {
        std::vector<int> out;
        // A lifted card is told apart only by its top edge at FanLiftedTop.
        for (int k = 0; k < HandRoom; ++k)
            if (game.Image2[k].Visible && game.Image2[k].Top == FanLiftedTop) out.push_back(k);
        return out;
    }
};

TEST_F(HumanTest, TheFanShowsTheNextSeatThatHoldsCards)
{
    const struct {
        const char* what;
        std::vector<Hand> hands;
        int16_t drawSeat;
    } cases[] = {
        {"seat 1 while it holds cards", {{"2C"}, {"3C", "4D", "5H"}, {"6C"}, {"7C", "8D"}}, 1},
        {"seat 1 out: seat 2", {{"2C"}, {}, {"6C", "9D"}, {"7C"}}, 2},
        {"seats 1 and 2 out: seat 3", {{"2C"}, {}, {}, {"7C", "8D", "JS", "QH"}}, 3},
    };
    for (const auto& c : cases) {
        table(c.hands);
        // Hiding the fan and clearing the caption first shows that ShowTarget itself sets them.
        for (CardPicture& fan : game.Image2) fan.Visible = false;
        game.Panel3D1.Caption.clear();
        ASSERT_TRUE(game.ShowTarget()) << c.what;
        EXPECT_EQ(game.DrawSeat, c.drawSeat) << c.what;
        const int held = game.Held(c.drawSeat);
        for (int k = 0; k < HandRoom; ++k) {
            // Exactly the first Held(DrawSeat) fan cells show; e.g. with seat 1 out and seat 2
            // holding two, cells 0 and 1 are visible.
            EXPECT_EQ(game.Image2[k].Visible, k < held) << c.what << " " << k;
            if (k < held) {
                EXPECT_EQ(game.Image2[k].Picture, 0) << "face down";
                EXPECT_EQ(game.Image2[k].Left, FanLeft(k));
                EXPECT_EQ(game.Image2[k].Top, FanTop);
            }
        }
        EXPECT_EQ(game.Panel3D1.Caption, "カードを選択して下さい。");
        EXPECT_EQ(game.Image1.Set, FaceSet::None) << "no face for the human";
    }
}

TEST_F(HumanTest, NoSeatToDrawFromShowsNothing)
{
    table({{"2C", "9H"}, {}, {}, {}});
    // The preset DrawSeat and caption must survive a false return.
    game.DrawSeat = 2;
    game.Panel3D1.Caption = "x";
    EXPECT_FALSE(game.ShowTarget());
    EXPECT_EQ(fanShown(), 0);
    EXPECT_EQ(game.Panel3D1.Caption, "x");
    EXPECT_EQ(game.DrawSeat, 2);
}

TEST_F(HumanTest, LiftingAndLowering)
{
    struct Press {
        int index, button;
    };
    const struct {
        const char* what;
        std::vector<Press> presses;
        std::vector<int> lifted;
        int sounds;
    } cases[] = {
        {"left lifts the card", {{2, Left}}, {2}, 1},
        {"left again lowers it", {{2, Left}, {2, Left}}, {}, 2},
        {"left on another card while one is lifted: nothing", {{2, Left}, {4, Left}}, {2}, 1},
        {"lowered, another can be lifted", {{2, Left}, {2, Left}, {4, Left}}, {4}, 3},
        {"another button with nothing lifted: nothing", {{3, Right}}, {}, 0},
        {"a hidden fan card: nothing", {{5, Left}, {27, Left}, {-1, Left}, {28, Left}}, {}, 0},
        {"a hidden fan card while one is lifted: no take", {{0, Left}, {5, Right}}, {0}, 1},
    };
    for (const auto& c : cases) {
        // Seat 1 holds five cards, so fan cells 0 to 4 show, and index 5 or beyond, or -1, hits no
        // card.
        table({{"2C"}, {"3C", "4D", "5H", "6S", "7C"}, {"8D"}, {"9H"}});
        game.ClearTable();
        screen.effects = {};
        humanTurn();
        for (const Press& p : c.presses) game.Image2_MouseDown(p.index, p.button);
        EXPECT_EQ(lifted(), c.lifted) << c.what;
        // CardLifted is -1 while a card is lifted and 0 otherwise; no case takes a card, so the
        // wait stays armed and seat 1's block is unchanged.
        EXPECT_EQ(game.CardLifted, c.lifted.empty() ? 0 : -1) << c.what;
        if (!c.lifted.empty()) { EXPECT_EQ(game.LiftIndex, c.lifted[0]) << c.what; }
        EXPECT_EQ(screen.effects[1], c.sounds) << c.what;
        EXPECT_EQ(game.HumanWait, -1) << c.what;
        EXPECT_EQ(fanShown(), 5) << c.what;
        EXPECT_EQ(block(1), names({"3C", "4D", "5H", "6S", "7C"})) << c.what;
    }
}

TEST_F(HumanTest, PressesOutsideTheWaitChangeNothing)
{
    table({{"2C"}, {"3C", "4D"}, {"8D"}, {"9H"}});
    ASSERT_TRUE(game.ShowTarget());
    for (int16_t wait : {0, 1}) {
        game.HumanWait = wait;
        // Between the presses CardLifted and LiftIndex are forced to a lifted state, so the right
        // press would take card 1 if the wait were armed.
        game.Image2_MouseDown(0, Left);
        game.CardLifted = -1;
        game.LiftIndex = 1;
        game.Image2_MouseDown(0, Right);
        game.CardLifted = 0;
        EXPECT_TRUE(lifted().empty());
        EXPECT_EQ(block(0), names({"2C"}));
        EXPECT_EQ(screen.effects[1], 0);
    }
}

TEST_F(HumanTest, AnotherButtonTakesTheLiftedCardWhereverItIsPressed)
{
    table({{"3C", "9D"}, {"4H", "JS", "7D"}, {"8D"}, {"9H"}});
    humanTurn();
    // JS is lifted at fan index 1; the right press lands on index 2, yet the lifted card is the
    // one taken.
    game.Image2_MouseDown(1, Left);
    bool paused = false;
    screen.onWait = [&](int16_t w) {
        ASSERT_EQ(w, 50);
        paused = true;
        // Half a second with the new card on view, the taken card gone from the fan.
        EXPECT_EQ(handPictures(), names({"3C", "9D", "JS"}));
        EXPECT_FALSE(game.Image2[1].Visible);
        EXPECT_EQ(game.Image2[1].Top, FanTop);
        EXPECT_TRUE(game.Image2[0].Visible && game.Image2[2].Visible);
    };
    game.Image2_MouseDown(2, Right);

    EXPECT_TRUE(paused);
    EXPECT_EQ(block(0), names({"3C", "9D", "JS"}));
    EXPECT_EQ(block(1), names({"4H", "7D"}));
    EXPECT_EQ(game.OutCount[0], -1);
    EXPECT_EQ(game.OutCount[1], 1);
    const CardPicture& taken = game.Picture1[2];
    // The new card takes cell 2, after 3C and 9D, laid out for four players.
    EXPECT_EQ(taken.Left, HandLeft(2, 4));
    EXPECT_EQ(taken.Top, HandTop);
    EXPECT_GT(taken.ZOrder, game.Picture1[1].ZOrder) << "in front of the hand";
    // Two sounds: the lift and the take.
    EXPECT_EQ(screen.effects[1], 2);
    EXPECT_EQ(fanShown(), 0);
    EXPECT_EQ(game.HumanWait, 0);
    EXPECT_EQ(game.CardLifted, 0);
    EXPECT_EQ(game.TakeRunning, 0);
    EXPECT_EQ(screen.monitorLabel[0], "残り枚数： 2") << "the monitors follow the draw";
}

TEST_F(HumanTest, TheTakenCardCompletesAPair)
{
    // The JS taken from seat 1 matches the JD, so both go and OutCount[0] becomes 1: one card
    // drawn, two removed.
    table({{"3C", "JD", "9D"}, {"4H", "JS"}, {"8D"}, {"9H"}});
    humanTurn();
    game.Image2_MouseDown(1, Left);
    game.Image2_MouseDown(1, Right);
    EXPECT_EQ(block(0), names({"3C", "9D"}));
    EXPECT_EQ(handPictures(), names({"3C", "9D"}));
    EXPECT_EQ(game.OutCount[0], 1);
    EXPECT_TRUE(game.Panel3D1.Caption == "カードを選択して下さい。") << "the human makes no remark";
    EXPECT_TRUE(waits == std::vector<int16_t>{50});
}

TEST_F(HumanTest, TakingTheLastCardPlacesThatSeatBeforeTheHuman)
{
    // The 5D is seat 1's only card, so seat 1 is placed before the human's 5C 5D pair empties the
    // hand.
    table({{"5C"}, {"5D"}, {"8D", "KS"}, {"9H"}});
    common.FinishCount = 0;
    humanTurn();
    game.Image2_MouseDown(0, Left);
    int placeOfSeat1AtPause = -1;
    screen.onWait = [&](int16_t) { placeOfSeat1AtPause = common.PlayerPlace[1]; };
    game.Image2_MouseDown(0, Right);
    EXPECT_EQ(placeOfSeat1AtPause, 1) << "the place comes before the human's pairs";
    EXPECT_EQ(common.PlayerPlace[1], 1);
    EXPECT_EQ(common.PlayerPlace[0], 2);
    EXPECT_EQ(common.FinishCount, 2);
    EXPECT_EQ(game.Held(0), 0);
    EXPECT_TRUE(handPictures().empty());
}

TEST_F(HumanTest, TheJokerStaysInTheHand)
{
    table({{"5C", "8H"}, {"JK"}, {"8D", "KS"}, {"9H"}});
    humanTurn();
    game.Image2_MouseDown(0, Left);
    game.Image2_MouseDown(0, Right);
    EXPECT_EQ(block(0), names({"5C", "8H", "JK"}));
    EXPECT_EQ(game.Panel3D1.Caption, "カードを選択して下さい。") << "no remark";
}

TEST_F(HumanTest, AGrownHandTakesTheCellAfterItsLastCard)
{
    const struct {
        int16_t players;
        int held; // the human's cards before the draw
    } cases[] = {{3, 3}, {3, 20}, {3, 27}, {5, 12}};
    const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (const auto& c : cases) {
        common.Config.PlayerCount = c.players;
        common.Config.RuleFlag1 = -1;
        // One card of each partner class: clubs and diamonds, then the joker.
        Hand hand;
        std::vector<std::string> texts;
        // Cards 0 to 12 are clubs A to K, 13 to 25 diamonds and 26 the joker: held 3 gives AC 2C
        // 3C, while held 20 runs to 7D and so holds AD.
        for (int k = 0; k < c.held; ++k)
            texts.push_back(k == 26 ? "JK" : std::string(ranks[k % 13]) + (k < 13 ? "C" : "D"));
        for (const std::string& t : texts) hand.push_back(t.c_str());
        seat(0, hand, 3); // dealt three, grown since
        seat(1, {"AH", "KS"});
        for (int s = 2; s < c.players; ++s) seat(s, {"QH"});
        humanTurn();
        game.Image2_MouseDown(0, Left);
        game.Image2_MouseDown(0, Right);
        // AH pairs with AD once the hand holds it, never with AC.
        const bool pairs = c.held > 13;
        // Held 3 grows to 4 with AH in cell 3; held 27 takes AH, loses it with AD and ends at 26.
        ASSERT_EQ(game.Held(0), pairs ? c.held - 1 : c.held + 1) << c.held;
        if (!pairs) {
            EXPECT_EQ(common.CardSlot[c.held], card("AH"));
            EXPECT_EQ(game.Picture1[c.held].Left, HandLeft(c.held, c.players));
            EXPECT_TRUE(game.Picture1[c.held].Visible);
        }
        // Seat 1 keeps KS in its block's first cell with an empty cell after it, and every human
        // cell past the last card stays -1.
        EXPECT_EQ(common.CardSlot[BlockStart(1)], card("KS"));
        EXPECT_EQ(common.CardSlot[BlockStart(1) + 1], -1);
        for (int k = game.Held(0); k < HandRoom; ++k) EXPECT_EQ(common.CardSlot[k], -1) << k;
    }
}

TEST_F(HumanTest, TheFanReachesIntoAGrownBlock)
{
    table({{"3C"}, {"2D", "4D", "6D", "8D", "10D", "QD", "KH"}, {"8C"}, {"9H"}});
    // Dealt 4 with OutCount -3 means 7 held, so the fan shows 7 and index 6 reaches the KH beyond
    // the dealt cells.
    game.DealCount[1] = 4; // dealt four, drew three since
    game.OutCount[1] = -3;
    humanTurn();
    EXPECT_EQ(fanShown(), 7);
    game.Image2_MouseDown(6, Left);
    game.Image2_MouseDown(0, Right);
    EXPECT_EQ(block(0), names({"3C", "KH"}));
    EXPECT_EQ(block(1), names({"2D", "4D", "6D", "8D", "10D", "QD"}));
}

TEST_F(HumanTest, PressesDuringTheTakesPauseAreIgnored)
{
    table({{"3C", "9D"}, {"4H", "JS", "7D"}, {"8D"}, {"9H"}});
    humanTurn();
    game.Image2_MouseDown(0, Left);
    bool pressed = false;
    screen.onWait = [&](int16_t) {
        // The flag lets only the first pause press; inside it HumanWait still reads -1, yet the
        // presses neither lift nor take.
        if (pressed) return;
        pressed = true;
        game.Image2_MouseDown(2, Left);
        game.Image2_MouseDown(2, Right);
        game.Image2_MouseDown(0, Left);
        EXPECT_EQ(game.HumanWait, -1);
        EXPECT_FALSE(game.Image2[2].Top == FanLiftedTop);
    };
    // Card 0, the 4H, was lifted, so the take brings the 4H, and the presses in the pause add no
    // sound, leaving the count at 2.
    game.Image2_MouseDown(1, Right);
    EXPECT_EQ(block(0), names({"3C", "9D", "4H"}));
    EXPECT_EQ(block(1), names({"JS", "7D"}));
    EXPECT_EQ(screen.effects[1], 2);
}

TEST_F(HumanTest, AnAbortDuringTheTakesPauseLetsTheTakeFinish)
{
    table({{"3C", "4D"}, {"4H", "JS", "7D"}, {"8D"}, {"9H"}});
    humanTurn();
    game.Image2_MouseDown(0, Left);
    // Confirming the abort in the take's pause sets AbortGame to -1, yet the 4D 4H pair still goes
    // and the fan closes.
    screen.onWait = [&](int16_t) { game.AbortConfirmed(); };
    game.Image2_MouseDown(0, Right);
    EXPECT_EQ(game.AbortGame, -1);
    EXPECT_EQ(block(0), names({"3C"})) << "the pair still goes";
    EXPECT_EQ(block(1), names({"JS", "7D"})) << "the gap still closes";
    EXPECT_EQ(fanShown(), 0);
    EXPECT_EQ(game.HumanWait, 0);
}

TEST_F(HumanTest, AnAbortWithACardLiftedLeavesNothingLiftedForTheNextGame)
{
    table({{"3C", "4D"}, {"4H", "JS", "7D"}, {"8D"}, {"9H"}});
    humanTurn();
    game.Image2_MouseDown(2, Left);
    // After the abort, presses change nothing; after ClearTable, a new fan starts with CardLifted
    // 0.
    game.AbortConfirmed();
    game.Image2_MouseDown(2, Left);
    game.Image2_MouseDown(1, Right);
    EXPECT_EQ(block(1), names({"4H", "JS", "7D"})) << "presses after the abort do nothing";
    game.ClearTable();

    table({{"3C", "4D"}, {"4H", "JS", "7D"}, {"8D"}, {"9H"}});
    humanTurn();
    EXPECT_EQ(game.CardLifted, 0);
    EXPECT_TRUE(lifted().empty());
    game.Image2_MouseDown(0, Left);
    EXPECT_EQ(lifted(), std::vector<int>{0}) << "a left press lifts the pressed card";
}

} // namespace
} // namespace marrowby::pairs::testing
