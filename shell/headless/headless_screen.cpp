/*
 * Implements the headless screen's records, its detection of a turn's start from the speech panel,
 * and the wait for the scripted human with a limit on its steps.
 */
#include "shell/headless/headless_screen.h"

#include <algorithm>

namespace marrowby::headless {

void HeadlessScreen::refresh()
{
    if (onRefresh) onRefresh();
    if (!table_) return;
    // A turn opens the speech panel empty; its first words mark the turn's start.
    const SpeechPanel& panel = table_->Panel3D1;
    // A turn is marked by two repaints: one with the panel open and empty during a turn sets the
    // flag, and a later one with words fires onTurnStart once and clears it.
    if (table_->TurnSeat >= 0 && panel.Visible && panel.Caption.empty()) {
        turnOpening_ = true;
    } else if (turnOpening_ && !panel.Caption.empty()) {
        turnOpening_ = false;
        if (table_->TurnSeat >= 0 && onTurnStart) onTurnStart(table_->TurnSeat);
    }
}

void HeadlessScreen::WaitTime(int16_t n)
{
    ++waits;
    if (onWait) onWait(n);
}

void HeadlessScreen::waitUntil(std::function<bool()> done)
{
    for (int steps = 0; !done(); ++steps) {
        // With no human step, or after stepLimit steps, the wait is marked hung and the game is
        // aborted, so the wait ends.
        if (steps == stepLimit || !humanStep) {
            hung = true;
            if (table_) table_->AbortConfirmed();
            return;
        }
        humanStep();
    }
}

void HeadlessScreen::showMember()
{
    ++memberShown;
    std::array<int16_t, 8> faces{0, 1, 2, 3, 4, 5, 6, 7};
    std::shuffle(faces.begin(), faces.end(), faces_);
    // PlayerCount 4 fills three seats; the clamp keeps the count within the seven opponent seats.
    const int seats = std::clamp(common_.Config.PlayerCount - 1, 0, 7);
    for (int s = 0; s < seats; ++s) common_.SeatFace[s] = faces[s];
}

void HeadlessScreen::ShowMonitors()
{
    monitorsOpen = common_.Config.monitorOn();
    monitorCaption.fill({});
    monitorLabel.fill({});
}

void HeadlessScreen::setMonitorCaption(int monitorIndex, const std::string& caption)
{
    monitorCaption.at(monitorIndex) = caption;
}

void HeadlessScreen::setMonitorLabel(int monitorIndex, const std::string& label)
{
    monitorLabel.at(monitorIndex) = label;
}

} // namespace marrowby::headless
