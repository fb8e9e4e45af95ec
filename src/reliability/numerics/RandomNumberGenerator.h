#ifndef RandomNumberGenerator_h
#define RandomNumberGenerator_h

class Vector;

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
};

#endif
