/*
 * Checks ChooseDraw, which picks where a computer seat draws. The target is the first seat after
 * the drawer, in turn order and wrapping to seat 0, that holds cards among the first players
 * seats, or -1 when no other seat does. The card index comes from one Rnd call scaled by the
 * target's count, so every card is equally likely.
 */
#include "pairs/rules/computer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace marrowby::pairs {
namespace {

TEST(ChooseDraw, TheNextSeatInTurnOrderThatHoldsCards)
{
    // Each case seeds a fresh generator and compares only the target; e.g. seat 1 of 5 with seats
    // 2 and 3 empty skips on to seat 4.
    const struct {
        const char* what;
        int16_t iMan, players;
        std::array<int16_t, 8> held;
        int16_t target;
    } cases[] = {
        {"the next seat", 1, 4, {5, 4, 3, 2}, 2},
        {"the last seat draws from the human", 3, 4, {5, 4, 3, 2}, 0},
        {"the human out: the last seat draws from seat 1", 3, 4, {0, 4, 3, 2}, 1},
        {"the next seat out: the one after it", 1, 5, {5, 4, 0, 0, 2}, 4},
        {"wrapping past the human and seat 1", 4, 6, {0, 0, 3, 0, 2, 0}, 2},
        {"two seats left draw from each other", 2, 8, {0, 0, 3, 0, 0, 0, 4, 0}, 6},
        {"two seats left draw from each other, back", 6, 8, {0, 0, 3, 0, 0, 0, 4, 0}, 2},
        {"seats past the player count never count", 2, 3, {0, 0, 3, 7, 7, 0, 0, 0}, -1},
        {"nobody else holds cards", 5, 8, {0, 0, 0, 0, 0, 1, 0, 0}, -1},
    };
    for (const auto& c : cases) {
        Rng rng;
        rng.seed(1);
        EXPECT_EQ(ChooseDraw(c.iMan, c.held, c.players, rng).target, c.target) << c.what;
    }
}

TEST(ChooseDraw, TheCardIsIntOfRndTimesTheCountFromTheOneGenerator)
{
    Rng rng, same;
    rng.seed(99);
    same.seed(99);
    const std::array<int16_t, 8> held{3, 7, 0, 1, 28, 0, 0, 0};
    for (int i = 0; i < 1000; ++i) {
        // Drawers 0, 2 and 3 give targets 1, 3 and 4 with counts 7, 1 and 28; the twin generator
        // stays in step only if each call uses exactly one Rnd.
        const auto iMan = static_cast<int16_t>(i % 4 == 3 ? 3 : i % 2 == 0 ? 0 : 2);
        const ComDraw move = ChooseDraw(iMan, held, 5, rng);
        ASSERT_GE(move.target, 0);
        const int n = held[move.target];
        EXPECT_EQ(move.index, static_cast<int16_t>(same.Rnd() * n)) << i;
        EXPECT_LT(move.index, n);
    }
}

TEST(ChooseDraw, EveryCardIsEquallyLikely)
{
    Rng rng;
    rng.seed(5);
    const std::array<int16_t, 8> held{7, 2, 2, 0, 0, 0, 0, 0};
    std::array<int, 7> counts{};
    constexpr int Draws = 70000;
    for (int i = 0; i < Draws; ++i) ++counts.at(ChooseDraw(2, held, 3, rng).index);
    // Each index 10000 times, give or take five standard deviations.
    const double sd = std::sqrt(Draws * (1.0 / 7) * (6.0 / 7));
    // sqrt(70000 * 1/7 * 6/7) is about 92.6, so each count may stray about 463 from 10000;
    // counts.at throws on an index of 7 or more.
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(counts[k], Draws / 7.0, 5 * sd) << k;
}

} // namespace
} // namespace marrowby::pairs
