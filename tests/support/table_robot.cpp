/*
 * TableRobot plays a table unattended: a zero-interval timer calls look on every event-loop turn.
 * look clicks a Member0 dialog's GroupPush3D1 buttons in turn, counts and closes a Result0 dialog,
 * and with no modal window notes the running menu state and calls act. TableWindowTest gives each
 * game test instant pacing, its own settings file, sound on and a repeatable generator, and
 * playOneGame drives one game from F2 to its end.
 */
#include "tests/support/table_robot.h"

#include "shell/controls3d.h"
#include "shell/mainframe.h"
#include "shell/pacing.h"
#include "shell/shellwindows.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace marrowby::test {

TableRobot::TableRobot(MainFrame& frame) : frame_(frame)
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    timer_.start();
}

void TableRobot::look()
{
    // A click may run a nested event loop (a pause, a message box); no second look meanwhile.
    if (busy_) return;
    busy_ = true;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* member = qobject_cast<Member0*>(modal)) {
        // picks_ counts every pick, so the eight buttons are chosen in rotation from 0 to 7.
        QTest::mouseClick(member->GroupPush3D1[picks_++ % 8], Qt::LeftButton);
    } else if (auto* result = qobject_cast<Result0*>(modal)) {
        ++resultsSeen;
        seenResult(*result);
        QTest::mouseClick(result->Command1[0], Qt::LeftButton);
    } else if (!modal) {
        // Start and option disabled with abort enabled is the state setGameRunning(true) leaves.
        if (!frame_.MENU_START->isEnabled() && frame_.MENU_ABORT->isEnabled() && !frame_.MENU_OPTION->isEnabled())
            menuRunningSeen = true;
        act();
    }
    busy_ = false;
}

void TableWindowTest::SetUp()
{
    HookedTest::SetUp();
    pacing::setInstant(true);
    common.ConfigPath = (env.settingsDir() + "/" + settingsFile_).toStdString();
    // Only SoundOn -1 plays, so heard can see the effects.
    common.Config.SoundOn = -1;
    rng.seed(7);
    // A fixed seed and a clock stepping by 7919 make every run shuffle the same way.
    rng.setClock([n = uint64_t(1)]() mutable { return n += 7919; });
}

void TableWindowTest::TearDown()
{
    pacing::setInstant(false);
    HookedTest::TearDown();
}

void TableWindowTest::playOneGame(MainFrame& frame, TableRobot& robot)
{
    robot.menuRunningSeen = false;
    QTest::keyClick(&frame, Qt::Key_F2);
    // Waits up to 6000 × 10 ms until both the running state has been seen and start is enabled
    // again; start alone would already be enabled before F2 takes effect.
    for (int i = 0; i < 6000 && !(robot.menuRunningSeen && frame.MENU_START->isEnabled()); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(robot.menuRunningSeen && frame.MENU_START->isEnabled()) << "the game did not end";
}

bool TableWindowTest::heard(const char* file) const
{
    return std::find(sounds.begin(), sounds.end(), QLatin1String(file)) != sounds.end();
}

} // namespace marrowby::test
