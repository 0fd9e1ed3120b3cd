#include "rummy/rules/analysis.h"

#include <algorithm>
#include <utility>

namespace marrowby::rummy {

void CheckSvn(Analysis& a, const CardList& nChk, int16_t cChk)
{
    for (int i = 0; i <= cChk; ++i)
        if (cardRank(nChk[i]) == 6) a.SvnFlag[i] = 1;
}

void CheckMch(Analysis& a, const CardList& nChk, int16_t cChk)
{
    for (int i = 0; i < cChk; ++i) {
        if (a.MchSize[i] != 0) continue;
        const int rank = cardRank(nChk[i]);
        int16_t k = 1;
        for (int x = i + 1; x <= cChk; ++x)
            if (cardRank(nChk[x]) == rank) ++k;
        if (k < 3) continue;
        for (int x = 0; x <= cChk; ++x)
            if (cardRank(nChk[x]) == rank) a.MchSize[x] = k;
    }
}

void CheckSeq(Analysis& a, const CardList& nChk, int16_t cChk)
{
    struct Card {
        int rank;
        int pos;
    };
    for (int suit = 0; suit < 4; ++suit) {
        std::array<Card, 8> cards;
        int count = 0;
        for (int i = 0; i <= cChk; ++i)
            if (cardSuit(nChk[i]) == suit) cards[count++] = {cardRank(nChk[i]), i};
        if (count < 2) continue;
        // Each pass starts at the lowest unused card and takes the ranks above it while
        // they follow on; in rank order that is one stretch of consecutive ranks a pass.
        for (int i = 1; i < count; ++i)
            for (int x = i; x > 0 && cards[x - 1].rank > cards[x].rank; --x) std::swap(cards[x - 1], cards[x]);
        int pass = 0;
        for (int start = 0; start < count; ++pass) {
            int end = start + 1;
            while (end < count && cards[end].rank == cards[end - 1].rank + 1) ++end;
            const int length = end - start;
            if (length >= 2) {
                const auto code = static_cast<int16_t>((suit * 4 + pass) * 10 + length);
                for (int c = start; c < end; ++c) a.SeqCode[cards[c].pos] = code;
            }
            start = end;
        }
    }
}

void CheckAll(Analysis& a, const CardList& nChk, int16_t cChk)
{
    std::fill(std::begin(a.MchSize), std::end(a.MchSize), int16_t{0});
    std::fill(std::begin(a.SvnFlag), std::end(a.SvnFlag), int16_t{0});
    std::fill(std::begin(a.SeqCode), std::end(a.SeqCode), int16_t{0});
    CheckSvn(a, nChk, cChk);
    CheckMch(a, nChk, cChk);
    CheckSeq(a, nChk, cChk);
}

namespace {

int16_t kindOf(int b, int L, int s, int R)
{
    if (b < 3 && L < R && s == 0) return 0;
    if (b >= 3 && L < R) return 1;
    if (b < 3 && L >= R) return 2;
    if (b < 3 && L < R && s == 1) return 3;
    if (b > 3 && L == R) return -1;
    if (b == 3 && L > R) return -2;
    if (b == 3 && L == R) return -3;
    return -4; // b > 3 and L > R
}

} // namespace

int16_t DoCheck(Analysis& a, int16_t cChk, int16_t RuleNumber)
{
    bool negative = false;
    bool zero = false;
    for (int i = 0; i <= cChk; ++i) {
        a.CardKind[i] = kindOf(a.MchSize[i], a.SeqCode[i] % 10, a.SvnFlag[i], RuleNumber);
        negative = negative || a.CardKind[i] < 0;
        zero = zero || a.CardKind[i] == 0;
    }
    if (negative) return 1;
    return zero ? 0 : -1;
}

int16_t OptimizeCard(Analysis& a, const CardList& nChk, int16_t cChk, int16_t RuleNumber)
{
    const int16_t first = DoCheck(a, cChk, RuleNumber);
    if (first != 1) return first;
    const Analysis saved = a;

    // First try: every card that counts twice leaves its set.
    for (int i = 0; i <= cChk; ++i) {
        if (a.CardKind[i] >= 0) continue;
        for (int j = 0; j <= cChk; ++j) {
            if (j == i || cardRank(nChk[j]) != cardRank(nChk[i])) continue;
            if (--a.MchSize[j] < 3) a.MchSize[j] = 0;
            a.CardKind[j] = 0;
        }
        a.MchSize[i] = 0;
    }
    if (DoCheck(a, cChk, RuleNumber) == -1) return -1;
    std::copy(std::begin(saved.MchSize), std::end(saved.MchSize), a.MchSize);
    std::copy(std::begin(saved.CardKind), std::end(saved.CardKind), a.CardKind);

    // Second try: every card that counts twice leaves its run. The rest of a run that
    // lost a card is collected to be judged again alone. No position is collected
    // twice (it leaves with a shorter code and kind 0), so eight cells suffice.
    CardList collected{};
    int16_t count = 0;
    for (int k = 0; k <= cChk; ++k) {
        if (a.CardKind[k] >= 0) continue;
        const int16_t c = a.SeqCode[k];
        for (int l = 0; l <= cChk; ++l) {
            if (l == k || a.SeqCode[l] != c) continue;
            if (--a.SeqCode[l] % 10 < RuleNumber) a.SeqCode[l] = 0;
            collected[count++] = nChk[l];
            a.CardKind[l] = 0;
        }
        a.SeqCode[k] = 0;
    }
    if (DoCheck(a, cChk, RuleNumber) == -1) {
        if (count < 2) return -1;
        if (RunRecheck(collected, static_cast<int16_t>(count - 1), RuleNumber)) return -1;
    }
    std::copy(std::begin(saved.MchSize), std::end(saved.MchSize), a.MchSize);
    std::copy(std::begin(saved.SeqCode), std::end(saved.SeqCode), a.SeqCode);
    return 0;
}

bool RunRecheck(const CardList& nChk, int16_t cChk, int16_t RuleNumber)
{
    // No set counts here; a seven left alone still fits as a lone seven.
    Analysis own;
    CheckSvn(own, nChk, cChk);
    CheckSeq(own, nChk, cChk);
    return DoCheck(own, cChk, RuleNumber) == -1;
}

} // namespace marrowby::rummy
