// TARNWICK32's window driven through real mouse and key events, with instant pacing.
#include "rummy/rummywindow.h"
#include "shell/cardview.h"
#include "rummy/params.h"

#include "shell/controls3d.h"
#include "shell/mainframe.h"
#include "rummy/option1.h"
#include "shell/platform.h"
#include "shell/shellwindows.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "tests/support/table_window_test.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace marrowby;
using namespace marrowby::rummy;

namespace {

using test::saveShot;

// A player at the table: draws, melds what it can and discards as a person would.
class Robot : public test::TableRobot {
public:
    explicit Robot(RummyWindow& table) : TableRobot(table.frame(), QStringLiteral("rummy")), table_(table) {}

    // Runs at the start of each human draw step, before the robot draws. It may end the turn
    // itself, for example by aborting.
    std::function<void()> onHumanTurn;   // called when the human may draw
    bool meldWhenPossible = true;
    bool monitorCaptionSeen = false;
    QString lastMonitorCaption;
    int humanTurns = 0;

private:
    void actOnTable() override
    {
        // The caption of the first monitor window is recorded at every step, so the test can check
        // that it ever showed the score prefix.
        if (Info0* monitor = TheMonitors().window(0)) {
            lastMonitorCaption = monitor->windowTitle();
            if (lastMonitorCaption.startsWith(QStringLiteral("相手情報モニタ："))) monitorCaptionSeen = true;
        }

        RummyGame& g = table_.game();
        MainFrame& f = table_.frame();

        switch (g.TurnStep) {
        case 0:
            // StockOpen of -1 marks the human's draw step. The robot draws by clicking Image2[3]
            // only if the callback has left the step unchanged.
            if (g.StockOpen == -1) {
                ++humanTurns;
                if (humanTurns == 1) saveShot(&f, QStringLiteral("rummy-dealt.png"));
                if (onHumanTurn) onHumanTurn();
                if (g.TurnStep == 0) QTest::mouseClick(table_.Image2[3], Qt::LeftButton);
            }
            break;
        case 1:
            if (meldWhenPossible) raiseAMeld(g);
            // A right click on the hand confirms the raised cards as a meld.
            QTest::mouseClick(table_.Picture1[0], Qt::RightButton);
            // If the step is still 1, the meld was refused. Every raised unmelded card is lowered,
            // except the drawn card while TakenLock holds it, and the empty meld is confirmed.
            if (g.TurnStep == 1) { // refused: lower everything and lay nothing
                for (int i = g.MeldCount[0]; i < 8; ++i)
                    if (table_.Picture1[i]->isVisible() && g.Picture1[i].Top == RaisedTop &&
                        !(i == 7 && g.TakenLock == -1))
                        QTest::mouseClick(table_.Picture1[i], Qt::LeftButton);
                QTest::mouseClick(table_.Picture1[0], Qt::RightButton);
            }
            if (g.MeldCount[0] > 0 && !meldShot_) {
                meldShot_ = true;
                saveShot(&f, QStringLiteral("rummy-meld.png"));
            }
            break;
        case 2:
            // LiftIndex of -1 means no card is lifted, so the drawn card (picture 7) is lifted as
            // the discard before the right click ends the turn.
            if (g.LiftIndex == -1) QTest::mouseClick(table_.Picture1[7], Qt::LeftButton);
            QTest::mouseClick(table_.Picture1[0], Qt::RightButton);
            break;
        default: break;
        }
    }

    // Raises three cards of one rank, or three sevens-free run cards, when the hand has them.
    void raiseAMeld(RummyGame& g)
    {
        const Common& c = table_.frame().common();
        const int m = g.MeldCount[0];
        std::vector<int> pictures;
        // Candidates are the unmelded hand pictures from MeldCount onward plus picture 7. Picture
        // 7 shows the card at DrawPos rather than a hand cell.
        for (int i = m; i < 7; ++i) pictures.push_back(i);
        pictures.push_back(7);
        auto code = [&](int p) { return p == 7 ? c.CardSlot[g.DrawPos] : c.CardSlot[p]; };
        for (int rank = 0; rank < 13; ++rank) {
            std::vector<int> same;
            for (int p : pictures)
                if (cardRank(code(p)) == rank) same.push_back(p);
            // Only sets of one rank are raised. The first rank with three or more candidates that
            // still fits within seven melded cards wins, and cards already raised are not clicked
            // again, since a click would lower them.
            if (same.size() >= 3 && m + int(same.size()) <= 7) {
                for (int p : same)
                    if (g.Picture1[p].Top != RaisedTop) QTest::mouseClick(table_.Picture1[p], Qt::LeftButton);
                return;
            }
        }
    }

    RummyWindow& table_;
    bool meldShot_ = false;
};

class RummyWindowTest : public test::TableWindowTest {
protected:
    RummyWindowTest() : TableWindowTest("TARNWICK.CFG") {}
};

} // namespace

TEST_F(RummyWindowTest, AWholeGameByClicksFromF2ToTheResults)
{
    common.Config.MonitorOn = -1;
    MainFrame frame(tarnwickParams(), common);
    RummyWindow table(frame, rng);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // The frame must open at the screen origin, and the hand pictures must use the table's own
    // mouse cursor.
    EXPECT_EQ(frame.pos(), QPoint(0, 0));
    EXPECT_EQ(table.Picture1[0]->cursor().shape(), Face0::MouseIcon().shape());

    Robot robot(table);
    playOneGame(frame, robot);

    EXPECT_EQ(robot.resultsSeen, 1);
    EXPECT_GT(robot.humanTurns, 0);
    EXPECT_TRUE(robot.menuRunningSeen);
    EXPECT_TRUE(robot.monitorCaptionSeen) << robot.lastMonitorCaption.toStdString();
    // A finished game adds one to the play count and exactly one to the place counters.
    EXPECT_EQ(common.Config.Score.PlayCount, 1);
    EXPECT_EQ(common.Config.Score.FirstCount + common.Config.Score.SecondCount +
                  common.Config.Score.ThirdCount + common.Config.Score.LowerCount,
              1);
    EXPECT_TRUE(heard("event01.wav")); // faces picked
    EXPECT_TRUE(heard("event02.wav")); // cards
    EXPECT_TRUE(heard("event03.wav")); // results

    // Afterwards: the table is clear and the menu as at start.
    expectClearTable(table);
}

// The abort is asked for on the first human turn only and answered Yes. The game then ends with no
// results and no counted play, and the menus return to their idle state.
TEST_F(RummyWindowTest, AbortAnsweredYesDuringTheHumansTurnEndsWithoutResultsOrCounting)
{
    MainFrame frame(tarnwickParams(), common);
    RummyWindow table(frame, rng);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    Robot robot(table);
    answer = MsgAnswer::Yes;
    bool asked = false;
    robot.onHumanTurn = [&] {
        if (asked) return;
        asked = true;
        // The panel caption asks the player to take a card from the table.
        EXPECT_EQ(table.Panel3D1->caption(), QStringLiteral("場から１枚取って下さい。"));
        frame.activateWindow(); // the opponent choice had the focus
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, Qt::Key_F3);
    };
    playOneGame(frame, robot);

    ASSERT_TRUE(asked);
    // The confirmation is a Yes/No message under the window's title.
    expectOneMessage(QStringLiteral("中断してよろしいですか？"), QStringLiteral("Tarnwick３２"), MsgButtons::YesNo);
    EXPECT_EQ(robot.resultsSeen, 0);
    EXPECT_EQ(robot.humanTurns, 1);
    EXPECT_EQ(common.Config.Score.PlayCount, 0);
    EXPECT_EQ(table.game().AbortGame, 0); // cleared with the table for the next game
    EXPECT_TRUE(frame.MENU_START->isEnabled());
    EXPECT_FALSE(frame.MENU_ABORT->isEnabled());
}

TEST_F(RummyWindowTest, TheStatusPanelListsTheRulesDuringAGame)
{
    common.Config.PlayerCount = 5;
    common.Config.RuleNumber = 3;
    common.Config.RuleFlag1 = -1;
    common.Config.RuleFlag2 = 0;
    MainFrame frame(tarnwickParams(), common);
    RummyWindow table(frame, rng);
    frame.show();

    Robot robot(table);
    answer = MsgAnswer::Yes;
    QString status;
    // The first human turn captures the status panel and aborts through the menu, so only one turn
    // is played.
    robot.onHumanTurn = [&] {
        if (!status.isEmpty()) return;
        status = table.Panel3D2->caption();
        frame.MENU_ABORT->trigger();
    };
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    playOneGame(frame, robot);
    // Each line ends in a carriage return. The player count and run length are right-aligned in
    // two columns. RuleFlag1 is shown as present and RuleFlag2 as absent.
    EXPECT_EQ(status, QStringLiteral("参加人数： 5\r連続枚数： 3\r追加セット：有\r複数セット：無\r"));
}

namespace {

struct SpinCase {
    int box;
    const char* start;
    bool up;
    const char* expected;
};

} // namespace

TEST_F(RummyWindowTest, OptionSpinArrowsStepAndWrap)
{
    MainFrame frame(tarnwickParams(), common);
    Option1 dialog(frame);
    dialog.show();
    saveShot(&dialog, QStringLiteral("rummy-options.png"));
    // Box 0 (players) cycles 2 to 5 and box 1 (run length) cycles 2 to 7. Up from the top or
    // beyond wraps to the minimum, and down from the minimum or below wraps to the maximum.
    // Otherwise a value steps by one even outside the range: 9 down gives 8, and an empty box
    // counts as 0, so up gives 1. Results are right-aligned in two columns.
    const SpinCase cases[] = {
        {0, "5", true, " 2"}, {0, "2", false, " 5"}, {0, "3", true, " 4"},  {0, "9", false, " 8"},
        {0, "9", true, " 2"},  {0, "0", true, " 1"},   {0, "0", false, " 5"},  {1, "7", true, " 2"},
        {1, "2", false, " 7"}, {1, "4", false, " 3"}, {1, "", true, " 1"},
    };
    for (const SpinCase& c : cases) {
        test::typeNumber(dialog.Text1[c.box], c.start);
        test::clickSpin(dialog.Spin1[c.box], c.up);
        EXPECT_EQ(dialog.Text1[c.box]->text(), QString::fromLatin1(c.expected))
            << c.box << " '" << c.start << "' " << (c.up ? "up" : "down");
    }
    EXPECT_EQ(common.Config.PlayerCount, 4); // the arrows store nothing
}

TEST_F(RummyWindowTest, OptionSetRefusesOutOfRangeValuesInOrder)
{
    struct Case {
        const char* players;
        const char* run;
        const char* message; // nullptr: accepted
        int16_t storedPlayers;
    };
    // Players must be 2 to 5 and are checked before the run length of 2 to 7, so "6"/"9" reports
    // only the player count. A passing player count is stored even when the run length then fails,
    // as with "5"/"1" storing 5. A failure keeps the dialog open with the typed text.
    const Case cases[] = {
        {"", "3", "人数が規定範囲を超えています。", 4},
        {"1", "3", "人数が規定範囲を超えています。", 4},
        {"6", "9", "人数が規定範囲を超えています。", 4},
        {"3", "", "連続枚数が規定範囲を超えています。", 3},
        {"5", "1", "連続枚数が規定範囲を超えています。", 5},
        {"2", "8", "連続枚数が規定範囲を超えています。", 2},
        {"2", "7", nullptr, 2},
    };
    for (const Case& c : cases) {
        common.Config.PlayerCount = 4;
        common.Config.RuleNumber = 3;
        common.Config.RuleFlag1 = 0;
        messages.clear();
        MainFrame frame(tarnwickParams(), common);
        Option1 dialog(frame);
        dialog.show();
        test::typeNumber(dialog.Text1[0], c.players);
        test::typeNumber(dialog.Text1[1], c.run);
        // Ticking the first check box should store RuleFlag1 as -1, but only on the accepted case.
        QTest::mouseClick(dialog.Check3D1[0], Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape); // Escape presses "設定" too
        if (c.message) {
            expectOneMessage(QString::fromUtf8(c.message), QStringLiteral("Tarnwick３２"), MsgButtons::Ok);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.Text1[0]->text(), QString::fromLatin1(c.players));
            EXPECT_EQ(common.Config.RuleFlag1, 0); // checks are stored only when both numbers pass
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(common.Config.RuleNumber, 7);
            EXPECT_EQ(common.Config.RuleFlag1, -1);
        }
        EXPECT_EQ(common.Config.PlayerCount, c.storedPlayers) << c.players << "/" << c.run;
    }
}
