/*
 * Implements the shared table steps the games call: captions, the speaker's face, the zooming
 * speech panel, the falling deal and the resets after a game. Each visible change is followed by a
 * repaint through the screen, and the animations alternate repaints with pacing waits. Under
 * SimpleView the animations are skipped and things are placed at once.
 */
#include "shell/core/table.h"

#include <algorithm>

namespace marrowby {

void CardTable::say(const std::string& caption)
{
    Panel3D1.Caption = caption;
    screen_.refresh();
}

void CardTable::showSeatFace(FaceSet set, int seat)
{
    // seat counts from 1, so seat 1 reads SeatFace[0].
    Image1 = {set, common_.SeatFace[seat - 1]};
}

void CardTable::openPanel(std::optional<double> fontSize)
{
    Panel3D1.Caption.clear();
    Panel3D1.Visible = true;
    Image1 = {};
    if (!common_.Config.simpleView()) {
        for (int i = 1; i <= 13; ++i) {
            // Step i gives a square 200·i wide, centred on (1610, 3140); at i = 13 it is 2600 wide
            // at left 310, before the final 2800 place.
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
    if (fontSize) Panel3D1.FontSize = *fontSize;
    screen_.refresh();
}

void CardTable::putCard(CardPicture& card, int x, bool showInSimpleView)
{
    card.Left = x;
    if (common_.Config.simpleView()) {
        card.Top = HandTop;
        if (showInSimpleView) card.Visible = true;
        bringToFront(card);
        screen_.refresh();
        return;
    }
    screen_.PlayEffect(1);
    card.Picture = 0;
    card.Top = 0;
    card.Visible = true;
    bringToFront(card);
    for (int k = 1; k <= 4; ++k) {
        // The card stands at tops 1000, 2000, 3000 and 4000, then lands on the hand row at 5070.
        card.Top = k * 1000;
        screen_.refresh();
        screen_.WaitTime(1);
    }
    card.Top = HandTop;
    screen_.refresh();
}

void CardTable::clearPanels()
{
    Panel3D1.Visible = false;
    Panel3D2.clear();
}

void CardTable::closeGame()
{
    screen_.CloseMonitors();
    screen_.enableStartAndOptions(true);
    screen_.enableAbort(false);
}

void CardTable::clampPlayers(int16_t minPlayers, int16_t maxPlayers)
{
    common_.Config.PlayerCount = std::clamp(common_.Config.PlayerCount, minPlayers, maxPlayers);
}

void CardTable::clampRules(int16_t minPlayers, int16_t maxPlayers, int16_t minRule, int16_t maxRule)
{
    clampPlayers(minPlayers, maxPlayers);
    common_.Config.RuleNumber = std::clamp(common_.Config.RuleNumber, minRule, maxRule);
}

} // namespace marrowby
