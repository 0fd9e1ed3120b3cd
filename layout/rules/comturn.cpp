// A computer seat's turn on the table: decide, then play the card or pass.
#include "layout/rules/computer.h"
#include "layout/rules/layout_game.h"

namespace marrowby::layout {

// A seat that is already done only shows its face and speaks. ChooseMove sees only the seat's own
// block. A chosen card goes to the table, is marked -1 in the block and moves the row ends through
// CommitCard.
void LayoutGame::ComTurn(int16_t iMan)
{
    showSeatFace(FaceSet::Normal, iMan);
    say("私の番です。");
    if (isDone(iMan)) return;

    const int start = blockStart(iMan);
    // The seat's block is DealCount[iMan] cards starting at blockStart(iMan) in CardSlot.
    const std::span<const CardCode> block(common_.CardSlot.data() + start, DealCount[iMan]);
    // SeatFace is indexed from 0 for the first computer seat, so seat iMan reads iMan - 1.
    const ComMove move = ChooseMove(block, RowNext, common_.SeatFace[iMan - 1], PassCount[iMan],
                                    common_.Config.RuleNumber);

    if (!move.pass()) {
        const int q = start + move.position;
        const CardCode c = common_.CardSlot[q];
        showSeatFace(FaceSet::Happy, iMan);
        Panel3D1.Caption = "あったー！  はーい";
        layOnTable(c);
        // The -1 marks the position as played, so later choices and counts pass over it.
        common_.CardSlot[q] = -1;
        CommitCard(iMan, cardValue(c), cardSuit(c));
        UpdateMonitor(iMan);
        screen_.refresh();
        return;
    }

    showSeatFace(FaceSet::Dismayed, iMan);
    ++PassCount[iMan];
    // With RuleNumber 3, passes one to three are allowed and the fourth drops the seat.
    if (PassCount[iMan] > common_.Config.RuleNumber) {
        DropPlayer(iMan);
        return;
    }
    Panel3D1.Caption = "あっ！ ない  パース";
    UpdateMonitor(iMan);
    screen_.refresh();
}

void LayoutGame::UpdateMonitor(int16_t iMan)
{
    if (!common_.Config.monitorOn()) return;
    std::string& label = monitorText_; // kept, so that a turn writes it without allocating
    label.clear();
    label += "残り枚数：";
    // The cards left are those dealt minus those played.
    label += numberText(DealCount[iMan] - OutCount[iMan]);
    label += "\r";
    label += "パス回数：";
    label += numberText(PassCount[iMan]);
    screen_.setMonitorLabel(iMan - 1, label);
}

} // namespace marrowby::layout
