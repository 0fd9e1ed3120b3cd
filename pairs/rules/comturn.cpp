// A computer seat's turn on the table: draw from the next hand, discard, remark.
#include "pairs/rules/computer.h"
#include "pairs/rules/pair_game.h"

namespace marrowby::pairs {

void PairGame::ComTurn(int16_t iMan)
{
    showSeatFace(FaceSet::Normal, iMan);
    say(speech::MyTurn);

    std::array<int16_t, 8> held{};
    for (int s = 0; s < common_.Config.PlayerCount; ++s) held[s] = Held(s);
    const ComDraw move = ChooseDraw(iMan, held, common_.Config.PlayerCount, rng_);
    if (move.target < 0) return;
    const int16_t t = move.target;

    auto& slot = common_.CardSlot;
    const int source = BlockStart(t) + move.index;
    const int destination = BlockStart(iMan) + Held(iMan);
    slot[destination] = slot[source];
    slot[source] = -1;
    if (slot[destination] == Joker) {
        showSeatFace(FaceSet::Dismayed, iMan);
        say(speech::Joker);
    }
    if (t == 0) Picture1[move.index].Visible = false;
    --OutCount[iMan];
    ++OutCount[t];
    goOutIfEmpty(t);

    DiscardPair(static_cast<int16_t>(iMan + 1), -1);
    if (t == 0) screen_.WaitTime(50); // the gap in the human's row stays on view a moment
    DiscardPair(static_cast<int16_t>(t + 1), 0);
    UpdateMonitor(iMan);
}

} // namespace marrowby::pairs
