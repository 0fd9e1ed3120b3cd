// The card table that every game's rules keep without a window: the speech panel
// with the speaker's face, the status panel, the card pictures and their stacking,
// and the two animations of every table, the falling deal and the panel's zoom.
#pragma once

#include "shell/core/common.h"
#include "shell/core/screen.h"

#include <cstdint>
#include <optional>
#include <string>

namespace marrowby {

// Places and sizes in twips, the same on every table.
constexpr int CardWidth = 1065;
constexpr int CardHeight = 1425;
constexpr int HandTop = 5070;   // the hand row
constexpr int RaisedTop = 4770; // a raised hand card
constexpr uint32_t TableColor = 0x0000C000;
constexpr uint32_t PanelGrey = 0x00C0C0C0;

struct TwipRect {
    int Left, Top, Width, Height;
};
constexpr TwipRect StatusPanelPlace{210, 210, 2805, 1365};
constexpr TwipRect SpeechPanelPlace{210, 1740, 2805, 2805};
constexpr TwipRect FaceImagePlace{210, 240, 480, 480}; // within the speech panel
constexpr double StatusFontSize = 12;
constexpr double SpeechFontSize = 9.75;

// A card picture on the table (a hand picture, a table place, a fan card).
struct CardPicture {
    int Left = 0;
    int Top = 0;
    bool Visible = false;
    int16_t Picture = 0; // Card0 image: 0 the back, code + 1 a face
    unsigned ZOrder = 0; // raised by "bring to front": the highest lies on top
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
    int Left = SpeechPanelPlace.Left;
    int Top = SpeechPanelPlace.Top;
    int Width = SpeechPanelPlace.Width;
    int Height = SpeechPanelPlace.Height;
    double FontSize = SpeechFontSize;
    std::string Caption; // UTF-8, lines separated by "\r"
};

class CardTable {
public:
    CardTable(Common& common, TableScreen& screen) : common_(common), screen_(screen) {}
    virtual ~CardTable() = default;
    CardTable(const CardTable&) = delete;
    CardTable& operator=(const CardTable&) = delete;

    // The Start command: one whole game, from the opponent choice to the clean-up.
    virtual void MENU_START_Click() = 0;
    // The shell's Abort after the player said Yes: AbortGame -1, the human's wait released.
    virtual void AbortConfirmed() = 0;

    int16_t AbortGame = 0;
    // The seat whose turn is under way; -1 between turns and outside the turn loop.
    int16_t TurnSeat = -1;

    SpeechPanel Panel3D1;
    FaceImage Image1;
    std::string Panel3D2; // status panel caption, lines separated by "\r"

protected:
    // The speech panel's caption, drawn at once.
    void say(const std::string& caption);
    // Image1 shows a computer seat's face from the given set.
    void showSeatFace(FaceSet set, int seat);
    void bringToFront(CardPicture& picture) { picture.ZOrder = ++zCounter_; }
    static void showFace(CardPicture& picture, CardCode code) { picture.Picture = static_cast<int16_t>(code + 1); }

    // The speech panel opened empty and without a face; unless SimpleView it grows in
    // 13 steps about its centre (1610, 3140), then stands at 210, 1740, 2800 x 2800.
    // fontSize: the caption's size afterwards, when the game sets one.
    void openPanel(std::optional<double> fontSize);

    // A dealt card lands in the hand row at left x. Unless SimpleView it falls face
    // down from the top edge with sound effect 1, brought to the front; under
    // SimpleView it is only placed, and shown at once when showInSimpleView.
    void putCard(CardPicture& card, int x, bool showInSimpleView);

    // After a game: the speech panel hidden, the status panel empty.
    void clearPanels();
    // The last steps of every game: the monitors closed, the menus as between games.
    void closeGame();

    // Before a game: a PlayerCount (or the RuleNumber of a game that has one) outside
    // the game's range, read from a settings file written by other means, is moved into
    // it; out of range it would overrun the seat tables and the card lists.
    void clampPlayers(int16_t minPlayers, int16_t maxPlayers);
    void clampRules(int16_t minPlayers, int16_t maxPlayers, int16_t minRule, int16_t maxRule);

    Common& common_;
    TableScreen& screen_;

private:
    unsigned zCounter_ = 0;
};

} // namespace marrowby
