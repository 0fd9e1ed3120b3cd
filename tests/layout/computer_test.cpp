// The computer player's choice over its own cards and the open ends.
#include "layout/rules/computer.h"
#include "shell/headless/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace marrowby::layout {
namespace {

using headless::card;

constexpr std::array<int16_t, 8> Opening{6, 8, 6, 8, 6, 8, 6, 8};

struct ChoiceCase {
    const char* name;
    std::vector<const char*> block; // "--" a card already played
    std::array<int16_t, 8> ends;
    std::vector<int16_t> faces;
    int16_t passCount, ruleNumber;
    int16_t expected; // position within the block, -1 a pass
};

std::vector<CardCode> codes(const std::vector<const char*>& texts)
{
    std::vector<CardCode> out;
    for (const char* text : texts) out.push_back(std::string(text) == "--" ? CardCode{-1} : card(text));
    return out;
}

const ChoiceCase choiceCases[] = {
    // Positions 3 and 9 fit (6H, 8D); no other card on either's half.
    {"FirstCandidate", {"KC", "QC", "JC", "6H", "10S", "JS", "QS", "KS", "2D", "8D"}, Opening, {0, 4}, 0, 3, 3},
    {"LastCandidate", {"KC", "QC", "JC", "6H", "10S", "JS", "QS", "KS", "2D", "8D"}, Opening, {1, 5}, 0, 3, 9},
    {"NothingFitsEveryStylePasses", {"KC", "2H", "AS", "--", "10D"}, Opening, {0, 1, 2, 3, 4, 5, 6, 7}, 5, 3, -1},
    {"EmptyHandPasses", {"--", "--"}, Opening, {0, 1, 2, 3}, 0, 3, -1},
    // Style 2: the only fit is 6H and no other heart below the seven.
    {"Style2PassesVoluntarily", {"6H", "9H", "KS", "QS", "JD"}, Opening, {2, 6}, 0, 3, -1},
    {"Style2PlaysFirstOnceItsSparePassesAreUsed", {"6H", "9H", "KS", "QS", "JD"}, Opening, {2, 6}, 1, 3, 0},
    {"Style2NeverPassesVoluntarilyWithLimitTwo", {"6H", "9H", "KS", "QS", "JD"}, Opening, {2}, 0, 2, 0},
    {"Style2TakesTheSameHalfChoice", {"8C", "6H", "9S", "3H", "QD"}, Opening, {2, 6}, 0, 3, 1},
    {"SameHalfIgnoresCardsPlayedAlready", {"8C", "6H", "--", "--", "QD"}, Opening, {2}, 0, 3, -1},
    {"SameHalfChoiceIsTheFirstQualifying", {"8C", "9C", "6H", "2H"}, Opening, {2, 3}, 0, 3, 0},
    {"SameHalfNeedsTheSameSideOfTheSeven", {"6D", "9D", "KD", "QD", "KS"}, Opening, {2}, 0, 5, -1},
    // Style 3: three spades, two hearts, two clubs: spades is the largest suit.
    {"Style3TakesTheLargestSuit", {"6H", "JH", "8C", "AC", "8S", "AS", "3S"}, Opening, {3, 7}, 0, 13, 4},
    // Two hearts, two clubs: clubs wins among equals.
    {"Style3LargestSuitLowerSuitAmongEquals", {"6H", "JH", "8C", "AC"}, Opening, {3}, 0, 13, 2},
    // Clubs is largest but no fitting club: a voluntary pass while passes are to spare.
    {"Style3PassesWithoutLargestSuitChoice", {"AC", "KC", "3C", "6H", "JH", "8S"}, Opening, {3}, 11, 13, -1},
    {"Style3PlaysLastAtItsThreshold", {"AC", "KC", "3C", "6H", "JH", "8S"}, Opening, {3}, 12, 13, 5},
    {"Style3NeverPassesVoluntarilyWithLimitOne", {"AC", "KC", "3C", "6H", "JH", "8S"}, Opening, {7}, 0, 1, 5},
    {"Style3PrefersTheSameHalf", {"8S", "AC", "KC", "3C", "6H", "2H"}, Opening, {3}, 0, 13, 4},
    // A reversed low half wants the ace; a closed half (0 and 14) fits nothing.
    {"FitsFollowTheOpenEnds", {"6H", "AD", "8C", "KS"}, {0, 14, 1, 14, 6, 8, 6, 13}, {1}, 0, 3, 3},
    {"ClosedHalvesFitNothing", {"AC", "KC"}, {0, 14, 6, 8, 6, 8, 6, 8}, {0}, 0, 3, -1},
};

class ChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, ChoosesByStyle)
{
    const ChoiceCase& c = GetParam();
    const std::vector<CardCode> block = codes(c.block);
    for (int16_t face : c.faces) {
        const ComMove move = ChooseMove(block, c.ends, face, c.passCount, c.ruleNumber);
        EXPECT_EQ(move.position, c.expected) << "face " << face;
        EXPECT_EQ(move.pass(), c.expected < 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, ChoiceTest, ::testing::ValuesIn(choiceCases),
                         [](const ::testing::TestParamInfo<ChoiceCase>& p) { return std::string(p.param.name); });

TEST(ChoiceThresholds, VoluntaryPassesStopShortOfTheDrop)
{
    // A hand whose fits have no same-half and no largest-suit choice: styles 2 and 3
    // pass while they may, and never on the pass that would drop them.
    const std::vector<CardCode> block = codes({"AC", "KC", "3C", "6H", "JH", "8S"});
    for (int16_t limit = 0; limit <= 13; ++limit) {
        int passes2 = 0, passes3 = 0;
        for (int16_t count = 0; count <= limit; ++count) {
            passes2 += ChooseMove(block, Opening, 2, count, limit).pass();
            passes3 += ChooseMove(block, Opening, 3, count, limit).pass();
        }
        EXPECT_EQ(passes2, std::max(0, limit - 2)) << limit;
        EXPECT_EQ(passes3, std::max(0, limit - 1)) << limit;
    }
}

} // namespace
} // namespace marrowby::layout
