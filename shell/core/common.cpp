#include "common.h"

namespace marrowby {

Common& Common0()
{
    static Common instance;
    return instance;
}

} // namespace marrowby
