// Cards written as on the table: "5H", "10C", "AS", "KD".
#pragma once

#include "rummy/rules/analysis.h"
#include "shell/headless/cards.h"

#include <initializer_list>

namespace marrowby::rummy::testing {

using headless::card;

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
