/*
 * Checks StartUp, which finds the per-user settings directory and loads the game's settings file
 * from it, copying the default from the working directory on first start. Recorded captures the
 * message boxes and turns the end of the program into a ProgramEnded exception, so each failure
 * can be inspected in the test. The cases cover the first start, an existing file, both files
 * missing, no settings directory, the HOME fallback and an unreadable file.
 */
#include "shell/startup.h"
#include "rummy/params.h"
#include "layout/params.h"
#include "pairs/params.h"

#include "shell/platform.h"
#include "tests/support/temp_settings.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace marrowby;

namespace {

QByteArray recordWithPlayers(int players, int extra = 0)
{
    RecordBytes b{};
    // Byte 6 is PlayerCount's low byte; the nonzero reserved byte 2 and the trailing bytes 0x40,
    // 0x41, and so on show whether a copy is exact.
    b[6] = uint8_t(players);
    b[2] = 0x5a; // reserved
    QByteArray bytes(reinterpret_cast<const char*>(b.data()), RecordLength);
    for (int i = 0; i < extra; ++i) bytes.append(char(0x40 + i));
    return bytes;
}

struct Recorded {
    std::vector<MessageRecord> messages;
    Recorded()
    {
        // Every message is answered Ok.
        setMessageHook([this](const MessageRecord& m) {
            messages.push_back(m);
            return MsgAnswer::Ok;
        });
        // Throwing unwinds out of StartUp into the test instead of ending the test process.
        setEndHook([](int code) { throw ProgramEnded{code}; });
    }
    ~Recorded()
    {
        setMessageHook({});
        setEndHook({});
    }
};

} // namespace

TEST(StartUp, FirstStartCopiesTheDefaultAndLeavesItUntouched)
{
    TempSettings env;
    Recorded rec;
    const QByteArray defaults = recordWithPlayers(4, 10);
    // Only the default in the working directory exists.
    TempSettings::write(env.cwd() + "/TARNWICK.CFG", defaults);

    Common common;
    ASSERT_TRUE(StartUp(tarnwickParams(), common));
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(QString::fromStdString(common.ConfigPath), env.settingsDir() + "/TARNWICK.CFG");
    // The copy is byte for byte, including the 10 trailing bytes.
    EXPECT_EQ(TempSettings::read(env.settingsDir() + "/TARNWICK.CFG"), defaults);
    EXPECT_EQ(common.Config.PlayerCount, 4);

    common.Config.PlayerCount = 5;
    // Writing changes only byte 6 of the settings copy and leaves the default untouched.
    WriteConfig(tarnwickParams(), common);
    EXPECT_EQ(TempSettings::read(env.cwd() + "/TARNWICK.CFG"), defaults);
    QByteArray expected = defaults;
    expected[6] = 5;
    EXPECT_EQ(TempSettings::read(env.settingsDir() + "/TARNWICK.CFG"), expected);
}

TEST(StartUp, AnExistingSettingsFileIsUsedUnchangedAndTheDefaultIgnored)
{
    TempSettings env;
    Recorded rec;
    const QByteArray mine = recordWithPlayers(7, 3);
    TempSettings::write(env.settingsDir() + "/PELLORY.CFG", mine);
    // The default with 3 players is ignored, and the settings file is not rewritten.
    TempSettings::write(env.cwd() + "/PELLORY.CFG", recordWithPlayers(3));

    Common common;
    ASSERT_TRUE(StartUp(pelloryParams(), common));
    EXPECT_EQ(common.Config.PlayerCount, 7);
    EXPECT_EQ(TempSettings::read(env.settingsDir() + "/PELLORY.CFG"), mine);
}

TEST(StartUp, BothFilesMissingShowsTheStopMessageAndWritesNothing)
{
    TempSettings env;
    Recorded rec;
    Common common;
    // The caption is the game's title, and nothing is created in the settings directory.
    EXPECT_FALSE(StartUp(quorrelParams(), common));
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, QStringLiteral("QUORREL.CFGファイルが見つかりません。"));
    EXPECT_EQ(rec.messages[0].caption, QStringLiteral("Quorrel＆Fennick抜き３２"));
    EXPECT_EQ(rec.messages[0].icon, MsgIcon::Stop);
    EXPECT_EQ(rec.messages[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(QFileInfo::exists(env.settingsDir() + "/QUORREL.CFG"));
}

TEST(StartUp, NoSettingsDirectoryIsTheMissingWindowsDirectory)
{
    TempSettings env;
    Recorded rec;
    // A relative XDG_CONFIG_HOME and an empty HOME leave StartUp no settings directory.
    qputenv("XDG_CONFIG_HOME", "relative/dir");
    qputenv("HOME", "");
    Common common;
    EXPECT_FALSE(StartUp(tarnwickParams(), common));
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, QStringLiteral("Windowsディレクトリが定義されていません。"));
    EXPECT_EQ(rec.messages[0].caption, QStringLiteral("Tarnwick３２"));
    EXPECT_EQ(rec.messages[0].icon, MsgIcon::Stop);
}

TEST(StartUp, HomeStandsInWhenXdgIsUnset)
{
    TempSettings env;
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", env.root.path().toUtf8());
    EXPECT_EQ(settingsDirectory(), env.root.path() + "/.config/marrowby");
}

TEST(StartUp, AnUnreadableSettingsFileShowsTheSystemErrorAndEnds)
{
    TempSettings env;
    Recorded rec;
    // Opening a directory as a file fails with EISDIR; the message must show the system's text for
    // that error, and the program must end with a nonzero code.
    QDir().mkpath(env.settingsDir() + "/TARNWICK.CFG"); // a directory where the file should be
    Common common;
    try {
        StartUp(tarnwickParams(), common);
        FAIL() << "the program went on";
    } catch (const ProgramEnded& e) {
        EXPECT_NE(e.code, 0);
    }
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, QString::fromLocal8Bit(std::strerror(EISDIR)));
    EXPECT_EQ(rec.messages[0].caption, QStringLiteral("Tarnwick３２"));
}
