/*
 * Tests the scoring rules against hand-placed seats: per-card points, a seat's score from its
 * melded and unmelded cards, the ranking of seats into places with their score texts, and the
 * opponent monitor's caption and two-line meld label. Scores and places are checked on the shared
 * fixture's common state and headless screen; the card-point and label tests need no table.
 */
#include "rummy/rules/scoring.h"
#include "tests/rummy/table_fixture.h"

#include <string>
#include <vector>

namespace marrowby::rummy::testing {
namespace {

TEST(CardPoints, ByShownValue)
{
    // Sevens are worth 20, aces 1, face cards 10 and every other card its own number.
    const std::vector<std::pair<const char*, int>> cases = {
        {"AC", 1}, {"2D", 2}, {"6H", 6}, {"7S", 20}, {"8C", 8}, {"10D", 10}, {"JH", 10}, {"QS", 10}, {"KC", 10}};
    for (const auto& [text, points] : cases) EXPECT_EQ(CardPoints(card(text)), points) << text;
}

TEST_F(TableTest, GetScore)
{
    // Each case fills seat 1 and sets its first `melded` cards as melded. The score is the melded
    // cards' points minus the unmelded cards' points. In the first case, 4+4+4 = 12 melded against
    // 20+10+2+1 = 33 unmelded gives -21.
    const struct {
        std::vector<const char*> cards;
        int melded;
        int16_t score;
    } cases[] = {
        {{"4C", "4D", "4H", "7S", "KH", "2C", "AD"}, 3, -21},
        // One melded card counts neither way, even a seven.
        {{"7C", "2D", "3D", "5H", "9S", "QC", "AS"}, 1, -30},
        {{"2C", "3C", "4C", "5C", "6C", "7C", "8C"}, 7, 48},
        {{"KS", "QC", "JD", "10H", "6S", "AS", "AC"}, 0, -48},
    };
    for (const auto& c : cases) {
        seat(1, c.cards, c.melded);
        EXPECT_EQ(game.GetScore(1), c.score);
    }
}

// Scores here are 12, 30, 30 and -5. PlayerPlace is indexed by seat and holds a 1-based place, or
// 0 for no place. The tie at 30 goes to the lower seat: seat 1 is first and seat 2 second. Seat
// 3's negative score gets no place.
TEST_F(TableTest, RankPlayerPlacesBestPositiveScoresLowestSeatFirst)
{
    seat(0, {"AC", "AD", "AH", "AS", "2C", "2D", "4C"}, 7);
    seat(1, {"KC", "KD", "KH", "KS", "2H", "3H", "5H"}, 4);
    seat(2, {"QC", "QD", "QH", "QS", "2S", "3S", "5S"}, 4);
    seat(3, {"JC", "JD", "10S", "5D", "4D", "3C", "3D"}, 2);
    const std::vector<int16_t> scores = {12, 30, 30, -5};
    for (int s = 0; s < 4; ++s) ASSERT_EQ(game.GetScore(static_cast<int16_t>(s)), scores[s]);
    game.RankPlayer();
    EXPECT_EQ(std::vector<int16_t>(common.PlayerPlace.begin(), common.PlayerPlace.begin() + 4),
              (std::vector<int16_t>{3, 1, 2, 0}));
    // PlaceText is indexed by place minus one and holds that place's score as text.
    EXPECT_EQ(common.PlaceText[0], "30");
    EXPECT_EQ(common.PlaceText[1], "30");
    EXPECT_EQ(common.PlaceText[2], "12");
}

TEST_F(TableTest, RankPlayerLeavesPlacesUnawardedWithoutPositiveScores)
{
    // With three players, only seats 0 to 2 take part in the ranking.
    common.Config.PlayerCount = 3;
    seat(0, {"5H", "5S", "AC", "AD", "2C", "3C", "3D"}, 2);
    seat(1, {"5C", "5D", "AH", "2H", "3H", "3S", "4S"}, 2);
    seat(2, {"4C", "4D", "4H", "AC", "AD", "AH", "AS"}, 3);
    // A score of 0 earns no place, just as a negative score does: seat 0 (10 - 10) and seat 1 (10
    // - 13) both stay at 0.
    const std::vector<int16_t> scores = {0, -3, 8};
    for (int s = 0; s < 3; ++s) ASSERT_EQ(game.GetScore(static_cast<int16_t>(s)), scores[s]);
    // Seeding PlaceText shows that RankPlayer only writes the texts of places it awards and leaves
    // the rest alone.
    common.PlaceText = {"old", "old", "old"};
    game.RankPlayer();
    EXPECT_EQ(std::vector<int16_t>(common.PlayerPlace.begin(), common.PlayerPlace.begin() + 3),
              (std::vector<int16_t>{0, 0, 1}));
    EXPECT_EQ(common.PlaceText[0], "8");
    EXPECT_EQ(common.PlaceText[1], "old");
}

TEST(MonitorLabel, RanksOverSuitsWithTensWider)
{
    const std::array<CardCode, 8> cards{card("5H"), card("6H"), card("7H"), card("10C"),
                                        card("AS"), card("KD"), card("JC"), card("QH")};
    // The count limits the label to the first cards of the array: 4 stops at 10C. Ranks go on the
    // first line and suits on the second, after a carriage return. A ten's suit gets an extra
    // space so it stays level with the two-digit rank.
    EXPECT_EQ(MonitorLabel(cards, 4), " 5 6 7 10\r  H H H  C");
    EXPECT_EQ(MonitorLabel(cards, 8), " 5 6 7 10 A K J Q\r  H H H  C S D C H");
}

TEST_F(TableTest, UpdateMonitorWritesScoreAndMelds)
{
    seat(2, {"5H", "6H", "7H", "10C", "AS", "KD", "2C"}, 4);
    // Seat s writes monitor s-1. The caption joins a fixed prefix with the seat's current score,
    // and the label is built from the seat's four melded cards.
    game.UpdateMonitor(2);
    EXPECT_EQ(screen.monitorCaption[1], "相手情報モニタ：" + std::to_string(game.GetScore(2)));
    EXPECT_EQ(screen.monitorLabel[1], " 5 6 7 10\r  H H H  C");
}

TEST_F(TableTest, UpdateMonitorWithoutMeldsKeepsTheLabel)
{
    // With no melded cards the caption still shows the score, here -48 (10+10+10+10+6+1+1
    // unmelded).
    seat(1, {"KS", "QC", "JD", "10H", "6S", "AS", "AC"});
    screen.monitorLabel[0] = "unchanged";
    game.UpdateMonitor(1);
    EXPECT_EQ(screen.monitorCaption[0], "相手情報モニタ：-48");
    EXPECT_EQ(screen.monitorLabel[0], "unchanged");
}

TEST_F(TableTest, UpdateMonitorDoesNothingWithMonitorsOff)
{
    // Zero turns the monitors off, so even a seat with melds leaves caption and label empty.
    common.Config.MonitorOn = 0;
    seat(1, {"KS", "QC", "JD", "10H", "6S", "AS", "AC"}, 3);
    game.UpdateMonitor(1);
    EXPECT_EQ(screen.monitorCaption[0], "");
    EXPECT_EQ(screen.monitorLabel[0], "");
}

} // namespace
} // namespace marrowby::rummy::testing
