// The computer player's decision. It sees only the seat's own cards and the open ends
// of the rows, never the table; ComTurn applies the move it returns.
#pragma once

#include "shell/core/common.h"

#include <array>
#include <cstdint>
#include <span>

namespace marrowby::layout {

struct ComMove {
    int16_t position = -1; // index within the seat's block of the card to play; -1 a pass
    bool pass() const { return position < 0; }
};

// The four play styles, by face: 0 the first fitting card, 1 the last, 2 and 3 prefer
// cards that lead toward more of their own and pass while they have passes to spare.
constexpr int playStyle(int face) { return face % 4; }

// block: the seat's cards in deal order, -1 where a card has gone to the table.
ComMove ChooseMove(std::span<const CardCode> block, const std::array<int16_t, 8>& RowNext, int16_t face,
                   int16_t passCount, int16_t ruleNumber);

} // namespace marrowby::layout
