// A game program's start: the shell's start-up, the main window with the game's
// table window on it, and the event loop.
#pragma once

#include "shell/core/common.h"
#include "shell/core/random.h"
#include "shell/gameparams.h"
#include "shell/mainframe.h"
#include "shell/startup.h"

#include <QApplication>

namespace marrowby {

template <class TableWindowType>
int runGame(int argc, char** argv, const GameParams& params)
{
    QApplication app(argc, argv);
    Common& common = Common0();
    if (!StartUp(params, common)) return 1;

    MainFrame main1(params, common);
    TableWindowType table(main1, TheRng());
    main1.show();
    return app.exec();
}

} // namespace marrowby
