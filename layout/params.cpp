/*
 * PELLORY32's fixed parameters for the shared shell: its titles, its settings and help files, its
 * icon and further values.
 */
#include "layout/params.h"

namespace marrowby {

GameParams pelloryParams()
{
    return {QStringLiteral("Pellory（Brastle）"), QStringLiteral("Pellory（Brastle）３２"),
            QStringLiteral("PELLORY.CFG"), QStringLiteral("PELLORY.HLP"), 6705, IconId::Layout, true, 2640};
}

} // namespace marrowby
