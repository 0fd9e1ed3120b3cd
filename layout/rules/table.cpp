// The table: the deal with its fall, the human's hand, the speech panel, the clean-up.
#include "layout/rules/layout_game.h"

#include <utility>

namespace marrowby::layout {

LayoutGame::LayoutGame(Common& common, Rng& rng, TableScreen& screen)
    : CardTable(common, screen), rng_(rng)
{
    // A row's places overlap: each card lies over its left neighbour and each row over
    // the one above, so every card keeps its top-left corner in sight.
    for (int c = 0; c < 52; ++c) Image2[c] = {PlaceLeft(c), PlaceTop(c), false, 0, static_cast<unsigned>(c)};
}

int16_t LayoutGame::blockStart(int seat) const
{
    int start = 0;
    for (int p = 0; p < seat; ++p) start += DealCount[p];
    return static_cast<int16_t>(start);
}

int16_t LayoutGame::ownerOf(int position) const
{
    int start = 0;
    for (int16_t p = 0; p < common_.Config.PlayerCount; ++p) {
        start += DealCount[p];
        if (position < start) return p;
    }
    return -1;
}

void LayoutGame::DealCard()
{
    const int n = common_.Config.PlayerCount;
    const int q = 52 / n;
    const int r = 52 % n;
    for (int s = 0; s < n; ++s) DealCount[s] = static_cast<int16_t>(s < r ? q + 1 : q);
    for (int k = 0; k < 52; ++k) common_.CardSlot[k] = common_.DeckOrder[k];
    for (int16_t i = 0; i < DealCount[0]; ++i) {
        PutCard(i);
        showFace(Picture1[i], common_.CardSlot[i]);
        screen_.refresh();
    }
}

void LayoutGame::PutCard(int16_t iPos)
{
    // Without the fall the hand stays hidden until ShowHand shows it sorted.
    putCard(Picture1[iPos], HandLeft(iPos, common_.Config.PlayerCount), false);
}

void LayoutGame::SortHand()
{
    auto& slot = common_.CardSlot;
    const int h = DealCount[0];
    for (int i = 1; i <= h - 1; ++i)
        for (int j = 0; j <= h - 2; ++j)
            if (cardRank(slot[i]) > cardRank(slot[j])) std::swap(slot[i], slot[j]);
}

void LayoutGame::ShowHand()
{
    for (int i = 0; i < DealCount[0]; ++i) {
        showFace(Picture1[i], common_.CardSlot[i]);
        Picture1[i].Visible = true;
    }
    screen_.refresh();
}

void LayoutGame::OpenPanel()
{
    // The pass button goes before the panel's first wait.
    Command1Visible = false;
    openPanel(10);
}

void LayoutGame::ClearTable()
{
    for (CardPicture& card : Picture1) card.Visible = false;
    for (CardPicture& card : Image2) card.Visible = false;
    common_.PlayerPlace.fill(0);
    RowNext.fill(0);
    OutCount.fill(0);
    PassCount.fill(0);
    RowReversed.fill(0);
    AbortGame = 0;
    CardLifted = 0;
    clearPanels();
    screen_.refresh();
}

void LayoutGame::writeStatusPanel()
{
    const ConfigRecord& config = common_.Config;
    Panel3D2 = "参加人数：" + numberText(config.PlayerCount) + "\r" +
               "パス回数：" + numberText(PassCount[0]) + " /" + numberText(config.RuleNumber) + "\r" +
               (config.RuleFlag1 == 0 ? "変則ルール：なし" : "変則ルール：あり");
    screen_.refresh();
}

} // namespace marrowby::layout
