#ifndef TRandomMotherOfAll_h
#define TRandomMotherOfAll_h

#include <cstdint>

#include "reliability/numerics/UniformGenerator.h"

// Marsaglia's multiply-with-carry "mother of all" generator:
//   S = 2111111111 x_{n-4} + 1492 x_{n-3} + 1776 x_{n-2} + 5115 x_{n-1} + c,
//   x_n = S mod 2^32, c = floor(S / 2^32), random() = x_n 2^-32.
// S is formed exactly in 64-bit integers (it stays below 2^63), so the sequence is the exact
// one the recurrence defines on every platform.
class TRandomMotherOfAll : public UniformGenerator {
  public:
    explicit TRandomMotherOfAll(std::uint32_t seed);

    void initialize(std::uint32_t seed) override;
    double random() override;
    std::uint32_t nextWord();

  private:
    std::uint32_t x[4];  // x[0] newest
    std::uint32_t carry;
};

#endif
