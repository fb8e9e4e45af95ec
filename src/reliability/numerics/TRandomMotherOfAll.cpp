/*
 * Runs a four-word multiply-with-carry recurrence, seeded by a small congruential sequence and
 * warmed up before the first number is handed out.
 */
#include "reliability/numerics/TRandomMotherOfAll.h"

TRandomMotherOfAll::TRandomMotherOfAll(std::uint32_t seed) { initialize(seed); }

// s <- 29943829 s - 1 (mod 2^32) five times gives x0, x1, x2, x3 and the carry; 19 draws are
// discarded.
void TRandomMotherOfAll::initialize(std::uint32_t seed) {
    std::uint32_t s = seed;
    std::uint32_t words[5];
    for (std::uint32_t &w : words) {
        s = s * 29943829u - 1u;
        w = s;
    }
    for (int i = 0; i < 4; i++)
        x[i] = words[i];
    carry = words[4];
    for (int i = 0; i < 19; i++)
        nextWord();
}

std::uint32_t TRandomMotherOfAll::nextWord() {
    // The ull factors force 64-bit products; in 32 bits the high half, which becomes the next
    // carry, would be lost.
    std::uint64_t sum = 2111111111ull * x[3] + 1492ull * x[2] + 1776ull * x[1] + 5115ull * x[0] + carry;
    // Oldest word first, so none is overwritten before it has moved.
    x[3] = x[2];
    x[2] = x[1];
    x[1] = x[0];
    x[0] = static_cast<std::uint32_t>(sum);
    carry = static_cast<std::uint32_t>(sum >> 32);
    return x[0];
}

double TRandomMotherOfAll::random() { return nextWord() * (1.0 / 4294967296.0); }
