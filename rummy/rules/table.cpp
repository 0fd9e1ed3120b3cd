/*
 * Lays out and deals the rummy table. The constructor places the card pictures, DealCard copies
 * DeckOrder into CardSlot and shows the human's hand and the discard, and SortHand, ShowHand and
 * ClearTable keep the pictures in step with CardSlot during and after a game.
 */
#include "rummy/rules/rummy_game.h"

#include <utility>

namespace marrowby::rummy {

namespace {
// Hand columns are 1095 apart: k=0 sits at 90 and k=6 at 6660, and the drawn card's 7755 equals
// HandLeft(7).
constexpr int HandLeft(int k) { return 90 + k * 1095; }
} // namespace

RummyGame::RummyGame(Common& common, Rng& rng, TableScreen& screen)
    : CardTable(common, screen), rng_(rng)
{
    for (int k = 0; k < 7; ++k) Picture1[k] = {HandLeft(k), HandTop};
    Picture1[7] = {7755, HandTop};
    Image2[0] = {4470, 2280};
    Image2[1] = {5790, 2310};
    Image2[2] = {5760, 2280};
    Image2[3] = {5730, 2250};
}

void RummyGame::DealCard()
{
    const int n = common_.Config.PlayerCount;
    for (int i = 0; i < 52; ++i) common_.CardSlot[i] = common_.DeckOrder[i];
    for (int16_t i = 0; i < 7; ++i) {
        PutCard(i);
        showFace(Picture1[i], common_.CardSlot[i]);
        screen_.refresh();
    }
    for (int i = 1; i <= 3; ++i) {
        Image2[i].Picture = 0;
        Image2[i].Visible = true;
    }
    // The discard is the first card after n seven-card hands: with four players that is slot 28,
    // and the stock then starts at slot 29.
    showFace(Image2[0], common_.CardSlot[7 * n]);
    Image2[0].Visible = true;
    StockPos = static_cast<int16_t>(7 * n + 1);
    screen_.refresh();
}

void RummyGame::PutCard(int16_t iPos) { putCard(Picture1[iPos], HandLeft(iPos), true); }

void RummyGame::OpenPanel() { openPanel(10); }

void RummyGame::ClearTable()
{
    for (CardPicture& card : Picture1) card.Visible = false;
    for (CardPicture& card : Image2) card.Visible = false;
    common_.PlayerPlace.fill(0);
    AbortGame = 0;
    clearPanels();
    screen_.refresh();
}
void RummyGame::ShowHand()
{
    for (int i = 0; i < 7; ++i) showFace(Picture1[i], common_.CardSlot[i]);
}

void RummyGame::SortHand()
{
    const int m = MeldCount[0];
    if (m > 5) return;
    auto& slot = common_.CardSlot;
    for (int i = m + 1; i <= 6; ++i)
        for (int j = m; j <= 5; ++j)
            if (cardRank(slot[i]) > cardRank(slot[j])) std::swap(slot[i], slot[j]);
}

} // namespace marrowby::rummy
