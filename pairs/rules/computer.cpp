/*
 * Chooses a computer seat's draw from hand counts alone.
 */
#include "pairs/rules/computer.h"

namespace marrowby::pairs {

ComDraw ChooseDraw(int16_t iMan, const std::array<int16_t, 8>& held, int16_t playerCount, Rng& rng)
{
    for (int i = 1; i < playerCount; ++i) {
        const auto t = static_cast<int16_t>((iMan + i) % playerCount);
        // With 5 players and iMan 3, seats 4, 0, 1 and 2 are tried in that order.
        if (held[t] != 0) return {t, static_cast<int16_t>(rng.below(held[t]))};
    }
    return {};
}

} // namespace marrowby::pairs
