#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <random>
#include <vector>

#include "reliability/distribution/RandomVariable.h"
#include "reliability/numerics/GeneralRandGenerator.h"
#include "reliability/numerics/TRandomMersenne.h"
#include "reliability/numerics/TRandomMotherOfAll.h"
#include "reliability/numerics/TRanrotWGenerator.h"

namespace {

const double twoTo32 = 4294967296.0;

// RANROT-W written out in 64-bit arithmetic, every word reduced mod 2^32 by hand.
struct RanrotReference {
    std::uint64_t t[34];
    int p1 = 0, p2 = 10;
    explicit RanrotReference(std::uint64_t seed) {
        std::uint64_t s = seed;
        for (auto &w : t) {
            s = (1 + 0x100000000ull - (1403630843ull * s) % 0x100000000ull) % 0x100000000ull;
            w = s;
        }
        for (int i = 0; i < 31; i++)
            next();
    }
    static std::uint64_t rot(std::uint64_t x, int r) { return ((x << r) | (x >> (32 - r))) & 0xFFFFFFFFull; }
    std::uint64_t next() {
        std::uint64_t z = (rot(t[2 * p1], 19) + t[2 * p2]) % 0x100000000ull;
        std::uint64_t y = (rot(t[2 * p1 + 1], 27) + t[2 * p2 + 1]) % 0x100000000ull;
        t[2 * p1] = y;
        t[2 * p1 + 1] = z;
        p1 = (p1 + 16) % 17;
        p2 = (p2 + 16) % 17;
        return y;
    }
};

// x_n = (2111111111 x_{n-4} + 1492 x_{n-3} + 1776 x_{n-2} + 5115 x_{n-1} + c) mod 2^32, c the high word.
struct MotherReference {
    std::uint64_t x[4], c;
    explicit MotherReference(std::uint64_t seed) {
        std::uint64_t s = seed, w[5];
        for (auto &v : w) {
            s = (s * 29943829ull + 0xFFFFFFFFull) % 0x100000000ull;  // s * 29943829 - 1 mod 2^32
            v = s;
        }
        for (int i = 0; i < 4; i++)
            x[i] = w[i];
        c = w[4];
        for (int i = 0; i < 19; i++)
            next();
    }
    std::uint64_t next() {
        std::uint64_t sum = 2111111111ull * x[3] + 1492ull * x[2] + 1776ull * x[1] + 5115ull * x[0] + c;
        x[3] = x[2];
        x[2] = x[1];
        x[1] = x[0];
        x[0] = sum & 0xFFFFFFFFull;
        c = sum >> 32;
        return x[0];
    }
};

}  // namespace

TEST(UniformGenerators, MersenneTwisterIsTheStandardSequence) {
    TRandomMersenne mt(5489u);
    std::mt19937 reference(5489u);
    for (int i = 1; i <= 10000; i++) {
        std::uint32_t word = mt.nextWord();
        ASSERT_EQ(word, reference()) << "word " << i;
        if (i == 1)
            EXPECT_EQ(word, 3499211612u);
        if (i == 10000)
            EXPECT_EQ(word, 4123659995u);
    }
    // Through the general generator the first draw is 3499211612 / 2^32 = 0.8147237.
    GeneralRandGenerator general(1, 5489);
    double u = general.getOneUniform(0.0, 1.0);
    EXPECT_DOUBLE_EQ(u, 3499211612.0 / twoTo32);
    EXPECT_NEAR(u, 0.8147237, 5e-8);
}

TEST(UniformGenerators, RanrotAndMotherOfAllFollowTheirRecurrences) {
    for (std::uint32_t seed : {1u, 5489u, 4000000000u}) {
        TRanrotWGenerator ranrot(seed);
        RanrotReference ranrotRef(seed);
        TRandomMotherOfAll mother(seed);
        MotherReference motherRef(seed);
        for (int i = 0; i < 5000; i++) {
            std::uint64_t y = ranrotRef.next();
            double expected = static_cast<double>(((y & 0xFFFFFull) << 32) | y) / 4503599627370496.0;
            ASSERT_EQ(ranrot.random(), expected) << "RANROT-W draw " << i << " seed " << seed;
            ASSERT_EQ(mother.random(), static_cast<double>(motherRef.next()) / twoTo32)
                << "mother-of-all draw " << i << " seed " << seed;
        }
        EXPECT_FALSE(ranrot.hasFailed());
    }
}

// A table one draw before the initial state (p1 = 1, p2 = 11) returns to it: the generator
// reports the cycle and fails, and the general generator refuses to give numbers.
TEST(UniformGenerators, RanrotCycleFailsTheGenerator) {
    TRanrotWGenerator ranrot(7u);
    const std::uint32_t *initial = ranrot.getInitialTable();
    std::uint32_t before[34];
    for (int i = 0; i < 34; i++)
        before[i] = initial[i];
    // Undo one draw at p1 = 1 against p2 = 11: t[1] = (y, z) with z = rotl(a, 19) + t[11].a and
    // y = rotl(b, 27) + t[11].b, so a = rotr(z - t[11].a, 19) and b = rotr(y - t[11].b, 27).
    auto rotr = [](std::uint32_t x, int r) { return (x >> r) | (x << (32 - r)); };
    before[2] = rotr(initial[3] - initial[22], 19);
    before[3] = rotr(initial[2] - initial[23], 27);
    ranrot.setState(before, 1, 11);
    testing::internal::CaptureStderr();
    ranrot.random();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ranrot.hasFailed());
    EXPECT_NE(err.find("Random number generator returned to initial state"), std::string::npos) << err;
    for (int i = 0; i < 34; i++)
        ASSERT_EQ(ranrot.getTable()[i], initial[i]);

    GeneralRandGenerator general(2, 7);
    auto &inner = static_cast<TRanrotWGenerator &>(general.getUniformGenerator());
    inner.setState(before, 1, 11);
    testing::internal::CaptureStderr();
    EXPECT_EQ(general.generateUniforms(3, 0.0, 1.0, 0), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(general.hasFailed());
}

TEST(UniformGenerators, RandomIntegerRange) {
    TRandomMersenne mt(11u);
    EXPECT_EQ(mt.randomInteger(5, 5), 5);
    EXPECT_EQ(mt.randomInteger(5, 4), INT_MIN);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3000; i++) {
        int k = mt.randomInteger(-1, 1);
        ASSERT_GE(k, -1);
        ASSERT_LE(k, 1);
        counts[k + 1]++;
    }
    for (int c : counts)
        EXPECT_NEAR(c, 1000, 100);
    // The whole int range does not overflow m = max - min + 1.
    int k = mt.randomInteger(INT_MIN, INT_MAX);
    EXPECT_GE(k, INT_MIN);
}

TEST(GeneralRandGeneratorTest, BatchesSeedsAndTypes) {
    for (int type : {1, 2, 3}) {
        GeneralRandGenerator a(type, 123), b(type, 123), c(type, 124);
        ASSERT_EQ(a.generateStandardNormals(5, 0), 0);
        b.generateStandardNormals(5, 0);
        c.generateStandardNormals(5, 0);
        bool differs = false;
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(a.getGeneratedNumbers()(i), b.getGeneratedNumbers()(i)) << "type " << type;
            differs = differs || a.getGeneratedNumbers()(i) != c.getGeneratedNumbers()(i);
        }
        EXPECT_TRUE(differs) << "type " << type;
        // A smaller batch on [2, 4) resizes the result.
        ASSERT_EQ(a.generateUniforms(3, 2.0, 4.0, 0), 0);
        ASSERT_EQ(a.getGeneratedNumbers().Size(), 3);
        for (int i = 0; i < 3; i++) {
            EXPECT_GE(a.getGeneratedNumbers()(i), 2.0);
            EXPECT_LT(a.getGeneratedNumbers()(i), 4.0);
        }
        // Reseeding with the same seed restarts the sequence.
        a.generateStandardNormals(5, 123);
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(a.getGeneratedNumbers()(i), b.getGeneratedNumbers()(i));
        EXPECT_EQ(a.getSeed(), 123);
    }
}

// Blocks of normals are the draws one at a time, in the same order, over blocks that straddle the
// Mersenne twister's regeneration of its 624 words, for each uniform generator.
TEST(GeneralRandGeneratorTest, BlocksOfNormalsAreTheSingleDraws) {
    for (int type : {1, 2, 3}) {
        GeneralRandGenerator single(type, 77), block(type, 77);
        std::vector<double> out(1000);
        for (int size : {400, 1, 623, 1000, 0, 401}) {
            block.fillStandardNormals(out.data(), size);
            for (int i = 0; i < size; i++)
                ASSERT_EQ(out[i], single.getOneStandardNormal()) << "type " << type << " block " << size << " i " << i;
        }
    }
}

TEST(GeneralRandGeneratorTest, StandardNormalMoments) {
    GeneralRandGenerator g(1, 99);
    const int n = 200000;
    ASSERT_EQ(g.generateStandardNormals(n, 0), 0);
    double s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < n; i++) {
        double x = g.getGeneratedNumbers()(i);
        s1 += x;
        s2 += x * x;
    }
    double mean = s1 / n, var = s2 / n - mean * mean;
    EXPECT_NEAR(mean, 0.0, 4.0 / std::sqrt(n));
    EXPECT_NEAR(var, 1.0, 4.0 * std::sqrt(2.0 / n));
}

// The rational inverse inverts the distribution function to rounding across the centre, both
// tails and the switch points of its three ranges (|p - 1/2| = 0.425, r = 5), each tail through
// the complementary error function (a wrong coefficient shows far above rounding); in the body it
// agrees with the iterated inverse of the distributions.
TEST(GeneralRandGeneratorTest, RationalInverseNormalInvertsPhi) {
    std::vector<double> ps = {1e-300, 1e-100, 1e-20, 1.3887943864964021e-11, 1e-10, 1e-6, 0.001,
                              0.02425, 0.075, 0.07500001, 0.3, 0.5 + 1e-9, 0.7, 0.925, 0.975,
                              0.999, 1.0 - 1e-6, 1.0 - 1e-12};
    for (int k = 1; k < 1000; k++)
        ps.push_back(k / 1000.0);
    for (double p : ps) {
        double x = GeneralRandGenerator::inverseStandardNormal(p);
        if (p <= 0.5)
            EXPECT_NEAR(RandomVariable::standardNormalPhi(x) / p, 1.0, 2e-13) << "p = " << p;
        else
            EXPECT_NEAR(RandomVariable::standardNormalPhi(-x) / (1.0 - p), 1.0, 2e-13) << "p = " << p;
        if (p > 1e-4 && p < 1.0 - 1e-4)
            EXPECT_NEAR(x, RandomVariable::standardNormalInversePhi(p), 1e-12) << "p = " << p;
    }
    EXPECT_EQ(GeneralRandGenerator::inverseStandardNormal(0.5), 0.0);
}
