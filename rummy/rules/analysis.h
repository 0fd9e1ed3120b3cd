// Meld analysis of a short card list: sets of three or four of a rank, runs of at
// least RuleNumber cards of one suit (ace low only), and lone sevens.
#pragma once

#include "shell/core/common.h"

#include <array>
#include <cstdint>

namespace marrowby::rummy {

// A card list of at most eight cards; callers pass the index of its last card (cChk).
using CardList = std::array<CardCode, 8>;

// What the analysis says about each card of the list analysed last, by list position.
struct Analysis {
    int16_t MchSize[8] = {};  // size of the card's set (3 or 4), 0 when in none
    int16_t SeqCode[8] = {};  // (suit * 4 + pass) * 10 + run length, 0 when in no run
    int16_t SvnFlag[8] = {};  // 1 for a seven (1, not -1)
    int16_t CardKind[8] = {}; // 0 fits nothing, 1 set, 2 run, 3 lone seven, < 0 set and run
};

// Each fills its array at positions 0 .. cChk, expecting zeros there beforehand.
void CheckSvn(Analysis& a, const CardList& nChk, int16_t cChk);
void CheckMch(Analysis& a, const CardList& nChk, int16_t cChk);
void CheckSeq(Analysis& a, const CardList& nChk, int16_t cChk);

// Clears MchSize, SeqCode and SvnFlag, then runs CheckSvn, CheckMch and CheckSeq.
void CheckAll(Analysis& a, const CardList& nChk, int16_t cChk);

// Gives every card its CardKind. Returns 1 when a card counts in a set and a run at
// once, else -1 when every card fits a meld, else 0.
int16_t DoCheck(Analysis& a, int16_t cChk, int16_t RuleNumber);

// After CheckAll: -1 when every card fits a meld once each card that counts twice has
// been given to its run or to its set, else 0. Leaves the analysis of the outcome.
int16_t OptimizeCard(Analysis& a, const CardList& nChk, int16_t cChk, int16_t RuleNumber);

// The cards left from a broken run, judged alone: true when each of them still fits
// (in a run among themselves, or as a seven).
bool RunRecheck(const CardList& nChk, int16_t cChk, int16_t RuleNumber);

} // namespace marrowby::rummy
