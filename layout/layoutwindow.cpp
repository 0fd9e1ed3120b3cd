/*
 * Builds PELLORY32's window on the shell's table window. Each hand card forwards mouse presses to
 * the game, the table places only show cards, and the pass button forwards its clicks. The window
 * owns the LayoutGame and shows or hides the pass button from Command1Visible whenever
 * refreshControls runs.
 */
#include "layout/layoutwindow.h"

#include "layout/option1.h"
#include "pictures/pictures.h"
#include "shell/controls3d.h"
#include "shell/mainframe.h"
#include "shell/shelldialog.h"

#include <QPushButton>

namespace marrowby::layout {

LayoutWindow::LayoutWindow(MainFrame& main, Rng& rng) : TableWindow(main), game_(main.common(), rng, *this)
{
    for (int i = 0; i < HandPictures; ++i)
        Picture1[i] = addCard("Picture1", i, game_.Picture1[i],
                              [this, i](int button) { game_.Picture1_MouseDown(i, button); });
    // The table places take no clicks.
    for (int c = 0; c < 52; ++c) Image2[c] = addCard("Image2", c, game_.Image2[c], [](int) {}, false);

    const TwipRect& place = PassButtonPlace;
    Command1 = addButton(Panel3D1, QStringLiteral("パス"), place.Left, place.Top, place.Width, place.Height, 9);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setCursor(passPointer());
    Command1->setFocusPolicy(Qt::NoFocus);
    // It stays hidden until refreshControls finds Command1Visible set.
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] {
        game_.Command1_Click();
        // The game takes the pass first, so afterInput runs with the new state.
        afterInput();
    });
    // Runs last, once every control exists.
    Form_Load(game_);
}

void LayoutWindow::refreshControls() { Command1->setVisible(game_.Command1Visible); }

void LayoutWindow::showOptions()
{
    Option1 dialog(frame());
    dialog.exec();
}

} // namespace marrowby::layout
