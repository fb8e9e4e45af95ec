#ifndef UniformGenerator_h
#define UniformGenerator_h

#include <cstdint>

// A source of uniform numbers on [0, 1) behind GeneralRandGenerator.
class UniformGenerator {
  public:
    virtual ~UniformGenerator() = default;

    virtual void initialize(std::uint32_t seed) = 0;
    // min + floor(random() * (max - min + 1)), kept below max + 1; the smallest int when max < min.
    virtual int randomInteger(int min, int max);
    virtual double random() = 0;
    // The next n draws of random(), in order, into out.
    virtual void fill(double *out, int n) {
        for (int i = 0; i < n; i++)
            out[i] = random();
    }
    // True once the generator found it can no longer give fresh numbers (a cycled state).
    virtual bool hasFailed() const { return false; }
};

#endif
