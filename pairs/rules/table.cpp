// The table: the seat blocks, the deal, the falling card, the speech panel, the clean-up.
#include "pairs/rules/pair_game.h"

namespace marrowby::pairs {

PairGame::PairGame(Common& common, Rng& rng, TableScreen& screen) : CardTable(common, screen), rng_(rng)
{
    for (int k = 0; k < HandRoom; ++k) {
        Picture1[k] = {HandLeft(k, 4), HandTop};
        Image2[k] = {FanLeft(k), FanTop};
    }
}

void PairGame::DealCard()
{
    const int n = common_.Config.PlayerCount;
    const int q = common_.DeckSize / n;
    const int r = common_.DeckSize - q * n;
    for (int s = 0; s < static_cast<int>(DealCount.size()); ++s)
        DealCount[s] = static_cast<int16_t>(s >= n ? 0 : s < r ? q + 1 : q);

    // Every cell is written, so no card that a hand grew into last game lingers.
    auto& slot = common_.CardSlot;
    slot.fill(-1);
    int i = 0;
    for (int s = 0; s < n; ++s)
        for (int k = 0; k < DealCount[s]; ++k) slot[BlockStart(s) + k] = common_.DeckOrder[i++];

    for (int16_t k = 0; k < DealCount[0]; ++k) {
        PutCard(k);
        showFace(Picture1[k], slot[k]);
        screen_.refresh();
    }
}

void PairGame::PutCard(int16_t iPos)
{
    putCard(Picture1[iPos], HandLeft(iPos, common_.Config.PlayerCount), true);
}

void PairGame::OpenPanel() { openPanel(std::nullopt); }

void PairGame::ClearTable()
{
    for (CardPicture& card : Picture1) card.Visible = false;
    // Every game begins with nothing lifted, also after one aborted with a lifted card.
    for (CardPicture& card : Image2) {
        card.Visible = false;
        card.Top = FanTop;
    }
    CardLifted = 0;
    common_.PlayerPlace.fill(0);
    OutCount.fill(0);
    AbortGame = 0;
    clearPanels();
    screen_.refresh();
}

void PairGame::goOutIfEmpty(int seat)
{
    if (OutCount[seat] != DealCount[seat]) return;
    ++common_.FinishCount;
    common_.PlayerPlace[seat] = common_.FinishCount;
}

void PairGame::showHandCard(int k, CardCode code)
{
    CardPicture& card = Picture1[k];
    showFace(card, code);
    card.Left = HandLeft(k, common_.Config.PlayerCount);
    card.Top = HandTop;
    card.Visible = true;
    bringToFront(card);
}

} // namespace marrowby::pairs
