// The block sums of the sampling against the plain loops they replace: every value must be the
// same double (each sum in entry order), for counts of points that use groups of four, pairs and
// single points, with no direction, fewer than four, four and more than four (further passes),
// in one and in many dimensions.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "reliability/responsesurface/BlockSums.h"

TEST(BlockSums, EqualThePlainLoopsBitForBit) {
    std::mt19937 engine(7);
    std::normal_distribution<double> normal;
    struct Case {
        int n, M, count;
    };
    const Case cases[] = {{1, 0, 1}, {1, 1, 2}, {3, 2, 7}, {50, 0, 20}, {50, 4, 20}, {50, 5, 3}, {50, 6, 6}, {10, 9, 5}, {7, 3, 0}};
    for (const Case &c : cases) {
        std::vector<double> uStar(c.n), z(static_cast<size_t>(c.n) * c.count), e(static_cast<size_t>(c.M) * c.n);
        for (double &x : uStar)
            x = normal(engine);
        for (double &x : z)
            x = normal(engine);
        for (double &x : e)
            x = normal(engine);
        BlockSums sums;
        sums.setDirections(e.data(), c.M, c.n);
        std::vector<double> uu(c.count, -1.0), zz(c.count, -1.0), t(static_cast<size_t>(c.count) * c.M + 1, -1.0);
        sums.compute(uStar.data(), z.data(), c.count, uu.data(), zz.data(), t.data());
        for (int j = 0; j < c.count; j++) {
            const double *zj = z.data() + static_cast<size_t>(j) * c.n;
            double a = 0.0, b = 0.0;
            for (int k = 0; k < c.n; k++) {
                const double u = uStar[k] + zj[k];
                a += u * u;
                b += zj[k] * zj[k];
            }
            EXPECT_EQ(uu[j], a) << "n " << c.n << " M " << c.M << " point " << j;
            EXPECT_EQ(zz[j], b) << "n " << c.n << " M " << c.M << " point " << j;
            for (int i = 0; i < c.M; i++) {
                double s = 0.0;
                for (int k = 0; k < c.n; k++)
                    s += zj[k] * e[static_cast<size_t>(i) * c.n + k];
                EXPECT_EQ(t[static_cast<size_t>(j) * c.M + i], s) << "n " << c.n << " M " << c.M << " axis " << i;
            }
        }
        EXPECT_EQ(t.back(), -1.0) << "written past the coordinates";
    }
}
