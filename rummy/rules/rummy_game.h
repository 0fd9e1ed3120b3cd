// The rummy game on its main window, without the window: the table's state, the deal,
// the human's mouse moves, the computer turns, scoring and the whole game run. The
// window draws the public state below and forwards menu commands and mouse presses.
#pragma once

#include "analysis.h"
#include "common.h"
#include "random.h"
#include "rummy_screen.h"

#include <array>
#include <cstdint>
#include <string>

namespace marrowby::rummy {

// Places in twips.
constexpr int HandTop = 5070;   // a lowered hand card
constexpr int RaisedTop = 4770; // a raised (or melded) hand card

// A card picture on the table: Picture1(0..7) and Image2(0..3).
struct CardPicture {
    int Left = 0;
    int Top = 0;
    bool Visible = false;
    int16_t Picture = 0;  // Card0 image: 0 the back, code + 1 a face
    unsigned ZOrder = 0;  // raised by "bring to front": the highest lies on top
};

enum class FaceSet { None, Normal, Happy, Dismayed };

// Image1 inside the speech panel: the speaking computer's face, or nothing.
struct FaceImage {
    FaceSet Set = FaceSet::None;
    int16_t Index = 0; // Face0 picture within the set
};

// Panel3D1, the speech panel.
struct SpeechPanel {
    bool Visible = false;
    int Left = 210;
    int Top = 1740;
    int Width = 2805;
    int Height = 2805;
    double FontSize = 9.75;
    std::string Caption; // UTF-8, lines separated by "\r"
};

class RummyGame {
public:
    RummyGame(Common& common, Rng& rng, RummyScreen& screen);

    // Commands of the window.
    void MENU_START_Click();
    // The shell's Abort after the player said Yes.
    void AbortConfirmed();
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

    int16_t GetScore(int16_t iMan) const;
    void RankPlayer();
    void UpdateMonitor(int16_t iMan);

    // Form-level state, 16-bit as the game keeps it.
    std::array<std::array<CardCode, 6>, 8> MeldCard{}; // [slot][seat]
    std::array<int16_t, 6> MeldCount{};
    int16_t StockPos = 0;
    int16_t DrawPos = 0;
    int16_t TurnStep = 0;
    int16_t AbortGame = 0;
    int16_t TakenLock = 0;
    int16_t FirstDraw = 0;
    int16_t StockOpen = 0;
    int16_t GameOver = 0;
    int16_t LiftIndex = 0;

    // The per-card analysis the take test and the human's meld check use.
    Analysis analysis;

    // The controls the window draws.
    std::array<CardPicture, 8> Picture1;
    std::array<CardPicture, 4> Image2;
    SpeechPanel Panel3D1;
    FaceImage Image1;
    std::string Panel3D2; // status panel caption, lines separated by "\r"

private:
    int16_t discardCell() const { return static_cast<int16_t>(7 * common_.Config.PlayerCount); }
    void say(const std::string& caption);
    void bringToFront(CardPicture& picture);
    void showFace(CardPicture& picture, CardCode code);
    void clampRules();
    void writeStatusPanel();
    int16_t claimPhase(int16_t d, int16_t& claim);
    void humanMeld();
    void humanDiscard();
    void toggleRaise(int index);

    Common& common_;
    Rng& rng_;
    RummyScreen& screen_;
    unsigned zCounter_ = 0;
};

} // namespace marrowby::rummy
