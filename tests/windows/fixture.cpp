#include "fixture.h"

#include "sound.h"

#include <QApplication>
#include <QTimer>

namespace marrowby::test {

void ShellTest::SetUp()
{
    common.Config.PlayerCount = 4;
    common.Config.SoundOn = -1;
    common.Config.Score.UserName = padUserName(u"");
    sound::setSink([this](const QString& name) { sounds.push_back(name); });
    setMessageHook([this](const MessageRecord& record) {
        messages.push_back(record);
        return answer;
    });
    makeMain(tarnwickParams());
}

void ShellTest::TearDown()
{
    main.reset();
    sound::setSink({});
    setMessageHook({});
}

void ShellTest::makeMain(const GameParams& params)
{
    main = std::make_unique<MainFrame>(params, common);
    main->move(0, 0);
    main->show();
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

QImage shownPicture(const QImage& picture)
{
    const int side = tw(480);
    return QPixmap::fromImage(picture.scaled(side, side, Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation))
        .toImage();
}

} // namespace marrowby::test
