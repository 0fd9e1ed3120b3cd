// Stand-in game programs: tiny shell scripts that add one line, "<tag> <working
// directory>", to a log for every start, so the log's lines count the starts.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '"' << texts.join(QStringLiteral("\" \"")).toStdString() << '"';
}

namespace standins {

class Folders : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        for (const char* name : {"launcher", "path", "work", "other"})
            ASSERT_TRUE(QDir(root_.path()).mkdir(QString::fromLatin1(name)));
        savedPath_ = qgetenv("PATH");
        savedDir_ = QDir::currentPath();
        qputenv("PATH", dir("path").toLocal8Bit());
        ASSERT_TRUE(QDir::setCurrent(dir("work")));
    }
    void TearDown() override
    {
        qputenv("PATH", savedPath_);
        QDir::setCurrent(savedDir_);
    }

    QString dir(const char* name) const
    {
        return QDir(QDir(root_.path()).filePath(QString::fromLatin1(name))).canonicalPath();
    }
    // The current directory the test began in.
    const QString& startDir() const { return savedDir_; }
    QString logPath() const { return QDir(root_.path()).filePath(QStringLiteral("starts.log")); }

    // An executable script `name` in `folder` that logs `tag` and its working directory.
    void writeStandIn(const QString& folder, const QString& name, const QString& tag)
    {
        writeFile(folder, name,
                  QStringLiteral("#!/bin/sh\nprintf '%s %s\\n' '%1' \"$(pwd -P)\" >> '%2'\n")
                      .arg(tag, logPath()),
                  true);
    }
    static void writeFile(const QString& folder, const QString& name, const QString& text,
                          bool executable)
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) permissions |= QFile::ExeOwner;
        ASSERT_TRUE(file.setPermissions(permissions));
    }

    QStringList logLines() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Waits, pumping events, until the log has `count` lines; a minute tells a program
    // that never started from a slow start on a busy machine.
    QStringList waitForLines(int count) const
    {
        (void)QTest::qWaitFor([&] { return logLines().size() >= count; }, 60000);
        return logLines();
    }

private:
    QTemporaryDir root_;
    QByteArray savedPath_;
    QString savedDir_;
};

} // namespace standins
