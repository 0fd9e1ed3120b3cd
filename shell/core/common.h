// The state every game shares with the shell for the whole run.
#pragma once

#include "shell/core/config.h"

#include <array>
#include <cstdint>
#include <string>

namespace marrowby {

using CardCode = int16_t; // 0..51 cards (suit = code / 13, rank = code % 13), 52 joker, -1 empty

constexpr int16_t cardRank(int code) { return static_cast<int16_t>(code % 13); }
constexpr int16_t cardSuit(int code) { return static_cast<int16_t>(code / 13); }

// Cells of CardSlot: eight seat blocks of 28 cards, since a hand of the pair game can
// grow to 28 (the rummy game uses cells 0..52 alone).
constexpr int CardSlotCells = 8 * 28;

struct Common {
    ConfigRecord Config;
    std::string ConfigPath;
    std::array<CardCode, 53> DeckOrder{};
    std::array<CardCode, CardSlotCells> CardSlot{};
    std::array<int16_t, 8> SeatFace{};
    std::array<int16_t, 8> PlayerPlace{};
    std::array<std::string, 3> PlaceText; // UTF-8
    int16_t FinishCount = 0;
    int16_t DeckSize = 0;
};

// A number as texts show it: a leading blank when not negative (4 -> " 4", -3 -> "-3").
std::string numberText(int value);

// The program's one instance.
Common& Common0();

} // namespace marrowby
