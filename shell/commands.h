// The main window's commands that the three games share: abort, options, record,
// help and About. Start belongs to the game; End to the frame.
#pragma once

#include <functional>

namespace marrowby {

class MainFrame;

struct GameHooks {
    // Sets the game's AbortGame to -1 and releases the human's wait.
    std::function<void()> abortGame;
    // Shows the game's options dialog modally.
    std::function<void()> showOptions;
};

void connectCommonCommands(MainFrame& main, GameHooks hooks);

} // namespace marrowby
