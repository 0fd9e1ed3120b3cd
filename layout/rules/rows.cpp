// The rows: the opening sevens, the open ends of each half with the wrap rule, and
// the cards of a seat that drops out.
#include "layout/rules/layout_game.h"

namespace marrowby::layout {

namespace {

// Walks an open end over the cards of its half that already lie on the table, one
// step at a time toward bound, stopping at the first card that is not there.
template <class OnTable>
void walk(int16_t& end, int step, int bound, OnTable onTable)
{
    for (int k = end; step < 0 ? k >= bound : k <= bound; k += step) {
        if (k < 1 || k > 13 || !onTable(k)) break;
        end = static_cast<int16_t>(k + step);
    }
}

} // namespace

bool LayoutGame::onTable(int value, int suit) const { return Image2[suit * 13 + value - 1].Visible; }

void LayoutGame::layOnTable(CardCode c)
{
    showFace(Image2[c], c);
    Image2[c].Visible = true;
}

void LayoutGame::LaySevenCards()
{
    auto& slot = common_.CardSlot;
    for (int i = 0; i < 52; ++i) {
        const CardCode c = slot[i];
        if (c < 0 || cardRank(c) != 6) continue;
        const int16_t owner = ownerOf(i);
        if (owner == 0) {
            Picture1[i].Visible = false;
            ++OutCount[0];
        } else {
            OpenPanel();
            showSeatFace(FaceSet::Normal, owner);
            say("７みーつけた！！");
            ++OutCount[owner];
            screen_.WaitTime(80);
        }
        layOnTable(c);
        slot[i] = -1;
        screen_.refresh();
    }
    for (int suit = 0; suit < 4; ++suit) {
        RowNext[lowHalf(suit)] = 6;
        RowNext[highHalf(suit)] = 8;
    }
    Panel3D1.Visible = false;
    screen_.refresh();
}

bool LayoutGame::CanPlayCard(int16_t iCard) const
{
    const int r = cardRank(iCard);
    const int s = cardSuit(iCard);
    if (r == 6) return false;
    if (r > 6) return RowNext[highHalf(s)] == r + 1;
    return RowNext[lowHalf(s)] == r + 1;
}

void LayoutGame::CommitCard(int16_t iMan, int16_t iNum, int16_t iSuit)
{
    const int lo = lowHalf(iSuit);
    const int hi = highHalf(iSuit);
    if (common_.Config.RuleFlag1 == 0) {
        if (iNum < 7)
            RowNext[lo] = static_cast<int16_t>(iNum - 1);
        else
            RowNext[hi] = static_cast<int16_t>(iNum + 1);
    } else if (iNum == 1 && RowNext[hi] < 14) {
        // The low half is complete: the high half goes on from the king down.
        RowNext[hi] = 13;
        RowNext[lo] = 0;
        RowReversed[hi] = -1;
    } else if (iNum == 13 && RowNext[lo] > 0) {
        // The high half is complete: the low half goes on from the ace up.
        RowNext[lo] = 1;
        RowNext[hi] = 14;
        RowReversed[lo] = -1;
    } else if (iNum < 7 && RowReversed[lo] == -1) {
        RowNext[lo] = static_cast<int16_t>(iNum + 1);
    } else if (iNum > 7 && RowReversed[hi] == -1) {
        RowNext[hi] = static_cast<int16_t>(iNum - 1);
    } else if (iNum < 7) {
        RowNext[lo] = static_cast<int16_t>(iNum - 1);
    } else if (iNum > 7) {
        RowNext[hi] = static_cast<int16_t>(iNum + 1);
    }

    AdvanceRowEnds(iNum, iSuit);

    ++OutCount[iMan];
    if (OutCount[iMan] >= DealCount[iMan]) {
        ++common_.FinishCount;
        common_.PlayerPlace[iMan] = common_.FinishCount;
    }
}

void LayoutGame::AdvanceRowEnds(int16_t iNum, int16_t iSuit)
{
    const int lo = lowHalf(iSuit);
    const int hi = highHalf(iSuit);
    auto there = [this, iSuit](int value) { return onTable(value, iSuit); };
    auto lowDown = [&] { walk(RowNext[lo], -1, 1, there); };
    auto highUp = [&] { walk(RowNext[hi], +1, 13, there); };
    auto lowUp = [&] { walk(RowNext[lo], +1, 7, there); };
    auto highDown = [&] { walk(RowNext[hi], -1, 7, there); };

    if (common_.Config.RuleFlag1 == 0) {
        if (iNum < 7)
            lowDown();
        else
            highUp();
        return;
    }

    if (iNum < 7 && RowReversed[lo] == 0 && RowNext[lo] > 0)
        lowDown();
    else if (iNum > 7 && RowReversed[hi] == 0 && RowNext[hi] < 14)
        highUp();
    else if (iNum < 7 && RowReversed[lo] == -1 && RowNext[lo] > 0)
        lowUp();
    else if (iNum > 7 && RowReversed[hi] == -1 && RowNext[hi] < 14)
        highDown();

    // A half completed by walking wraps as one completed by a played ace or king; after
    // such a card the new far end walks over a king or an ace already on the table.
    if (iNum < 7 && RowReversed[lo] == 0 && RowNext[lo] == 0) {
        RowNext[hi] = 13;
        highDown();
        RowReversed[hi] = -1;
    } else if (iNum > 7 && RowReversed[hi] == 0 && RowNext[hi] == 14) {
        RowNext[lo] = 1;
        lowUp();
        RowReversed[lo] = -1;
    }
}

void LayoutGame::DropPlayer(int16_t iMan)
{
    const int start = blockStart(iMan);
    for (int i = start; i < start + DealCount[iMan]; ++i) {
        const CardCode c = common_.CardSlot[i];
        if (c == -1) continue;
        layOnTable(c);
        AdvanceRowEnds(cardValue(c), cardSuit(c));
    }
    OutCount[iMan] = DealCount[iMan];
    if (iMan == 0) {
        for (int i = 0; i < DealCount[0]; ++i) Picture1[i].Visible = false;
    } else {
        Panel3D1.Caption = "あーあ  おわっちゃったー";
    }
    common_.PlayerPlace[iMan] = -1;
    screen_.refresh();
}

} // namespace marrowby::layout
