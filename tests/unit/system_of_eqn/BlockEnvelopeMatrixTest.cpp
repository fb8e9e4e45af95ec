// The block-envelope factorisation on several threads: the subtrees of the elimination tree are
// factored side by side, and the factor is the one of one block after the other, bit for bit,
// zero pivots included (the same first failed block, the same message).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SystemFixtures.h"
#include "system_of_eqn/BlockEnvelopeMatrix.h"

namespace {

// The storage of problem p laid out by nested dissection and assembled; the equations in `zeroed`
// are left out of every element, so that their pivots are zero.
std::unique_ptr<BlockEnvelopeMatrix> assembled(const AssembledProblem &p, const std::vector<int> &zeroed = {})
{
    std::vector<std::vector<int>> rows(p.n);
    for (const ID &id : p.ids)
        for (int a = 0; a < id.Size(); a++)
            for (int b = 0; b < id.Size(); b++)
                if (a != b)
                    rows[id(a)].push_back(id(b));
    std::vector<int> xadj(1, 0), adj;
    for (std::vector<int> &row : rows) {
        std::sort(row.begin(), row.end());
        row.erase(std::unique(row.begin(), row.end()), row.end());
        adj.insert(adj.end(), row.begin(), row.end());
        xadj.push_back((int)adj.size());
    }
    std::unique_ptr<BlockEnvelopeMatrix> m(new BlockEnvelopeMatrix());
    EXPECT_GT(m->symbolicFactorization(p.n, xadj, adj, 2), 1);
    m->zero();
    auto left = [&zeroed](int eq) { return std::find(zeroed.begin(), zeroed.end(), eq) != zeroed.end(); };
    for (std::size_t e = 0; e < p.ids.size(); e++)
        for (int a = 0; a < p.ids[e].Size(); a++)
            for (int b = 0; b < p.ids[e].Size(); b++) {
                int ra = m->newNumber[p.ids[e](a)], rb = m->newNumber[p.ids[e](b)];
                if (left(p.ids[e](a)) || left(p.ids[e](b)))
                    continue;
                if (ra == rb)
                    m->addDiagonal(ra, p.mats[e](a, b));
                else if (ra > rb)
                    EXPECT_TRUE(m->addLower(ra, rb, p.mats[e](a, b)));
            }
    return m;
}

}  // namespace

TEST(BlockEnvelopeMatrixTest, ThreadedFactorIsTheSerialOneBitForBit)
{
    AssembledProblem p = brickGrid(14, 13, 12);
    std::vector<double> b = p.rhs();
    std::vector<double> x[3];
    int threads[3] = {1, 3, 8};
    for (int t = 0; t < 3; t++) {
        SCOPED_TRACE(threads[t]);
        std::unique_ptr<BlockEnvelopeMatrix> m = assembled(p);
        ASSERT_EQ(m->pfsfct(threads[t]), 0);
        x[t].assign(p.n, 0.0);
        for (int i = 0; i < p.n; i++)
            x[t][m->newNumber[i]] = b[i];
        m->blockSolve(x[t].data());
    }
    for (int t = 1; t < 3; t++)
        for (int i = 0; i < p.n; i++)
            ASSERT_EQ(x[t][i], x[0][i]) << "threads " << threads[t] << ", equation " << i;
    // and it is the solution: K x = b
    std::vector<double> A = p.dense();
    std::unique_ptr<BlockEnvelopeMatrix> m = assembled(p);
    double worst = 0.0, scale = 0.0;
    for (int i = 0; i < p.n; i++) {
        double r = -b[i];
        for (int j = 0; j < p.n; j++)
            r += A[(size_t)j * p.n + i] * x[1][m->newNumber[j]];
        worst = std::max(worst, std::fabs(r));
        scale = std::max(scale, std::fabs(b[i]));
    }
    EXPECT_LT(worst, 1e-10 * scale);
}

// Zero pivots at the eight corners, so in different subtrees: every thread count stops at the first
// in the order of the blocks and prints its message alone; one zero pivot alone is found too.
TEST(BlockEnvelopeMatrixTest, ThreadedFactorReportsTheFirstZeroPivot)
{
    const int side = 12;
    AssembledProblem p = brickGrid(side, side, side);
    std::vector<int> corners;
    for (int c = 0; c < 8; c++)
        corners.push_back((c & 1) * (side - 1) + ((c >> 1) & 1) * (side - 1) * side +
                          ((c >> 2) & 1) * (side - 1) * side * side);
    for (const std::vector<int> &zeroed : {corners, std::vector<int>{corners[7]}, std::vector<int>{corners[0]}}) {
        SCOPED_TRACE(zeroed.size() == 8 ? "every corner" : (zeroed[0] == 0 ? "first corner" : "last corner"));
        int result[3];
        std::string printed[3];
        int threads[3] = {1, 4, 8};
        for (int t = 0; t < 3; t++) {
            std::unique_ptr<BlockEnvelopeMatrix> m = assembled(p, zeroed);
            testing::internal::CaptureStdout();
            result[t] = m->pfsfct(threads[t]);
            printed[t] = testing::internal::GetCapturedStdout();
        }
        EXPECT_GT(result[0], 0);
        // one message
        std::size_t at = printed[0].find("is zero !!!");
        EXPECT_NE(at, std::string::npos) << printed[0];
        EXPECT_EQ(printed[0].find("is zero !!!", at + 1), std::string::npos) << printed[0];
        for (int t = 1; t < 3; t++) {
            EXPECT_EQ(result[t], result[0]) << threads[t] << " threads";
            EXPECT_EQ(printed[t], printed[0]) << threads[t] << " threads";
        }
    }
}
