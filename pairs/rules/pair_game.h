// The pair-discarding game on its main window, without the window: the table's state,
// the deal, pairs and discarding, the human's draw from the fan, the computer turns and
// the whole game run. The window draws the public state below and forwards menu
// commands and mouse presses.
#pragma once

#include "shell/core/common.h"
#include "shell/core/random.h"
#include "shell/core/table.h"

#include <array>
#include <cstdint>
#include <string>

namespace marrowby::pairs {

// The player counts this game can seat: the options dialog admits this range, and the
// Start command clamps a damaged setting into it.
constexpr int16_t MinPlayers = 3;
constexpr int16_t MaxPlayers = 8;

constexpr CardCode Joker = 52;

// Every seat's hand lives in a block of HandRoom cells of CardSlot, seat s from cell
// HandRoom * s on: its cards packed at the start in their order, -1 behind them. After
// its own pair search a hand holds at most one card of each partner class (26 under the
// colour rule) and the joker; the card it draws next makes 28. So a drawn card always
// goes right after the seat's last card, inside its own block.
constexpr int HandRoom = 28;
constexpr int BlockStart(int seat) { return HandRoom * seat; }
static_assert(MaxPlayers * HandRoom <= CardSlotCells, "CardSlot holds every seat's block");

// The face-down fan the human draws from: card k rests at FanLeft(k), FanTop.
constexpr int FanLeft(int k) { return 3210 + 300 * k; }
constexpr int FanTop = 1800;
constexpr int FanLiftedTop = 1500;

// Left of hand picture k: the wide spacing from five players on.
constexpr int HandLeft(int k, int playerCount) { return 90 + k * (playerCount <= 4 ? 480 : 810); }

// The deck of a variant: 53 with the joker (GameVariant 0), else 51 without the king of spades.
constexpr int16_t DeckSizeOf(int16_t gameVariant) { return gameVariant == 0 ? 53 : 51; }

// What the speech panel says; made once, since turns say them thousands of times a second
// in the headless games.
namespace speech {
inline const std::string Dealing = "カードを配ります。";
inline const std::string ChooseCard = "カードを選択して下さい。";
inline const std::string MyTurn = "私の番です。";
inline const std::string Joker = "げっ！";
inline const std::string Found = "あったー！";
inline const std::string NotFound = "ないー！";
inline const std::string Results = "結果発表！！";
} // namespace speech

class PairGame : public CardTable {
public:
    PairGame(Common& common, Rng& rng, TableScreen& screen);

    void MENU_START_Click() override;
    void AbortConfirmed() override;
    // A press on fan card index; button 1 is the left button, any other value another button.
    void Image2_MouseDown(int index, int button);

    // The game run and the table.
    void PlayGame();
    bool CheckEnd() const;
    void DealCard();
    void PutCard(int16_t iPos);
    void OpenPanel();
    void ClearTable();

    // Pairs and discarding. CheckPair: the card in cell iDst pairs with the one in iSrc
    // (which holds a card, not the joker); by rank, and by colour under RuleFlag1.
    bool CheckPair(int16_t iSrc, int16_t iDst) const
    {
        const CardCode a = common_.CardSlot[iSrc];
        const CardCode b = common_.CardSlot[iDst];
        if (b == -1 || b == Joker || cardRank(a) != cardRank(b)) return false;
        // Clubs (0) with spades (3), diamonds (1) with hearts (2).
        return common_.Config.RuleFlag1 == 0 || cardSuit(a) + cardSuit(b) == 3;
    }
    void DiscardPair(int16_t iWho, int16_t fFind);
    void UpdateMonitor(int16_t iMan);

    // The human's turn: the fan of the next seat that holds cards, and the prompt.
    bool ShowTarget();
    // One whole computer turn.
    void ComTurn(int16_t iMan);

    // The cards seat s holds now.
    int16_t Held(int seat) const { return static_cast<int16_t>(DealCount[seat] - OutCount[seat]); }

    // Form-level state, 16-bit as the game keeps it.
    std::array<int16_t, 8> DealCount{};
    std::array<int16_t, 8> OutCount{};
    int16_t HumanWait = 0;
    int16_t DrawSeat = 0;
    int16_t CardLifted = 0;
    int16_t LiftIndex = 0;
    // -1 from the press that starts a take until the take has finished: presses wait.
    int16_t TakeRunning = 0;

    // The card pictures the window draws: the human's hand and the fan.
    std::array<CardPicture, HandRoom> Picture1;
    std::array<CardPicture, HandRoom> Image2;

private:
    void writeStatusPanel();
    // Seat s has lost its last card: it takes the next place.
    void goOutIfEmpty(int seat);
    // Hand picture k shows a card face up at its place, in front of the others.
    void showHandCard(int k, CardCode code);
    int searchPairs(int seat);
    void closeGaps(int seat);
    void takeLifted();

    Rng& rng_;
};

} // namespace marrowby::pairs
