// Card points and the monitor's text of a seat's melds.
#pragma once

#include "shell/core/common.h"

#include <array>
#include <cstdint>
#include <string>

namespace marrowby::rummy {

// Ace 1, two to six face value, seven 20, eight to ten face value, court cards 10.
int16_t CardPoints(CardCode code);

// The melded cards in the order laid: a line of ranks, "\r", a line of suits, each
// suit letter one column right of the end of its rank.
std::string MonitorLabel(const std::array<CardCode, 8>& cards, int count);

} // namespace marrowby::rummy
