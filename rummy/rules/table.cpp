#include "rummy_game.h"

#include <utility>

namespace marrowby::rummy {

namespace {
constexpr int HandLeft(int k) { return 90 + k * 1095; }
} // namespace

RummyGame::RummyGame(Common& common, Rng& rng, RummyScreen& screen)
    : common_(common), rng_(rng), screen_(screen)
{
    for (int k = 0; k < 7; ++k) Picture1[k] = {HandLeft(k), HandTop};
    Picture1[7] = {7755, HandTop};
    Image2[0] = {4470, 2280};
    Image2[1] = {5790, 2310};
    Image2[2] = {5760, 2280};
    Image2[3] = {5730, 2250};
}

void RummyGame::say(const std::string& caption)
{
    Panel3D1.Caption = caption;
    screen_.refresh();
}

void RummyGame::bringToFront(CardPicture& picture) { picture.ZOrder = ++zCounter_; }

void RummyGame::showFace(CardPicture& picture, CardCode code) { picture.Picture = static_cast<int16_t>(code + 1); }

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
    showFace(Image2[0], common_.CardSlot[7 * n]);
    Image2[0].Visible = true;
    StockPos = static_cast<int16_t>(7 * n + 1);
    screen_.refresh();
}

void RummyGame::PutCard(int16_t iPos)
{
    CardPicture& card = Picture1[iPos];
    const int x = HandLeft(iPos);
    if (common_.Config.simpleView()) {
        card.Left = x;
        card.Top = HandTop;
        card.Visible = true;
        bringToFront(card);
        return;
    }
    screen_.PlayEffect(1);
    card.Picture = 0;
    card.Left = x;
    card.Top = 0;
    card.Visible = true;
    bringToFront(card);
    for (int k = 1; k <= 4; ++k) {
        card.Top = k * 1000;
        screen_.refresh();
        screen_.WaitTime(1);
    }
    card.Top = HandTop;
}

void RummyGame::OpenPanel()
{
    Panel3D1.Caption.clear();
    Panel3D1.Visible = true;
    Image1 = {};
    if (!common_.Config.simpleView()) {
        // The panel grows about its fixed centre (1610, 3140).
        for (int i = 1; i <= 13; ++i) {
            Panel3D1.Left = 1610 - 100 * i;
            Panel3D1.Top = 3140 - 100 * i;
            Panel3D1.Width = Panel3D1.Height = 200 * i;
            screen_.refresh();
            screen_.WaitTime(1);
        }
    }
    Panel3D1.Left = 210;
    Panel3D1.Top = 1740;
    Panel3D1.Width = Panel3D1.Height = 2800;
    Panel3D1.FontSize = 10;
    screen_.refresh();
}

void RummyGame::ClearTable()
{
    for (CardPicture& card : Picture1) card.Visible = false;
    for (CardPicture& card : Image2) card.Visible = false;
    common_.PlayerPlace.fill(0);
    AbortGame = 0;
    Panel3D1.Visible = false;
    Panel3D2.clear();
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
