#ifndef TRandomMersenne_h
#define TRandomMersenne_h

#include <cstdint>

#include "reliability/numerics/UniformGenerator.h"

// MT19937 (Matsumoto and Nishimura 1998): 624 words of state, period 2^19937 - 1.
// Seeding w0 = seed, w_i = 1812433253 (w_{i-1} xor (w_{i-1} >> 30)) + i; a draw is the next
// tempered word y, and random() = y 2^-32.
class TRandomMersenne : public UniformGenerator {
  public:
    explicit TRandomMersenne(std::uint32_t seed);

    void initialize(std::uint32_t seed) override;
    double random() override;
    void fill(double *out, int n) override;
    // The next tempered 32-bit word.
    std::uint32_t nextWord();

  private:
    static constexpr int N = 624;
    static constexpr int M = 397;
    void regenerate();

    std::uint32_t state[N];
    int index = N;
};

#endif
