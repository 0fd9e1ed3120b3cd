/*
 * Wires the frame's Abort, Options, Record, About and help items to their handlers. The game
 * supplies only the abort and options hooks; either may be empty, in which case that command does
 * nothing beyond Abort's question.
 */
#include "shell/commands.h"

#include "shell/help.h"
#include "shell/mainframe.h"
#include "shell/platform.h"
#include "shell/shellwindows.h"

#include <QAction>

namespace marrowby {
namespace {

// The abort question; on Yes the game's hook runs.
void MENU_ABORT_Click(MainFrame& main, const GameHooks& hooks)
{
    const MsgAnswer answer = messageBox(&main, QStringLiteral("中断してよろしいですか？"),
                                        main.params().appTitle, MsgButtons::YesNo);
    // The hook runs only on Yes; any other answer leaves the game running.
    if (answer == MsgAnswer::Yes && hooks.abortGame) hooks.abortGame();
}

} // namespace

void connectCommonCommands(MainFrame& main, GameHooks hooks)
{
    // Each connection uses main as its context, so it ends with the frame; the hooks are copied
    // into the lambdas.
    QObject::connect(main.MENU_ABORT, &QAction::triggered, &main,
                     [&main, hooks] { MENU_ABORT_Click(main, hooks); });
    QObject::connect(main.MENU_OPTION, &QAction::triggered, &main, [hooks] {
        if (hooks.showOptions) hooks.showOptions();
    });
    QObject::connect(main.MENU_RECORD, &QAction::triggered, &main,
                     [&main] { showRecord0(&main, main); });
    QObject::connect(main.MENU_ABOUT, &QAction::triggered, &main, [&main] { showAbout1(main); });
    QObject::connect(main.MENU_HOWTO[0], &QAction::triggered, &main,
                     [&main] { helpWindow(main).showFile(main.params().helpFile); });
    QObject::connect(main.MENU_HOWTO[1], &QAction::triggered, &main,
                     [&main] { helpWindow(main).showHelpOnHelp(); });
}

} // namespace marrowby
