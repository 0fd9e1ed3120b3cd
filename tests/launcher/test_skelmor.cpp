// The launcher window: its form, its place on the screen, the door on the exit button,
// and the buttons that start the games.
#include "pictures/pictures.h"
#include "shell/platform.h"
#include "launcher/skelmor.h"
#include "tests/launcher/standins.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

using namespace marrowby;

// Both sides of each comparison get one pixel format, so QImage equality compares pixels and not
// formats.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
QImage rgb(const QPixmap& pixmap) { return rgb(pixmap.toImage()); }

TEST(SkelmorPlace, ButtonColumnStandsAtTheScreensTopRightCorner)
{
    // The argument is the screen width in twips, and the place is the right edge less the 540-twip
    // button column: 9600 - 540 = 9060.
    EXPECT_EQ(skelmorPlace(9600), QPoint(9060, 0));
    EXPECT_EQ(skelmorPlace(12000), QPoint(11460, 0));
    EXPECT_EQ(skelmorPlace(19200), QPoint(18660, 0));
}

class Launcher : public standins::Folders {
protected:
    // The hook is set before the window exists, so any message box the window raises is recorded
    // and answered Ok instead of blocking.
    void SetUp() override
    {
        Folders::SetUp();
        setMessageHook([this](const MessageRecord& message) {
            messages_.push_back(message);
            return MsgAnswer::Ok;
        });
        window_ = std::make_unique<Skelmor1>(dir("launcher"));
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override
    {
        // The window goes before the hook is cleared, so anything it reports while closing still
        // reaches the hook.
        window_.reset();
        setMessageHook({});
        Folders::TearDown();
    }

    Skelmor1& window() { return *window_; }
    // Index 0 is the exit button and 1 to 3 start the games, as the layout test shows.
    Command3D* button(int index) { return window_->Command3D1[index]; }
    QImage exitPicture() { return rgb(button(0)->picture()); }
    void click(int index) { QTest::mouseClick(button(index), Qt::LeftButton); }

    std::vector<MessageRecord> messages_;

private:
    std::unique_ptr<Skelmor1> window_;
};

TEST_F(Launcher, WindowIsABorderlessWhiteColumnOfFourPictureButtons)
{
    EXPECT_TRUE(window().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Marrowby32"));
    // The window is 810 twips wide while the buttons are 540, leaving room for the door pictures
    // to its right.
    EXPECT_EQ(window().size(), QSize(tw(810), tw(2160)));
    EXPECT_EQ(window().palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(window().autoFillBackground());
    EXPECT_EQ(rgb(window().windowIcon().pixmap(32, 32)), rgb(iconImage(IconId::Launcher)));

    struct Expected {
        int index;
        int top;
        IconId picture;
    };
    // Top to bottom, 540 twips apart and each 540 square: four buttons fill the 2160-twip height,
    // with the exit button last.
    for (const Expected& e : {Expected{1, 0, IconId::Layout}, Expected{2, 540, IconId::Pairs},
                              Expected{3, 1080, IconId::Rummy},
                              Expected{0, 1620, IconId::DoorClosed}}) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(button(e.index)->geometry(), twRect(0, e.top, 540, 540));
        EXPECT_EQ(rgb(button(e.index)->picture()), rgb(iconImage(e.picture)));
        EXPECT_TRUE(button(e.index)->text().isEmpty());
    }

    // The door pictures are held beyond the window's right edge, never on view.
    EXPECT_EQ(window().Image1[0]->geometry(), twRect(1380, 120, 480, 480));
    EXPECT_EQ(window().Image1[1]->geometry(), twRect(1380, 570, 480, 480));
    EXPECT_EQ(rgb(window().Image1[0]->pixmap()), rgb(iconImage(IconId::DoorClosed)));
    EXPECT_EQ(rgb(window().Image1[1]->pixmap()), rgb(iconImage(IconId::DoorOpen)));
    // No door picture lies inside the window's width, so none is ever seen.
    for (QLabel* image : window().Image1) EXPECT_GE(image->x(), window().width());
}

TEST_F(Launcher, OnlyTheButtonColumnIsOnTheScreen)
{
    const int screenWidth = window().screen()->geometry().width();
    // Only the 540-twip column is on screen; the rest of the 810-twip window lies past the
    // screen's right edge.
    EXPECT_EQ(window().pos(), QPoint(screenWidth - tw(540), 0));
}

// The exit button's door before the click: closed at rest, as laid out by Load.
TEST_F(Launcher, RendersRaisedButtonsThatSinkWhenPressed)
{
    const QImage rest = window().grab().toImage();
    // Saved in the folder the test began in, since the current folder is inside the temporary tree
    // that is removed.
    rest.save(QDir(startDir()).filePath(QStringLiteral("skelmor1.png")));
    // 810 and 2160 twips give 54 by 144 pixels, so 15 twips a pixel and a 36-pixel button.
    ASSERT_EQ(rest.size(), QSize(54, 144));

    // The picture as it lies on the grey button face, at an offset inside the button.
    const auto pictureAt = [](const QImage& shot, int left, int top) {
        return rgb(shot.copy(left, top, 32, 32));
    };
    QImage expected(32, 32, QImage::Format_RGB32);
    expected.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter(&expected).drawImage(0, 0, iconImage(IconId::Layout));

    // Raised border: white at the top left, and on the 36-pixel button a black outer shadow at 35
    // with grey just inside at 34.
    EXPECT_EQ(rest.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(rest.pixelColor(35, 35), QColor(Qt::black));
    EXPECT_EQ(rest.pixelColor(34, 34), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(pictureAt(rest, 2, 2), expected);
    // x 45 is past the 36-pixel column but inside the 54-pixel window, where the white background
    // shows.
    EXPECT_EQ(rest.pixelColor(45, 70), QColor(Qt::white)) << "window beside the column";

    QTest::mousePress(button(1), Qt::LeftButton);
    const QImage pressed = window().grab().toImage();
    pressed.save(QDir(startDir()).filePath(QStringLiteral("skelmor1-pressed.png")));
    // Released at (-10, -10), off the button, so no click follows and nothing starts.
    QTest::mouseRelease(button(1), Qt::LeftButton, {}, QPoint(-10, -10));
    // Sunken: black and white trade corners, and the picture moves one pixel, from (2,2) to (3,3).
    EXPECT_EQ(pressed.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(pressed.pixelColor(1, 1), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(pressed.pixelColor(35, 35), QColor(Qt::white));
    EXPECT_EQ(pictureAt(pressed, 3, 3), expected);
}

struct DoorCase {
    int index;
    Qt::MouseButton mouse;
};
void PrintTo(const DoorCase& c, std::ostream* out) { *out << "button " << c.index << " mouse " << c.mouse; }

class Door : public Launcher, public testing::WithParamInterface<DoorCase> {};

// Released away from the button, so that no click follows.
TEST_P(Door, OpensWhileAnyButtonIsHeldDown)
{
    const auto [index, mouse] = GetParam();
    ASSERT_EQ(exitPicture(), rgb(iconImage(IconId::DoorClosed)));
    QTest::mousePress(button(index), mouse);
    EXPECT_EQ(exitPicture(), rgb(iconImage(IconId::DoorOpen)));
    // Released off the button: the door closes again, the window stays, and no message comes.
    QTest::mouseRelease(button(index), mouse, {}, QPoint(-10, -10));
    EXPECT_EQ(exitPicture(), rgb(iconImage(IconId::DoorClosed)));
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(messages_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, Door,
    testing::Values(DoorCase{0, Qt::LeftButton}, DoorCase{1, Qt::LeftButton},
                    DoorCase{2, Qt::LeftButton}, DoorCase{3, Qt::LeftButton},
                    DoorCase{0, Qt::RightButton}, DoorCase{1, Qt::RightButton},
                    DoorCase{2, Qt::MiddleButton}, DoorCase{3, Qt::RightButton}),
    [](const testing::TestParamInfo<DoorCase>& param) {
        // Gives names such as "Button0Mouse1", using the mouse button's numeric value.
        return "Button" + std::to_string(param.param.index) + "Mouse" +
               std::to_string(int(param.param.mouse));
    });

TEST_F(Launcher, ExitOpensTheDoorOnPressAndEndsOnClick)
{
    // A game exists on PATH, so a start by mistake would show in the log.
    writeStandIn(dir("path"), QStringLiteral("PELLORY32"), QStringLiteral("p"));
    QTest::mousePress(button(0), Qt::LeftButton);
    EXPECT_EQ(exitPicture(), rgb(iconImage(IconId::DoorOpen)));
    EXPECT_TRUE(window().isVisible());
    // Released on the button: a click, which hides the window.
    QTest::mouseRelease(button(0), Qt::LeftButton);
    EXPECT_EQ(exitPicture(), rgb(iconImage(IconId::DoorClosed)));
    EXPECT_FALSE(window().isVisible());
    QTest::qWait(200);
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(Launcher, EachGameButtonStartsItsGameOncePerClick)
{
    const QStringList games{"PELLORY32", "QUORREL32", "TARNWICK32"};
    for (const QString& game : games) writeStandIn(dir("path"), game, game);

    // Two clicks per game button, each starting one program; the window stays after every start.
    for (int index = 1; index <= 3; ++index) {
        click(index);
        click(index);
        EXPECT_TRUE(window().isVisible());
    }
    // Six lines are two starts of each of three games. They are sorted because the scripts may log
    // in any order.
    QStringList lines = waitForLines(6);
    lines.sort();
    QStringList expected;
    for (const QString& game : games) expected << game + ' ' + dir("work") << game + ' ' + dir("work");
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(Launcher, GameInTheLaunchersFolderComesBeforeOneOnPath)
{
    // Different tags tell which copy ran.
    writeStandIn(dir("launcher"), QStringLiteral("TARNWICK32"), QStringLiteral("own"));
    writeStandIn(dir("path"), QStringLiteral("TARNWICK32"), QStringLiteral("path"));
    click(3);
    EXPECT_EQ(waitForLines(1), QStringList{QStringLiteral("own ") + dir("work")});
}

TEST_F(Launcher, MissingGameIsReportedAndTheLauncherStaysReady)
{
    // Only in the current folder, which is searched by no one.
    writeStandIn(dir("work"), QStringLiteral("QUORREL32"), QStringLiteral("q"));
    // PATH ":.:<path>" has empty and "." entries, which still never reach the current folder.
    qputenv("PATH", QByteArray(":.:") + dir("path").toLocal8Bit());
    click(2);

    // The report is already recorded when the click returns.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].caption, QStringLiteral("Marrowby32"));
    EXPECT_EQ(messages_[0].text, QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(messages_[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(messages_[0].icon, MsgIcon::Stop);
    EXPECT_TRUE(window().isVisible());

    // A later start still works, and the message count stays at one.
    writeStandIn(dir("path"), QStringLiteral("PELLORY32"), QStringLiteral("p"));
    click(1);
    EXPECT_EQ(waitForLines(1), QStringList{QStringLiteral("p ") + dir("work")});
    EXPECT_EQ(messages_.size(), 1u);
}

} // namespace
