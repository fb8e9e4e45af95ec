#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "reliability/distribution/RandomVariable.h"
#include "reliability/numerics/CStdLibRandGenerator.h"

namespace {

TEST(CStdLibRandGenerator, FifteenBitSequenceOfASeed) {
    CStdLibRandGenerator g;
    g.setSeed(1);
    EXPECT_EQ(g.getSeed(), 1);
    EXPECT_EQ(g.draw(), 41);
    EXPECT_EQ(g.draw(), 18467);
    EXPECT_EQ(g.draw(), 6334);
}

TEST(CStdLibRandGenerator, SeededUniformsRepeatAndStayInRange) {
    CStdLibRandGenerator g;
    const double expected[3] = {2.4629048, 3.1697134, 3.5744499};
    for (int pass = 0; pass < 2; pass++) {
        ASSERT_EQ(g.generateUniforms(3, 2.0, 4.0, 12345), 0);
        const Vector &v = g.getGeneratedNumbers();
        ASSERT_EQ(v.Size(), 3);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(v(i), expected[i], 1e-7) << "pass " << pass << " entry " << i;
        // The stored seed is the last raw draw.
        EXPECT_EQ(g.getSeed(), static_cast<int>(std::lround((v(2) - 2.0) / 2.0 * 32767.0)));
    }
    g.generateStandardNormals(0, 0);
    EXPECT_EQ(g.getSeed(), 0);
    EXPECT_EQ(g.getGeneratedNumbers().Size(), 0);
}

// Seeds whose first raw draw is 0 (20057) and 32767 (30091): the standard normal values of 1e-7 and
// 0.9999999, not infinities; setSeed keeps its seed, a generation leaves the last raw draw.
TEST(CStdLibRandGenerator, RawDrawsAtTheEndsAndTheStoredSeed) {
    CStdLibRandGenerator g;
    g.setSeed(7);
    EXPECT_EQ(g.getSeed(), 7);
    ASSERT_EQ(g.generateStandardNormals(1, 20057), 0);
    EXPECT_EQ(g.getSeed(), 0);
    EXPECT_EQ(g.getGeneratedNumbers()(0), RandomVariable::standardNormalInversePhi(1e-7));
    ASSERT_EQ(g.generateStandardNormals(1, 30091), 0);
    EXPECT_EQ(g.getSeed(), 32767);
    EXPECT_EQ(g.getGeneratedNumbers()(0), RandomVariable::standardNormalInversePhi(0.9999999));
    EXPECT_TRUE(std::isfinite(g.getGeneratedNumbers()(0)));
}

TEST(CStdLibRandGenerator, UniformStatistics) {
    CStdLibRandGenerator g;
    const int n = 100000;
    g.generateUniforms(n, 0.0, 1.0, 2027);
    const Vector &v = g.getGeneratedNumbers();
    int bins[20] = {0};
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        ASSERT_GE(v(i), 0.0);
        ASSERT_LE(v(i), 1.0);
        sum += v(i);
        bins[std::min(19, static_cast<int>(v(i) * 20))]++;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.0037);
    double chi2 = 0.0, e = n / 20.0;
    for (int b : bins)
        chi2 += (b - e) * (b - e) / e;
    EXPECT_LT(chi2, 43.82);  // 99.9 % point of chi-square with 19 degrees of freedom
}

TEST(CStdLibRandGenerator, StandardNormalStatistics) {
    CStdLibRandGenerator g;
    const int n = 100000;
    g.generateStandardNormals(n, 99);
    const Vector &v = g.getGeneratedNumbers();
    double sum = 0.0, sq = 0.0, maxAbs = 0.0;
    int below = 0;
    for (int i = 0; i < n; i++) {
        sum += v(i);
        sq += v(i) * v(i);
        below += v(i) < -1.96;
        // r/32767 is quantised: the draws inside (0, 1) give |z| <= 4.0088; the raw
        // draws 0 and 32767 are moved to 1e-7 and 0.9999999, never to an infinite z.
        if (std::fabs(std::fabs(v(i)) - 5.199337582) > 1e-8)
            maxAbs = std::max(maxAbs, std::fabs(v(i)));
    }
    double mean = sum / n;
    EXPECT_NEAR(mean, 0.0, 0.013);
    EXPECT_NEAR(sq / n - mean * mean, 1.0, 0.018);
    EXPECT_NEAR(static_cast<double>(below) / n, 0.025, 0.002);
    double largestInside = RandomVariable::standardNormalInversePhi(32766.0 / 32767.0);  // 4.0088
    EXPECT_LE(maxAbs, largestInside + 1e-12);
    EXPECT_GT(maxAbs, 3.5);
    double one = g.getOneStandardNormal();
    EXPECT_EQ(one, g.getGeneratedNumbers()(0));
    EXPECT_EQ(g.getGeneratedNumbers().Size(), 1);
}

// A fill gives the numbers of a generation of the same length (the long fill runs four jumped
// recurrences side by side), and taking draws back replays them: fills of every length modulo
// four, continued and re-seeded, against one reference generation.
TEST(CStdLibRandGenerator, FillAndTakeBackFollowTheSequence) {
    CStdLibRandGenerator reference;
    reference.generateStandardNormals(60, 7);
    const Vector all = reference.getGeneratedNumbers();
    for (int count : {1, 3, 4, 5, 13}) {
        CStdLibRandGenerator g;
        std::vector<double> out(2 * count);
        ASSERT_EQ(g.fillStandardNormals(out.data(), count, 7), 0);
        ASSERT_EQ(g.fillStandardNormals(out.data() + count, count, 0), 0);  // continues
        for (int i = 0; i < 2 * count; i++)
            EXPECT_EQ(out[i], all(i)) << count << " at a time, number " << i;
        int seedAfterFirst = 0;
        {
            CStdLibRandGenerator h;
            h.generateStandardNormals(count, 7);
            seedAfterFirst = h.getSeed();
        }
        ASSERT_TRUE(g.takeBackDraws(count));
        EXPECT_EQ(g.getSeed(), seedAfterFirst) << count;
        g.generateStandardNormals(count + 2, 0);
        for (int i = 0; i < count + 2; i++)
            EXPECT_EQ(g.getGeneratedNumbers()(i), all(count + i)) << count << " taken back, number " << i;
    }
}

}  // namespace
