// The rummy game on its main window, without the window: the table's state, the deal,
// the human's mouse moves, the computer turns, scoring and the whole game run. The
// window draws the public state below and forwards menu commands and mouse presses.
#pragma once

#include "rummy/rules/analysis.h"
#include "shell/core/common.h"
#include "shell/core/random.h"
#include "shell/core/table.h"

#include <array>
#include <cstdint>
#include <string>

namespace marrowby::rummy {

// The settings this game can play with: the options dialog admits these ranges.
constexpr int16_t MinPlayers = 2;
constexpr int16_t MaxPlayers = 5;
constexpr int16_t MinRun = 2;
constexpr int16_t MaxRun = 7;

class RummyGame : public CardTable {
public:
    RummyGame(Common& common, Rng& rng, TableScreen& screen);

    void MENU_START_Click() override;
    void AbortConfirmed() override;
    // Mouse presses; button 1 is the left button, any other value another button.
    void Image2_MouseDown(int index, int button);
    void Picture1_MouseDown(int index, int button);

    // The game run and the table.
    void PlayGame();
    void DealCard();
    void PutCard(int16_t iPos);
    void OpenPanel();
    void ClearTable();
    void ShowHand();
    void SortHand();

    // Take test for the card on the discard place; check of the human's raised cards.
    int16_t CheckTake(int16_t iMan);
    int16_t CheckSelect();

    // One whole computer turn; fClaim 1 when the seat claimed the discard.
    void ComTurn(int16_t iMan, int16_t fClaim);

    // The human's claim window: after a computer seat's turn (TurnSeat > 0) the table
    // pauses with the draw armed (TurnStep 0) but the stock shut (StockOpen 0), so
    // only a take of the discard counts. The deal has TurnSeat -1, the human's own
    // turn StockOpen -1, computer turns and take tests TurnStep -1.
    bool claimWindowOpen() const { return TurnSeat > 0 && TurnStep == 0 && StockOpen == 0; }

    int16_t GetScore(int16_t iMan) const;
    void RankPlayer();
    void UpdateMonitor(int16_t iMan);

    // Form-level state, 16-bit as the game keeps it.
    std::array<std::array<CardCode, 6>, 8> MeldCard{}; // [slot][seat]: computer melds in laid order
    std::array<int16_t, 6> MeldCount{};                // melded cards at the front of each block
    int16_t StockPos = 0;  // cell of the next stock card; 52 when the stock is used up
    int16_t DrawPos = 0;   // cell of the human's eighth card
    int16_t TurnStep = 0;  // -1 busy, 0 draw, 1 meld, 2 discard, 3 done
    int16_t TakenLock = 0; // the taken discard stands raised and must be melded
    int16_t FirstDraw = 0; // the human's first draw takes the up-card
    int16_t StockOpen = 0; // the stock may be drawn (the human's own turn)
    int16_t GameOver = 0;  // the game ends after this claim phase
    int16_t LiftIndex = 0; // hand picture chosen for the discard, -1 none

    // The per-card analysis the take test and the human's meld check use.
    Analysis analysis;

    // The card pictures the window draws.
    std::array<CardPicture, 8> Picture1;
    std::array<CardPicture, 4> Image2;

private:
    int16_t discardCell() const { return static_cast<int16_t>(7 * common_.Config.PlayerCount); }
    void writeStatusPanel();
    int16_t claimPhase(int16_t d, int16_t& claim);
    void humanMeld();
    void humanDiscard();
    void toggleRaise(int index);

    Rng& rng_;
};

} // namespace marrowby::rummy
