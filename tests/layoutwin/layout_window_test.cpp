// PELLORY32's window driven through real mouse and key events, with instant pacing.
#include "layout/layoutwindow.h"
#include "layout/option1.h"
#include "layout/params.h"
#include "pictures/pictures.h"
#include "shell/cardview.h"
#include "shell/controls3d.h"
#include "shell/mainframe.h"
#include "shell/pacing.h"
#include "shell/platform.h"
#include "shell/shellwindows.h"
#include "tests/support/table_window_test.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace marrowby;
using namespace marrowby::layout;

namespace {

using test::saveShot;

// Both images are converted to ARGB32 first, so the same picture in different pixel formats
// compares equal.
bool sameImage(const QLabel* label, const QImage& image)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
           image.convertToFormat(QImage::Format_ARGB32);
}

// A player at the table: plays the first card that fits, else passes, and tries a few
// clicks that must change nothing.
class Robot : public test::TableRobot {
public:
    explicit Robot(LayoutWindow& table) : TableRobot(table.frame(), QStringLiteral("layout")), table_(table) {}

    // The hook may end the turn itself, for example by passing or aborting. actOnTable then
    // rechecks HumanWait before acting.
    std::function<void()> onHumanTurn; // called when the human's turn begins
    bool alwaysPass = false;
    // humanTurns counts calls made while the pass button is visible and the game waits for the
    // human.
    int humanTurns = 0;
    bool monitorSeen = false;
    bool refusedClickChecked = false;
    bool clickOutsideTurnChecked = false;

private:
    void actOnTable() override
    {
        LayoutGame& g = table_.game();
        // The monitor counts as seen once window 0 shows its remaining-cards caption.
        if (Info0* monitor = TheMonitors().window(0))
            if (monitor->Label1->text().startsWith(QStringLiteral("残り枚数："))) monitorSeen = true;
        takeShots(g);

        // HumanWait other than -1 means the game is not waiting for the human. Only the
        // out-of-turn click check runs then.
        if (g.HumanWait != -1) {
            clickOutsideTheTurn(g);
            return;
        }
        // The pass button is visible only in the human's turn. Without it there is nothing to do.
        if (!table_.Command1->isVisible()) return;
        ++humanTurns;
        if (onHumanTurn) onHumanTurn();
        if (g.HumanWait != -1) return;
        if (!refusedClickChecked) checkRefusedClick(g);
        if (alwaysPass) {
            QTest::mouseClick(table_.Command1, Qt::LeftButton);
            return;
        }
        // A raised card from a pass stays raised: lower it first.
        if (g.CardLifted == -1) QTest::mouseClick(table_.Picture1[g.LiftIndex], Qt::LeftButton);
        for (int i = 0; i < HandPictures; ++i) {
            // The first visible picture whose slot card CanPlayCard accepts is raised with a left
            // click and played with a right click. If none fits, the robot passes.
            if (!table_.Picture1[i]->isVisible() || !g.CanPlayCard(table_.frame().common().CardSlot[i])) continue;
            QTest::mouseClick(table_.Picture1[i], Qt::LeftButton);
            QTest::mouseClick(table_.Picture1[i], Qt::RightButton);
            return;
        }
        QTest::mouseClick(table_.Command1, Qt::LeftButton);
    }

    // A right click with no card raised changes nothing.
    void checkRefusedClick(LayoutGame& g)
    {
        for (int i = 0; i < HandPictures; ++i) {
            // Pictures are skipped while a card is raised, so the right click lands with nothing
            // raised. The check runs once, at the first turn that allows it.
            if (!table_.Picture1[i]->isVisible() || g.CardLifted == -1) continue;
            const QPoint before = table_.Picture1[i]->pos();
            QTest::mouseClick(table_.Picture1[i], Qt::RightButton);
            // HumanWait still -1 means the game still waits for the human, so the click played
            // nothing.
            EXPECT_EQ(g.HumanWait, -1);
            EXPECT_TRUE(table_.Picture1[i]->isVisible());
            EXPECT_EQ(table_.Picture1[i]->pos(), before);
            refusedClickChecked = true;
            return;
        }
    }

    // A click on a hand card while the computer plays raises nothing.
    void clickOutsideTheTurn(LayoutGame& g)
    {
        // This runs only while a computer seat moves, meaning TurnSeat is 1 or more. It picks a
        // lowered picture, so any change in Top or CardLifted would come from the click.
        if (clickOutsideTurnChecked || g.TurnSeat < 1) return;
        for (int i = 0; i < HandPictures; ++i) {
            if (!table_.Picture1[i]->isVisible() || g.Picture1[i].Top != HandTop) continue;
            const int16_t lifted = g.CardLifted;
            QTest::mouseClick(table_.Picture1[i], Qt::LeftButton);
            EXPECT_EQ(g.Picture1[i].Top, HandTop);
            EXPECT_EQ(g.CardLifted, lifted);
            clickOutsideTurnChecked = true;
            return;
        }
    }

    void takeShots(LayoutGame& g)
    {
        MainFrame& f = table_.frame();
        // Each shot is saved at most once per robot. The deal shot is a face-down picture caught
        // mid-fall, between the top edge and HandTop.
        if (!dealShot_) {
            for (const CardPicture& p : g.Picture1)
                if (p.Visible && p.Top > 0 && p.Top < HandTop && p.Picture == 0) {
                    dealShot_ = true;
                    saveShot(&f, QStringLiteral("layout-deal.png"));
                    break;
                }
        }
        if (!sevensShot_ && g.Panel3D1.Visible && g.Panel3D1.Caption == "７みーつけた！！") {
            sevensShot_ = true;
            saveShot(&f, QStringLiteral("layout-sevens.png"));
        }
        // The wrap shot is taken at the first sight of any reversed row.
        if (!wrappedShot_ && std::find(g.RowReversed.begin(), g.RowReversed.end(), -1) != g.RowReversed.end()) {
            wrappedShot_ = true;
            saveShot(&f, QStringLiteral("layout-wrapped.png"));
        }
    }

    LayoutWindow& table_;
    bool dealShot_ = false;
    bool sevensShot_ = false;
    bool wrappedShot_ = false;
};

class LayoutWindowTest : public test::TableWindowTest {
protected:
    LayoutWindowTest() : TableWindowTest("PELLORY.CFG") {}
};

} // namespace

TEST_F(LayoutWindowTest, AWholeGameByClicksFromF2ToTheResults)
{
    common.Config.MonitorOn = -1;
    common.Config.RuleFlag1 = -1;
    // The window is built after the config changes, so MonitorOn and the rule flag apply from the
    // first deal.
    MainFrame frame(pelloryParams(), common);
    LayoutWindow table(frame, rng);
    frame.show();
    EXPECT_EQ(frame.pos(), QPoint(0, 0));
    EXPECT_EQ(table.Picture1[0]->cursor().shape(), Face0::MouseIcon().shape());
    EXPECT_EQ(table.Command1->cursor().shape(), passPointer().shape());
    // The pass button lives inside the prompt panel, so its geometry is relative to Panel3D1.
    EXPECT_EQ(table.Command1->parentWidget(), table.Panel3D1);
    EXPECT_EQ(table.Command1->geometry(), twRect(1860, 2160, 735, 435));
    EXPECT_EQ(table.Command1->text(), QStringLiteral("パス"));
    EXPECT_EQ(table.Image2[51]->geometry(), twRect(8130, 240 + 990 * 3, 1065, 1425));

    Robot robot(table);
    QString status;
    robot.onHumanTurn = [&] {
        // The status is captured at the first human turn only. By then no pass has been made,
        // which shows as "0 / 3".
        if (status.isEmpty()) status = table.Panel3D2->caption();
        EXPECT_EQ(table.Panel3D1->caption(), QStringLiteral("カードを選択して下さい。"));
    };
    int faces = 0;
    robot.onResult = [&](Result0* result) {
        // Each result slot's label must be empty. faces counts the slots that received a picture,
        // and at least one must.
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(result->Label1[k]->text().isEmpty()) << k;
            faces += !result->Image1[k]->pixmap().isNull();
        }
    };
    playOneGame(frame, robot);

    EXPECT_EQ(robot.resultsSeen, 1);
    EXPECT_GE(faces, 1);
    EXPECT_GT(robot.humanTurns, 0);
    EXPECT_TRUE(robot.monitorSeen);
    EXPECT_TRUE(robot.refusedClickChecked);
    EXPECT_TRUE(robot.clickOutsideTurnChecked);
    EXPECT_EQ(status, QStringLiteral("参加人数： 4\rパス回数： 0 / 3\r変則ルール：あり"));
    // One finished game is counted once, and exactly one of the four place counters goes up.
    EXPECT_EQ(common.Config.Score.PlayCount, 1);
    EXPECT_EQ(common.Config.Score.FirstCount + common.Config.Score.SecondCount +
                  common.Config.Score.ThirdCount + common.Config.Score.LowerCount,
              1);
    EXPECT_TRUE(heard("event01.wav")); // faces picked
    EXPECT_TRUE(heard("event02.wav")); // cards
    EXPECT_TRUE(heard("event03.wav")); // results
    expectClearTable(table);
}

TEST_F(LayoutWindowTest, AHumanWhoPassesOutWatchesTheComputersFinish)
{
    // Limit 0 drops the human at the first pass, so the robot's first turn is its last.
    common.Config.RuleNumber = 0;
    common.Config.SimpleView = -1;
    MainFrame frame(pelloryParams(), common);
    LayoutWindow table(frame, rng);
    frame.show();

    Robot robot(table);
    robot.alwaysPass = true;
    bool checkedAfterPass = false;
    robot.onHumanTurn = [&] {
        if (robot.humanTurns != 1) return;
        std::vector<CardCode> hand;
        for (int i = 0; i < HandPictures; ++i)
            if (table.Picture1[i]->isVisible()) hand.push_back(common.CardSlot[i]);
        // After this click, the hand is already on the table and PlayerPlace[0] is -1, while the
        // prompt keeps its text.
        QTest::mouseClick(table.Command1, Qt::LeftButton);
        // The hand is gone to the table at once; the prompt stays until the next turn.
        for (CardView* view : table.Picture1) EXPECT_FALSE(view->isVisible());
        for (CardCode c : hand) EXPECT_TRUE(table.Image2[c]->isVisible()) << c;
        EXPECT_EQ(table.Panel3D2->caption(), QStringLiteral("参加人数： 4\rパス回数： 1 / 0\r変則ルール：なし"));
        EXPECT_EQ(table.Panel3D1->caption(), QStringLiteral("カードを選択して下さい。"));
        EXPECT_EQ(common.PlayerPlace[0], -1);
        checkedAfterPass = true;
    };
    bool humanShown = false;
    robot.onResult = [&](Result0* result) {
        // The slots are compared pixel by pixel through sameImage. humanShown must stay false.
        for (int k = 0; k < 3; ++k) humanShown |= sameImage(result->Image1[k], Face0::Image1(8));
    };
    playOneGame(frame, robot);

    EXPECT_TRUE(checkedAfterPass);
    EXPECT_EQ(robot.humanTurns, 1);
    EXPECT_EQ(robot.resultsSeen, 1);
    EXPECT_FALSE(humanShown);
    EXPECT_EQ(common.Config.Score.PlayCount, 1);
    // The game still counts, as a lower place.
    EXPECT_EQ(common.Config.Score.LowerCount, 1);
    EXPECT_TRUE(heard("event01.wav")); // the pass button
    expectClearTable(table);
}

TEST_F(LayoutWindowTest, AbortAnsweredYesInTheHumansTurnEndsWithoutResultsOrCounting)
{
    MainFrame frame(pelloryParams(), common);
    LayoutWindow table(frame, rng);
    frame.show();

    Robot robot(table);
    bool abortGreyedBefore = false;
    // The message box will answer Yes, so the abort goes through as soon as F3 asks.
    answer = MsgAnswer::Yes;
    robot.onHumanTurn = [&] {
        if (robot.humanTurns != 1) return;
        EXPECT_TRUE(frame.MENU_ABORT->isEnabled());
        // The window must be active before the key press, or F3 would not reach the menu.
        frame.activateWindow(); // the opponent choice had the focus
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, Qt::Key_F3);
    };
    QTimer watch;
    // A zero-interval timer fires on each event-loop pass. It records Abort disabled while a game
    // runs (Start disabled) but no turn has begun (TurnSeat below 0).
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Before the first turn (deal and sevens) Abort stays greyed out.
        if (!frame.MENU_START->isEnabled() && table.game().TurnSeat < 0 && !frame.MENU_ABORT->isEnabled())
            abortGreyedBefore = true;
    });
    watch.start(0);
    playOneGame(frame, robot);

    expectOneMessage(QStringLiteral("中断してよろしいですか？"), QStringLiteral("Pellory（Brastle）３２"),
                     MsgButtons::YesNo);
    EXPECT_TRUE(abortGreyedBefore);
    // An abort skips the results and the score. ClearTable still runs, so AbortGame is back to 0
    // afterwards.
    EXPECT_EQ(robot.resultsSeen, 0);
    EXPECT_EQ(robot.humanTurns, 1);
    EXPECT_EQ(common.Config.Score.PlayCount, 0);
    EXPECT_EQ(table.game().AbortGame, 0); // cleared with the table for the next game
    expectClearTable(table);
}

TEST_F(LayoutWindowTest, OptionsLoadAndTheSpinArrowsStepAndWrap)
{
    common.Config.RuleFlag1 = 5; // any value but 0 shows checked
    MainFrame frame(pelloryParams(), common);
    Option1 dialog(frame);
    dialog.show();
    saveShot(&dialog, QStringLiteral("layout-options.png"));
    EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral(" 4"));
    EXPECT_EQ(dialog.Text1[1]->text(), QStringLiteral(" 3"));
    // The pass box takes up to three characters, so the out-of-range entries "20" and "99" can be
    // typed.
    EXPECT_EQ(dialog.Text1[1]->maxLength(), 3);
    EXPECT_TRUE(dialog.Check3D1[0]->isChecked());
    EXPECT_EQ(dialog.Check3D1[0]->text(), QStringLiteral("変則ルール"));
    EXPECT_EQ(dialog.size(), QSize(tw(3750), tw(5025)));

    struct SpinCase {
        int box;
        const char* start;
        bool up;
        const char* expected;
    };
    // Box 0 counts 3..8. Up from 8 or more wraps to 3, down from 3 or less wraps to 8, and other
    // values step by one. Box 1 counts 0..13 the same way, wrapping up from 13 or more to 0 and
    // down from 0 to 13. Empty text steps as 0: up gives " 1", down in box 1 gives " 13". Results
    // carry a leading space.
    const SpinCase cases[] = {
        {0, "8", true, " 3"},   {0, "3", false, " 8"}, {0, "5", true, " 6"},  {0, "12", false, " 11"},
        {0, "12", true, " 3"},   {0, "1", true, " 2"},   {0, "1", false, " 8"},  {0, "", true, " 1"},
        {1, "13", true, " 0"},  {1, "0", false, " 13"}, {1, "7", false, " 6"}, {1, "", false, " 13"},
        {1, "20", false, " 19"}, {1, "20", true, " 0"},
    };
    for (const SpinCase& c : cases) {
        test::typeNumber(dialog.Text1[c.box], c.start);
        test::clickSpin(dialog.Spin1[c.box], c.up);
        EXPECT_EQ(dialog.Text1[c.box]->text(), QString::fromLatin1(c.expected))
            << c.box << " '" << c.start << "' " << (c.up ? "up" : "down");
    }
    // The spin arrows change only the text boxes, never the config.
    EXPECT_EQ(common.Config.PlayerCount, 4); // the arrows store nothing
    EXPECT_EQ(common.Config.RuleNumber, 3);
}

TEST_F(LayoutWindowTest, OptionSetRefusesOutOfRangeValuesInOrder)
{
    struct Case {
        const char* players;
        const char* passes;
        const char* message; // nullptr: accepted
        int16_t storedPlayers, storedPasses;
    };
    // The player count is checked first. "", 9 and 2 fail, even when the passes are also bad. When
    // only the passes fail, the player count is already stored (6 or 3) while RuleNumber keeps 3.
    // Empty passes are accepted as 0, and 13 is the highest accepted.
    const Case cases[] = {
        {"", "3", "人数が規定範囲を超えています。", 4, 3},
        {"9", "3", "人数が規定範囲を超えています。", 4, 3},
        {"2", "14", "人数が規定範囲を超えています。", 4, 3},
        {"6", "14", "パス数が規定範囲を超えています。", 6, 3},
        {"3", "99", "パス数が規定範囲を超えています。", 3, 3},
        {"8", "", nullptr, 8, 0},
        {"3", "13", nullptr, 3, 13},
    };
    for (const Case& c : cases) {
        common.Config.PlayerCount = 4;
        common.Config.RuleNumber = 3;
        common.Config.RuleFlag1 = 0;
        common.Config.SimpleView = 0;
        messages.clear();
        MainFrame frame(pelloryParams(), common);
        Option1 dialog(frame);
        dialog.show();
        test::typeNumber(dialog.Text1[0], c.players);
        test::typeNumber(dialog.Text1[1], c.passes);
        // Both checkboxes start cleared, so these clicks tick them. An accepted set then stores -1
        // in RuleFlag1 and SimpleView.
        QTest::mouseClick(dialog.Check3D1[0], Qt::LeftButton);
        QTest::mouseClick(dialog.Check3D1[10], Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape); // Escape presses "設定" too
        if (c.message) {
            expectOneMessage(QString::fromUtf8(c.message), QStringLiteral("Pellory（Brastle）３２"), MsgButtons::Ok);
            EXPECT_TRUE(dialog.isVisible());
            // A refused set leaves the dialog open with the typed passes text as it was.
            EXPECT_EQ(dialog.Text1[1]->text(), QString::fromLatin1(c.passes));
            EXPECT_EQ(common.Config.RuleFlag1, 0); // checks are stored only when both numbers pass
            EXPECT_EQ(common.Config.SimpleView, 0);
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(common.Config.RuleFlag1, -1);
            EXPECT_EQ(common.Config.SimpleView, -1);
        }
        EXPECT_EQ(common.Config.PlayerCount, c.storedPlayers) << c.players << "/" << c.passes;
        EXPECT_EQ(common.Config.RuleNumber, c.storedPasses) << c.players << "/" << c.passes;
    }
}
