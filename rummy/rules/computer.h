// The computer player's decisions. They see only the turn's card list and its analysis,
// never the table; ComTurn applies the move they return.
#pragma once

#include "rummy/rules/analysis.h"

#include <array>
#include <cstdint>

namespace marrowby::rummy {

struct ComMove {
    int16_t g = 0;                // list index of the discard
    int16_t layCount = 0;         // how many cards to lay
    std::array<int16_t, 8> lay{}; // their list indices, in the order laid
};

// The list index of the card to discard among iKep .. cChk - fGet (fGet 1: the last
// card was taken from the discard place and stays). Expects the analysis of CheckAll
// and OptimizeCard; leaves the analysis of the list without the chosen card.
int16_t GetNeedless(Analysis& a, const CardList& nChk, int16_t cChk, int16_t fGet, int16_t iKep,
                    int16_t RuleNumber);

// The cards to lay among iKep .. j, never the discard g.
ComMove ChooseLay(const Analysis& a, const CardList& nChk, int16_t j, int16_t g, int16_t fClaim,
                  int16_t iKep, int16_t RuleNumber, int16_t RuleFlag2);

// A whole decision: analyse the list (new card at j), pick the discard, pick the lay.
ComMove PlanComTurn(Analysis& a, const CardList& nChk, int16_t j, int16_t fClaim, int16_t iKep,
                    int16_t RuleNumber, int16_t RuleFlag2);

} // namespace marrowby::rummy
