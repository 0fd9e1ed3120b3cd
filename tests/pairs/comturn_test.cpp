/*
 * Drives PairGame::ComTurn, a computer seat's whole turn, on hands laid out by the PairTest
 * fixture. Each test checks the cards moved, the OutCount bookkeeping, the places, the remarks
 * with their faces and the waits. The fixture records each remark through the screen's refresh
 * hook. nextIndex predicts the drawn card by running ChooseDraw on a copy of the shared generator,
 * so the prediction holds only while ComTurn's draw is the next use of rng.
 */
#include "pairs/rules/computer.h"
#include "tests/pairs/table_fixture.h"

namespace marrowby::pairs::testing {
namespace {

class ComTurnTest : public PairTest {
protected:
    ComTurnTest()
    {
        // What the speech panel said, in order, with the face.
        screen.onRefresh = [this] {
            const std::string caption = game.Panel3D1.Caption;
            const std::string face = game.Image1.Set == FaceSet::Normal ? "normal"
                                   : game.Image1.Set == FaceSet::Happy  ? "happy"
                                   : game.Image1.Set == FaceSet::Dismayed ? "dismayed"
                                                                          : "none";
            const std::string entry = caption + " " + face;
            // Empty captions are skipped and a caption-face pair equal to the last one is not
            // stored again, so said lists each change of remark once however often the screen
            // refreshes.
            if (!caption.empty() && (said.empty() || said.back() != entry)) said.push_back(entry);
        };
    }

    // The card index the seat will draw, from a copy of the generator.
    int16_t nextIndex(int16_t iMan)
    {
        // A copy leaves rng where it was, so ComTurn then draws the same number.
        Rng copy = rng;
        std::array<int16_t, 8> held{};
        for (int s = 0; s < n(); ++s) held[s] = game.Held(s);
        return ChooseDraw(iMan, held, static_cast<int16_t>(n()), copy).index;
    }

    std::vector<std::string> said;
};

TEST_F(ComTurnTest, TheDrawnCardGoesAfterTheDrawersLastCardAndTheGapCloses)
{
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        rng.seed(seed);
        // Seat 2 was dealt 3 and holds 5: its new card goes to the sixth cell.
        table({{"2C"}, {"3C"}, {"4D", "6H", "8S", "10C", "QD"}, {"AS", "3H", "5S", "7D", "9H", "JS"}});
        game.DealCount[2] = 3;
        // The held count is DealCount minus OutCount: 3 - (-2) = 5, and after the draw OutCount -3
        // gives 6.
        game.OutCount[2] = -2;
        const int16_t r = nextIndex(2);
        Hand target = {"AS", "3H", "5S", "7D", "9H", "JS"};
        const std::string drawn = target[r];
        target.erase(target.begin() + r);

        game.ComTurn(2);
        std::vector<std::string> expected = names({"4D", "6H", "8S", "10C", "QD"});
        expected.push_back(drawn);
        EXPECT_EQ(block(2), expected) << seed;
        EXPECT_EQ(block(3), names(target)) << seed;
        EXPECT_EQ(game.OutCount[2], -3);
        EXPECT_EQ(game.OutCount[3], 1);
        EXPECT_EQ(screen.effects, (std::array<int, 3>{})) << "computer moves are silent";
    }
}

TEST_F(ComTurnTest, RemarksByWhatTheDrawnCardDid)
{
    const struct {
        const char* what;
        Hand drawer, target;
        std::vector<std::string> said;
        Hand after;
    } cases[] = {
        {"a pair", {"5C", "9D"}, {"5H"}, {"私の番です。 normal", "あったー！ happy"}, {"9D"}},
        {"no pair", {"5C", "9D"}, {"6H"}, {"私の番です。 normal", "ないー！ dismayed"}, {"5C", "9D", "6H"}},
        {"the joker", {"5C", "9D"}, {"JK"}, {"私の番です。 normal", "げっ！ dismayed", "ないー！ dismayed"}, {"5C", "9D", "JK"}},
    };
    for (const auto& c : cases) {
        // Seat 1 draws from seat 2, whose single card decides the case; a joker adds its own
        // dismayed remark before the no-pair one.
        table({{"2C"}, c.drawer, c.target, {"KD"}});
        said.clear();
        waits.clear();
        game.ComTurn(1);
        EXPECT_EQ(said, c.said) << c.what;
        EXPECT_EQ(block(1), names(c.after)) << c.what;
        // Seat 1's remark uses the first entry of SeatFace, and its card count goes to the first
        // monitor label.
        EXPECT_EQ(game.Image1.Index, common.SeatFace[0]) << c.what;
        EXPECT_EQ(waits, std::vector<int16_t>{100}) << c.what;
        EXPECT_EQ(screen.monitorLabel[0], "残り枚数：" + numberText(static_cast<int>(c.after.size()))) << c.what;
    }
}

TEST_F(ComTurnTest, DrawingFromTheHumanLeavesTheGapOnViewThenTheRowClosesUp)
{
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        rng.seed(seed);
        const Hand hand = {"2C", "4D", "6H", "8S", "10C"};
        table({hand, {"KD"}, {"QS"}, {"JH"}});
        const int16_t r = nextIndex(3);
        std::vector<std::vector<std::string>> atWaits;
        screen.onWait = [&](int16_t) { atWaits.push_back(handPictures()); };
        game.ComTurn(3);

        std::vector<std::string> gap = names(hand);
        gap[r] = "--";
        // When the last of the five cards is drawn nothing follows the gap, so the expected
        // picture list stops at four entries.
        if (r == 4) gap.pop_back();
        ASSERT_EQ(atWaits.size(), 2u);
        EXPECT_EQ(atWaits[0], gap) << "hidden at once, through the remark";
        EXPECT_EQ(atWaits[1], gap) << "and half a second more";
        std::vector<std::string> closed = names(hand);
        closed.erase(closed.begin() + r);
        EXPECT_EQ(handPictures(), closed);
        EXPECT_EQ(block(0), closed);
    }
}

TEST_F(ComTurnTest, TheLastCardOfTheTargetPlacesItBeforeTheDrawer)
{
    // Seat 2 holds only the 5S, so it goes out as soon as seat 1 takes it, before seat 1 pairs the
    // 5C with it.
    table({{"9C"}, {"5C"}, {"5S"}, {"JH", "QH"}});
    common.FinishCount = 0;
    int targetPlaceAtRemark = -1;
    screen.onWait = [&](int16_t w) {
        if (w == 100) targetPlaceAtRemark = common.PlayerPlace[2];
    };
    game.ComTurn(1);
    EXPECT_EQ(targetPlaceAtRemark, 1);
    EXPECT_EQ(common.PlayerPlace[2], 1);
    EXPECT_EQ(common.PlayerPlace[1], 2) << "the drawer paired out after it";
    EXPECT_EQ(common.FinishCount, 2);
}

TEST_F(ComTurnTest, DrawingTheHumansLastCardPutsHimOut)
{
    table({{"7D"}, {"KD"}, {"QS"}, {"JH"}});
    // With one seat already finished, the human who loses the only 7D takes place 2; the waits are
    // the remark and then half a second.
    common.FinishCount = 1;
    game.ComTurn(3);
    EXPECT_EQ(common.PlayerPlace[0], 2);
    EXPECT_TRUE(handPictures().empty());
    EXPECT_EQ(waits, (std::vector<int16_t>{100, 50}));
}

TEST_F(ComTurnTest, NobodyToDrawFromEndsTheTurnAfterItsFirstWords)
{
    // Only the drawer holds cards, so there is no target: the turn stops after its opening remark,
    // with no wait and the preset dash left on the monitor.
    table({{}, {}, {"QS"}, {}});
    screen.monitorLabel.fill("-");
    game.ComTurn(2);
    EXPECT_EQ(said, std::vector<std::string>{"私の番です。 normal"});
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(block(2), names({"QS"}));
    EXPECT_EQ(screen.monitorLabel[1], "-");
}

} // namespace
} // namespace marrowby::pairs::testing
