#include "layout/rules/computer.h"

#include "layout/rules/layout_game.h"

#include <algorithm>

namespace marrowby::layout {

ComMove ChooseMove(std::span<const CardCode> block, const std::array<int16_t, 8>& RowNext, int16_t face,
                   int16_t passCount, int16_t ruleNumber)
{
    // The cards that fit an open end of their suit, in block order, and how many cards
    // the hand holds of each suit and of each half (0 below the seven, 1 above). Counted
    // without branches: played positions (-1) add nothing.
    std::array<int16_t, HandPictures> candidate;
    int n = 0;
    std::array<int, 4> suitCount{};
    std::array<std::array<int, 2>, 4> halfCount{};
    const int size = std::min(static_cast<int>(block.size()), HandPictures);
    for (int q = 0; q < size; ++q) {
        const CardCode c = block[q];
        const int held = c >= 0;
        const int code = held ? c : 0;
        const int s = cardSuit(code);
        const int v = cardValue(code);
        suitCount[s] += held;
        halfCount[s][v > 7] += held & (v != 7);
        candidate[n] = static_cast<int16_t>(q);
        n += held & ((v == RowNext[lowHalf(s)]) | (v == RowNext[highHalf(s)]));
    }
    if (n == 0) return {};

    // The first candidate that another card of the hand follows on the same half.
    int16_t sameHalf = -1;
    for (int e = 0; e < n; ++e) {
        const CardCode c = block[candidate[e]];
        if (halfCount[cardSuit(c)][cardValue(c) > 7] > 1) {
            sameHalf = candidate[e];
            break;
        }
    }

    // Otherwise the first candidate of the suit the hand holds most of (the lower suit
    // among equals).
    int16_t largestSuit = -1;
    if (sameHalf < 0) {
        int best = 0;
        for (int s = 1; s < 4; ++s)
            if (suitCount[s] > suitCount[best]) best = s;
        for (int e = 0; e < n; ++e)
            if (cardSuit(block[candidate[e]]) == best) {
                largestSuit = candidate[e];
                break;
            }
    }

    const int16_t first = candidate[0];
    const int16_t last = candidate[n - 1];
    switch (playStyle(face)) {
    case 0: return {first};
    case 1: return {last};
    case 2:
        if (sameHalf >= 0) return {sameHalf};
        if (passCount < ruleNumber - 2) return {};
        return {first};
    default:
        if (sameHalf >= 0) return {sameHalf};
        if (largestSuit >= 0) return {largestSuit};
        if (passCount < ruleNumber - 1) return {};
        return {last};
    }
}

} // namespace marrowby::layout
