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

namespace {

// x <- A x + C and its powers: x_{k+j} = A_j x_k + C_j, A_j = A^j, C_j = A C_{j-1} + C (mod 2^32).
constexpr std::uint32_t A1 = 214013u, C1 = 2531011u;
constexpr std::uint32_t A2 = A1 * A1, C2 = A1 * C1 + C1;
constexpr std::uint32_t A3 = A1 * A2, C3 = A1 * C2 + C1;
constexpr std::uint32_t A4 = A1 * A3, C4 = A1 * C3 + C1;

// A^-1 mod 2^32 by Newton's iteration y <- y (2 - A y), each step doubling the correct low bits.
constexpr std::uint32_t inverseOf(std::uint32_t a) {
    std::uint32_t y = a;  // a a = 1 mod 8 for odd a: three bits
    for (int i = 0; i < 5; i++)
        y *= 2u - a * y;
    return y;
}
constexpr std::uint32_t A1inverse = inverseOf(A1);
static_assert(A1 * A1inverse == 1u, "the multiplier is odd, hence invertible mod 2^32");

inline int drawOf(std::uint32_t x) { return static_cast<int>((x >> 16) & 0x7FFFu); }

}  // namespace

int CStdLibRandGenerator::fillStandardNormals(double *out, int count, int newSeed) {
    const double *table = standardNormalTable().data();
    if (newSeed != 0)
        setSeed(newSeed);
    if (count <= 0) {
        seed = newSeed;
        return 0;
    }
    std::uint32_t x = state;
    int i = 0;
    if (count >= 4) {
        std::uint32_t x1 = A1 * x + C1, x2 = A2 * x + C2, x3 = A3 * x + C3, x4 = A4 * x + C4;
        for (;;) {
            out[i] = table[drawOf(x1)];
            out[i + 1] = table[drawOf(x2)];
            out[i + 2] = table[drawOf(x3)];
            out[i + 3] = table[drawOf(x4)];
            i += 4;
            x = x4;
            if (i + 4 > count)
                break;
            x1 = A4 * x1 + C4;
            x2 = A4 * x2 + C4;
            x3 = A4 * x3 + C4;
            x4 = A4 * x4 + C4;
        }
    }
    for (; i < count; i++) {
        x = A1 * x + C1;
        out[i] = table[drawOf(x)];
    }
    state = x;
    seed = drawOf(x);
    return 0;
}

bool CStdLibRandGenerator::takeBackDraws(int count) {
    for (int i = 0; i < count; i++)
        state = A1inverse * (state - C1);
    seed = drawOf(state);
    return true;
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
