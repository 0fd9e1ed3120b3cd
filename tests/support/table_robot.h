// A player at the screen of a game's table window, and the fixture its tests share: a
// timer that looks at the table again and again and clicks as a person would. The
// shell's windows get the same answers in every game (faces picked in turn, results
// closed); each game's robot makes the table's own clicks.
#pragma once

#include "shell/core/common.h"
#include "shell/core/random.h"
#include "tests/support/hooks.h"

#include <QObject>
#include <QTimer>

namespace marrowby {
class MainFrame;
class Result0;
} // namespace marrowby

namespace marrowby::test {

class TableRobot : public QObject {
public:
    explicit TableRobot(MainFrame& frame);

    int resultsSeen = 0;
    // Start and Options off and Abort on, as while a game runs.
    bool menuRunningSeen = false;

protected:
    // One look at the table while no shell window is up.
    virtual void act() = 0;
    // The results window is up, before it is closed.
    virtual void seenResult(Result0&) {}

    MainFrame& frame_;

private:
    void look();

    QTimer timer_;
    bool busy_ = false;
    int picks_ = 0;
};

// Window tests with instant pacing, the program's hooks turned to the test, and a
// settings file of this name in the private settings directory.
class TableWindowTest : public HookedTest {
protected:
    explicit TableWindowTest(const char* settingsFile) : settingsFile_(settingsFile) {}

    void SetUp() override;
    void TearDown() override;

    // F2, then the game runs until the menu is back as between games.
    void playOneGame(MainFrame& frame, TableRobot& robot);
    bool heard(const char* file) const;

    Common common;
    Rng rng;

private:
    const char* settingsFile_;
};

} // namespace marrowby::test
