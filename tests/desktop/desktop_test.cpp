// The programs on a real X display under a window manager, which frames, stacks and
// gives focus as a player's desktop does. Places are read from the X server (where
// the manager put each frame), and every check waits for the state it wants, however
// long a busy machine takes to get there.
#include "launcher/skelmor.h"
#include "layout/layoutwindow.h"
#include "layout/params.h"
#include "pairs/pairswindow.h"
#include "pairs/params.h"
#include "rummy/params.h"
#include "rummy/rummywindow.h"
#include "shell/controls3d.h"
#include "shell/mainframe.h"
#include "shell/optionsframe.h"
#include "shell/platform.h"
#include "shell/shellwindows.h"
#include "tests/support/table_window_test.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace marrowby::test {
namespace {

// Long enough for any busy machine; a wrong place never comes right, so only a
// failing run waits this long.
constexpr int Patience = 60000; // ms

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t windowOf(const QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

xcb_atom_t atom(const char* name)
{
    Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, uint16_t(strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Where the window stands on the server: its client area, and the frame the window
// manager put around it (its _NET_FRAME_EXTENTS, set once it manages the window).
struct ServerPlace {
    bool managed = false;
    QPoint client;
    QMargins frame;
    QPoint frameTopLeft() const { return client - QPoint(frame.left(), frame.top()); }
};

ServerPlace serverPlace(const QWidget& window)
{
    ServerPlace place;
    xcb_connection_t* c = connection();
    const xcb_window_t id = windowOf(window);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Owned<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr), &std::free);
    if (!at) return place;
    place.client = QPoint(at->dst_x, at->dst_y);
    Owned<xcb_get_property_reply_t> extents(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, id, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (extents && extents->format == 32 && xcb_get_property_value_length(extents.get()) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
        place.managed = true;
        place.frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
    }
    return place;
}

bool viewable(const QWidget& window)
{
    Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection(), xcb_get_window_attributes(connection(), windowOf(window)),
                                        nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t inputFocus()
{
    Owned<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr), &std::free);
    return focus ? focus->focus : XCB_NONE;
}

// Waits until the window manager has framed the window with its outer frame at
// target (pixels), and the program sees the frame and the client area where they are.
::testing::AssertionResult waitFramedAt(const QWidget& window, QPoint target)
{
    ServerPlace last;
    const bool placed = QTest::qWaitFor([&] {
        last = serverPlace(window);
        return window.isVisible() && last.managed && last.frameTopLeft() == target &&
               framePlace(window) == target && window.geometry().topLeft() == last.client;
    }, Patience);
    if (placed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << window.objectName().toStdString() << ": frame at " << last.frameTopLeft().x() << ","
           << last.frameTopLeft().y() << " (managed " << last.managed << "), wanted " << target.x() << ","
           << target.y();
}

// The close request a window manager sends when its close button is pressed.
void sendCloseRequest(const QWidget& window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowOf(window);
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection(), 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection());
}

// A key pressed and released on the real keyboard: it goes to whatever window the
// server gives the input focus.
void pressKey(uint32_t keysym)
{
    xcb_connection_t* c = connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Owned<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr),
        &std::free);
    ASSERT_TRUE(map);
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    int keycode = 0;
    for (int i = 0; i < count * map->keysyms_per_keycode && keycode == 0; ++i)
        if (syms[i] == keysym) keycode = setup->min_keycode + i / map->keysyms_per_keycode;
    ASSERT_NE(keycode, 0) << "no key for keysym " << keysym;
    xcb_test_fake_input(c, XCB_KEY_PRESS, uint8_t(keycode), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, uint8_t(keycode), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}
constexpr uint32_t KeyF3 = 0xffc0;

// Calls back whenever the object receives an event of one type, before it acts on it.
class EventWatch : public QObject {
public:
    EventWatch(QObject& target, QEvent::Type type, std::function<void()> seen)
        : type_(type), seen_(std::move(seen))
    {
        target.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_) seen_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

class DesktopTest : public TableWindowTest {
protected:
    DesktopTest() : TableWindowTest("TARNWICK.CFG") {}

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        TableWindowTest::SetUp();
        common.Config.MonitorOn = -1;
        common.Config.SimpleView = -1;
    }
};

// Each game's main window in the top left corner, its caption bar on the screen, and
// the keyboard with it; its options dialog at its offset from there, by its frame.
TEST_F(DesktopTest, MainWindowsStandInTheCornerWithTheirCaptionBarOnScreen)
{
    struct Game {
        GameParams params;
        std::function<std::unique_ptr<QObject>(MainFrame&, Rng&)> table;
        QPoint optionsOffset; // twips
    };
    const Game games[] = {
        {tarnwickParams(), [](MainFrame& f, Rng& r) { return std::make_unique<rummy::RummyWindow>(f, r); },
         {2715, 750}},
        {pelloryParams(), [](MainFrame& f, Rng& r) { return std::make_unique<layout::LayoutWindow>(f, r); },
         {2895, 915}},
        {quorrelParams(), [](MainFrame& f, Rng& r) { return std::make_unique<pairs::PairsWindow>(f, r); },
         {2550, 870}},
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.params.title.toStdString());
        MainFrame frame(game.params, common);
        const auto table = game.table(frame, rng);
        frame.show();
        ASSERT_TRUE(waitFramedAt(frame, QPoint(0, 0)));
        EXPECT_GT(serverPlace(frame).frame.top(), 0) << "no caption bar";
        frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isActiveWindow() && inputFocus() == windowOf(frame); },
                                    Patience));

        bool optionsSeen = false;
        onModal(QStringLiteral("Option1"), [&](QWidget* w) {
            optionsSeen = true;
            auto* options = static_cast<OptionsFrame*>(w);
            EXPECT_TRUE(waitFramedAt(*options, QPoint(tw(game.optionsOffset.x()), tw(game.optionsOffset.y()))));
            QTest::mouseClick(options->Command1, Qt::LeftButton);
        });
        QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(optionsSeen);
    }
}

// A window placed again once framed, and one placed while the manager may still be
// framing it: the corrections after mapping reach the same place as the first request.
TEST_F(DesktopTest, AShownWindowPlacedAgainStandsByItsFrame)
{
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setObjectName(QStringLiteral("window"));
    window.setFixedSize(200, 100);
    placeWindow(window, toTwips(40), toTwips(30));
    window.show();
    ASSERT_TRUE(waitFramedAt(window, QPoint(40, 30)));
    placeWindow(window, toTwips(300), toTwips(200));
    EXPECT_TRUE(waitFramedAt(window, QPoint(300, 200)));

    QWidget late(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    late.setObjectName(QStringLiteral("late"));
    late.setFixedSize(200, 100);
    late.show();
    placeWindow(late, toTwips(500), toTwips(400));
    EXPECT_TRUE(waitFramedAt(late, QPoint(500, 400)));
}

TEST_F(DesktopTest, LauncherStandsInTheTopRightCorner)
{
    Skelmor1 launcher(QDir::currentPath());
    launcher.show();
    const int right = launcher.screen()->geometry().right() + 1;
    EXPECT_TRUE(waitFramedAt(launcher, QPoint(right - tw(ButtonTwips), 0)));
    EXPECT_EQ(serverPlace(launcher).frame, QMargins()) << "the launcher has no frame";
}

// A game under way: the opponent choice and the monitors by their frames, the monitors
// on top without the keyboard and deaf to the close button, and a key on the real
// keyboard reaching the table.
TEST_F(DesktopTest, DialogsAndMonitorsStandByTheirFramesAndTheTableKeepsTheKeyboard)
{
    MainFrame frame(tarnwickParams(), common);
    rummy::RummyWindow table(frame, rng);
    frame.show();
    ASSERT_TRUE(waitFramedAt(frame, QPoint(0, 0)));
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.isActiveWindow(); }, Patience));

    // The opponent choice stands at its offset from the main window's frame, by its own frame.
    ::testing::AssertionResult memberPlaced = ::testing::AssertionFailure() << "no opponent choice";
    onModal(QStringLiteral("Member0"), [&](QWidget* w) {
        auto* member = static_cast<Member0*>(w);
        memberPlaced = waitFramedAt(*member, QPoint(tw(2490), tw(2280)));
        for (int i = 0; i < 3; ++i) QTest::mouseClick(member->GroupPush3D1[i], Qt::LeftButton);
    });

    // In the human's first turn the monitors are up.
    bool checked = false;
    auto* timer = new QTimer(&frame);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&] {
        if (checked || table.game().TurnStep != 0 || table.game().StockOpen != -1) return;
        checked = true;
        const int screenWidth = toTwips(frame.screen()->geometry().width());
        for (int i = 0; i < 3; ++i) {
            Info0* monitor = TheMonitors().window(i);
            ASSERT_NE(monitor, nullptr) << i;
            const QPoint place = monitorPlace(i, frame.leftTwips(), frame.topTwips(), MainWidthTwips, screenWidth);
            EXPECT_TRUE(waitFramedAt(*monitor, QPoint(tw(place.x()), tw(place.y()))));
        }
        // The table keeps the keyboard while the monitors show.
        Info0* first = TheMonitors().window(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isActiveWindow() && inputFocus() == windowOf(frame); },
                                    Patience));
        EXPECT_FALSE(first->isActiveWindow());

        // The close button's request leaves the monitor where it is.
        bool closeSeen = false;
        EventWatch watch(*first, QEvent::Close, [&] { closeSeen = true; });
        sendCloseRequest(*first);
        EXPECT_TRUE(QTest::qWaitFor([&] { return closeSeen; }, Patience)) << "the close request never came";
        EXPECT_EQ(TheMonitors().window(0), first);
        EXPECT_TRUE(first->isVisible());
        EXPECT_TRUE(viewable(*first));

        // F3 on the keyboard reaches the table: the abort question.
        answer = MsgAnswer::Yes;
        pressKey(KeyF3);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, Patience)) << "F3 did not reach the table";
    });
    timer->start();

    QTest::keyClick(&frame, Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return checked && frame.MENU_START->isEnabled(); }, Patience));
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
