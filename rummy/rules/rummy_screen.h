// What the rummy rules need from the window that shows them: repaint, pacing, sound,
// the shell's modal windows and monitors. The Qt window implements it for play; the
// headless harness implements it for tests and the benchmark.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace marrowby::rummy {

class RummyScreen {
public:
    virtual ~RummyScreen() = default;

    // The table state changed: draw it now. The rules call this after every visible
    // change and at every animation step before its wait.
    virtual void refresh() = 0;

    // The shell's pacing delay of n x 10 ms; window events (mouse, menus) run meanwhile.
    virtual void WaitTime(int16_t n) = 0;

    // The shell's sound effect n (the shell applies SoundOn).
    virtual void PlayEffect(int16_t n) = 0;

    // Runs window events until done() holds: the human's turn and the end of a claim.
    virtual void waitUntil(std::function<bool()> done) = 0;

    // Member0, modal: the human picks PlayerCount - 1 opponents into SeatFace.
    virtual void showMember() = 0;

    // Result0, modal: shows PlayerPlace and PlaceText and counts the human's place.
    virtual void showResult() = 0;

    // The opponents' monitor windows (they open only when MonitorOn is -1).
    virtual void ShowMonitors() = 0;
    virtual void CloseMonitors() = 0;

    // Monitor(monitorIndex): sets the window caption and, unless label is nullptr, the
    // label text (lines separated by "\r"), and repaints that window at once.
    virtual void setMonitor(int monitorIndex, const std::string& caption, const std::string* label) = 0;

    // Menu states for the length of a game: Start and Options off, Abort on.
    virtual void setGameRunning(bool running) = 0;
};

} // namespace marrowby::rummy
