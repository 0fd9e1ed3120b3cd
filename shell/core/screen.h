// What a game's rules need from the window that shows them: repaint, pacing, sound,
// the human's wait, the shell's modal windows, monitors and menus. The Qt table
// window implements it for play; the headless screen for tests and benchmarks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace marrowby {

class TableScreen {
public:
    virtual ~TableScreen() = default;

    // The table state changed: draw it now. The rules call this after every visible
    // change and at every animation step before its wait.
    virtual void refresh() = 0;

    // The shell's pacing delay of n x 10 ms; window events (mouse, menus) run meanwhile.
    virtual void WaitTime(int16_t n) = 0;

    // The shell's sound effect n (the shell applies SoundOn).
    virtual void PlayEffect(int16_t n) = 0;

    // Runs window events until done() holds: the human's move, the end of a claim.
    virtual void waitUntil(std::function<bool()> done) = 0;

    // Member0, modal: the human picks PlayerCount - 1 opponents into SeatFace.
    virtual void showMember() = 0;

    // Result0, modal: shows PlayerPlace and PlaceText and counts the human's place.
    virtual void showResult() = 0;

    // The opponents' monitor windows (they open only when MonitorOn is -1).
    virtual void ShowMonitors() = 0;
    virtual void CloseMonitors() = 0;

    // Monitor(monitorIndex): its caption, or its label text (lines separated by "\r");
    // that window repaints at once. Nothing happens when it is not open.
    virtual void setMonitorCaption(int monitorIndex, const std::string& caption) = 0;
    virtual void setMonitorLabel(int monitorIndex, const std::string& label) = 0;

    // Menu states: Start and Options together, Abort on its own.
    virtual void enableStartAndOptions(bool enabled) = 0;
    virtual void enableAbort(bool enabled) = 0;
};

} // namespace marrowby
