// What the games' window tests share: instant pacing, private settings, four players,
// a repeatable shuffle, and a person's actions on the window.
#pragma once

#include "shell/controls3d.h"
#include "shell/core/common.h"
#include "shell/core/random.h"
#include "shell/mainframe.h"
#include "shell/optionsframe.h"
#include "shell/pacing.h"
#include "shell/shellwindows.h"
#include "tests/support/hooks.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace marrowby::test {

// The window as a picture in the tests' folder, to look at.
inline void saveShot(QWidget* widget, const QString& name)
{
    widget->grab().save(QStringLiteral(MARROWBY_SHOT_DIR "/") + name);
}

// A player at the screen: a timer that looks at the windows and acts as a person would.
// It picks the opponents in turn and closes the results after a look; with no modal
// window open, the game's robot acts on the table.
class TableRobot : public QObject {
public:
    // shotPrefix names the pictures of the results ("rummy" gives "rummy-results.png").
    TableRobot(MainFrame& frame, QString shotPrefix) : frame_(frame), shots_(std::move(shotPrefix))
    {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
    }

    std::function<void(Result0*)> onResult; // before the results window is closed
    int resultsSeen = 0;
    bool menuRunningSeen = false; // Start and Options disabled, Abort enabled

protected:
    virtual void actOnTable() = 0;

private:
    void look()
    {
        if (busy_) return;
        busy_ = true;
        act();
        busy_ = false;
    }

    void act()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* member = qobject_cast<Member0*>(modal)) {
            QTest::mouseClick(member->GroupPush3D1[picks_++ % 8], Qt::LeftButton);
            return;
        }
        if (auto* result = qobject_cast<Result0*>(modal)) {
            ++resultsSeen;
            saveShot(&frame_, shots_ + QStringLiteral("-results-table.png"));
            saveShot(result, shots_ + QStringLiteral("-results.png"));
            if (onResult) onResult(result);
            QTest::mouseClick(result->Command1[0], Qt::LeftButton);
            return;
        }
        if (modal) return;
        if (!frame_.MENU_START->isEnabled() && frame_.MENU_ABORT->isEnabled() && !frame_.MENU_OPTION->isEnabled())
            menuRunningSeen = true;
        actOnTable();
    }

    MainFrame& frame_;
    QString shots_;
    QTimer timer_;
    bool busy_ = false;
    int picks_ = 0;
};

class TableWindowTest : public HookedTest {
protected:
    explicit TableWindowTest(const char* settingsFile) : settingsFile_(settingsFile) {}

    void SetUp() override
    {
        HookedTest::SetUp();
        pacing::setInstant(true);
        common.ConfigPath = (env.settingsDir() + "/" + settingsFile_).toStdString();
        common.Config.PlayerCount = 4;
        common.Config.RuleNumber = 3;
        common.Config.SoundOn = -1;
        rng.seed(7);
        rng.setClock([n = uint64_t(1)]() mutable { return n += 7919; });
    }
    void TearDown() override
    {
        pacing::setInstant(false);
        HookedTest::TearDown();
    }

    bool heard(const char* file) const
    {
        return std::find(sounds.begin(), sounds.end(), QLatin1String(file)) != sounds.end();
    }

    // F2, then the game runs until the robot has seen it running and the menu is back
    // as between games.
    void playOneGame(MainFrame& frame, TableRobot& robot)
    {
        robot.menuRunningSeen = false; // seen anew in this game
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, Qt::Key_F2);
        auto ended = [&] { return robot.menuRunningSeen && frame.MENU_START->isEnabled(); };
        for (int i = 0; i < 6000 && !ended(); ++i) QTest::qWait(10);
        ASSERT_TRUE(ended()) << "the game did not end";
    }

    // Exactly one message box was shown: this text under the game's caption, these
    // buttons, no icon.
    void expectOneMessage(const QString& text, const QString& caption, MsgButtons buttons)
    {
        ASSERT_EQ(messages.size(), 1u) << text.toStdString();
        EXPECT_EQ(messages[0].text, text);
        EXPECT_EQ(messages[0].caption, caption);
        EXPECT_EQ(messages[0].buttons, buttons);
        EXPECT_EQ(messages[0].icon, MsgIcon::None);
    }

    // After a game: the menus as between games, no card picture, no speech panel, an
    // empty status panel, no monitor.
    template <class Window>
    void expectClearTable(Window& table)
    {
        MainFrame& frame = table.frame();
        EXPECT_TRUE(frame.MENU_START->isEnabled());
        EXPECT_TRUE(frame.MENU_OPTION->isEnabled());
        EXPECT_FALSE(frame.MENU_ABORT->isEnabled());
        for (QWidget* view : table.Picture1) EXPECT_FALSE(view->isVisible());
        for (QWidget* view : table.Image2) EXPECT_FALSE(view->isVisible());
        EXPECT_FALSE(table.Panel3D1->isVisible());
        EXPECT_TRUE(table.Panel3D2->caption().isEmpty());
        EXPECT_EQ(TheMonitors().window(0), nullptr);
    }

    Common common;
    Rng rng;

private:
    QString settingsFile_;
};

// What a player does to put a number into a box: a click into it, End, Backspace over
// what it holds, then the keys (none leaves it empty).
inline void typeNumber(NumberBox* box, const char* keys)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
    QApplication::processEvents(); // the focus's own selection comes first
    QTest::keyClick(box, Qt::Key_End);
    for (int i = int(box->text().size()); i > 0; --i) QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::fromLatin1(keys));
}

// A click on the upper or the lower arrow.
inline void clickSpin(SpinButton* spin, bool up)
{
    const QPoint at(spin->width() / 2, up ? spin->height() / 4 : spin->height() * 3 / 4);
    QTest::mouseClick(spin, Qt::LeftButton, {}, at);
}

} // namespace marrowby::test
