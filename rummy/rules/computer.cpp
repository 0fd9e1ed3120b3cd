/*
 * Decides a computer seat's turn from nothing but its card list and that list's meld analysis.
 * PlanComTurn analyses the list with CheckAll and then OptimizeCard. GetNeedless picks the discard
 * and updates the analysis as if that card were gone, and ChooseLay reads that updated analysis to
 * pick the cards to lay, so the calls must run in this order on one Analysis. Only list positions
 * iKep .. j are candidates; positions below iKep take part in the analysis alone. A card that fits
 * no meld is discarded first; otherwise the smallest group is broken.
 */
#include "rummy/rules/computer.h"

namespace marrowby::rummy {
namespace {

// The candidate of lowest rank (the first on equal ranks) among those that pass.
template <typename Pred>
int16_t lowestRank(const CardList& nChk, int from, int to, Pred pass)
{
    // A result of -1 means no candidate passed; the strict < keeps the first of equal ranks.
    int16_t best = -1;
    for (int x = from; x <= to; ++x)
        if (pass(x) && (best < 0 || cardRank(nChk[x]) < cardRank(nChk[best]))) best = static_cast<int16_t>(x);
    return best;
}

template <typename Pred>
int16_t firstOf(int from, int to, Pred pass)
{
    for (int x = from; x <= to; ++x)
        if (pass(x)) return static_cast<int16_t>(x);
    return -1;
}

// Every candidate fits a meld: break the smallest set or the shortest run.
int16_t breakSmallestGroup(const Analysis& a, const CardList& nChk, int last, int16_t fGet, int16_t iKep,
                           int16_t cChk)
{
    // h and m start at the first candidate's set size and run length and are only lowered to
    // smaller non-zero sizes, so a start of 0 stays 0. With h 3 and m 0, m < h, and the first
    // candidate whose SeqCode is t, here 0 (in no run), is chosen.
    int h = a.MchSize[iKep];
    int o = cardRank(nChk[iKep]);
    int m = a.SeqCode[iKep] % 10;
    int t = a.SeqCode[iKep];
    for (int x = iKep + 1; x <= last; ++x) {
        // The taken card's own set and run must stay whole.
        const bool takenSet = fGet == 1 && cardRank(nChk[x]) == cardRank(nChk[cChk]);
        // With fGet 0 neither test is set, so every candidate's group counts.
        const bool takenRun = fGet == 1 && a.SeqCode[x] == a.SeqCode[cChk];
        if (a.MchSize[x] > 0 && a.MchSize[x] < h && !takenSet) {
            h = a.MchSize[x];
            o = cardRank(nChk[x]);
        }
        if (a.SeqCode[x] > 0 && a.SeqCode[x] % 10 < m && !takenRun) {
            m = a.SeqCode[x] % 10;
            t = a.SeqCode[x];
        }
    }
    int16_t e = -1;
    // A smaller set gives up its first non-seven card of rank o; if every such card is a seven, e
    // stays -1.
    if (h < m) e = firstOf(iKep, last, [&](int x) { return cardRank(nChk[x]) == o && a.SvnFlag[x] == 0; });
    if (m < h) e = firstOf(iKep, last, [&](int x) { return a.SeqCode[x] == t; });
    // Equal sizes, including both zero, or an empty pick fall back to the lowest-rank candidate.
    if (e < 0) e = lowestRank(nChk, iKep, last, [](int) { return true; });
    return e;
}

// Brings the analysis up to date for the removal of card e.
void removeCard(Analysis& a, const CardList& nChk, int16_t cChk, int16_t iKep, int16_t e, int16_t RuleNumber)
{
    // Only the removed card's own kind is unwound; kinds 0 and negative need nothing besides the
    // reset at the end.
    switch (a.CardKind[e]) {
    case 1:
        for (int x = iKep; x <= cChk; ++x) {
            if (x == e || cardRank(nChk[x]) != cardRank(nChk[e])) continue;
            // A set of four losing one leaves the other three at 3, still a set; a set of three
            // leaves two at 2, below 3, so they fit nothing.
            if (--a.MchSize[x] < 3) {
                a.MchSize[x] = 0;
                a.CardKind[x] = 0;
            }
        }
        a.MchSize[e] = 0;
        break;
    case 2: {
        CardList collected{};
        std::array<int16_t, 8> where{};
        int16_t count = 0;
        const int16_t code = a.SeqCode[e];
        // The loop starts at iKep, so meld cards below it keep their old codes.
        for (int x = iKep; x <= cChk; ++x) {
            if (x == e || a.SeqCode[x] != code) continue;
            collected[count] = nChk[x];
            where[count++] = static_cast<int16_t>(x);
            // Each remaining member's length drops by one: with RuleNumber 3, code 34 becomes 33
            // and stays, while 33 becomes 32 and is cleared.
            if (--a.SeqCode[x] % 10 < RuleNumber) {
                a.SeqCode[x] = 0;
                a.CardKind[x] = 0;
            }
        }
        a.SeqCode[e] = 0;
        // The removed card may have come from the middle, so the leftovers are judged again alone;
        // if any of them no longer fits, all of them lose their run.
        if (count >= 2 && !RunRecheck(collected, static_cast<int16_t>(count - 1), RuleNumber)) {
            for (int c = 0; c < count; ++c) {
                a.SeqCode[where[c]] = 0;
                a.CardKind[where[c]] = 0;
            }
        }
        break;
    }
    case 3:
        a.SvnFlag[e] = 0;
        break;
    default:
        break;
    }
    a.CardKind[e] = 0;
}

// A seven weighs 20 in the meld choice; every other card weighs its rank.
int16_t weight(CardCode code) { return cardRank(code) == 6 ? int16_t{20} : cardRank(code); }

// One meld per stock turn: the heavier of the largest set and the longest run (equal
// weights go to the run), else the sevens.
void chooseOneMeld(const Analysis& a, const CardList& nChk, int16_t j, int16_t g, int16_t iKep,
                   int16_t RuleNumber, ComMove& move)
{
    auto add = [&](int x) { move.lay[move.layCount++] = static_cast<int16_t>(x); };
    int h = 0, q = 0, l = 0, o = 0;
    // Sets of the discard's rank and any run sharing the discard's code are skipped.
    for (int x = iKep; x <= j; ++x) {
        if (x == g) continue;
        if (a.MchSize[x] > h && cardRank(nChk[x]) != cardRank(nChk[g])) {
            h = a.MchSize[x];
            q = cardRank(nChk[x]);
        }
        if (a.SeqCode[x] % 10 > l && a.SeqCode[x] != a.SeqCode[g]) {
            l = a.SeqCode[x] % 10;
            o = a.SeqCode[x];
        }
    }
    if (h != 0 || l != 0) {
        int setWeight = 0, runWeight = 0;
        for (int x = iKep; x <= j; ++x) {
            if (x == g) continue;
            if (h != 0 && cardRank(nChk[x]) == q) setWeight += weight(nChk[x]);
            if (l != 0 && a.SeqCode[x] == o) runWeight += weight(nChk[x]);
        }
        // A set wins only when strictly heavier: three cards of rank 4 weigh 12 and beat a run of
        // ranks 1, 2, 3 weighing 6, while a run holding a seven gains 20.
        if (setWeight > runWeight && h >= 3) {
            for (int x = iKep; x <= j; ++x)
                if (x != g && cardRank(nChk[x]) == q) add(x);
        } else if (setWeight <= runWeight && l >= RuleNumber) {
            for (int x = iKep; x <= j; ++x)
                if (x != g && a.SeqCode[x] == o) add(x);
        }
    }
    // This is also reached when the winning group is too short (a run under RuleNumber), so the
    // sevens are the fallback then too.
    if (move.layCount == 0) {
        for (int x = iKep; x <= j; ++x)
            if (x != g && a.SvnFlag[x] == 1) add(x);
    }
}

} // namespace

int16_t GetNeedless(Analysis& a, const CardList& nChk, int16_t cChk, int16_t fGet, int16_t iKep,
                    int16_t RuleNumber)
{
    // With fGet 1 the last position holds the taken card, which may not be discarded.
    const int last = cChk - fGet;
    int16_t e = lowestRank(nChk, iKep, last, [&](int x) { return a.CardKind[x] == 0; });
    // A group is broken only when every candidate fits some meld.
    if (e < 0) e = breakSmallestGroup(a, nChk, last, fGet, iKep, cChk);
    // The analysis is updated here, so ChooseLay sees the hand without the discard.
    removeCard(a, nChk, cChk, iKep, e, RuleNumber);
    return e;
}

ComMove ChooseLay(const Analysis& a, const CardList& nChk, int16_t j, int16_t g, int16_t fClaim,
                  int16_t iKep, int16_t RuleNumber, int16_t RuleFlag2)
{
    ComMove move;
    move.g = g;
    auto add = [&](int x) { move.lay[move.layCount++] = static_cast<int16_t>(x); };
    const bool claimed = fClaim == 1;
    // RuleFlag2 -1 allows several melds at once, so every candidate that still fits is laid. After
    // a claim this happens only when the claimed card at j fits; otherwise nothing is laid.
    if (RuleFlag2 == -1) {
        if (!claimed || a.CardKind[j] > 0) {
            for (int x = iKep; x <= j; ++x)
                if (x != g && a.CardKind[x] > 0) add(x);
        }
    } else if (!claimed) {
        chooseOneMeld(a, nChk, j, g, iKep, RuleNumber, move);
    } else {
        // The claimed card goes down with the meld it was claimed for.
        for (int x = iKep; x < j; ++x) {
            if (x == g) continue;
            if ((a.CardKind[j] == 1 && cardRank(nChk[x]) == cardRank(nChk[j])) ||
                (a.CardKind[j] == 2 && a.SeqCode[x] == a.SeqCode[j]))
                add(x);
        }
        add(j);
    }
    return move;
}

ComMove PlanComTurn(Analysis& a, const CardList& nChk, int16_t j, int16_t fClaim, int16_t iKep,
                    int16_t RuleNumber, int16_t RuleFlag2)
{
    CheckAll(a, nChk, j);
    OptimizeCard(a, nChk, j, RuleNumber);
    // fClaim doubles as GetNeedless's fGet, so a claimed card at j is never the discard.
    const int16_t g = GetNeedless(a, nChk, j, fClaim, iKep, RuleNumber);
    return ChooseLay(a, nChk, j, g, fClaim, iKep, RuleNumber, RuleFlag2);
}

} // namespace marrowby::rummy
