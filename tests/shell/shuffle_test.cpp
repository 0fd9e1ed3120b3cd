/*
 * Checks that ShuffleCard puts a random permutation of the codes 0 to DeckSize-1 into the first
 * DeckSize cells of DeckOrder and leaves the later cells alone. Further cases check that cards
 * spread evenly over positions and that the generator is reseeded from the clock two to six times
 * per shuffle. countingRng makes the clock predictable, so results repeat from run to run.
 */
#include "shell/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

using namespace marrowby;

namespace {

std::vector<int> shuffled(Common& common, Rng& rng, int size)
{
    common.DeckSize = int16_t(size);
    ShuffleCard(common, rng);
    // Copies only the shuffled prefix; the cells at and above size keep their old values.
    return {common.DeckOrder.begin(), common.DeckOrder.begin() + size};
}

// A clock that never repeats, so tests are repeatable but every reseed differs.
Rng countingRng(uint64_t start)
{
    Rng rng;
    rng.seed(start);
    // The counter is captured by value and advanced by an odd step modulo 2^64, so its first 2^64
    // readings are all different.
    rng.setClock([n = start]() mutable { return n += 0x9e3779b97f4a7c15ull; });
    return rng;
}

} // namespace

TEST(Shuffle, GivesAPermutationOfTheDeck)
{
    Common common;
    Rng rng = countingRng(1);
    for (int size : {51, 52, 53}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<int> deck = shuffled(common, rng, size);
            std::sort(deck.begin(), deck.end());
            std::vector<int> expected(size);
            std::iota(expected.begin(), expected.end(), 0);
            EXPECT_EQ(deck, expected) << size;
        }
    }
}

TEST(Shuffle, TheKingOfSpadesStaysOutOfA51CardDeckAndTheJokerIsInA53CardDeck)
{
    Common common;
    Rng rng = countingRng(2);
    for (int round = 0; round < 200; ++round) {
        const auto small = shuffled(common, rng, 51);
        // A 51-card deck uses codes 0 to 50, so code 51 never appears, while a 53-card deck holds
        // code 52 exactly once.
        EXPECT_EQ(std::count(small.begin(), small.end(), 51), 0);
        const auto large = shuffled(common, rng, 53);
        EXPECT_EQ(std::count(large.begin(), large.end(), 52), 1);
    }
}

TEST(Shuffle, CellsAtAndAboveTheDeckSizeKeepTheirValues)
{
    Common common;
    Rng rng = countingRng(3);
    shuffled(common, rng, 53);
    const CardCode last = common.DeckOrder[52];
    shuffled(common, rng, 52);
    EXPECT_EQ(common.DeckOrder[52], last);
}

TEST(Shuffle, IsUniformOverCardAndPosition)
{
    Common common;
    Rng rng = countingRng(4);
    constexpr int N = 52;
    constexpr int rounds = 5200;
    std::vector<int> counts(N * N, 0);
    for (int r = 0; r < rounds; ++r) {
        const auto deck = shuffled(common, rng, N);
        // counts[card * N + position]: with 5200 rounds, each of the 2704 cells expects 100.
        for (int p = 0; p < N; ++p) ++counts[deck[p] * N + p];
    }
    const double expected = double(rounds) / N;
    double chi = 0;
    for (int c : counts) chi += (c - expected) * (c - expected) / expected;
    // 51 x 51 degrees of freedom: mean 2601, standard deviation about 72.
    EXPECT_LT(chi, 2601 + 5 * 72);
    // The bounds are 2241 and 2961, five standard deviations on either side of the mean.
    EXPECT_GT(chi, 2601 - 5 * 72);
}

TEST(Shuffle, ReseedsFromTheClockTwoToSixTimes)
{
    Common common;
    common.DeckSize = 52;
    Rng rng;
    int reads = 0;
    uint64_t total = 0;
    std::vector<int> seen(7, 0);
    // Returns 977, 1954, and so on, and counts each read made during one shuffle.
    rng.setClock([&] {
        ++reads;
        return ++total * 977;
    });
    for (int i = 0; i < 300; ++i) {
        reads = 0;
        ShuffleCard(common, rng);
        ASSERT_GE(reads, 2);
        ASSERT_LE(reads, 6);
        ++seen[reads];
    }
    // Every count from 2 to 6 must occur at least once in 300 shuffles.
    for (int k = 2; k <= 6; ++k) EXPECT_GT(seen[k], 0) << k;
}

TEST(Shuffle, TwoGamesInARowFromTheRealClockDiffer)
{
    Common common;
    Rng rng; // the program's own clock
    const auto first = shuffled(common, rng, 52);
    const auto second = shuffled(common, rng, 52);
    // Equal orders from two clock-seeded shuffles would be vanishingly unlikely.
    EXPECT_NE(first, second);
}
