// Cards written as on the table: "5H", "10C", "AS", "KD", and "JK" for the joker.
#pragma once

#include "shell/core/common.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace marrowby::headless {

// The last character is the suit and the rest is the rank, in suit order C, D, H, S, so "10C"
// gives rank 9, suit 0 and code 9.
inline CardCode card(const std::string& text)
{
    if (text == "JK") return 52;
    if (text.size() < 2) throw std::invalid_argument(text);
    const std::string value = text.substr(0, text.size() - 1);
    int rank;
    if (value == "A") rank = 0;
    else if (value == "J") rank = 10;
    else if (value == "Q") rank = 11;
    else if (value == "K") rank = 12;
    else rank = std::stoi(value) - 1;
    // A suit letter outside CDHS, or a rank outside A..K such as "0H" or "14S", throws
    // invalid_argument; stoi throws on its own for a rank that is not a number.
    const auto suit = std::string("CDHS").find(text.back());
    if (suit == std::string::npos || rank < 0 || rank > 12) throw std::invalid_argument(text);
    return static_cast<CardCode>(suit * 13 + rank);
}

inline std::vector<CardCode> cards(std::initializer_list<const char*> texts)
{
    std::vector<CardCode> out;
    for (const char* text : texts) out.push_back(card(text));
    return out;
}

} // namespace marrowby::headless
