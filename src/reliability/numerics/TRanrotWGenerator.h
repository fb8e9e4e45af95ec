#ifndef TRanrotWGenerator_h
#define TRanrotWGenerator_h

#include <cstdint>

#include "reliability/numerics/UniformGenerator.h"

// RANROT-W (Fog 2001): a lagged Fibonacci generator on 17 pairs of 32-bit words with rotations,
//   z = rotl(t[p1].a, 19) + t[p2].a,  y = rotl(t[p1].b, 27) + t[p2].b,  t[p1] = (y, z),
// the indexes p1, p2 (lag 10) stepping down cyclically. random() builds the double with the
// 52-bit mantissa ((y mod 2^20) 2^32 + y), times 2^-52. After every draw the table is compared
// with its initial state (rotated by the step count): a match means the sequence has cycled
// and the generator fails instead of repeating itself.
class TRanrotWGenerator : public UniformGenerator {
  public:
    static constexpr int KK = 17;
    static constexpr int JJ = 10;

    explicit TRanrotWGenerator(std::uint32_t seed);

    void initialize(std::uint32_t seed) override;
    double random() override;
    bool hasFailed() const override { return failed; }

    // The 32-bit word of the next draw.
    std::uint32_t nextWord();

    // The current table (pair k at 2k, 2k + 1) and indexes, and a way to set them without
    // touching the saved initial table (used to check the cycle detection).
    const std::uint32_t *getTable() const { return table; }
    const std::uint32_t *getInitialTable() const { return initial; }
    int getP1() const { return p1; }
    int getP2() const { return p2; }
    void setState(const std::uint32_t *words, int newP1, int newP2);

  private:
    std::uint32_t table[2 * KK];
    std::uint32_t initial[2 * KK];
    int p1 = 0, p2 = JJ;
    bool failed = false;
};

#endif
