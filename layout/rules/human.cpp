// The human's turn by mouse: raise or lower a hand card, play the raised one, pass.
#include "layout/rules/layout_game.h"

namespace marrowby::layout {

void LayoutGame::Picture1_MouseDown(int index, int button)
{
    if (HumanWait != -1) return;
    // A hidden picture (a gap in the hand) takes no clicks.
    if (index < 0 || index >= HandPictures || !Picture1[index].Visible) return;
    if (button == 1) {
        if (CardLifted == 0) {
            screen_.PlayEffect(1);
            Picture1[index].Top = RaisedTop;
            LiftIndex = static_cast<int16_t>(index);
            CardLifted = -1;
        } else if (index == LiftIndex) {
            screen_.PlayEffect(1);
            Picture1[index].Top = HandTop;
            CardLifted = 0;
        }
    } else if (CardLifted == -1) {
        humanPlay();
    }
    screen_.refresh();
}

void LayoutGame::humanPlay()
{
    const CardCode c = common_.CardSlot[LiftIndex];
    if (!CanPlayCard(c)) return;
    screen_.PlayEffect(1);
    Picture1[LiftIndex].Visible = false;
    layOnTable(c);
    CommitCard(0, cardValue(c), cardSuit(c));
    common_.CardSlot[LiftIndex] = -1;
    CardLifted = 0;
    HumanWait = 0;
}

void LayoutGame::Command1_Click()
{
    // Only a button on view can be pressed.
    if (!Command1Visible || !Panel3D1.Visible) return;
    screen_.PlayEffect(0);
    ++PassCount[0];
    if (PassCount[0] > common_.Config.RuleNumber) DropPlayer(0);
    writeStatusPanel();
    HumanWait = 0;
}

} // namespace marrowby::layout
