/*
 * Defines the blank-led number text and the one shared Common, built on its first call.
 */
#include "shell/core/common.h"

namespace marrowby {

std::string numberText(int value)
{
    std::string text = value < 0 ? std::string() : std::string(1, ' ');
    text += std::to_string(value);
    return text;
}

Common& Common0()
{
    static Common instance;
    return instance;
}

} // namespace marrowby
