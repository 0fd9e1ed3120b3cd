// A rummy table without a window and without time: waits return at once, and a
// scripted human plays through the mouse handlers alone. For tests and the benchmark.
#pragma once

#include "rummy_game.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace marrowby::rummy::testing {

// A human that plays legal random moves by mouse: draws from the stock or takes the
// discard when allowed, sometimes raises melds (lowering refused ones), discards.
class ScriptedHuman {
public:
    explicit ScriptedHuman(uint64_t seed) : random_(seed) {}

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
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    void draw(RummyGame& game);
    void meld(RummyGame& game);
    void discard(RummyGame& game);
    bool tryRaise(RummyGame& game, uint32_t indices);

    std::mt19937_64 random_;
};

class HeadlessScreen : public RummyScreen {
public:
    HeadlessScreen(Common& common, uint64_t seed) : human(seed), common_(common), faces_(seed ^ 0x5eed) {}

    void attach(RummyGame& game) { game_ = &game; }

    void refresh() override;
    void WaitTime(int16_t n) override;
    void PlayEffect(int16_t n) override { ++effects[n]; }
    void waitUntil(std::function<bool()> done) override;
    void showMember() override;
    void showResult() override;
    void ShowMonitors() override;
    void CloseMonitors() override { monitorsOpen = false; }
    void setMonitor(int monitorIndex, const std::string& caption, const std::string* label) override;
    void setGameRunning(bool running) override { gameRunning = running; }

    ScriptedHuman human;

    // Called when a turn begins (its prompt appears), with the table between turns.
    std::function<void()> onTurnStart;
    // Called on every wait, before the human's claim; tests use it to press Abort.
    std::function<void(int16_t)> onWait;
    // Replaces the scripted human when set: called once in each claim window
    // (claimWindow true) and for every step of a wait for the human's move.
    std::function<void(RummyGame&, bool claimWindow)> script;

    // What the screen was asked to show.
    std::array<int, 3> effects{};
    int refreshes = 0;
    int waits = 0;
    int results = 0;
    bool monitorsOpen = false;
    bool gameRunning = false;
    std::array<std::string, 7> monitorCaption;
    std::array<std::string, 7> monitorLabel;

    // Steps one wait for the human may take before the test counts it as hung.
    int stepLimit = 10000;
    bool hung = false;

private:
    Common& common_;
    RummyGame* game_ = nullptr;
    std::mt19937_64 faces_;
    std::string lastCaption_;
};

} // namespace marrowby::rummy::testing
