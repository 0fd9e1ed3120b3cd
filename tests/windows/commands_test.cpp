/*
 * Checks the common menu commands that connectCommonCommands puts on the main window: Abort asks a
 * Yes/No question and runs the game's handler only on Yes, Options runs the game's dialog
 * callback, Record and About open modally at set places, and the How-to entries share one help
 * window. Each test starts from ShellTest's Tarnwick window and hooks. The fixture's two callbacks
 * record into GameState and optionsShown, so a test can see whether and how often each ran.
 */
#include "shell/commands.h"
#include "layout/params.h"
#include "rummy/params.h"
#include "tests/windows/fixture.h"
#include "shell/help.h"
#include "shell/pacing.h"
#include "shell/shellwindows.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace marrowby::test {
namespace {

// What a game keeps on its main window for the abort command.
struct GameState {
    // Starts at 0 so a test can tell whether the abort handler has set it to -1.
    int16_t AbortGame = 0;
    // The abort handler writes 3 here; the No test sets 0 first so that a wrong call would show.
    int16_t TurnStep = -1;
    int calls = 0;
};

class CommandsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The first callback stands in for the game's abort routine, the second for its options
        // dialog.
        connectCommonCommands(*main, {[this] {
                                          ++game.calls;
                                          game.AbortGame = -1;
                                          game.TurnStep = 3;
                                      },
                                      [this] { ++optionsShown; }});
    }
    GameState game;
    int optionsShown = 0;
};

TEST_F(CommandsTest, AbortAnsweredNoChangesNothing)
{
    main->setGameRunning(true);
    game.TurnStep = 0; // the human's turn is waiting
    // A snapshot of the encoded settings, to show that a No answer writes nothing into them.
    const RecordBytes before = encodeConfig(common.Config);
    // The answer the test's message hook gives to the confirmation.
    answer = MsgAnswer::No;
    main->MENU_ABORT->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("中断してよろしいですか？"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Tarnwick３２"));
    EXPECT_EQ(messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages[0].icon, MsgIcon::None);
    EXPECT_EQ(game.calls, 0);
    EXPECT_EQ(game.AbortGame, 0);
    EXPECT_EQ(game.TurnStep, 0);
    EXPECT_EQ(encodeConfig(common.Config), before);
    // After a refused abort the menus keep their running state.
    EXPECT_TRUE(main->MENU_ABORT->isEnabled());
    EXPECT_FALSE(main->MENU_START->isEnabled());
}

TEST_F(CommandsTest, AbortAnsweredYesCallsTheGameOnce)
{
    main->setGameRunning(true);
    answer = MsgAnswer::Yes;
    main->MENU_ABORT->trigger();
    EXPECT_EQ(game.calls, 1);
    EXPECT_EQ(game.AbortGame, -1);
    EXPECT_EQ(game.TurnStep, 3);
}

TEST_F(CommandsTest, OptionsCommandShowsTheGamesDialog)
{
    main->MENU_OPTION->trigger();
    EXPECT_EQ(optionsShown, 1);
}

TEST_F(CommandsTest, RecordAndAboutOpenModally)
{
    bool recordOpen = false;
    onModal(QStringLiteral("Record0"), [&](QWidget* w) {
        recordOpen = w->isModal() && w->isVisible();
        // The dialog stands at fixed twip offsets from the main window's leftTwips and topTwips;
        // clicking Command1[0] closes it so that trigger returns.
        EXPECT_EQ(w->pos(), QPoint(tw(main->leftTwips() + 1320), tw(main->topTwips() + 1260)));
        QTest::mouseClick(static_cast<Record0*>(w)->Command1[0], Qt::LeftButton);
    });
    main->MENU_RECORD->trigger();
    EXPECT_TRUE(recordOpen);

    bool aboutOpen = false;
    onModal(QStringLiteral("About1"), [&](QWidget* w) {
        auto* about = static_cast<About1*>(w);
        aboutOpen = true;
        EXPECT_EQ(about->windowTitle(), QStringLiteral("Tarnwickについて"));
        EXPECT_EQ(about->pos(), QPoint(tw(main->leftTwips() + 2505), tw(main->topTwips() + 1650)));
        EXPECT_EQ(about->Command1->geometry(), twRect(1590, 2610, 1695, 465));
        QStringList texts;
        for (QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("Tarnwick")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Version 3.1")));
        // The message explains the 32 pixel size as a 24 point font.
        EXPECT_EQ(about->Label1->font().pixelSize(), 32) << "24 point where the title fits";
        // The message ties the parent to the dialog having no taskbar button; the layout game's
        // About below has no parent.
        EXPECT_NE(about->parentWidget(), nullptr) << "no taskbar button in this game";
        QTest::keyClick(about, Qt::Key_Escape);
        EXPECT_FALSE(about->isVisible());
    });
    main->MENU_ABOUT->trigger();
    EXPECT_TRUE(aboutOpen);
}

TEST_F(CommandsTest, AboutOfTheLayoutGameStandsOnItsOwn)
{
    // Rebuilds main with the layout game's parameters; empty callbacks are enough, since About
    // needs neither.
    makeMain(pelloryParams());
    connectCommonCommands(*main, {});
    onModal(QStringLiteral("About1"), [&](QWidget* w) {
        auto* about = static_cast<About1*>(w);
        EXPECT_EQ(about->windowTitle(), QStringLiteral("Pellory（Brastle）について"));
        // Unlike the Tarnwick dialog, this one has no parent, and its button sits 30 twips lower
        // (2640 against 2610).
        EXPECT_EQ(about->parentWidget(), nullptr);
        EXPECT_EQ(about->Command1->geometry(), twRect(1590, 2640, 1695, 465));
        EXPECT_LT(about->Label1->geometry().right(), about->width()) << "the title fits";
        QTest::keyClick(about, Qt::Key_Return);
        EXPECT_FALSE(about->isVisible());
    });
    main->MENU_ABOUT->trigger();
}

TEST_F(CommandsTest, AModalWindowOpenedDuringAWaitHoldsTheWaitingCaller)
{
    // Turns instant pacing off, so the wait below is a real one.
    pacing::setInstant(false);
    QElapsedTimer clock;
    qint64 closedAt = -1;
    onModal(QStringLiteral("About1"), [&](QWidget* w) {
        // Closed later from the event loop, so only the window itself can hold the wait.
        auto* about = static_cast<About1*>(w);
        QTimer::singleShot(300, about, [&, about] {
            closedAt = clock.elapsed();
            about->Command1->click();
        });
    });
    // Triggered from the event loop that runs during WaitTime, so the About dialog opens in the
    // middle of the wait.
    QTimer::singleShot(0, main->MENU_ABOUT, &QAction::trigger);
    clock.start();
    WaitTime(1);
    const qint64 returnedAt = clock.elapsed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedAt >= 0; }, 60000));
    // The close came no earlier than its 300 ms timer.
    ASSERT_GE(closedAt, 300);
    // returnedAt at or after closedAt shows that the open modal dialog held the caller's wait
    // until the dialog was closed.
    EXPECT_GE(returnedAt, closedAt) << "the wait returned while the window was open";
}

TEST_F(CommandsTest, MissingHelpFileShowsTheNoticeAndChangesNothing)
{
    GameParams params = tarnwickParams();
    params.helpFile = QStringLiteral("NOSUCHFILE.HLP");
    makeMain(params);
    connectCommonCommands(*main, {});
    main->setGameRunning(true);
    // A setting changed while the game runs, so the snapshot holds a value other than the
    // fixture's 4.
    common.Config.PlayerCount = 3;
    const RecordBytes before = encodeConfig(common.Config);
    // A whole copy, so that the seat tables can be compared after the help command.
    const Common copy = common;

    main->MENU_HOWTO[0]->trigger();
    HelpWindow& help = helpWindow(*main);
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("見つかりません")));
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("NOSUCHFILE.HLP")));
    EXPECT_EQ(encodeConfig(common.Config), before);
    EXPECT_EQ(common.SeatFace, copy.SeatFace);
    EXPECT_EQ(common.PlayerPlace, copy.PlayerPlace);
    EXPECT_TRUE(main->isVisible());
    // The game stays running: the help command leaves the menus alone.
    EXPECT_TRUE(main->MENU_ABORT->isEnabled());
    EXPECT_FALSE(main->MENU_OPTION->isEnabled());
}

TEST_F(CommandsTest, HelpFileFromTheCurrentDirectoryAndHelpOnHelp)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    // The help file is looked for in the current directory, so the test moves into a temporary one
    // and writes the file there.
    QDir::setCurrent(dir.path());
    GameParams params = tarnwickParams();
    params.helpFile = QStringLiteral("SAMPLE.HLP");
    QFile file(dir.filePath(params.helpFile));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<html><body><h2>遊び方</h2></body></html>").toUtf8());
    file.close();
    makeMain(params);
    connectCommonCommands(*main, {});

    main->MENU_HOWTO[0]->trigger();
    EXPECT_EQ(helpWindow(*main).browser()->toPlainText().trimmed(), QStringLiteral("遊び方"));
    // The second How-to entry opens help on help, whose text does not come from the game's file.
    main->MENU_HOWTO[1]->trigger();
    EXPECT_TRUE(helpWindow(*main).browser()->toPlainText().startsWith(QStringLiteral("ヘルプの使い方")));
    // Both commands reuse one HelpWindow instead of opening a second.
    EXPECT_EQ(main->findChildren<HelpWindow*>().size(), 1);
    QDir::setCurrent(previous);
}

} // namespace
} // namespace marrowby::test
