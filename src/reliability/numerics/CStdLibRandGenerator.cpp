#include "reliability/numerics/CStdLibRandGenerator.h"

#include <ctime>

#include "reliability/distribution/NormalRV.h"

CStdLibRandGenerator::CStdLibRandGenerator() { setSeed(0); }

// A seed of 0 takes the calendar time in seconds.
void CStdLibRandGenerator::setSeed(int newSeed) {
    if (newSeed == 0)
        newSeed = static_cast<int>(std::time(nullptr));
    seed = newSeed;
    state = static_cast<std::uint32_t>(newSeed);
}

int CStdLibRandGenerator::draw() {
    state = 214013u * state + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

int CStdLibRandGenerator::startDraws(int n, int newSeed) {
    if (newSeed != 0)
        setSeed(newSeed);
    if (n < 0)
        n = 0;
    if (numbers.Size() != n)
        numbers = n > 0 ? Vector(n) : Vector();
    return n;
}

int CStdLibRandGenerator::generateStandardNormals(int n, int newSeed) {
    static NormalRV standardNormal(1, 0.0, 1.0);
    n = startDraws(n, newSeed);
    int r = 0;
    for (int i = 0; i < n; i++) {
        r = draw();
        double x = r / 32767.0;
        if (x == 0.0)
            x = 1.0e-7;
        else if (x == 1.0)
            x = 0.9999999;
        numbers(i) = standardNormal.getInverseCDFvalue(x);
    }
    seed = n > 0 ? r : newSeed;
    return 0;
}

int CStdLibRandGenerator::generateUniforms(int n, double lower, double upper, int newSeed) {
    n = startDraws(n, newSeed);
    int r = 0;
    for (int i = 0; i < n; i++) {
        r = draw();
        numbers(i) = r / 32767.0 * (upper - lower) + lower;
    }
    seed = n > 0 ? r : newSeed;
    return 0;
}

double CStdLibRandGenerator::getOneStandardNormal() {
    generateStandardNormals(1, 0);
    return numbers(0);
}

double CStdLibRandGenerator::getOneUniform(double lower, double upper) {
    generateUniforms(1, lower, upper, 0);
    return numbers(0);
}
