// A rummy table without a window and without time: waits return at once, and a
// scripted human plays through the mouse handlers alone. For tests and the benchmark.
#pragma once

#include "rummy/rules/rummy_game.h"
#include "shell/headless/headless_screen.h"

#include <cstdint>

namespace marrowby::rummy::testing {

// A human that plays legal random moves by mouse: draws from the stock or takes the
// discard when allowed, sometimes raises melds (lowering refused ones), discards.
class ScriptedHuman : public headless::ScriptedHuman {
public:
    using headless::ScriptedHuman::ScriptedHuman;

    // Chances of the choices, 0..1.
    double takeChance = 0.5;   // try the discard before the stock
    double claimChance = 0.5;  // click the discard in a claim window
    double meldChance = 0.8;   // try to lay melds in a turn
    double randomRaiseChance = 0.2; // raise a random handful instead of a likely meld

    // One step of the human's turn, as the table stands (TurnStep 0, 1 or 2); in a
    // claim window maybe a click on the discard.
    void act(RummyGame& game);
    // The claim window is a pause of the table, and a click in it counts.
    bool movesInPacing(const RummyGame& game) const { return game.claimWindowOpen(); }

    // Turns in which a taken card fitted no meld the handlers accepted; the human then
    // gives up with Abort, as a player would.
    int stuckTurns = 0;

private:
    void maybeClaim(RummyGame& game);
    void draw(RummyGame& game);
    void meld(RummyGame& game);
    void discard(RummyGame& game);
    bool tryRaise(RummyGame& game, uint32_t indices);
};

// The headless screen with the rummy human: the scripted one, or a test's script.
using HeadlessScreen = headless::GameScreen<RummyGame, ScriptedHuman>;

} // namespace marrowby::rummy::testing
