#include "rummy/rummywindow.h"

#include "rummy/option1.h"
#include "shell/mainframe.h"

namespace marrowby::rummy {

RummyWindow::RummyWindow(MainFrame& main, Rng& rng) : TableWindow(main), game_(main.common(), rng, *this)
{
    for (int i = 0; i < 8; ++i)
        Picture1[i] = addCard("Picture1", i, game_.Picture1[i],
                              [this, i](int button) { game_.Picture1_MouseDown(i, button); });
    // The discard and the top stock back take the pointer; the two backs beneath it do not.
    for (int i = 0; i < 4; ++i)
        Image2[i] = addCard("Image2", i, game_.Image2[i],
                            [this, i](int button) { game_.Image2_MouseDown(i, button); }, i == 0 || i == 3);
    Form_Load(game_);
}

void RummyWindow::showOptions()
{
    Option1 dialog(frame());
    dialog.exec();
}

} // namespace marrowby::rummy
