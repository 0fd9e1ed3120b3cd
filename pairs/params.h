// What QUORREL32 tells the shell about itself.
#pragma once

#include "shell/gameparams.h"

namespace marrowby {

GameParams quorrelParams();

} // namespace marrowby
