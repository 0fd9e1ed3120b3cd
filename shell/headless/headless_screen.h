// A table screen without a display and without time, for tests and benchmarks:
// waits return at once, the human is a script that moves through the rules' mouse
// handlers, and what the rules asked the screen to do is counted and kept.
#pragma once

#include "shell/core/screen.h"
#include "shell/core/table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>

namespace marrowby::headless {

class HeadlessScreen : public TableScreen {
public:
    HeadlessScreen(Common& common, uint64_t seed) : common_(common), faces_(seed ^ 0x5eed) {}

    // The table whose state the screen watches; needed before a game runs.
    void attach(CardTable& table) { table_ = &table; }

    void refresh() override;
    void WaitTime(int16_t n) override;
    void PlayEffect(int16_t n) override { ++effects.at(n); }
    void waitUntil(std::function<bool()> done) override;
    void showMember() override;
    void showResult() override { ++results; }
    void ShowMonitors() override;
    void CloseMonitors() override { monitorsOpen = false; }
    void setMonitorCaption(int monitorIndex, const std::string& caption) override;
    void setMonitorLabel(int monitorIndex, const std::string& label) override;
    void enableStartAndOptions(bool enabled) override { startAndOptionsEnabled = enabled; }
    void enableAbort(bool enabled) override { abortEnabled = enabled; }

    // One move of the human, called again and again while the rules wait for him.
    std::function<void()> humanStep;
    // Every pacing delay, before it returns.
    std::function<void(int16_t n)> onWait;
    // A turn has begun: the speech panel was opened for seat TurnSeat and its first
    // words stand on it. The table lies as the previous turn left it.
    std::function<void(int16_t seat)> onTurnStart;
    // Every repaint.
    std::function<void()> onRefresh;

    // What the screen was asked to show.
    std::array<int, 3> effects{};
    int waits = 0;
    int results = 0;
    int memberShown = 0;
    bool monitorsOpen = false;
    bool startAndOptionsEnabled = true;
    bool abortEnabled = false;
    std::array<std::string, 7> monitorCaption;
    std::array<std::string, 7> monitorLabel;

    // Steps a wait for the human may take before it counts as hung; a hung wait is
    // ended with the game's Abort.
    int stepLimit = 10000;
    bool hung = false;

private:
    Common& common_;
    CardTable* table_ = nullptr;
    std::mt19937_64 faces_;
    bool turnOpening_ = false;
};

// The random choices of a scripted human; each game's script builds on it.
class ScriptedHuman {
public:
    explicit ScriptedHuman(uint64_t seed) : random_(seed) {}

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::mt19937_64& random() { return random_; }

    // Whether the table takes the human's move during its pacing pauses as well as
    // while it waits for him; a game whose human may click in a pause answers from
    // the game's state.
    template <class Game>
    bool movesInPacing(const Game&) const
    {
        return false;
    }

private:
    std::mt19937_64 random_;
};

// The headless screen with a game's human: its scripted human, or a test's script
// when one is set, moves at every step of a wait for the human, and after a pacing
// pause when the human says the table takes a move then.
template <class Game, class Human>
class GameScreen : public HeadlessScreen {
public:
    GameScreen(Common& common, uint64_t seed) : HeadlessScreen(common, seed), human(seed)
    {
        humanStep = [this] { move(); };
    }

    void attach(Game& game)
    {
        HeadlessScreen::attach(game);
        game_ = &game;
    }

    // A player may click while the table pauses, not only while it waits for him.
    void WaitTime(int16_t n) override
    {
        HeadlessScreen::WaitTime(n);
        if (game_ && !moving_ && human.movesInPacing(std::as_const(*game_))) move();
    }

    Human human;
    std::function<void(Game&)> script;

private:
    void move()
    {
        // A move whose handler pauses is not entered again from that pause.
        moving_ = true;
        if (script)
            script(*game_);
        else
            human.act(*game_);
        moving_ = false;
    }

    Game* game_ = nullptr;
    bool moving_ = false;
};

} // namespace marrowby::headless
