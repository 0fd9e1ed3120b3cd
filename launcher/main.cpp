/*
 * Starts the launcher: names the application, sets its icon and shows the launcher window, which
 * searches its own executable's directory first.
 */
#include "pictures/pictures.h"
#include "launcher/skelmor.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marrowby"));
    QApplication::setApplicationVersion(QStringLiteral("3.01"));
    QApplication::setWindowIcon(marrowby::icon(marrowby::IconId::Launcher));

    marrowby::Skelmor1 skelmor1(QCoreApplication::applicationDirPath());
    skelmor1.show();
    return app.exec();
}
