// PELLORY32
#include "layout/layoutwindow.h"
#include "layout/params.h"
#include "shell/gamemain.h"

int main(int argc, char** argv)
{
    // Runs the shared game shell with LayoutWindow and PELLORY32's own parameters.
    return marrowby::runGame<marrowby::layout::LayoutWindow>(argc, argv, marrowby::pelloryParams());
}
