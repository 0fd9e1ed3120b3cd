// A pair table without a window and without time: waits return at once, and a
// scripted human draws through the fan's mouse handler alone. For tests and the benchmark.
#pragma once

#include "pairs/rules/pair_game.h"
#include "shell/headless/headless_screen.h"

#include <functional>

namespace marrowby::pairs::testing {

constexpr int Left = 1;
constexpr int Right = 2;

// A human that draws as a player at the screen would, by what the fan shows: lifts a
// card, sometimes lowers it again, takes it with the right button, and now and then
// makes a press that the rules must ignore.
class ScriptedHuman : public headless::ScriptedHuman {
public:
    using headless::ScriptedHuman::ScriptedHuman;

    // Chances of the choices, 0..1.
    double lowerChance = 0.2; // lower the lifted card instead of taking it
    double strayChance = 0.1; // a press that changes nothing

    // One press of the human's draw.
    void act(PairGame& game);
};

using HeadlessScreen = headless::GameScreen<PairGame, ScriptedHuman>;

} // namespace marrowby::pairs::testing
