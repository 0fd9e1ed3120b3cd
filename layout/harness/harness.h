// A layout table without a window and without time: waits return at once, and a
// scripted human plays through the mouse handlers and the pass button alone. For
// tests and the benchmark.
#pragma once

#include "layout/rules/layout_game.h"
#include "shell/headless/headless_screen.h"

#include <functional>

namespace marrowby::layout::testing {

// A human that plays legal random moves by mouse: raises a card and plays it when it
// fits, lowers it when it does not, passes when nothing fits and now and then anyway,
// and makes a stray click now and then that the rules must ignore.
class ScriptedHuman : public headless::ScriptedHuman {
public:
    using headless::ScriptedHuman::ScriptedHuman;

    double passChance = 0.05;  // pass although a card may fit
    double strayChance = 0.1;  // a click that changes nothing
    double wrongChance = 0.2;  // raise a card that does not fit first

    // One step of the human's turn (HumanWait -1).
    void act(LayoutGame& game);

private:
    void strayClick(LayoutGame& game);
};

using HeadlessScreen = headless::GameScreen<LayoutGame, ScriptedHuman>;

} // namespace marrowby::layout::testing
