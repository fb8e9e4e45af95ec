#include "reliability/numerics/CStdLibRandGenerator.h"

#include <ctime>
#include <vector>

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

namespace {

// Phi^-1(r / 32767) for every one of the 32768 draws, formed once: the inverse is the costly part
// of a standard normal, and a 15-bit draw has only these values.
const std::vector<double> &standardNormalTable() {
    static const std::vector<double> table = [] {
        NormalRV standardNormal(1, 0.0, 1.0);
        std::vector<double> t(32768);
        for (int r = 0; r < 32768; r++) {
            double x = r / 32767.0;
            if (x == 0.0)
                x = 1.0e-7;
            else if (x == 1.0)
                x = 0.9999999;
            t[r] = standardNormal.getInverseCDFvalue(x);
        }
        return t;
    }();
    return table;
}

}  // namespace

int CStdLibRandGenerator::generateStandardNormals(int n, int newSeed) {
    const std::vector<double> &table = standardNormalTable();
    n = startDraws(n, newSeed);
    int r = 0;
    for (int i = 0; i < n; i++) {
        r = draw();
        numbers(i) = table[r];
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
