#ifndef GeneralRandGenerator_h
#define GeneralRandGenerator_h

#include <memory>

#include "core/Vector.h"
#include "reliability/numerics/RandomNumberGenerator.h"
#include "reliability/numerics/UniformGenerator.h"

// Random numbers from one of three uniform generators, chosen by type: 1 the Mersenne twister,
// 2 RANROT-W, any other value the mother-of-all generator. Uniforms on [lower, upper) are
// (upper - lower) u + lower; standard normals are Phi^-1(u), a draw of exactly 0 moved to 1e-10.
// A seed of 0 takes the calendar time in seconds. A generator that cycled (RANROT-W) makes
// every later generation fail (-1) and hasFailed() true.
class GeneralRandGenerator : public RandomNumberGenerator {
  public:
    GeneralRandGenerator(int generatorType = 1, int seed = 0);

    int generateStandardNormals(int n, int seed) override;
    int generateUniforms(int n, double lower, double upper, int seed) override;
    const Vector &getGeneratedNumbers() override { return generatedNumbers; }
    int getSeed() override { return seed; }
    double getOneStandardNormal() override;
    double getOneUniform(double lower, double upper) override;
    // The next n standard normals into out: the numbers n calls of getOneStandardNormal give.
    void fillStandardNormals(double *out, int n);
    void setSeed(int seed) override;

    int getGeneratorType() const { return generatorType; }
    bool hasFailed() const { return uniformGen->hasFailed(); }
    UniformGenerator &getUniformGenerator() { return *uniformGen; }

    // Phi^-1(p) for 0 < p < 1 without iteration (the normals' transformation of the draws).
    static double inverseStandardNormal(double p);

  private:
    // One uniform draw on [0, 1), seeding from the clock first when no seed was ever set.
    double draw();
    double normalFromUniform(double u);
    // Sizes the result vector to n and reseeds for a non-zero seed.
    void startBatch(int n, int newSeed);
    int failure(const char *who);

    std::unique_ptr<UniformGenerator> uniformGen;
    Vector generatedNumbers;
    Vector work;
    int seed = 0;
    int generatorType;
};

#endif
