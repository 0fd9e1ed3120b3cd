#include "shell/core/common.h"

namespace marrowby {

std::string numberText(int value)
{
    return (value < 0 ? "" : " ") + std::to_string(value);
}

Common& Common0()
{
    static Common instance;
    return instance;
}

} // namespace marrowby
