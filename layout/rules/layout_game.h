// The layout game on its main window, without the window: the table's state, the deal,
// the rows with their open ends, the human's mouse moves and pass, the computer turns
// and the whole game run. The window draws the public state below and forwards menu
// commands, mouse presses and the pass button.
#pragma once

#include "shell/core/common.h"
#include "shell/core/random.h"
#include "shell/core/table.h"

#include <array>
#include <cstdint>
#include <string>

namespace marrowby::layout {

// The settings this game can play with: the options dialog admits these ranges.
constexpr int16_t MinPlayers = 3;
constexpr int16_t MaxPlayers = 8;
constexpr int16_t MinPasses = 0;
constexpr int16_t MaxPasses = 13;

constexpr int HandPictures = 18;

// A hand picture's left edge: closer together for the 18 cards of three players.
constexpr int HandLeft(int index, int players) { return 90 + index * (players < 4 ? 480 : 690); }

// A card's table place: one row per suit, the ace at the left.
constexpr int PlaceLeft(int code) { return 3450 + 390 * (code % 13); }
constexpr int PlaceTop(int code) { return 240 + 990 * (code / 13); }

// The pass button inside the speech panel.
constexpr TwipRect PassButtonPlace{1860, 2160, 735, 435};

// A card's value on the rows: 1 the ace .. 13 the king, 7 the seven.
constexpr int16_t cardValue(int code) { return static_cast<int16_t>(code % 13 + 1); }

// The open end of a suit's half: index suit x 2 + half (0 low, 1 high).
constexpr int lowHalf(int suit) { return suit * 2; }
constexpr int highHalf(int suit) { return suit * 2 + 1; }

class LayoutGame : public CardTable {
public:
    LayoutGame(Common& common, Rng& rng, TableScreen& screen);

    void MENU_START_Click() override;
    void AbortConfirmed() override;

    // The human's hand pictures; button 1 is the left button, any other value another.
    void Picture1_MouseDown(int index, int button);
    // The pass button.
    void Command1_Click();

    // The game run.
    void PlayGame();
    bool CheckEnd() const;

    // The table.
    void DealCard();
    void PutCard(int16_t iPos);
    void SortHand();
    void ShowHand();
    void OpenPanel();
    void ClearTable();

    // The rows.
    void LaySevenCards();
    bool CanPlayCard(int16_t iCard) const;
    void CommitCard(int16_t iMan, int16_t iNum, int16_t iSuit);
    void AdvanceRowEnds(int16_t iNum, int16_t iSuit);
    void DropPlayer(int16_t iMan);

    // The computer seats.
    void ComTurn(int16_t iMan);
    void UpdateMonitor(int16_t iMan);

    // The first position of a seat's block in CardSlot.
    int16_t blockStart(int seat) const;
    // The seat whose block holds a CardSlot position.
    int16_t ownerOf(int position) const;
    // A seat has played all its cards or has dropped out.
    bool isDone(int seat) const { return OutCount[seat] >= DealCount[seat]; }
    // The card of this value and suit lies on the table.
    bool onTable(int value, int suit) const;

    // Form-level state, 16-bit as the game keeps it.
    std::array<int16_t, 8> DealCount{};
    std::array<int16_t, 8> OutCount{};
    std::array<int16_t, 8> PassCount{};
    int16_t HumanWait = 0;
    int16_t CardLifted = 0;
    int16_t LiftIndex = 0;
    std::array<int16_t, 8> RowNext{};
    std::array<int16_t, 8> RowReversed{};

    // The card pictures the window draws: the hand and the 52 table places.
    std::array<CardPicture, HandPictures> Picture1;
    std::array<CardPicture, 52> Image2;
    // The pass button inside the speech panel.
    bool Command1Visible = false;

private:
    void writeStatusPanel();
    // A card goes to its table place, face up.
    void layOnTable(CardCode c);
    void humanPlay();

    Rng& rng_;
    std::string monitorText_;
};

} // namespace marrowby::layout
