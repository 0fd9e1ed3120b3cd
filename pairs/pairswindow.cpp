#include "pairs/pairswindow.h"

#include "pairs/option1.h"
#include "shell/mainframe.h"

namespace marrowby::pairs {

PairsWindow::PairsWindow(MainFrame& main, Rng& rng) : TableWindow(main), game_(main.common(), rng, *this)
{
    // The hand takes no presses in this game; it carries the pointer all the same.
    for (int i = 0; i < HandRoom; ++i) Picture1[i] = addCard("Picture1", i, game_.Picture1[i], [](int) {});
    // Later fan cards lie over earlier ones, so a press on an overlap reaches the later card.
    for (int i = 0; i < HandRoom; ++i)
        Image2[i] = addCard("Image2", i, game_.Image2[i],
                            [this, i](int button) { game_.Image2_MouseDown(i, button); });
    Form_Load(game_);
}

void PairsWindow::showOptions()
{
    Option1 dialog(frame());
    dialog.exec();
}

} // namespace marrowby::pairs
