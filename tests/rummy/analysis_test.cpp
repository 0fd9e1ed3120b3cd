#include "rummy/rules/analysis.h"
#include "tests/rummy/cards.h"

#include <gtest/gtest.h>

#include <vector>

namespace marrowby::rummy::testing {
namespace {

std::vector<int16_t> first(const int16_t* values, int16_t last) { return {values, values + last + 1}; }

struct SeqCase {
    Cards cards;
    std::vector<int16_t> codes;
};

TEST(CheckSeq, RunCodesByPassAndSuit)
{
    const SeqCase cases[] = {
        {{"2C", "3C", "4C", "9C", "10C", "5D"}, {3, 3, 3, 12, 12, 0}},
        // The ace starts no run in pass 0, so 3-4-5 is found in pass 1.
        {{"AC", "3C", "4C", "5C"}, {0, 13, 13, 13}},
        // Ace low only: queen and king run, the ace stays alone.
        {{"QH", "KH", "AH"}, {92, 92, 0}},
        {{"AS", "2S", "3S"}, {123, 123, 123}},
        {{"2D", "3D", "4D", "8D", "9D"}, {43, 43, 43, 52, 52}},
        {{"AH", "3H", "4H", "5H", "6H"}, {0, 94, 94, 94, 94}},
        // List order does not matter, only ranks within the suit.
        {{"5C", "KS", "3C", "4C"}, {3, 0, 3, 3}},
    };
    for (const SeqCase& c : cases) {
        Analysis a;
        CheckSeq(a, c.cards.list, c.cards.last);
        EXPECT_EQ(first(a.SeqCode, c.cards.last), c.codes);
    }
}

TEST(CheckMch, SetSizesOnlyFromThree)
{
    const struct {
        Cards cards;
        std::vector<int16_t> sizes;
    } cases[] = {
        {{"5C", "5D", "9H"}, {0, 0, 0}},
        {{"5C", "9H", "5D", "5S"}, {3, 0, 3, 3}},
        {{"5C", "5D", "5H", "5S", "KD"}, {4, 4, 4, 4, 0}},
        {{"KC", "2D", "KH", "2S", "KS", "2C"}, {3, 3, 3, 3, 3, 3}},
    };
    for (const auto& c : cases) {
        Analysis a;
        CheckMch(a, c.cards.list, c.cards.last);
        EXPECT_EQ(first(a.MchSize, c.cards.last), c.sizes);
    }
}

TEST(CheckSvn, MarksSevensWithOne)
{
    const Cards cards{"7C", "6C", "7S", "8H"};
    Analysis a;
    CheckSvn(a, cards.list, cards.last);
    EXPECT_EQ(first(a.SvnFlag, cards.last), (std::vector<int16_t>{1, 0, 1, 0}));
}

struct KindCase {
    Cards cards;
    int16_t ruleNumber;
    std::vector<int16_t> kinds;
    int16_t result;
};

TEST(DoCheck, KindsAndResult)
{
    const KindCase cases[] = {
        {{"2C", "3C", "4C", "9C", "10C", "5D"}, 3, {2, 2, 2, 0, 0, 0}, 0},
        {{"2C", "3C", "4C", "9C", "10C", "5D"}, 2, {2, 2, 2, 2, 2, 0}, 0},
        {{"2C", "3C", "4C", "9C", "10C"}, 2, {2, 2, 2, 2, 2}, -1},
        // A run of six is too short for run length 7: only the seven and the set fit.
        {{"2C", "3C", "4C", "5C", "6C", "7C", "2D", "2H"}, 7, {1, 0, 0, 0, 0, 3, 1, 1}, 0},
        // Sevens in a set or a run take the set's or the run's kind.
        {{"7C", "7D", "6S", "7S", "8S"}, 3, {1, 1, 2, -3, 2}, 1},
        {{"7C", "7D"}, 3, {3, 3}, -1},
        // Each negative kind: set of four / three against a run of exactly / more than R.
        {{"4H", "5H", "6H", "5S", "5C", "5D"}, 3, {2, -1, 2, 1, 1, 1}, 1},
        {{"4H", "5H", "6H", "7H", "5S", "5C"}, 3, {2, -2, 2, 2, 1, 1}, 1},
        {{"4H", "5H", "6H", "5S", "5C"}, 3, {2, -3, 2, 1, 1}, 1},
        {{"4H", "5H", "6H", "7H", "5S", "5C", "5D"}, 3, {2, -4, 2, 2, 1, 1, 1}, 1},
    };
    for (const KindCase& c : cases) {
        Analysis a;
        CheckAll(a, c.cards.list, c.cards.last);
        EXPECT_EQ(DoCheck(a, c.cards.last, c.ruleNumber), c.result);
        EXPECT_EQ(first(a.CardKind, c.cards.last), c.kinds);
    }
}

TEST(CheckAll, ClearsEarlierAnalysisButNotKinds)
{
    Analysis a;
    const Cards sevens{"7C", "7D", "7H", "7S", "2C", "3C", "4C", "KD"};
    CheckAll(a, sevens.list, sevens.last);
    DoCheck(a, sevens.last, 3);
    const Cards shorter{"KC", "QD"};
    CheckAll(a, shorter.list, shorter.last);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(a.MchSize[i], 0);
        EXPECT_EQ(a.SvnFlag[i], 0);
        EXPECT_EQ(a.SeqCode[i], 0);
    }
    EXPECT_EQ(a.CardKind[6], 2); // kinds behind the list keep their old values
}

TEST(OptimizeCard, RunLengthThreeFailsBothTries)
{
    // The five of hearts is in the set of fives and in the run 3-7. Out of the set the
    // other fives are left as a pair; out of the run 3-4 and 6-7 are too short.
    const Cards cards{"3H", "4H", "5H", "6H", "7H", "5S", "5C"};
    Analysis a;
    CheckAll(a, cards.list, cards.last);
    EXPECT_EQ(DoCheck(a, cards.last, 3), 1);
    EXPECT_EQ(a.CardKind[2], -2);

    CheckAll(a, cards.list, cards.last);
    EXPECT_EQ(OptimizeCard(a, cards.list, cards.last, 3), 0);
    // Set and run sizes are those of the first analysis; kinds from the second try.
    EXPECT_EQ(first(a.MchSize, cards.last), (std::vector<int16_t>{0, 0, 3, 0, 0, 3, 3}));
    EXPECT_EQ(first(a.SeqCode, cards.last), (std::vector<int16_t>{85, 85, 85, 85, 85, 0, 0}));
    EXPECT_EQ(first(a.CardKind, cards.last), (std::vector<int16_t>{2, 2, 1, 2, 2, 1, 1}));
}

TEST(OptimizeCard, RunLengthTwoGivesTheFiveToTheSet)
{
    const Cards cards{"3H", "4H", "5H", "6H", "7H", "5S", "5C"};
    Analysis a;
    CheckAll(a, cards.list, cards.last);
    EXPECT_EQ(OptimizeCard(a, cards.list, cards.last, 2), -1);
    EXPECT_EQ(first(a.CardKind, cards.last), (std::vector<int16_t>{2, 2, 1, 2, 2, 1, 1}));
    EXPECT_EQ(first(a.MchSize, cards.last), (std::vector<int16_t>{0, 0, 3, 0, 0, 3, 3}));
    EXPECT_EQ(first(a.SeqCode, cards.last), (std::vector<int16_t>{84, 84, 0, 84, 84, 0, 0}));
}

TEST(OptimizeCard, SetOfFourKeepsThreeWhenOneGoesToTheRun)
{
    const Cards cards{"4H", "5H", "6H", "5S", "5C", "5D"};
    Analysis a;
    CheckAll(a, cards.list, cards.last);
    EXPECT_EQ(OptimizeCard(a, cards.list, cards.last, 3), -1);
    EXPECT_EQ(first(a.MchSize, cards.last), (std::vector<int16_t>{0, 0, 0, 3, 3, 3}));
    EXPECT_EQ(first(a.CardKind, cards.last), (std::vector<int16_t>{2, 2, 2, 1, 1, 1}));
}

TEST(OptimizeCard, ReturnsPlainResultWithoutDoubleCards)
{
    const struct {
        Cards cards;
        int16_t result;
    } cases[] = {
        {{"2C", "3C", "4C", "KD", "KH", "KS"}, -1},
        {{"2C", "3C", "4C", "KD", "KH", "9S"}, 0},
        {{"7D"}, -1},
    };
    for (const auto& c : cases) {
        Analysis a;
        CheckAll(a, c.cards.list, c.cards.last);
        EXPECT_EQ(OptimizeCard(a, c.cards.list, c.cards.last, 3), c.result);
    }
}

TEST(RunRecheck, JudgesTheRestOfABrokenRunAlone)
{
    const struct {
        Cards cards;
        int16_t ruleNumber;
        bool passes;
    } cases[] = {
        {{"3H", "4H", "6H", "7H"}, 2, true},
        {{"3H", "4H", "6H", "7H"}, 3, false},
        {{"8D", "9D", "10D"}, 3, true},
        // A seven left alone still fits: the re-check sees sevens.
        {{"7S"}, 3, true},
        {{"5S", "7S"}, 3, false},
        // No sets here: three of a rank from different runs do not fit.
        {{"9C", "9D", "9H"}, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunRecheck(c.cards.list, c.cards.last, c.ruleNumber), c.passes);
}

} // namespace
} // namespace marrowby::rummy::testing
