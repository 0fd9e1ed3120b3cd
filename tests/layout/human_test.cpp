// The human's moves: raising and lowering, playing the raised card, passing.
#include "tests/layout/table_fixture.h"

#include <functional>
#include <string>

namespace marrowby::layout::testing {
namespace {

// The human is seat 0 with five cards; against the opening ends only 6S, at picture 2, fits.
class HumanTest : public TableTest {
protected:
    HumanTest()
    {
        // Four seats; the human holds KC, 9H, 6S, 5D, 2C: 6S fits, 5D and 2C do not.
        seats({{"KC", "9H", "6S", "5D", "2C"}, {"8C", "AH"}, {"8H", "AS"}, {"8S", "AD"}});
        // Each test starts inside the human's turn.
        beginTurn();
    }

    // Sets the state a human turn begins with: panel and pass button shown, and HumanWait -1
    // marking the game waiting for a move. Tests call it again before every new move.
    void beginTurn()
    {
        game.Panel3D1.Visible = true;
        game.Command1Visible = true;
        game.HumanWait = -1;
    }

    // Counts visible pictures at the raised height.
    int raised() const
    {
        int count = 0;
        for (const CardPicture& p : game.Picture1) count += p.Visible && p.Top == RaisedTop;
        return count;
    }
};

TEST_F(HumanTest, LeftClicksRaiseAndLowerOneCardAtATime)
{
    // 9H at picture 1 does not fit, yet a left click still raises it: CardLifted -1 marks a card
    // raised, LiftIndex names its picture, and effects[1] counts the raise sound.
    game.Picture1_MouseDown(1, Left);
    EXPECT_EQ(game.Picture1[1].Top, RaisedTop);
    EXPECT_EQ(game.CardLifted, -1);
    EXPECT_EQ(game.LiftIndex, 1);
    EXPECT_EQ(screen.effects[1], 1);

    // Only one card may be raised; clicking another leaves both cards, the index and the sound
    // count alone.
    game.Picture1_MouseDown(3, Left); // another card while one is raised: nothing
    EXPECT_EQ(game.Picture1[3].Top, HandTop);
    EXPECT_EQ(game.LiftIndex, 1);
    EXPECT_EQ(screen.effects[1], 1);

    // A second left click on the raised card lowers it, sets CardLifted back to 0 and plays the
    // sound again.
    game.Picture1_MouseDown(1, Left);
    EXPECT_EQ(game.Picture1[1].Top, HandTop);
    EXPECT_EQ(game.CardLifted, 0);
    EXPECT_EQ(screen.effects[1], 2);
    EXPECT_EQ(game.HumanWait, -1); // raising and lowering keep the turn open
}

TEST_F(HumanTest, AnotherButtonPlaysTheRaisedCardWhicheverCardIsClicked)
{
    game.Picture1_MouseDown(2, Left);
    // The right click lands on picture 4 (2C), but the raised 6S is the card played.
    game.Picture1_MouseDown(4, Right);
    EXPECT_FALSE(game.Picture1[2].Visible);
    EXPECT_TRUE(game.Picture1[4].Visible);
    EXPECT_TRUE(game.Image2[card("6S")].Visible);
    // A table picture holds the card code plus one.
    EXPECT_EQ(game.Image2[card("6S")].Picture, card("6S") + 1);
    EXPECT_EQ(common.CardSlot[2], -1);
    // The spades low end moves from 6 to 5.
    EXPECT_EQ(game.RowNext[lowHalf(3)], 5);
    EXPECT_EQ(game.OutCount[0], 1);
    EXPECT_EQ(game.CardLifted, 0);
    // HumanWait 0 closes the human's turn.
    EXPECT_EQ(game.HumanWait, 0);
    // Playing makes no further sound beyond the raise.
    EXPECT_EQ(screen.effects[1], 2);
    // The other pictures stay where they were: the hand keeps a gap.
    EXPECT_EQ(game.Picture1[3].Left, HandLeft(3, 4));
}

TEST_F(HumanTest, RefusedClicksChangeNothing)
{
    // Each case sets a scene with before, then clicks picture index with button; the click must
    // leave pictures, positions, ends, lift state, turn state and sounds exactly as they were.
    struct Case {
        const char* name;
        std::function<void(LayoutGame&)> before; // sets the scene
        int index, button;
    };
    const Case cases[] = {
        {"raised card does not fit", [](LayoutGame& g) { g.Picture1_MouseDown(3, Left); }, 2, Right},
        {"no card raised", [](LayoutGame&) {}, 2, Right},
        {"raised and lowered a fitting card", [](LayoutGame& g) {
             g.Picture1_MouseDown(2, Left);
             g.Picture1_MouseDown(2, Left);
         }, 2, Right},
        {"outside the human's turn", [](LayoutGame& g) { g.HumanWait = 0; }, 2, Left},
        {"right click outside the turn with a card raised", [](LayoutGame& g) {
             g.Picture1_MouseDown(2, Left);
             g.HumanWait = 0;
         }, 2, Right},
        {"a gap in the hand", [](LayoutGame& g) { g.Picture1[0].Visible = false; }, 0, Left},
        {"a picture beyond the hand", [](LayoutGame&) {}, 5, Left},
        {"an index beyond the pictures", [](LayoutGame&) {}, 18, Left},
    };
    // Hands, lift state and out counts are reset for each case so one scene cannot leak into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seats({{"KC", "9H", "6S", "5D", "2C"}, {"8C", "AH"}, {"8H", "AS"}, {"8S", "AD"}});
        game.CardLifted = 0;
        game.OutCount.fill(0);
        beginTurn();
        c.before(game);
        // Snapshots taken after the scene and before the click, so only the click itself is
        // judged.
        const auto pictures = game.Picture1;
        const auto slots = common.CardSlot;
        const auto ends = game.RowNext;
        const int16_t lifted = game.CardLifted, wait = game.HumanWait;
        const auto effects = screen.effects;

        game.Picture1_MouseDown(c.index, c.button);

        for (int i = 0; i < HandPictures; ++i) {
            EXPECT_EQ(game.Picture1[i].Top, pictures[i].Top) << i;
            EXPECT_EQ(game.Picture1[i].Visible, pictures[i].Visible) << i;
        }
        EXPECT_EQ(common.CardSlot, slots);
        EXPECT_EQ(game.RowNext, ends);
        EXPECT_EQ(game.CardLifted, lifted);
        EXPECT_EQ(game.HumanWait, wait);
        EXPECT_EQ(game.OutCount[0], 0);
        EXPECT_EQ(screen.effects, effects);
    }
}

TEST_F(HumanTest, PassesUpToTheLimitThenTheOneAboveDropsTheHuman)
{
    // With limit 3 the fourth pass drops the human; with limit 0 the very first pass does.
    for (int16_t limit : {3, 0}) {
        SCOPED_TRACE(limit);
        common.Config.RuleNumber = limit;
        seats({{"KC", "9H", "6S", "5D", "2C"}, {"8C", "AH"}, {"8H", "AS"}, {"8S", "AD"}});
        game.PassCount.fill(0);
        game.OutCount.fill(0);
        common.PlayerPlace.fill(0);
        screen.effects.fill(0);
        // Passes 1 to limit keep the hand; pass limit + 1 lays all five cards, sets the place to
        // -1 and hides the pictures.
        for (int pass = 1; pass <= limit + 1; ++pass) {
            beginTurn();
            game.Command1_Click();
            EXPECT_EQ(game.HumanWait, 0);
            EXPECT_EQ(game.PassCount[0], pass);
            const bool dropped = pass > limit;
            EXPECT_EQ(game.OutCount[0], dropped ? 5 : 0) << pass;
            EXPECT_EQ(common.PlayerPlace[0], dropped ? -1 : 0) << pass;
            EXPECT_EQ(game.Picture1[0].Visible, !dropped) << pass;
        }
        // The status panel reports passes used over the limit, e.g. "4 / 3".
        EXPECT_EQ(game.Panel3D2, "参加人数： 4\rパス回数： " + std::to_string(limit + 1) + " / " +
                                     std::to_string(limit) + "\r変則ルール：なし");
        for (const char* text : {"KC", "9H", "6S", "5D", "2C"}) EXPECT_TRUE(game.Image2[card(text)].Visible) << text;
        // The 6S laid on dropping moves the spades low end like a played card.
        EXPECT_EQ(game.RowNext[lowHalf(3)], 5); // the dropped six of spades moved its end
        // effects[0] counts one sound per pass click.
        EXPECT_EQ(screen.effects[0], limit + 1);
    }
}

TEST_F(HumanTest, APassKeepsTheRaisedCardForTheNextTurn)
{
    // Raise 6S, then pass instead of playing it.
    game.Picture1_MouseDown(2, Left);
    game.Command1_Click();
    EXPECT_EQ(game.HumanWait, 0);
    EXPECT_EQ(game.CardLifted, -1);
    EXPECT_EQ(game.Picture1[2].Top, RaisedTop);
    beginTurn();
    // On the next turn a right click on picture 0 still plays the card kept raised across the
    // pass.
    game.Picture1_MouseDown(0, Right);
    EXPECT_TRUE(game.Image2[card("6S")].Visible);
    EXPECT_EQ(game.HumanWait, 0);
}

TEST_F(HumanTest, TheHiddenPassButtonTakesNoClick)
{
    // With the pass button hidden a click counts nothing, keeps the turn open and makes no sound.
    game.Command1Visible = false;
    game.Command1_Click();
    EXPECT_EQ(game.PassCount[0], 0);
    EXPECT_EQ(game.HumanWait, -1);
    EXPECT_EQ(screen.effects[0], 0);
}

TEST_F(HumanTest, PlayingTheLastCardGivesTheNextPlace)
{
    seats({{"6S"}, {"8C", "AH"}, {"8H", "AS"}, {"8S", "AD"}});
    // Seat 1's out count equals its two dealt cards, so it is out already with place 1 and
    // FinishCount 1.
    game.OutCount = {0, 2, 0, 0};
    common.FinishCount = 1;
    common.PlayerPlace = {0, 1, 0, 0};
    beginTurn();
    game.Picture1_MouseDown(0, Left);
    game.Picture1_MouseDown(0, Right);
    // The human's only card ends his hand, so he takes the next place, 2.
    EXPECT_EQ(common.PlayerPlace[0], 2);
    EXPECT_EQ(common.FinishCount, 2);
    EXPECT_TRUE(game.isDone(0));
}

} // namespace
} // namespace marrowby::layout::testing
