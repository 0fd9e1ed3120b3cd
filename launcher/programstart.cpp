/*
 * Finds a game program by its file name and starts it detached. startProgram reports a missing
 * program and a failed start the same way, as error text.
 */
#include "launcher/programstart.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstring>

namespace marrowby {

namespace {
std::optional<QString> executableIn(const QString& dir, const QString& name)
{
    const QFileInfo file(QDir(dir).filePath(name));
    if (file.isFile() && file.isExecutable()) return file.absoluteFilePath();
    return std::nullopt;
}
} // namespace

std::optional<QString> findProgram(const QString& fileName, const QString& launcherDir)
{
    QString name = fileName;
    // "PELLORY32.EXE" becomes "PELLORY32"; the match ignores case, so ".exe" is dropped too.
    if (name.endsWith(QStringLiteral(".EXE"), Qt::CaseInsensitive)) name.chop(4);

    // The launcher's directory comes first, so its copy wins over one of the same name on PATH.
    const QStringList dirs =
        QStringList{launcherDir} + qEnvironmentVariable("PATH").split(QLatin1Char(':'));
    for (const QString& dir : dirs) {
        // An empty PATH entry gives an empty string, which is not absolute and is skipped.
        if (!QDir::isAbsolutePath(dir)) continue;
        if (auto program = executableIn(dir, name)) return program;
    }
    return std::nullopt;
}

std::optional<QString> startProgram(const QString& fileName, const QString& launcherDir)
{
    const std::optional<QString> program = findProgram(fileName, launcherDir);
    // A program that is not found is reported with the system's text for ENOENT.
    if (!program) return QString::fromLocal8Bit(std::strerror(ENOENT));

    QProcess process;
    process.setProgram(*program);
    // The game runs in the launcher's current directory, not in its own.
    process.setWorkingDirectory(QDir::currentPath());
    if (process.startDetached()) return std::nullopt;
    return process.errorString();
}

} // namespace marrowby
