#include "shell/sound.h"

#include "shell/core/config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

namespace marrowby {
namespace {

std::function<void(const QString&)>& sink()
{
    static std::function<void(const QString&)> s;
    return s;
}

QString locate(const QString& bareName)
{
    const QString here = QDir::current().filePath(bareName);
    if (QFileInfo(here).isFile()) return here;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(bareName);
    if (QFileInfo(beside).isFile()) return beside;
    return {};
}

} // namespace

QString effectFileName(int16_t n)
{
    return QStringLiteral("event%1.wav").arg(int(n) + 1, 2, 10, QLatin1Char('0'));
}

void PlayEffect(const int16_t& n, const ConfigRecord& config)
{
    if (!config.soundOn()) return;
    playSoundFile(effectFileName(n));
}

void playSoundFile(const QString& bareName)
{
    if (sink()) {
        sink()(bareName);
        return;
    }
    const QString path = locate(bareName);
    if (path.isEmpty()) return;

    // One player per file, kept for the run: effects start again from the beginning.
    // Kept beyond the application's end on purpose: the program ends without unwinding.
    static auto* players = new std::map<QString, std::unique_ptr<QSoundEffect>>;
    auto& player = (*players)[path];
    if (!player) {
        player = std::make_unique<QSoundEffect>();
        player->setSource(QUrl::fromLocalFile(path));
    }
    player->stop();
    player->play();
}

namespace sound {
void setSink(std::function<void(const QString&)> s) { sink() = std::move(s); }
} // namespace sound

} // namespace marrowby
