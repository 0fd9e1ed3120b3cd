// The one uniform random generator of a program, and the deck shuffle.
#pragma once

#include "shell/core/common.h"

#include <cstdint>
#include <functional>
#include <random>

namespace marrowby {

class Rng {
public:
    using Clock = std::function<uint64_t()>;

    Rng();

    // A number r with 0 <= r < 1.
    double Rnd();
    // A whole number 0 <= k < n, as Int(Rnd * n).
    int below(int n) { return static_cast<int>(Rnd() * n); }

    void seed(uint64_t value);
    // Reseeds from the clock (the shuffle's only source of fresh randomness).
    void Randomize();
    // Tests replace the clock to make shuffles repeatable.
    void setClock(Clock clock);

private:
    std::mt19937_64 engine_;
    Clock clock_;
};

// The program's one generator.
Rng& TheRng();

// Fills DeckOrder(0 .. DeckSize - 1) with a random permutation of 0 .. DeckSize - 1,
// reseeding the generator from the clock first.
void ShuffleCard(Common& common, Rng& rng);

} // namespace marrowby
