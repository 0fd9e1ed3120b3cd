/*
 * Implements the shared generator over a 64-bit Mersenne Twister, seeded and reseeded from a
 * replaceable clock, and the deck shuffle that puts each card into a free random slot.
 */
#include "shell/core/random.h"

#include <chrono>

namespace marrowby {

namespace {
uint64_t systemClock()
{
    // Mixing the wall-clock and monotonic counts makes seeds differ even between calls made close
    // together.
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
} // namespace

Rng::Rng() : engine_(systemClock()), clock_(systemClock) {}

double Rng::Rnd()
{
    // 53 random bits give every double in [0, 1) on an even grid.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void Rng::seed(uint64_t value) { engine_.seed(value); }

void Rng::Randomize() { engine_.seed(clock_()); }

void Rng::setClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(systemClock); }

Rng& TheRng()
{
    static Rng instance;
    return instance;
}

void ShuffleCard(Common& common, Rng& rng)
{
    const int k = rng.below(5) + 1;
    // The generator is reseeded two to six times; each reseed replaces the whole state, so the
    // last clock value decides the shuffle.
    for (int i = 0; i < k + 1; ++i) rng.Randomize();

    const int size = common.DeckSize;
    for (int p = 0; p < size; ++p) common.DeckOrder[p] = -1;
    for (int i = 0; i < size; ++i) {
        int p;
        do {
            p = rng.below(size);
        } while (common.DeckOrder[p] != -1);
        common.DeckOrder[p] = static_cast<CardCode>(i);
    }
}

} // namespace marrowby
