// The headless screen's human: moves while the table waits for him, and in a pause
// only when his game says the table takes a move then.
#include "shell/headless/headless_screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace marrowby::headless {
namespace {

// A table whose state alone says whether a pause takes the human's move.
class PauseTable : public CardTable {
public:
    using CardTable::CardTable;
    void MENU_START_Click() override {}
    void AbortConfirmed() override { AbortGame = -1; }

    bool openInPauses = false;
    int moves = 0;
};

class PauseHuman : public ScriptedHuman {
public:
    using ScriptedHuman::ScriptedHuman;
    void act(PauseTable& table) { ++table.moves; }
    bool movesInPacing(const PauseTable& table) const { return table.openInPauses; }
};

// A human that keeps the shared default.
class WaitingHuman : public ScriptedHuman {
public:
    using ScriptedHuman::ScriptedHuman;
    void act(PauseTable& table) { ++table.moves; }
};

template <class Human>
struct Table {
    Common common;
    GameScreen<PauseTable, Human> screen{common, 3};
    PauseTable table{common, screen};
    Table() { screen.attach(table); }
};

TEST(GameScreen, AHumanMovesInAPauseOnlyWhenTheTableTakesIt)
{
    const struct {
        const char* what;
        bool open;
        bool scripted; // a test's script instead of the human
        int moves;
    } cases[] = {
        {"closed, the human", false, false, 0},
        {"open, the human", true, false, 1},
        {"closed, a script", false, true, 0},
        {"open, a script", true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table<PauseHuman> t;
        int scriptMoves = 0;
        if (c.scripted) t.screen.script = [&](PauseTable&) { ++scriptMoves; };
        t.table.openInPauses = c.open;
        t.screen.WaitTime(100);
        t.screen.WaitTime(1);
        EXPECT_EQ(t.screen.waits, 2);
        EXPECT_EQ(c.scripted ? scriptMoves : t.table.moves, 2 * c.moves);
        EXPECT_EQ(c.scripted ? t.table.moves : scriptMoves, 0);
    }
}

TEST(GameScreen, TheSharedHumanMovesOnlyWhileTheTableWaitsForHim)
{
    Table<WaitingHuman> t;
    t.table.openInPauses = true; // not asked: the default keeps pauses to the table
    t.screen.WaitTime(100);
    EXPECT_EQ(t.table.moves, 0);
    t.screen.waitUntil([&] { return t.table.moves == 3; });
    EXPECT_EQ(t.table.moves, 3);
    EXPECT_FALSE(t.screen.hung);
}

TEST(GameScreen, AMoveThatPausesIsNotEnteredAgain)
{
    for (const bool fromPause : {false, true}) {
        SCOPED_TRACE(fromPause ? "move begun in a pause" : "move begun in a wait");
        Table<PauseHuman> t;
        t.table.openInPauses = true;
        std::vector<int> depth;
        int inside = 0;
        t.screen.script = [&](PauseTable& table) {
            ++inside;
            depth.push_back(inside);
            ++table.moves;
            if (inside < 3) t.screen.WaitTime(1); // the handler animates
            --inside;
        };
        if (fromPause)
            t.screen.WaitTime(100);
        else
            t.screen.waitUntil([&] { return t.table.moves == 2; });
        EXPECT_EQ(depth, (std::vector<int>(fromPause ? 1 : 2, 1)));
    }
}

} // namespace
} // namespace marrowby::headless
