// A private settings directory and working directory for one test.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

struct TempSettings {
    TempSettings()
    {
        oldXdg = qgetenv("XDG_CONFIG_HOME");
        oldHome = qgetenv("HOME");
        oldCwd = QDir::currentPath();
        qputenv("XDG_CONFIG_HOME", root.path().toUtf8() + "/config");
        QDir(root.path()).mkpath("cwd");
        QDir::setCurrent(root.path() + "/cwd");
    }
    ~TempSettings()
    {
        qputenv("XDG_CONFIG_HOME", oldXdg);
        qputenv("HOME", oldHome);
        QDir::setCurrent(oldCwd);
    }
    QString settingsDir() const { return root.path() + "/config/marrowby"; }
    QString cwd() const { return root.path() + "/cwd"; }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("write");
        f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir root;
    QByteArray oldXdg, oldHome;
    QString oldCwd;
};

// Thrown by the test's end hook in place of ending the process.
struct ProgramEnded {
    int code;
};
