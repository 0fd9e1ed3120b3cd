/*
 * Returns the fixed values main passes to runGame: the title strings, the config and help file
 * names and the remaining game settings.
 */
#include "rummy/params.h"

namespace marrowby {

GameParams tarnwickParams()
{
    return {QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick３２"), QStringLiteral("TARNWICK.CFG"),
            QStringLiteral("TARNWICK.HLP"), 6630, IconId::Rummy, false};
}

} // namespace marrowby
