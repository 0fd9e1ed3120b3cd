// QUORREL32
#include "pairs/pairswindow.h"
#include "pairs/params.h"
#include "shell/gamemain.h"

int main(int argc, char** argv)
{
    // Hands the shell the pairs window type and this game's parameters.
    return marrowby::runGame<marrowby::pairs::PairsWindow>(argc, argv, marrowby::quorrelParams());
}
