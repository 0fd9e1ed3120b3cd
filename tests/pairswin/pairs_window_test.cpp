// QUORREL32's window driven through real mouse and key events, with instant pacing.
#include "pairs/option1.h"
#include "pairs/pairswindow.h"
#include "pairs/params.h"
#include "shell/cardview.h"
#include "shell/controls3d.h"
#include "shell/mainframe.h"
#include "shell/platform.h"
#include "shell/shellwindows.h"
#include "tests/support/table_window_test.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <random>

using namespace marrowby;
using namespace marrowby::pairs;

namespace {

using test::saveShot;

// A press where a person can reach fan card k: its uncovered strip at the left, or
// its raised top edge when it stands lifted.
void pressFan(PairsWindow& table, int k, Qt::MouseButton button)
{
    // A card counts as lifted only when its Top is exactly FanLiftedTop.
    const bool lifted = table.game().Image2[k].Top == FanLiftedTop;
    // Unlifted, only the left strip of a fan card is uncovered, since the next card overlaps the
    // rest, so the press goes low at the left edge; a lifted card shows its top edge above its
    // neighbours, so the press goes near the top.
    QTest::mouseClick(table.Image2[k], button, {}, lifted ? QPoint(40, 8) : QPoint(8, 60));
}

// Fan cards a person can reach: on view and starting inside the window.
std::vector<int> reachableFan(PairsWindow& table)
{
    std::vector<int> out;
    for (int k = 0; k < HandRoom; ++k)
        if (table.Image2[k]->isVisible() && table.Image2[k]->x() < table.frame().table()->width()) out.push_back(k);
    return out;
}

// A player at the screen: lifts a fan card it can reach and takes it, one press a look.
class Robot : public test::TableRobot {
public:
    // The fixed seed of 11 makes the robot pick the same fan cards in the same order on every run.
    explicit Robot(PairsWindow& table) : TableRobot(table.frame(), QStringLiteral("pairs")), table_(table), dice_(11) {}

    std::function<void()> onHumanTurn; // at the first look of each human turn
    std::function<void()> onLifted;    // a card stands lifted, before the take
    int humanTurns = 0;
    QString statusSeen;
    QString monitorSeen;
    bool hiddenCardShown = false; // the king of spades or the joker in the hand of a 51-card game

private:
    // Called at each look: it records the status caption once the menu run has been seen, the
    // monitor's text at every look, and whether a hand picture shows 52 or 53, which are codes 51
    // and 52 plus one, while the deck has 51 cards.
    void actOnTable() override
    {
        PairGame& g = table_.game();
        MainFrame& f = table_.frame();
        if (menuRunningSeen && statusSeen.isEmpty()) statusSeen = table_.Panel3D2->caption();
        if (Info0* monitor = TheMonitors().window(0)) monitorSeen = monitor->Label1->text();
        if (f.common().DeckSize == 51)
            for (int k = 0; k < HandRoom; ++k)
                if (g.Picture1[k].Visible && (g.Picture1[k].Picture == 52 || g.Picture1[k].Picture == 53))
                    hiddenCardShown = true;

        // Outside a human wait, or while a take runs, the turn flag drops so that the next waiting
        // look starts a new turn.
        if (g.HumanWait != -1 || g.TakeRunning != 0) {
            inTurn_ = false;
            return;
        }
        // The first look of a turn only counts it and runs the hook, pressing nothing, so the hook
        // sees the table as the turn began.
        if (!inTurn_) {
            inTurn_ = true;
            ++humanTurns;
            if (onHumanTurn) onHumanTurn();
            return;
        }
        const std::vector<int> fan = reachableFan(table_);
        if (fan.empty()) return;
        const int k = fan[std::uniform_int_distribution<size_t>(0, fan.size() - 1)(dice_)];
        // With nothing lifted a left press lifts the card; with a card lifted a right press takes.
        if (g.CardLifted == 0) {
            pressFan(table_, k, Qt::LeftButton);
        } else {
            if (onLifted) onLifted();
            // The hook may have ended the wait, for instance through an abort, so the take is
            // pressed only while the human still waits.
            if (g.HumanWait == -1) pressFan(table_, k, Qt::RightButton);
        }
    }

    PairsWindow& table_;
    std::mt19937 dice_;
    bool inTurn_ = false;
};

class PairsWindowTest : public test::TableWindowTest {
protected:
    PairsWindowTest() : TableWindowTest("QUORREL.CFG") {}

    // The base setup runs first; then every test starts from the joker game with four players
    // unless it sets its own.
    void SetUp() override
    {
        TableWindowTest::SetUp();
        common.Config.GameVariant = 0;
        common.Config.PlayerCount = 4;
    }

    void showTable(MainFrame& frame)
    {
        frame.show();
        frame.activateWindow();
        // The frame must be the active window before key and mouse events are sent, or they would
        // not reach it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }
};

} // namespace

TEST_F(PairsWindowTest, AJokerGameByClicksFromF2ToTheResults)
{
    common.Config.MonitorOn = -1;
    MainFrame frame(quorrelParams(), common);
    PairsWindow table(frame, rng);
    showTable(frame);
    // The frame opens at the screen's top left, and every hand and fan card uses Face0's mouse
    // cursor.
    EXPECT_EQ(frame.pos(), QPoint(0, 0));
    for (int k = 0; k < HandRoom; ++k) {
        EXPECT_EQ(table.Picture1[k]->cursor().shape(), Face0::MouseIcon().shape());
        EXPECT_EQ(table.Image2[k]->cursor().shape(), Face0::MouseIcon().shape());
    }

    Robot robot(table);
    bool liftedShot = false;
    robot.onLifted = [&] {
        // The checks and the screenshot run only at the first lift of the game.
        if (liftedShot) return;
        liftedShot = true;
        const PairGame& g = table.game();
        // The lifted card stands 300 twips above the others.
        EXPECT_EQ(table.Image2[g.LiftIndex]->y(), tw(FanLiftedTop));
        // The fan shows the hand of the seat being drawn from, so only its held cards are checked
        // at FanTop.
        for (int k = 0; k < g.Held(g.DrawSeat); ++k)
            if (k != g.LiftIndex) { EXPECT_EQ(table.Image2[k]->y(), tw(FanTop)) << k; }
        EXPECT_EQ(table.Image2[g.LiftIndex]->x(), tw(FanLeft(g.LiftIndex)));
        EXPECT_EQ(table.Panel3D1->caption(), QStringLiteral("カードを選択して下さい。"));
        saveShot(&frame, QStringLiteral("pairs-fan-lifted.png"));
    };
    playOneGame(frame, robot);

    EXPECT_TRUE(liftedShot);
    EXPECT_EQ(robot.resultsSeen, 1);
    EXPECT_GT(robot.humanTurns, 0);
    // The status caption joins three lines with \r; the second carries the player count of 4.
    EXPECT_EQ(robot.statusSeen, QStringLiteral("Quorrel抜き\r参加人数： 4\r合せ札色含まず"));
    EXPECT_TRUE(robot.monitorSeen.startsWith(QStringLiteral("残り枚数："))) << robot.monitorSeen.toStdString();
    EXPECT_EQ(common.Config.Score.PlayCount, 1);
    // A finished game counts as played once and adds to exactly one of the place counters.
    EXPECT_EQ(common.Config.Score.FirstCount + common.Config.Score.SecondCount + common.Config.Score.ThirdCount +
                  common.Config.Score.LowerCount,
              1);
    EXPECT_TRUE(heard("event01.wav")); // faces picked
    EXPECT_TRUE(heard("event02.wav")); // cards dealt, lifted and taken
    EXPECT_TRUE(heard("event03.wav")); // results
    expectClearTable(table);
}

TEST_F(PairsWindowTest, AHiddenCardGameByClicksFromF2ToTheResults)
{
    common.Config.GameVariant = -1;
    common.Config.PlayerCount = 3;
    common.Config.RuleFlag1 = -1;
    common.Config.SimpleView = -1;
    MainFrame frame(quorrelParams(), common);
    PairsWindow table(frame, rng);
    showTable(frame);

    Robot robot(table);
    playOneGame(frame, robot);

    EXPECT_EQ(robot.resultsSeen, 1);
    EXPECT_EQ(robot.statusSeen, QStringLiteral("Fennick抜き\r参加人数： 3\r合せ札色含む"));
    // Across the whole game no hand picture ever showed the king of spades or the joker.
    EXPECT_FALSE(robot.hiddenCardShown);
    EXPECT_EQ(common.Config.Score.PlayCount, 1);
    // The sound can still come from lifting and taking, so it is allowed only if the human had at
    // least one turn.
    EXPECT_FALSE(heard("event02.wav") && robot.humanTurns == 0) << "no dealing sound under SimpleView";
    expectClearTable(table);
}

TEST_F(PairsWindowTest, AbortYesDuringTheDrawEndsWithoutResultsAndTheNextGameStartsWithNothingLifted)
{
    MainFrame frame(quorrelParams(), common);
    PairsWindow table(frame, rng);
    showTable(frame);
    PairGame& g = table.game();

    Robot robot(table);
    // The abort question is answered Yes.
    answer = MsgAnswer::Yes;
    bool asked = false;
    robot.onLifted = [&] {
        if (asked) return;
        asked = true;
        frame.activateWindow(); // the opponent choice had the focus
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, Qt::Key_F3);
    };
    playOneGame(frame, robot);

    // The hook ran and F3 asked once with Yes and No buttons; the game ended at the first human
    // turn with no results, no game counted and AbortGame reset.
    ASSERT_TRUE(asked);
    expectOneMessage(QStringLiteral("中断してよろしいですか？"), QStringLiteral("Quorrel＆Fennick抜き３２"),
                     MsgButtons::YesNo);
    EXPECT_EQ(robot.resultsSeen, 0);
    EXPECT_EQ(robot.humanTurns, 1);
    EXPECT_EQ(common.Config.Score.PlayCount, 0);
    EXPECT_EQ(g.AbortGame, 0);
    expectClearTable(table);

    // The next game: nothing stands lifted at the first draw, and a left press lifts the
    // card pressed. An abort answered No there changes nothing.
    answer = MsgAnswer::No;
    bool checked = false;
    robot.onLifted = nullptr;
    robot.onHumanTurn = [&] {
        if (checked) return;
        checked = true;
        EXPECT_EQ(g.CardLifted, 0);
        for (int k = 0; k < g.Held(g.DrawSeat); ++k) EXPECT_EQ(table.Image2[k]->y(), tw(FanTop)) << k;
        pressFan(table, 1, Qt::LeftButton);
        EXPECT_EQ(g.CardLifted, -1);
        EXPECT_EQ(g.LiftIndex, 1);
        EXPECT_EQ(table.Image2[1]->y(), tw(FanLiftedTop));
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, Qt::Key_F3);
        // Answered No, the abort leaves the wait, AbortGame and the raised card as they were.
        EXPECT_EQ(g.HumanWait, -1);
        EXPECT_EQ(g.AbortGame, 0);
        EXPECT_EQ(g.CardLifted, -1);
        EXPECT_EQ(table.Image2[1]->y(), tw(FanLiftedTop));
    };
    playOneGame(frame, robot);
    EXPECT_TRUE(checked);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(robot.resultsSeen, 1);
    EXPECT_EQ(common.Config.Score.PlayCount, 1);
}

TEST_F(PairsWindowTest, AHandGrownPastEighteenCardsRunsOffTheWindow)
{
    // Three players with the colour rule: the human holds one card of twenty partner
    // classes and draws a twenty-first from seat 1.
    common.Config.PlayerCount = 3;
    common.Config.RuleFlag1 = -1;
    MainFrame frame(quorrelParams(), common);
    PairsWindow table(frame, rng);
    showTable(frame);
    PairGame& g = table.game();

    common.CardSlot.fill(-1);
    // Codes 0 to 19 are the thirteen clubs and AD to 7D. Under the colour rule a card's partner is
    // the same rank in suit 3 minus its suit, so clubs pair with spades and diamonds with hearts.
    for (int k = 0; k < 20; ++k) common.CardSlot[k] = static_cast<CardCode>(k); // the clubs, then AD to 7D
    // 2S and 3S would pair with 2C and 3C, while the 9H, code 34, needs the 9D, code 21, which the
    // human lacks, so drawing it grows the hand.
    const CardCode seat1[] = {40, 41, 34}; // 2S, 3S, 9H
    for (int k = 0; k < 3; ++k) common.CardSlot[BlockStart(1) + k] = seat1[k];
    common.CardSlot[BlockStart(2)] = 52;
    g.DealCount = {18, 18, 17};
    // Each OutCount is DealCount minus the cards held: 18 - 20 = -2, 18 - 3 = 15 and 17 - 1 = 16.
    g.OutCount = {-2, 15, 16};
    for (int k = 0; k < 20; ++k) {
        CardPicture& picture = g.Picture1[k];
        // Left, Top, Visible and Picture are set; each picture keeps its own ZOrder.
        picture = {HandLeft(k, 3), HandTop, true, static_cast<int16_t>(common.CardSlot[k] + 1), picture.ZOrder};
    }
    ASSERT_TRUE(g.ShowTarget());
    // HumanWait -1 puts the table in the human's draw so that the presses below act.
    g.HumanWait = -1;
    table.refresh();

    // Fan card 2 is the 9H; the left press lifts it and the right press on fan card 0 takes, and
    // the checks below expect the 9H in the hand.
    pressFan(table, 2, Qt::LeftButton);
    saveShot(&frame, QStringLiteral("pairs-grown-hand-lifted.png"));
    pressFan(table, 0, Qt::RightButton);
    // HumanWait returns to 0 once the take ends; the wait allows up to 60 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.HumanWait == 0; }, 60000));
    saveShot(&frame, QStringLiteral("pairs-grown-hand.png"));

    EXPECT_EQ(g.Held(0), 21);
    EXPECT_EQ(common.CardSlot[20], 34) << "the 9H after the twentieth card";
    CardView* last = table.Picture1[20];
    EXPECT_TRUE(last->isVisible());
    // Card 20 stands at 90 + 20 * 480 = 9690, the three-player spacing, which lies past the
    // window's right edge.
    EXPECT_EQ(last->pos(), QPoint(tw(90 + 20 * 480), tw(HandTop)));
    EXPECT_GT(last->x(), frame.table()->width()) << "cut off by the window";
    EXPECT_FALSE(table.Picture1[21]->isVisible());
    // After the take no fan card stays on view.
    for (CardView* fan : table.Image2) EXPECT_FALSE(fan->isVisible());
}

TEST_F(PairsWindowTest, OptionsShowTheSettings)
{
    const struct {
        int16_t variant;
        bool joker, hidden;
    } cases[] = {{0, true, false}, {-1, false, true}, {5, false, false}};
    for (const auto& c : cases) {
        common.Config.GameVariant = c.variant;
        common.Config.PlayerCount = 6;
        common.Config.RuleFlag1 = -1;
        common.Config.SimpleView = 0;
        common.Config.SoundOn = -1;
        common.Config.MonitorOn = 0;
        MainFrame frame(quorrelParams(), common);
        Option1 dialog(frame);
        dialog.show();
        if (c.variant == 5) saveShot(&dialog, QStringLiteral("pairs-options.png"));
        EXPECT_EQ(dialog.Option3D1[0]->isChecked(), c.joker) << c.variant;
        EXPECT_EQ(dialog.Option3D1[1]->isChecked(), c.hidden) << c.variant;
        // The player count is shown with a leading space.
        EXPECT_EQ(dialog.Text1->text(), QStringLiteral(" 6"));
        // Boxes 0 and 11 are checked with RuleFlag1 and SoundOn at -1, as the store test confirms;
        // boxes 10 and 12 are expected clear while SimpleView and MonitorOn are 0.
        EXPECT_TRUE(dialog.Check3D1[0]->isChecked());
        EXPECT_FALSE(dialog.Check3D1[10]->isChecked());
        EXPECT_TRUE(dialog.Check3D1[11]->isChecked());
        EXPECT_FALSE(dialog.Check3D1[12]->isChecked());
        EXPECT_EQ(dialog.Check3D1[0]->text(), QStringLiteral("合せ札色含む"));
        EXPECT_EQ(dialog.Option3D1[0]->text(), QStringLiteral("Quorrel抜き"));
        EXPECT_EQ(dialog.Option3D1[1]->text(), QStringLiteral("Fennick抜き"));
        EXPECT_EQ(dialog.Panel3D1[0]->caption(), QStringLiteral("   参加人数："));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション設定"));
    }
}

TEST_F(PairsWindowTest, OptionSpinArrowsStepAndWrap)
{
    MainFrame frame(quorrelParams(), common);
    Option1 dialog(frame);
    dialog.show();
    const struct {
        const char* start;
        bool up;
        const char* expected;
    } cases[] = {
        {"8", true, " 3"}, {"3", false, " 8"}, {"7", true, " 8"}, {"0", true, " 1"},
        {"12", true, " 3"}, {"12", false, " 11"}, {"1", false, " 8"}, {"", true, " 1"},
    };
    for (const auto& c : cases) {
        test::typeNumber(dialog.Text1, c.start);
        test::clickSpin(dialog.Spin1, c.up);
        EXPECT_EQ(dialog.Text1->text(), QString::fromLatin1(c.expected)) << "'" << c.start << "' " << (c.up ? "up" : "down");
    }
    EXPECT_EQ(common.Config.PlayerCount, 4) << "the arrows store nothing";
}

TEST_F(PairsWindowTest, OptionSetRefusesAPlayerCountOutOfRangeAndStoresNothing)
{
    // 2 and 9 lie just outside the range 3 to 8; an empty field and 0 are refused too.
    for (const char* players : {"9", "2", "", "0"}) {
        common.Config.GameVariant = 0;
        common.Config.PlayerCount = 4;
        common.Config.RuleFlag1 = 0;
        common.Config.SimpleView = 0;
        messages.clear();
        MainFrame frame(quorrelParams(), common);
        Option1 dialog(frame);
        dialog.show();
        test::typeNumber(dialog.Text1, players);
        QTest::mouseClick(dialog.Option3D1[1], Qt::LeftButton);
        QTest::mouseClick(dialog.Check3D1[0], Qt::LeftButton);
        QTest::mouseClick(dialog.Check3D1[10], Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape); // Escape presses "設定" too
        expectOneMessage(QStringLiteral("人数が規定範囲を超えています。"), QStringLiteral("Quorrel＆Fennick抜き３２"),
                         MsgButtons::Ok);
        EXPECT_TRUE(dialog.isVisible());
        // The refused entry stays in the field and the dialog stays open, so the choices clicked
        // above are not stored either.
        EXPECT_EQ(dialog.Text1->text(), QString::fromLatin1(players));
        EXPECT_EQ(common.Config.PlayerCount, 4);
        EXPECT_EQ(common.Config.GameVariant, 0);
        EXPECT_EQ(common.Config.RuleFlag1, 0);
        EXPECT_EQ(common.Config.SimpleView, 0);
    }
}

TEST_F(PairsWindowTest, OptionSetStoresTheChoices)
{
    const struct {
        int16_t storedVariant;
        bool pickHidden;
        int16_t variant;
    } cases[] = {{0, true, -1}, {-1, false, -1}, {5, false, 0}, {5, true, -1}, {-1, true, -1}};
    for (const auto& c : cases) {
        common.Config.GameVariant = c.storedVariant;
        common.Config.PlayerCount = 4;
        common.Config.RuleFlag1 = 0;
        common.Config.SoundOn = -1;
        messages.clear();
        MainFrame frame(quorrelParams(), common);
        Option1 dialog(frame);
        dialog.show();
        test::typeNumber(dialog.Text1, "5");
        if (c.pickHidden) QTest::mouseClick(dialog.Option3D1[1], Qt::LeftButton);
        // Box 0 turns RuleFlag1 from 0 to -1 and box 11 turns SoundOn from -1 to 0.
        QTest::mouseClick(dialog.Check3D1[0], Qt::LeftButton);
        QTest::mouseClick(dialog.Check3D1[11], Qt::LeftButton);
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(common.Config.PlayerCount, 5);
        EXPECT_EQ(common.Config.GameVariant, c.variant) << c.storedVariant << " " << c.pickHidden;
        EXPECT_EQ(common.Config.RuleFlag1, -1);
        EXPECT_EQ(common.Config.SoundOn, 0);
    }
}

TEST_F(PairsWindowTest, TheOptionsCommandOpensTheDialogBetweenGames)
{
    MainFrame frame(quorrelParams(), common);
    PairsWindow table(frame, rng);
    showTable(frame);
    bool opened = false;
    // The callback runs once the modal dialog named Option1 is up; it checks where the dialog
    // opened relative to the frame, then stores 7 with Return.
    test::onModal(QStringLiteral("Option1"), [&](QWidget* dialog) {
        opened = true;
        auto* options = static_cast<Option1*>(dialog);
        const QPoint offset = options->frameGeometry().topLeft() - frame.frameGeometry().topLeft();
        EXPECT_EQ(offset, QPoint(tw(2550), tw(870)));
        test::typeNumber(options->Text1, "7");
        QTest::keyClick(options, Qt::Key_Return);
    });
    // trigger returns only after the dialog has closed, so the stored count can be checked right
    // after.
    frame.MENU_OPTION->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(common.Config.PlayerCount, 7);
}
