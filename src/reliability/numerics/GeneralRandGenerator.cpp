#include "reliability/numerics/GeneralRandGenerator.h"

#include <ctime>

#include "core/StandardStream.h"
#include "reliability/numerics/TRandomMersenne.h"
#include "reliability/numerics/TRandomMotherOfAll.h"
#include "reliability/numerics/TRanrotWGenerator.h"

namespace {
int clockSeed() { return static_cast<int>(std::time(nullptr)); }
}  // namespace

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
    if (u == 0.0)
        u = 1.0e-10;
    return standardNormal.getInverseCDFvalue(u);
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
    for (int i = 0; i < n; i++)
        work(i) = (upper - lower) * draw() + lower;
    if (hasFailed())
        return failure("generateUniforms");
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

double GeneralRandGenerator::getOneUniform(double lower, double upper) {
    double u = draw();
    if (lower == 0.0 && upper == 1.0)
        return u;
    return (upper - lower) * u + lower;
}
