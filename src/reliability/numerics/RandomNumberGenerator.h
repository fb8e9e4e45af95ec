#ifndef RandomNumberGenerator_h
#define RandomNumberGenerator_h

#include "core/Vector.h"

// Source of the random numbers of the sampling analyses. A generation fills the generator's
// own vector; a seed of 0 in a generation continues the current sequence.
class RandomNumberGenerator {
  public:
    virtual ~RandomNumberGenerator() = default;

    virtual int generateStandardNormals(int n, int seed) = 0;
    virtual int generateUniforms(int n, double lower, double upper, int seed) = 0;
    virtual const Vector &getGeneratedNumbers() = 0;
    virtual int getSeed() = 0;
    virtual double getOneStandardNormal() = 0;
    virtual double getOneUniform(double lower, double upper) = 0;
    virtual void setSeed(int seed) = 0;

    // `count` standard normals into `out`: the numbers generateStandardNormals(count, seed) gives,
    // without keeping them in the generator's vector where a generator can do so.
    virtual int fillStandardNormals(double *out, int count, int seed) {
        if (generateStandardNormals(count, seed) < 0)
            return -1;
        const Vector &numbers = getGeneratedNumbers();
        for (int i = 0; i < count; i++)
            out[i] = numbers(i);
        return 0;
    }
    // Steps the sequence back over its last `count` draws, so that the next generation gives
    // them again (the seed then reads the last draw kept); false (and nothing changed) for a
    // generator that cannot. A caller may then draw ahead of its need and give back the rest.
    virtual bool canTakeBackDraws() const { return false; }
    virtual bool takeBackDraws(int /*count*/) { return false; }
};

#endif
