// A game on a real X display under a window manager, which frames, stacks and gives
// focus as a player's desktop does: the places of the windows are those of their
// outer frames, and the monitors stay on top without taking the keyboard.
#include "rummy/params.h"
#include "rummy/rummywindow.h"
#include "shell/controls3d.h"
#include "shell/mainframe.h"
#include "shell/pacing.h"
#include "shell/platform.h"
#include "shell/shellwindows.h"
#include "tests/support/table_window_test.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <functional>

namespace marrowby::test {
namespace {

// Waits until the window manager has framed the window and it stands still.
bool waitFramed(QWidget& window)
{
    return QTest::qWaitFor([&] {
        return window.isVisible() && window.windowHandle() && !window.windowHandle()->frameMargins().isNull() &&
               window.frameGeometry() != window.geometry();
    }, 20000);
}

class DesktopTest : public TableWindowTest {
protected:
    DesktopTest() : TableWindowTest("TARNWICK.CFG") {}

    void SetUp() override
    {
        TableWindowTest::SetUp();
        common.Config.MonitorOn = -1;
        common.Config.SimpleView = -1;
    }
};

TEST_F(DesktopTest, WindowsStandByTheirFramesAndTheMonitorsLeaveTheKeyboardToTheTable)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    MainFrame frame(tarnwickParams(), common);
    rummy::RummyWindow table(frame, rng);
    frame.show();
    ASSERT_TRUE(waitFramed(frame)) << "no window manager framed the window";
    // The caption bar is on the screen: the outer frame stands in the corner.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.frameGeometry().topLeft() == QPoint(0, 0); }, 10000))
        << frame.frameGeometry().x() << "," << frame.frameGeometry().y();
    EXPECT_GT(frame.geometry().top(), 0);
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    // The opponent choice stands at its offset from the main window's frame, by its own frame.
    bool memberPlaced = false;
    onModal(QStringLiteral("Member0"), [&](QWidget* w) {
        auto* member = static_cast<Member0*>(w);
        memberPlaced = waitFramed(*member) &&
                       QTest::qWaitFor([&] {
                           return member->frameGeometry().topLeft() == QPoint(tw(2490), tw(2280));
                       }, 10000);
        for (int i = 0; i < 3; ++i) member->GroupPush3D1[i]->click();
    });

    // In the human's first turn the monitors are up; the table keeps the keyboard.
    bool checked = false;
    auto* timer = new QTimer(&frame);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&] {
        if (checked || table.game().TurnStep != 0 || table.game().StockOpen != -1) return;
        checked = true;
        Info0* first = TheMonitors().window(0);
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(waitFramed(*first));
        EXPECT_TRUE(QTest::qWaitFor([&] { return first->frameGeometry().topLeft().y() == 0; }, 10000))
            << "the first monitor's caption bar is off the screen";
        EXPECT_EQ(first->frameGeometry().left(), tw(frame.leftTwips() + MainWidthTwips));
        QTest::qWait(200);
        EXPECT_EQ(QApplication::activeWindow(), &frame);
        EXPECT_FALSE(first->isActiveWindow());
        // F3 reaches the table: the abort question.
        answer = MsgAnswer::Yes;
        QTest::keyClick(&frame, Qt::Key_F3);
    });
    timer->start();

    QTest::keyClick(&frame, Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return checked && frame.MENU_START->isEnabled(); }, 20000));
    EXPECT_TRUE(memberPlaced);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("中断してよろしいですか？"));
    EXPECT_EQ(TheMonitors().window(0), nullptr);
}

} // namespace
} // namespace marrowby::test

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
