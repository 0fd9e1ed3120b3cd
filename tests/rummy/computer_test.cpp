/*
 * Tests the computer player's choices: GetNeedless picks which card to give up and then rewrites
 * the analysis around it, and PlanComTurn picks a discard and the list positions to lay. The Cards
 * helper builds the card lists from table text. Every GetNeedless call follows CheckAll and
 * OptimizeCard on the same Analysis, in that order, as needless() does. PlanComTurn is handed an
 * empty Analysis and gets its result from the raw list.
 */
#include "tests/rummy/cards.h"
#include "rummy/rules/computer.h"

#include <gtest/gtest.h>

#include <vector>

namespace marrowby::rummy::testing {
namespace {

// GetNeedless on a freshly analysed list.
int16_t needless(Analysis& a, const Cards& cards, int16_t fGet, int16_t iKep, int16_t ruleNumber = 3)
{
    // GetNeedless reads the kinds these two calls leave in the Analysis, so they must run first
    // and in this order.
    CheckAll(a, cards.list, cards.last);
    OptimizeCard(a, cards.list, cards.last, ruleNumber);
    // The default rule number 3 is the run length used by the cases that do not set one.
    return GetNeedless(a, cards.list, cards.last, fGet, iKep, ruleNumber);
}

TEST(GetNeedless, Choices)
{
    const struct {
        const char* what;
        Cards cards;
        // A nonzero value protects the last card as claimed. In the claimed case, 2C at position 7
        // is the lowest card, yet 4S at position 6 is chosen.
        int16_t fGet;
        // Positions below this index are passed over. With 2, AS and 2D are skipped and 5H at
        // position 6 goes.
        int16_t iKep;
        // The expected position in the list of the card given up.
        int16_t chosen;
    } cases[] = {
        {"the lowest card that fits nothing", {"9D", "2S", "AC", "5C", "5D", "5H", "QS", "KH"}, 0, 0, 2},
        {"equal ranks: the first", {"9D", "2S", "2C", "5C", "5D", "5H", "QS", "KH"}, 0, 0, 1},
        {"all fit, first candidate in a run only", {"3C", "4C", "5C", "9H", "9D", "9S", "9C", "7D"}, 0, 0, 0},
        {"all fit, first in a run but a seven: the lowest card", {"7C", "8C", "9C", "2D", "2H", "2S", "2C", "7H"}, 0, 0, 3},
        {"all fit, first candidate in a set only", {"9H", "9D", "9S", "3C", "4C", "5C", "6C", "7C"}, 0, 0, 0},
        {"a claimed card is never chosen", {"KS", "QH", "JD", "9C", "8H", "6D", "4S", "2C"}, 1, 0, 6},
        {"cards before iKep are never chosen", {"AS", "2D", "9D", "KS", "QH", "8S", "5H", "JC"}, 0, 2, 6},
    };
    for (const auto& c : cases) {
        Analysis a;
        EXPECT_EQ(needless(a, c.cards, c.fGet, c.iKep), c.chosen) << c.what;
    }
}

TEST(GetNeedless, RemovingASetCardBreaksASetOfThree)
{
    Analysis a;
    // Every card fits; the first card is in a set and in no run, so it goes.
    const Cards allFit{"3C", "3D", "3H", "8S", "9S", "10S", "JS"};
    CheckAll(a, allFit.list, allFit.last);
    OptimizeCard(a, allFit.list, allFit.last, 3);
    EXPECT_EQ(GetNeedless(a, allFit.list, allFit.last, 0, 0, 3), 0);
    // With 3C gone, 3D and 3H are only a pair. Their set size and kind drop to 0, while the spade
    // run keeps kind 2.
    EXPECT_EQ(a.MchSize[1], 0);
    EXPECT_EQ(a.CardKind[1], 0);
    EXPECT_EQ(a.MchSize[2], 0);
    EXPECT_EQ(a.CardKind[0], 0);
    EXPECT_EQ(a.CardKind[3], 2);
}

TEST(GetNeedless, BrokenRunKeepsOnlyWhatStillFits)
{
    const struct {
        const char* what;
        Cards cards;
        int16_t ruleNumber;
        std::vector<int> rest; // positions left from the broken run
        int16_t code;          // their SeqCode afterwards
        int16_t kind;          // their CardKind afterwards
    } cases[] = {
        {"hearts 2-6 lose the two; 3-6 still make a run", {"2H", "3H", "4H", "5H", "6H", "QC", "QD", "QS"}, 2, {1, 2, 3, 4}, 84, 2},
        // The re-check sees sevens: 3-4-5 is a run and the seven alone still fits.
        {"clubs 3-7 lose the six", {"6C", "3C", "4C", "5C", "7C", "KD", "KH", "KS"}, 3, {1, 2, 3, 4}, 4, 2},
        {"hearts 4-6 lose the five; 4 and 6 do not follow on", {"5H", "4H", "6H", "QC", "QD", "QS", "9S", "10S"}, 2, {1, 2}, 0, 0},
    };
    for (const auto& c : cases) {
        Analysis a;
        // In every case the card at position 0 is given up, and its run code and kind are cleared.
        EXPECT_EQ(needless(a, c.cards, 0, 0, c.ruleNumber), 0) << c.what;
        EXPECT_EQ(a.SeqCode[0], 0) << c.what;
        EXPECT_EQ(a.CardKind[0], 0) << c.what;
        // Each remaining card of the broken run must carry the same run code and kind.
        for (int x : c.rest) {
            EXPECT_EQ(a.SeqCode[x], c.code) << c.what << " " << x;
            EXPECT_EQ(a.CardKind[x], c.kind) << c.what << " " << x;
        }
    }
}

// fClaim nonzero marks the last card as claimed. ruleFlag2 is 0 in the one-meld cases and -1 in
// the several-meld cases. discard is a list position, and laid lists positions in the order they
// are laid.
struct LayCase {
    const char* what;
    Cards cards;
    int16_t fClaim;
    int16_t iKep;
    int16_t ruleNumber;
    int16_t ruleFlag2;
    int16_t discard;
    std::vector<int16_t> laid;
};

TEST(PlanComTurn, DiscardAndLay)
{
    const LayCase cases[] = {
        {"one meld: equal weights go to the run", {"4D", "4H", "4S", "5C", "6C", "7D", "KH", "AC"}, 0, 0, 2, 0, 7, {3, 4}},
        {"one meld: a short run of equal weight blocks the set; only the sevens go",
         {"4D", "4H", "4S", "5C", "6C", "7D", "KH", "AC"}, 0, 0, 3, 0, 7, {5}},
        {"one meld: a set of aces weighs nothing and is not laid", {"AD", "AH", "AS", "7S", "9C", "JD", "KH", "3D"}, 0, 0, 3, 0, 7, {3}},
        {"one meld: the heavier set", {"QD", "QH", "QS", "2C", "3C", "4C", "9H", "AD"}, 0, 0, 3, 0, 7, {0, 1, 2}},
        {"several melds: every fitting card", {"QD", "QH", "QS", "2C", "3C", "4C", "7H", "AD"}, 0, 0, 3, -1, 7, {0, 1, 2, 3, 4, 5, 6}},
        {"several melds: a claimed card that fits nothing lays nothing", {"QD", "QH", "QS", "2C", "3C", "4C", "9H", "KD"}, 1, 0, 3, -1, 6, {}},
        {"claimed for a set: the set's cards, then the claimed card", {"QD", "2S", "QS", "2C", "3C", "4C", "9H", "QH"}, 1, 0, 3, 0, 1, {0, 2, 7}},
        {"claimed for a run: the run's cards, then the claimed card", {"8D", "9D", "KS", "2C", "AH", "5S", "3H", "10D"}, 1, 0, 3, 0, 4, {0, 1, 7}},
        {"claimed seven alone", {"8D", "9D", "KS", "2C", "AH", "5S", "3H", "7C"}, 1, 0, 3, 0, 4, {7}},
        // Melds 2C-6C and KS stand first; the lower seven goes and the other is laid.
        {"the discarded seven is never laid", {"2C", "3C", "4C", "5C", "6C", "KS", "7D", "7H"}, 0, 6, 3, 0, 6, {7}},
    };
    for (const LayCase& c : cases) {
        Analysis a;
        // move.g is the discard position, and lay holds layCount positions.
        const ComMove move =
            PlanComTurn(a, c.cards.list, c.cards.last, c.fClaim, c.iKep, c.ruleNumber, c.ruleFlag2);
        EXPECT_EQ(move.g, c.discard) << c.what;
        // Only the first layCount entries of lay are compared; any entries after them are ignored.
        EXPECT_EQ(std::vector<int16_t>(move.lay.begin(), move.lay.begin() + move.layCount), c.laid) << c.what;
    }
}

} // namespace
} // namespace marrowby::rummy::testing
