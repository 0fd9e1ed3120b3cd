// Start-up: find or copy the settings file, read it, load the picture holders.
#pragma once

#include "shell/core/common.h"
#include "shell/gameparams.h"

namespace marrowby {

// Steps up to showing the main window. Returns false when the program must end;
// the reason has been shown in a message box and nothing was written.
bool StartUp(const GameParams& params, Common& common);

// Record 1 of ConfigPath into Config. A failure shows the system's text and ends the program.
void ReadConfig(const GameParams& params, Common& common);
void WriteConfig(const GameParams& params, const Common& common);

} // namespace marrowby
