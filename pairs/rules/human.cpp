// The human's turn: the fan of the hand to draw from, and lifting, lowering and taking
// a fan card by mouse.
#include "pairs/rules/pair_game.h"

namespace marrowby::pairs {

bool PairGame::ShowTarget()
{
    const int n = common_.Config.PlayerCount;
    int16_t seat = 1;
    while (seat < n && Held(seat) == 0) ++seat;
    if (seat == n) return false;
    DrawSeat = seat;
    for (int k = 0; k < Held(DrawSeat); ++k) {
        Image2[k].Picture = 0;
        Image2[k].Visible = true;
    }
    say(speech::ChooseCard);
    return true;
}

void PairGame::Image2_MouseDown(int index, int button)
{
    // Presses count only while the turn loop waits for this draw, and not while a take
    // is under way: its pause runs window events, and a second take must not start.
    if (HumanWait != -1 || TakeRunning != 0) return;
    if (index < 0 || index >= HandRoom || !Image2[index].Visible) return;
    if (button != 1) {
        if (CardLifted == -1) takeLifted(); // the lifted card, whichever card was pressed
        return;
    }
    if (CardLifted == 0) {
        screen_.PlayEffect(1);
        Image2[index].Top = FanLiftedTop;
        LiftIndex = static_cast<int16_t>(index);
        CardLifted = -1;
    } else if (index == LiftIndex) {
        screen_.PlayEffect(1);
        Image2[index].Top = FanTop;
        CardLifted = 0;
    }
    screen_.refresh();
}

void PairGame::takeLifted()
{
    TakeRunning = -1;
    auto& slot = common_.CardSlot;
    screen_.PlayEffect(1);
    CardPicture& taken = Image2[LiftIndex];
    taken.Top = FanTop;
    taken.Visible = false;

    const int p = Held(0);
    const int source = BlockStart(DrawSeat) + LiftIndex;
    slot[p] = slot[source];
    showHandCard(p, slot[p]);
    --OutCount[0];
    slot[source] = -1;
    ++OutCount[DrawSeat];
    goOutIfEmpty(DrawSeat);
    screen_.refresh();
    screen_.WaitTime(50);

    DiscardPair(1, -1);
    DiscardPair(static_cast<int16_t>(DrawSeat + 1), 0);
    for (CardPicture& card : Image2) card.Visible = false;
    HumanWait = 0;
    CardLifted = 0;
    TakeRunning = 0;
    screen_.refresh();
}

} // namespace marrowby::pairs
