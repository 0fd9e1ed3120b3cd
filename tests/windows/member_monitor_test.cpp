/*
 * Tests the opponent picker and the per-seat information monitors. The picker, opened by
 * showMember0, writes one face per click into SeatFace and closes after PlayerCount minus one
 * picks, never past the eight-seat table. monitorPlace gives each monitor's place in twips.
 * Monitors opens one topmost tool window per computer seat only while MonitorOn is -1, and does
 * nothing when asked to update a seat that has no window.
 */
#include "shell/controls3d.h"
#include "tests/windows/fixture.h"
#include "pictures/pictures.h"
#include "shell/shellwindows.h"

#include <QLabel>
#include <QTest>

namespace marrowby::test {
namespace {

using Member0Test = ShellTest;

TEST_F(Member0Test, ClosesAfterExactlyPlayerCountMinusOnePicks)
{
    for (int players : {2, 5, 8}) {
        common.Config.PlayerCount = int16_t(players);
        // Reset on each round, so that the seats past the picks can be checked for -1.
        common.SeatFace.fill(-1);
        sounds.clear();
        // Faces picked in turn, with repeats: 3, 3, 0, 7, 3, 1, 6.
        const int faces[7] = {3, 3, 0, 7, 3, 1, 6};
        int clicks = 0;
        onModal(QStringLiteral("Member0"), [&](QWidget* w) {
            auto* member = static_cast<Member0*>(w);
            // With 8 players the seven clicks use the whole list; with 2 players only the first
            // face is used.
            for (int k = 0; k < players - 1; ++k) {
                EXPECT_TRUE(member->isVisible()) << "closed early after " << k << " picks";
                QTest::mouseClick(member->GroupPush3D1[faces[k]], Qt::LeftButton);
                ++clicks;
            }
            EXPECT_FALSE(member->isVisible());
        });
        showMember0(*main);
        EXPECT_EQ(clicks, players - 1);
        for (int k = 0; k < players - 1; ++k) EXPECT_EQ(common.SeatFace[k], faces[k]) << k;
        for (int k = players - 1; k < 8; ++k) EXPECT_EQ(common.SeatFace[k], -1) << k;
        // Exactly one event01.wav per pick.
        EXPECT_EQ(sounds, std::vector<QString>(players - 1, QStringLiteral("event01.wav")));
    }
}

TEST_F(Member0Test, ADamagedPlayerCountStillFitsTheSeatTable)
{
    // Twelve players would need 11 picks, but the picker closes after 7, which leaves the last
    // slot of the eight-seat table empty.
    common.Config.PlayerCount = 12;
    common.SeatFace.fill(-1);
    int clicks = 0;
    onModal(QStringLiteral("Member0"), [&](QWidget* w) {
        auto* member = static_cast<Member0*>(w);
        // The loop ends when the window closes; the limit of 20 only bounds it if the window never
        // does.
        while (member->isVisible() && clicks < 20) {
            QTest::mouseClick(member->GroupPush3D1[1], Qt::LeftButton);
            ++clicks;
        }
    });
    showMember0(*main);
    EXPECT_EQ(clicks, 7);
    EXPECT_EQ(common.SeatFace[6], 1);
    EXPECT_EQ(common.SeatFace[7], -1);
}

TEST_F(Member0Test, PromptPlaceAndFaces)
{
    common.Config.PlayerCount = 4;
    main->move(30, 20);
    onModal(QStringLiteral("Member0"), [&](QWidget* w) {
        auto* member = static_cast<Member0*>(w);
        EXPECT_EQ(member->windowTitle(), QStringLiteral("メンバー選択"));
        // With 4 players the prompt asks for 3.
        EXPECT_EQ(member->Panel3D1->caption(), QStringLiteral(" 3名指定して下さい"));
        // The position is the main window's pixel position plus fixed twip offsets.
        EXPECT_EQ(member->pos(), QPoint(30 + tw(2490), 20 + tw(2280)));
        EXPECT_EQ(member->size(), QSize(tw(2850), tw(2595)));
        EXPECT_EQ(member->GroupPush3D1[7]->geometry(), twRect(2130, 840, 570, 570));
        // Escape and the close request do not end the choice.
        QTest::keyClick(member, Qt::Key_Escape);
        // A close request is tried too, and the window stays open; only the three picks below end
        // it.
        member->close();
        EXPECT_TRUE(member->isVisible());
        for (int k = 0; k < 3; ++k) QTest::mouseClick(member->GroupPush3D1[k], Qt::LeftButton);
    });
    showMember0(*main);
}

TEST(MonitorPlace, BesideTheMainWindowOrOverItsRightEdge)
{
    // The monitor's outer size: 3195 x 765 inside a border and a caption bar.
    const int width = 3195 + 90;
    const int height = 765 + 90 + 285;
    struct Case {
        int screen, mainLeft, index, left, top;
    };
    // The monitor goes at x 9570 when the screen is at least 9570 + 3285 = 12855 wide, and
    // otherwise at 9570 - 3285 = 6285, over the main window; each index moves down by one outer
    // height. A mainLeft of 1500 shifts x: 1500 + 6285 = 7785.
    const Case cases[] = {
        {28800, 0, 0, 9570, 0},                      // wide: just right of the main window
        {28800, 0, 6, 9570, 6 * height},             // a column in seat order
        {9570 + width, 0, 0, 9570, 0},               // exactly wide enough
        {9570 + width - 1, 0, 0, 9570 - width, 0},   // one twip too narrow
        {12000, 0, 2, 9570 - width, 2 * height},     // narrow: over the right edge
        {12000, 1500, 1, 1500 + 9570 - width, height}};
    for (const Case& c : cases) {
        const QPoint place = monitorPlace(c.index, c.mainLeft, 0, 9570, c.screen);
        EXPECT_EQ(place, QPoint(c.left, c.top)) << c.screen << " " << c.index;
    }
}

using MonitorTest = ShellTest;

TEST_F(MonitorTest, OneTopmostWindowPerComputerSeatWhileMonitorOnIsSet)
{
    common.Config.MonitorOn = -1;
    common.Config.PlayerCount = 4;
    // Four players give three computer seats, 0 to 2, and seat 2 repeats face 6.
    common.SeatFace = {6, 2, 6, 0, 0, 0, 0, 0};
    main->move(0, 0);
    // 12000 is below 12855, so the monitors stand over the main window's right edge.
    const int screen = 12000; // narrow
    Monitors monitors;
    monitors.ShowMonitors(*main, screen);
    for (int i = 0; i < 3; ++i) {
        Info0* info = monitors.window(i);
        ASSERT_NE(info, nullptr) << i;
        EXPECT_TRUE(info->isVisible());
        EXPECT_TRUE(info->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(info->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_EQ(info->windowTitle(), QStringLiteral("相手情報モニタ"));
        const QPoint place = monitorPlace(i, 0, main->topTwips(), 9570, screen);
        EXPECT_EQ(info->pos(), QPoint(tw(place.x()), tw(place.y())));
        // The monitor shows the seat's face picture, scaled the way shownPicture scales it.
        EXPECT_EQ(info->Image1->pixmap().toImage(),
                  shownPicture(Face0::Image1(common.SeatFace[i])));
        // No control box: a close request leaves the monitor open.
        EXPECT_FALSE(info->close());
        EXPECT_TRUE(info->isVisible());
    }
    EXPECT_EQ(monitors.window(3), nullptr);

    // A \r in the label becomes a line break, as it does in the panel.
    monitors.setLabel(1, QStringLiteral("残り 4枚\rパス 1"));
    monitors.setCaption(1, QStringLiteral("12点"));
    EXPECT_EQ(monitors.window(1)->Label1->text(), QStringLiteral("残り 4枚\nパス 1"));
    EXPECT_EQ(monitors.window(1)->windowTitle(), QStringLiteral("12点"));

    monitors.CloseMonitors();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(monitors.window(i), nullptr);
    // After CloseMonitors every slot is null, and setLabel on an empty slot has no effect.
    monitors.setLabel(1, QStringLiteral("closed")); // no window: nothing happens
}

TEST_F(MonitorTest, NoWindowUnlessMonitorOnIsMinusOne)
{
    // Only -1 opens monitors: 0, the positive 1 and the other negative value -2 open none, and the
    // setters and CloseMonitors still run with no window there.
    for (int16_t flag : {int16_t(0), int16_t(1), int16_t(-2)}) {
        common.Config.MonitorOn = flag;
        Monitors monitors;
        monitors.ShowMonitors(*main, 28800);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(monitors.window(i), nullptr) << flag;
        monitors.setLabel(0, QStringLiteral("x"));
        monitors.setCaption(0, QStringLiteral("x"));
        monitors.CloseMonitors();
    }
}

TEST_F(MonitorTest, SeatTablesStayInBoundsWhateverThePlayerCount)
{
    common.Config.MonitorOn = -1;
    common.Config.PlayerCount = 12; // a damaged settings file
    Monitors monitors;
    monitors.ShowMonitors(*main, 28800);
    // Twelve players would mean eleven computer seats, but only slots 0 to 6 get a monitor and
    // slot 7 stays empty.
    for (int i = 0; i < 7; ++i) EXPECT_NE(monitors.window(i), nullptr) << i;
    EXPECT_EQ(monitors.window(7), nullptr);
    monitors.CloseMonitors();
}

} // namespace
} // namespace marrowby::test
