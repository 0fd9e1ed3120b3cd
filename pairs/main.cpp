#include "pairs/params.h"
#include "shell/commands.h"
#include "shell/mainframe.h"
#include "shell/platform.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const marrowby::GameParams params = marrowby::quorrelParams();
    marrowby::Common& common = marrowby::Common0();
    if (!marrowby::StartUp(params, common)) return 1;

    marrowby::MainFrame main1(params, common);
    marrowby::connectCommonCommands(main1, {});
    marrowby::placeWindow(main1, 0, 0);
    main1.show();
    return app.exec();
}
