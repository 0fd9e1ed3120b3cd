/*
 * Checks that effect number n names the file event with n+1 in two digits, that PlayEffect sends
 * that file to the sound sink only when SoundOn is -1, and that playing a missing file logs
 * nothing.
 */
#include "shell/sound.h"

#include "shell/core/common.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace marrowby;

TEST(Sound, EffectNumbersNameTheirFiles)
{
    const std::pair<int16_t, const char*> cases[] = {
        {0, "event01.wav"}, {1, "event02.wav"}, {2, "event03.wav"}, {9, "event10.wav"}};
    for (auto [n, name] : cases) EXPECT_EQ(effectFileName(n), QString::fromLatin1(name));
}

TEST(Sound, OnlySoundOnOfMinusOnePlays)
{
    QStringList heard;
    sound::setSink([&](const QString& f) { heard << f; });
    ConfigRecord config;
    // Of 0, 1, -2 and -1 only the last plays, so effect 2 is heard once, as event03.wav.
    for (int16_t value : {int16_t(0), int16_t(1), int16_t(-2), int16_t(-1)}) {
        config.SoundOn = value;
        PlayEffect(int16_t(2), config);
    }
    sound::setSink({});
    EXPECT_EQ(heard, QStringList{QStringLiteral("event03.wav")});
}

TEST(Sound, AMissingFilePlaysNothingAndSaysNothing)
{
    // Static because the handler must be a captureless lambda to convert to a function pointer.
    static QStringList messages;
    messages.clear();
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { messages << m; });
    playSoundFile(QStringLiteral("no-such-effect.wav"));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}
