// Cards written as on the table: "5H", "10C", "AS", "KD".
#pragma once

#include "analysis.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace marrowby::rummy::testing {

inline CardCode card(const std::string& text)
{
    const std::string value = text.substr(0, text.size() - 1);
    const char suitLetter = text.back();
    int rank;
    if (value == "A") rank = 0;
    else if (value == "J") rank = 10;
    else if (value == "Q") rank = 11;
    else if (value == "K") rank = 12;
    else rank = std::stoi(value) - 1;
    const std::string suits = "CDHS";
    const auto suit = suits.find(suitLetter);
    if (suit == std::string::npos || rank < 0 || rank > 12) throw std::invalid_argument(text);
    return static_cast<CardCode>(suit * 13 + rank);
}

// A card list and the index of its last card.
struct Cards {
    CardList list{};
    int16_t last = -1;

    Cards(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts) list[++last] = card(text);
    }
};

} // namespace marrowby::rummy::testing
