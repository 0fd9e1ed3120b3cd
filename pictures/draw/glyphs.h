// Pixel grids used on the cards: the bold corner ranks, the pips and the JOKER letters.
#pragma once

#include "pictures/draw/canvas.h"

namespace glyphs {

// Bold rank for the corner index, 0 ace .. 12 king; 7 x 11 pixels ("10" is 10 wide).
const pix::Grid& rank(int rank);
// The pip of a suit (0 clubs, 1 diamonds, 2 hearts, 3 spades): about 11 x 11 pixels.
const pix::Grid& pip(int suit);
// The pip under the corner rank: 9 pixels wide (diamonds 7), 8 or 9 high.
const pix::Grid& indexPip(int suit);
// The small pip of the court figures: 7 pixels wide, 6 to 8 high.
const pix::Grid& smallPip(int suit);
// The letters of JOKER, 6 x 8 pixels each.
const pix::Grid& jokerLetter(int i);

} // namespace glyphs
