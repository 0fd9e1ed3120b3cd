/*
 * Builds the main window for each of the three games' parameters and checks what the player sees:
 * the title, the size and green background of the table, the missing maximize button, and two
 * menus whose actions are found by object name. setGameRunning must flip only start, option and
 * abort. Each of three ways of closing must write the settings record back to its file and then
 * call the end hook with 0.
 */
#include "shell/mainframe.h"
#include "rummy/params.h"
#include "layout/params.h"
#include "pairs/params.h"

#include "shell/platform.h"
#include "shell/startup.h"
#include "tests/support/temp_settings.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTest>

using namespace marrowby;

namespace {

// One expected action: its object name, caption with mnemonic, shortcut and enabled state on a new
// window.
struct MenuRow {
    const char* name;
    QString caption;
    QKeySequence shortcut;
    bool enabled;
};

std::vector<MenuRow> expectedMenu(const GameParams& p)
{
    // Only MENU_ABORT starts disabled, and only MENU_END's caption depends on the game, through
    // its title.
    return {
        {"MENU_START", "開始(&S)", QKeySequence(Qt::Key_F2), true},
        {"MENU_ABORT", "中断(&A)", QKeySequence(Qt::Key_F3), false},
        {"MENU_OPTION", "オプション(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {"MENU_RECORD", "勝敗記録(&R)...", QKeySequence(Qt::CTRL | Qt::Key_R), true},
        {"MENU_END", p.title + "の終了(&E)", QKeySequence(), true},
        {"MENU_HOWTO0", "目次(&C)", QKeySequence(), true},
        {"MENU_HOWTO1", "ヘルプの使い方(&H)", QKeySequence(), true},
        {"MENU_ABOUT", "バージョン情報(&A)...", QKeySequence(), true},
    };
}

} // namespace

TEST(MainFrame, EachGameHasItsTitleSizeAndMenuBar)
{
    for (const GameParams& p : {tarnwickParams(), pelloryParams(), quorrelParams()}) {
        Common common;
        MainFrame frame(p, common);
        EXPECT_EQ(frame.windowTitle(), p.title);
        // The width is the same for every game; only the height follows the game's heightTwips.
        EXPECT_EQ(frame.table()->width(), tw(9570 - 90));
        EXPECT_EQ(frame.table()->height(), tw(p.heightTwips - 660));
        EXPECT_EQ(frame.table()->palette().color(QPalette::Window), QColor(0, 0xc0, 0));
        EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);

        const auto menus = frame.menuBar()->actions();
        ASSERT_EQ(menus.size(), 2);
        EXPECT_EQ(menus[0]->text(), QStringLiteral("ゲーム(&G)"));
        EXPECT_EQ(menus[1]->text(), QStringLiteral("ヘルプ(&H)"));
        for (const MenuRow& row : expectedMenu(p)) {
            // Actions are looked up by objectName, so each one must carry the name of its member.
            auto* action = frame.findChild<QAction*>(QString::fromLatin1(row.name));
            ASSERT_NE(action, nullptr) << row.name;
            EXPECT_EQ(action->text(), row.caption) << row.name;
            EXPECT_EQ(action->shortcut(), row.shortcut) << row.name;
            EXPECT_EQ(action->isEnabled(), row.enabled) << row.name;
        }
    }
}

TEST(MainFrame, GameRunningSwitchesStartOptionAndAbortOnly)
{
    Common common;
    MainFrame frame(tarnwickParams(), common);
    // Record and end stay enabled in both states.
    frame.setGameRunning(true);
    EXPECT_FALSE(frame.MENU_START->isEnabled());
    EXPECT_FALSE(frame.MENU_OPTION->isEnabled());
    EXPECT_TRUE(frame.MENU_ABORT->isEnabled());
    EXPECT_TRUE(frame.MENU_RECORD->isEnabled());
    EXPECT_TRUE(frame.MENU_END->isEnabled());
    frame.setGameRunning(false);
    EXPECT_TRUE(frame.MENU_START->isEnabled());
    EXPECT_TRUE(frame.MENU_OPTION->isEnabled());
    EXPECT_FALSE(frame.MENU_ABORT->isEnabled());
}

TEST(MainFrame, EndTheCloseBoxAndAltF4SaveAndEnd)
{
    enum class Way { EndCommand, CloseBox, AltF4 };
    for (Way way : {Way::EndCommand, Way::CloseBox, Way::AltF4}) {
        TempSettings env;
        // RecordLength plus five bytes of 0x11: after closing, only bytes 68-69 may change, to
        // PlayCount 9 low byte first, and the five trailing bytes must survive.
        QByteArray file(RecordLength + 5, '\x11');
        const QString path = env.settingsDir() + "/TARNWICK.CFG";
        TempSettings::write(path, file);
        Common common;
        common.ConfigPath = path.toStdString();
        common.Config = readConfigFile(common.ConfigPath);
        common.Config.Score.PlayCount = 9;

        MainFrame frame(tarnwickParams(), common);
        frame.show();
        frame.activateWindow();
        // The window must be active for the Alt+F4 key click to reach it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        int ended = -1;
        // The hook stores the exit code instead of ending the process; it is cleared right after,
        // before ended goes out of scope.
        setEndHook([&](int code) { ended = code; });
        switch (way) {
        case Way::EndCommand: frame.MENU_END->trigger(); break;
        case Way::CloseBox: frame.close(); break;
        case Way::AltF4: QTest::keyClick(&frame, Qt::Key_F4, Qt::AltModifier); break;
        }
        setEndHook({});
        EXPECT_EQ(ended, 0);
        QByteArray expected = file;
        expected[68] = 9;
        expected[69] = 0;
        EXPECT_EQ(TempSettings::read(path), expected);
    }
}
