// A computer seat's turn on the table: take a card, decide, lay, discard.
#include "rummy/rules/computer.h"
#include "rummy/rules/rummy_game.h"

namespace marrowby::rummy {

void RummyGame::ComTurn(int16_t iMan, int16_t fClaim)
{
    const ConfigRecord& config = common_.Config;
    auto& slot = common_.CardSlot;
    const int16_t pile = discardCell();
    // Each seat owns seven CardSlot cells from 7 * iMan, with its melds at the front; the discard
    // place is the cell after all blocks.
    const int block = 7 * iMan;
    const int16_t M = MeldCount[iMan];

    showSeatFace(FaceSet::Normal, iMan);
    if (fClaim == 1) {
        screen_.refresh();
        screen_.WaitTime(2);
        say("とーった！");
        Image2[0].Visible = false;
        screen_.refresh();
        screen_.WaitTime(1);
    } else {
        say("私の番です。");
    }

    // With RuleFlag1 the melds take part in the analysis, though only the cards from
    // iKep on may be laid or discarded.
    CardList list{};
    int16_t iKep, j;
    // With RuleFlag1 the list holds all seven block cards, melds at 0 .. M-1, and the new card at
    // 7; otherwise it holds only the unmelded hand, with the new card at 7 - M.
    if (config.RuleFlag1 == -1) {
        for (int k = 0; k < 7; ++k) list[k] = slot[block + k];
        iKep = M;
        j = 7;
    } else {
        for (int k = 0; k < 7 - M; ++k) list[k] = slot[block + M + k];
        iKep = 0;
        j = static_cast<int16_t>(7 - M);
    }
    list[j] = fClaim == 1 ? slot[pile] : slot[StockPos];

    const ComMove move = PlanComTurn(analysis, list, j, fClaim, iKep, config.RuleNumber, config.RuleFlag2);

    // Laid cards fill the block from cell M on. Because list is a copy, overwriting those cells
    // loses none of the hand, and a lay that would pass seven cells is dropped.
    if (move.layCount > 0 && M + move.layCount <= 7) {
        for (int k = 0; k < move.layCount; ++k) {
            const CardCode c = list[move.lay[k]];
            slot[block + M + k] = c;
            MeldCard[M + k][iMan] = c;
            list[move.lay[k]] = -1;
        }
        MeldCount[iMan] = static_cast<int16_t>(M + move.layCount);
    }
    // Meld cards in the list are blanked so the repack below does not write them a second time.
    if (config.RuleFlag1 == -1)
        for (int k = 0; k < M; ++k) list[k] = -1;
    if (MeldCount[iMan] == 7) GameOver = -1;

    showFace(Image2[0], list[move.g]);
    slot[pile] = list[move.g];
    Image2[0].Visible = true;
    screen_.refresh();
    screen_.WaitTime(1);
    list[move.g] = -1;

    // The remaining list cards, without the laid cards and the discard, are packed after the
    // melds; with all seven melded the block is left as laid.
    if (MeldCount[iMan] < 7) {
        int cell = block + MeldCount[iMan];
        for (int k = 0; k <= j; ++k)
            if (list[k] != -1) slot[cell++] = list[k];
    }
    // Only a stock draw uses up a stock cell; a claim takes the discard instead.
    if (fClaim != 1) {
        slot[StockPos] = -1;
        ++StockPos;
    }
    UpdateMonitor(iMan);
}

} // namespace marrowby::rummy
