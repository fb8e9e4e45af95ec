#ifndef CStdLibRandGenerator_h
#define CStdLibRandGenerator_h

#include <cstdint>

#include "core/Vector.h"
#include "reliability/numerics/RandomNumberGenerator.h"

// 15-bit linear congruential generator with the classic C-library recurrence
//   x <- 214013 x + 2531011 (mod 2^32),  r = (x >> 16) & 0x7FFF,  0 <= r <= 32767,
// kept in the object so that a seed reproduces its sequence on every platform (the host
// rand may return more than 15 bits, and r/32767 would then exceed 1).
// Uniforms are r/32767 scaled to [lower, upper]; standard normals are Phi^-1(r/32767) with
// the ends 0 and 1 moved to 1e-7 and 0.9999999. The recurrence is invertible (214013 is odd), so
// draws can be taken back; a long fill runs four draws at a time on the jumped recurrence
// x_{k+4} = A^4 x_k + C_4, so that four independent multiplications replace a chain of four.
class CStdLibRandGenerator : public RandomNumberGenerator {
  public:
    CStdLibRandGenerator();

    int generateStandardNormals(int n, int seed) override;
    int generateUniforms(int n, double lower, double upper, int seed) override;
    const Vector &getGeneratedNumbers() override { return numbers; }
    int getSeed() override { return seed; }
    double getOneStandardNormal() override;
    double getOneUniform(double lower, double upper) override;
    void setSeed(int newSeed) override;
    int fillStandardNormals(double *out, int count, int seed) override;
    bool canTakeBackDraws() const override { return true; }
    bool takeBackDraws(int count) override;

    int draw();

  private:
    // Reseeds when `newSeed` is not 0 and sizes the numbers for n >= 0 draws; gives that count.
    int startDraws(int n, int newSeed);

    Vector numbers;
    int seed = 0;
    std::uint32_t state = 1;
};

#endif
