#include "tests/support/hooks.h"

#include "shell/pacing.h"
#include "shell/sound.h"

#include <algorithm>

#include <QApplication>
#include <QTimer>

namespace marrowby::test {

void HookedTest::SetUp()
{
    sound::setSink([this](const QString& name) { sounds.push_back(name); });
    setMessageHook([this](const MessageRecord& record) {
        messages.push_back(record);
        return answer;
    });
}

void HookedTest::TearDown()
{
    sound::setSink({});
    setMessageHook({});
}

void GameWindowTest::SetUp()
{
    HookedTest::SetUp();
    pacing::setInstant(true);
    common.Config.SoundOn = -1;
    rng.seed(7);
    rng.setClock([n = uint64_t(1)]() mutable { return n += 7919; });
}

void GameWindowTest::TearDown()
{
    pacing::setInstant(false);
    HookedTest::TearDown();
}

void GameWindowTest::useSettingsFile(const char* name)
{
    common.ConfigPath = (env.settingsDir() + QLatin1Char('/') + QLatin1String(name)).toStdString();
}

bool GameWindowTest::heard(const char* file) const
{
    return std::find(sounds.begin(), sounds.end(), QLatin1String(file)) != sounds.end();
}

void onModal(const QString& objectName, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, objectName, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != objectName) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

} // namespace marrowby::test
