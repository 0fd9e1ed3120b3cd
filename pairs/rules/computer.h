// The computer player's decision. It plays no strategy: it sees only how many cards
// each seat holds and its generator, never the cards; ComTurn applies the move.
#pragma once

#include "shell/core/random.h"

#include <array>
#include <cstdint>

namespace marrowby::pairs {

struct ComDraw {
    int16_t target = -1; // the seat drawn from; -1 when no other seat holds cards
    int16_t index = 0;   // the card's place in that seat's hand
};

// Seat iMan draws from the next seat in turn order that holds cards (wrapping through
// the human), one of its cards chosen uniformly as Int(Rnd x count).
ComDraw ChooseDraw(int16_t iMan, const std::array<int16_t, 8>& held, int16_t playerCount, Rng& rng);

} // namespace marrowby::pairs
