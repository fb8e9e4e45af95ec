/*
 * Produces uniform and standard normal numbers from one of three interchangeable uniform
 * generators chosen at construction. Each normal comes from a single uniform through the inverse
 * normal distribution, so both kinds advance the same sequence. The batch methods fill a work
 * vector and publish it only if the generator has not failed; the single draws and the raw fill
 * return their numbers directly, without that check. A seed of 0 means the clock when seeding, but
 * in a batch call it means carrying on with the current sequence.
 */
#include "reliability/numerics/GeneralRandGenerator.h"

#include <cmath>
#include <ctime>

#include "core/StandardStream.h"
#include "reliability/numerics/TRandomMersenne.h"
#include "reliability/numerics/TRandomMotherOfAll.h"
#include "reliability/numerics/TRanrotWGenerator.h"

namespace {
int clockSeed() { return static_cast<int>(std::time(nullptr)); }

// Phi^-1(p) by Wichura's rational approximations (Applied Statistics algorithm AS 241, PPND16):
// one rational function of degree 7/7 in r = 0.180625 - q^2 for |q| = |p - 1/2| <= 0.425, and
// in r = sqrt(-ln min(p, 1 - p)) in the tails; relative accuracy about 1e-16, with no iteration.
double wichuraInverse(double p) {
    const double q = p - 0.5;
    if (std::fabs(q) <= 0.425) {
        // 0.180625 is 0.425 squared, so r runs from 0.180625 at the median down to 0 at the edge
        // of this branch; the factor q gives the result its sign.
        const double r = 0.180625 - q * q;
        return q *
               (((((((2.5090809287301226727e+3 * r + 3.3430575583588128105e+4) * r + 6.7265770927008700853e+4) * r +
                    4.5921953931549871457e+4) * r + 1.3731693765509461125e+4) * r + 1.9715909503065514427e+3) * r +
                 1.3314166789178437745e+2) * r + 3.3871328727963666080e+0) /
               (((((((5.2264952788528545610e+3 * r + 2.8729085735721942674e+4) * r + 3.9307895800092710610e+4) * r +
                    2.1213794301586595867e+4) * r + 5.3941960214247511077e+3) * r + 6.8718700749205790830e+2) * r +
                 4.2313330701600911252e+1) * r + 1.0);
    }
    // Working with the smaller tail lets one fit serve both sides. For p = 0.01, -ln p is 4.605
    // and r is 2.146; p = 0.99 gives the same r.
    double r = std::sqrt(-std::log(q < 0.0 ? p : 1.0 - p));
    double x;
    // r = 5 corresponds to a tail probability of exp(-25), about 1.4e-11; beyond it the far-tail
    // fit takes over.
    if (r <= 5.0) {
        r -= 1.6;
        x = (((((((7.74545014278341407640e-4 * r + 2.27238449892691845833e-2) * r + 2.41780725177450611770e-1) * r +
                 1.27045825245236838258e+0) * r + 3.64784832476320460504e+0) * r + 5.76949722146069140550e+0) * r +
              4.63033784615654529590e+0) * r + 1.42343711074968357734e+0) /
            (((((((1.05075007164441684324e-9 * r + 5.47593808499534494600e-4) * r + 1.51986665636164571966e-2) * r +
                 1.48103976427480074590e-1) * r + 6.89767334985100004550e-1) * r + 1.67638483018380384940e+0) * r +
              2.05319162663775882187e+0) * r + 1.0);
    } else {
        r -= 5.0;
        x = (((((((2.01033439929228813265e-7 * r + 2.71155556874348757815e-5) * r + 1.24266094738807843860e-3) * r +
                 2.65321895265761230930e-2) * r + 2.96560571828504891230e-1) * r + 1.78482653991729133580e+0) * r +
              5.46378491116411436990e+0) * r + 6.65790464350110377720e+0) /
            (((((((2.04426310338993978564e-15 * r + 1.42151175831644588870e-7) * r + 1.84631831751005468180e-5) * r +
                 7.86869131145613259100e-4) * r + 1.48753612908506148525e-2) * r + 1.36929880922735805310e-1) * r +
              5.99832206555887937690e-1) * r + 1.0);
    }
    // The fits give the magnitude, and the lower half takes the minus sign: p = 0.01 yields about
    // -2.326.
    return q < 0.0 ? -x : x;
}
}  // namespace

double GeneralRandGenerator::inverseStandardNormal(double p) { return wichuraInverse(p); }

GeneralRandGenerator::GeneralRandGenerator(int type, int newSeed) : generatorType(type) {
    seed = newSeed != 0 ? newSeed : clockSeed();
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    if (type == 1)
        uniformGen = std::make_unique<TRandomMersenne>(s);
    else if (type == 2)
        uniformGen = std::make_unique<TRanrotWGenerator>(s);
    else
        uniformGen = std::make_unique<TRandomMotherOfAll>(s);
}

void GeneralRandGenerator::setSeed(int newSeed) {
    seed = newSeed != 0 ? newSeed : clockSeed();
    uniformGen->initialize(static_cast<std::uint32_t>(seed));
}

double GeneralRandGenerator::draw() {
    if (seed == 0)
        setSeed(0);
    return uniformGen->random();
}

double GeneralRandGenerator::normalFromUniform(double u) {
    // A zero would put ln 0 into the tail formula; 1e-10 gives about -6.36 instead.
    if (u == 0.0)
        u = 1.0e-10;
    return inverseStandardNormal(u);
}

void GeneralRandGenerator::startBatch(int n, int newSeed) {
    if (newSeed != 0)
        setSeed(newSeed);
    if (work.Size() != n)
        work = n > 0 ? Vector(n) : Vector();
}

int GeneralRandGenerator::failure(const char *who) {
    errorStream << "GeneralRandGenerator::" << who << " - the uniform generator has cycled; no numbers\n";
    return -1;
}

int GeneralRandGenerator::generateUniforms(int n, double lower, double upper, int newSeed) {
    if (n < 0)
        n = 0;
    startBatch(n, newSeed);
    // With bounds 2 and 5, a draw of 0.5 becomes 3.5.
    for (int i = 0; i < n; i++)
        work(i) = (upper - lower) * draw() + lower;
    if (hasFailed())
        return failure("generateUniforms");
    // Reached only on success, so a failed batch leaves the previously published numbers in place.
    generatedNumbers = work;
    return 0;
}

int GeneralRandGenerator::generateStandardNormals(int n, int newSeed) {
    if (n < 0)
        n = 0;
    startBatch(n, newSeed);
    for (int i = 0; i < n; i++)
        work(i) = normalFromUniform(draw());
    if (hasFailed())
        return failure("generateStandardNormals");
    generatedNumbers = work;
    return 0;
}

double GeneralRandGenerator::getOneStandardNormal() { return normalFromUniform(draw()); }

void GeneralRandGenerator::fillStandardNormals(double *out, int n) {
    if (n <= 0)
        return;
    // The fill goes past draw(), so the zero-seed check is repeated here.
    if (seed == 0)
        setSeed(0);
    // The caller's array first holds the uniforms and is then transformed in place, which needs no
    // scratch storage.
    uniformGen->fill(out, n);
    for (int i = 0; i < n; i++)
        out[i] = normalFromUniform(out[i]);
}

double GeneralRandGenerator::getOneUniform(double lower, double upper) {
    double u = draw();
    if (lower == 0.0 && upper == 1.0)
        return u;
    return (upper - lower) * u + lower;
}
