// A rummy table without a window and without time: waits return at once, and a
// scripted human plays through the mouse handlers alone. For tests and the benchmark.
#pragma once

#include "rummy/rules/rummy_game.h"
#include "shell/headless/headless_screen.h"

#include <cstdint>
#include <functional>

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

    // One step of the human's turn, as the table stands (TurnStep 0, 1 or 2).
    void act(RummyGame& game);
    // The claim window: maybe click the discard.
    void maybeClaim(RummyGame& game);

    // Turns in which a taken card fitted no meld the handlers accepted; the human then
    // gives up with Abort, as a player would.
    int stuckTurns = 0;

private:
    void draw(RummyGame& game);
    void meld(RummyGame& game);
    void discard(RummyGame& game);
    bool tryRaise(RummyGame& game, uint32_t indices);
};

// The headless screen with the rummy human: the scripted one, or a test's script.
// The human's claim window is the one-second wait of a claim phase.
class HeadlessScreen : public headless::HeadlessScreen {
public:
    HeadlessScreen(Common& common, uint64_t seed);

    void attach(RummyGame& game);
    void WaitTime(int16_t n) override;

    ScriptedHuman human;
    // Replaces the scripted human when set: called once in each claim window
    // (claimWindow true) and for every step of a wait for the human's move.
    std::function<void(RummyGame&, bool claimWindow)> script;

private:
    RummyGame* game_ = nullptr;
};

} // namespace marrowby::rummy::testing
