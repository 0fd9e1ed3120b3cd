/*
 * SetUp sends the program's sounds and message boxes to the fixture, answering each box with
 * answer, and TearDown clears both hooks. onModal polls every 5 ms for a modal window of the given
 * name and acts on it once.
 */
#include "tests/support/hooks.h"

#include "shell/sound.h"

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

void onModal(const QString& objectName, std::function<void(QWidget*)> act)
{
    // On the heap because it must outlive onModal; it keeps polling until the window appears, then
    // deletes itself after acting.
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
