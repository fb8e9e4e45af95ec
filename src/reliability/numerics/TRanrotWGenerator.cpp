/*
 * Steps a rotating, adding table of word pairs and turns each output word into a double. Seeding
 * saves the filled table, and each step checks for a return to it; once found, the failure flag
 * stays set until the state is seeded or set again.
 */
#include "reliability/numerics/TRanrotWGenerator.h"

#include "core/StandardStream.h"

namespace {
// Needs 0 < r < 32, as a shift by 32 is undefined.
std::uint32_t rotl(std::uint32_t x, int r) { return (x << r) | (x >> (32 - r)); }
}  // namespace

TRanrotWGenerator::TRanrotWGenerator(std::uint32_t seed) { initialize(seed); }

// s <- 1 - 1403630843 s (mod 2^32) fills the 34 words in order; 31 draws are discarded.
void TRanrotWGenerator::initialize(std::uint32_t seed) {
    std::uint32_t s = seed;
    for (int i = 0; i < 2 * KK; i++) {
        s = 1u - 1403630843u * s;
        table[i] = s;
    }
    // Saved before the discarded draws, which already change the table.
    for (int i = 0; i < 2 * KK; i++)
        initial[i] = table[i];
    p1 = 0;
    p2 = JJ;
    failed = false;
    for (int i = 0; i < 31; i++)
        nextWord();
}

void TRanrotWGenerator::setState(const std::uint32_t *words, int newP1, int newP2) {
    for (int i = 0; i < 2 * KK; i++)
        table[i] = words[i];
    // Also wraps negative indexes: -1 becomes 16.
    p1 = ((newP1 % KK) + KK) % KK;
    p2 = ((newP2 % KK) + KK) % KK;
    failed = false;
}

std::uint32_t TRanrotWGenerator::nextWord() {
    std::uint32_t z = rotl(table[2 * p1], 19) + table[2 * p2];
    std::uint32_t y = rotl(table[2 * p1 + 1], 27) + table[2 * p2 + 1];
    table[2 * p1] = y;
    table[2 * p1 + 1] = z;
    if (--p1 < 0)
        p1 = KK - 1;
    if (--p2 < 0)
        p2 = KK - 1;
    // Cycle check: pair i now equals initial pair (i + KK - p1) mod KK for every i.
    if (!failed && table[2 * p1] == initial[0]) {
        // Pair p1 corresponds to initial pair 0, so the one-word test above usually spares this
        // full comparison.
        bool same = true;
        for (int i = 0; i < KK && same; i++) {
            int k = (i + KK - p1) % KK;
            same = table[2 * i] == initial[2 * k] && table[2 * i + 1] == initial[2 * k + 1];
        }
        if (same) {
            failed = true;
            // Both indexes step together, so seeding's distance of 10 persists; another distance
            // can only come from setState.
            if ((p2 - p1 + KK) % KK == JJ)
                errorStream << "Random number generator returned to initial state\n";
            else
                errorStream << "Random number generator not initialized\n";
        }
    }
    return y;
}

double TRanrotWGenerator::random() {
    std::uint32_t y = nextWord();
    // For y = 2^19 the result is 0.5 + 2^-33.
    std::uint64_t mantissa = (static_cast<std::uint64_t>(y & 0xFFFFFu) << 32) | y;
    return static_cast<double>(mantissa) * (1.0 / 4503599627370496.0);
}
