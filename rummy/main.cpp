#include "commands.h"
#include "mainframe.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const marrowby::GameParams params = marrowby::tarnwickParams();
    marrowby::Common& common = marrowby::Common0();
    if (!marrowby::StartUp(params, common)) return 1;

    marrowby::MainFrame main1(params, common);
    marrowby::connectCommonCommands(main1, {});
    main1.move(0, 0);
    main1.show();
    return app.exec();
}
