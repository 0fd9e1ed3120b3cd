// TARNWICK32
#include "rummy/params.h"
#include "rummy/rummywindow.h"
#include "shell/gamemain.h"

int main(int argc, char** argv)
{
    // Hands the rummy window type and this game's fixed parameters to the shell's generic game
    // runner.
    return marrowby::runGame<marrowby::rummy::RummyWindow>(argc, argv, marrowby::tarnwickParams());
}
