/*
 * Pins down the arithmetic, storage and error handling of Vector, together with its use of ID for
 * scattered positions and Matrix for products and solves. Small vectors are built from literal
 * lists, changed by one or two calls and compared entry by entry with hand-computed results. Tests
 * of refused input also capture stderr, comparing the message, the return code and what is left in
 * the vector. NaN entries show whether an operation overwrites old values or carries them along,
 * and the last test counts allocations in the in-place operations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "AllocationCounter.h"
#include "RecordingStream.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

ID ids(std::initializer_list<int> values) {
    ID l(static_cast<int>(values.size()));
    int i = 0;
    for (int x : values)
        l(i++) = x;
    return l;
}

// The ASSERT on the size leaves only this helper, so the calling test goes on after a mismatch,
// but no entry beyond the end is read here. NaN needs its own branch because it compares unequal
// even to itself.
void expectEntries(const Vector &v, std::initializer_list<double> expected) {
    ASSERT_EQ(v.Size(), static_cast<int>(expected.size()));
    int i = 0;
    for (double x : expected) {
        if (std::isnan(x))
            EXPECT_TRUE(std::isnan(v(i))) << "entry " << i;
        else
            EXPECT_DOUBLE_EQ(v(i), x) << "entry " << i;
        i++;
    }
}

}  // namespace

TEST(Vector, EmptyVectorHasNoEntriesAndNoNorm) {
    Vector v(0);
    EXPECT_EQ(v.Size(), 0);
    Vector copy(v);
    EXPECT_EQ(copy.Size(), 0);
    EXPECT_EQ(v.Norm(), 0.0);
    EXPECT_EQ(v.pNorm(0), 0.0);
    // With norm 0 there is nothing to divide by, so Normalize reports -1. The comparison below
    // gives 0 because there is no entry that could differ from 3.
    EXPECT_EQ(v.Normalize(), -1);
    EXPECT_EQ(v != 3.0, 0);
}

TEST(Vector, ViewWritesThroughToTheCallersArray) {
    double store[3] = {1.0, 2.0, 3.0};
    {
        Vector view(store, 3);
        view(1) = 20.0;
        view = vec({7.0, 8.0, 9.0});  // same size: copied into the caller's array
        view *= 2.0;
    }
    // the view is gone and the array (on the stack) was not released by it
    EXPECT_EQ(store[0], 14.0);
    EXPECT_EQ(store[1], 16.0);
    EXPECT_EQ(store[2], 18.0);
}

TEST(Vector, AssignmentOfAnotherSizeLeavesTheViewedArrayAlone) {
    double store[2] = {1.0, 2.0};
    Vector view(store, 2);
    // Three entries do not fit the two-entry array, so the vector goes over to storage of its own.
    // The write of 50 that follows must therefore not show up in store.
    view = vec({5.0, 6.0, 7.0});
    view(0) = 50.0;
    expectEntries(view, {50.0, 6.0, 7.0});
    EXPECT_EQ(store[0], 1.0);
}

TEST(Vector, CopiesAndMovesAreIndependent) {
    Vector a = vec({1.0, 2.0});
    Vector b(a);
    b(0) = 9.0;
    EXPECT_EQ(a(0), 1.0);
    Vector c(std::move(b));
    expectEntries(c, {9.0, 2.0});
    Vector d;
    d = a + c;  // move assignment of a temporary into a different size
    expectEntries(d, {10.0, 4.0});
    // Self-assignment must keep the entries; releasing the old storage before copying would lose
    // them.
    a = a;
    expectEntries(a, {1.0, 2.0});
}

TEST(Vector, GrowingAccessZeroFillsTheNewEntries) {
    Vector v = vec({1.0, 2.0, 3.0});
    // Writing at index 5 of a three-entry vector makes its size 6: entries 0 to 2 are kept, 3 and
    // 4 become zero and 5 takes the value.
    v[5] = 6.0;
    expectEntries(v, {1.0, 2.0, 3.0, 0.0, 0.0, 6.0});
    v[1] = -2.0;
    expectEntries(v, {1.0, -2.0, 3.0, 0.0, 0.0, 6.0});
}

TEST(Vector, ResizeShrinksInPlaceAndGrowsZeroFilled) {
    Vector v = vec({1.0, 2.0, 3.0, 4.0, 5.0});
    EXPECT_EQ(v.resize(2), 0);
    expectEntries(v, {1.0, 2.0});
    // Unlike growth through the bracket operator, resize to a larger size keeps nothing: the 1 and
    // 2 still held are zeroed too, and the 3, 4 and 5 cut off earlier do not come back.
    EXPECT_EQ(v.resize(8), 0);
    expectEntries(v, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(v.resize(0), 0);
    EXPECT_EQ(v.Size(), 0);
}

TEST(VectorBadInput, ResizeNegativeIsRefused) {
    Vector v = vec({1.0, 2.0});
    testing::internal::CaptureStderr();
    EXPECT_EQ(v.resize(-1), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vector::resize) - size specified -1 <= 0\n");
    expectEntries(v, {1.0, 2.0});
}

TEST(VectorBadInput, SetDataWithoutEntriesIsReported) {
    double store[2] = {1.0, 2.0};
    Vector v(3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(v.setData(store, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), " Vector::Vector(double *, size) - size specified: 0 <= 0\n");
    // The refused call has still dropped the three entries the vector had. It stays usable: the
    // next setData attaches the array, and a write to entry 1 reaches store[1].
    EXPECT_EQ(v.Size(), 0);
    EXPECT_EQ(v.setData(store, 2), 0);
    v(1) = 7.0;
    EXPECT_EQ(store[1], 7.0);
}

TEST(VectorBadInput, DivisionByZeroFillsWith1e200AndOnlyTheOperatorSaysSo) {
    Vector v = vec({1.0, -2.0});
    testing::internal::CaptureStderr();
    Vector q = v / 0.0;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vector::operator/(double fact) - divide-by-zero error coming\n");
    expectEntries(q, {1e200, 1e200});
    expectEntries(v, {1.0, -2.0});

    testing::internal::CaptureStderr();
    v /= 0.0;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // in place: no message
    expectEntries(v, {1e200, 1e200});
}

TEST(Vector, ScalarOperators) {
    Vector v = vec({1.0, -2.0, 4.0});
    expectEntries(v + 1.0, {2.0, -1.0, 5.0});
    expectEntries(v - 1.0, {0.0, -3.0, 3.0});
    expectEntries(v * 2.0, {2.0, -4.0, 8.0});
    expectEntries(2.0 * v, {2.0, -4.0, 8.0});
    expectEntries(v / 4.0, {0.25, -0.5, 1.0});
    Vector w = vec({NaN, 1.0});
    w += 0.0;  // adding 0 reads nothing
    EXPECT_TRUE(std::isnan(w(0)));
    expectEntries(v + vec({1, 1, 1}), {2.0, -1.0, 5.0});
    expectEntries(v - vec({1, 1, 1}), {0.0, -3.0, 3.0});
}

// this = a this + b other: each (a, b) special case against the plain formula, and the cases
// that decide whether a NaN already in this vector survives.
TEST(Vector, AddVectorFactorTable) {
    struct Case {
        double a, b;
    } cases[] = {{1, 0}, {1, 1}, {1, -1}, {1, 2.5}, {0, 1}, {0, -1}, {0, 0}, {0, 3},
                 {2, 1}, {2, -1}, {2, 0}, {-0.5, 4}};
    const Vector other = vec({10.0, -20.0, 30.0});
    for (const Case &c : cases) {
        Vector v = vec({1.0, 2.0, -3.0});
        // For a = 2 and b = -1, entry 0 becomes 2 * 1 - 10 = -8. Whatever shortcut a pair of
        // factors takes, it has to agree with the plain formula.
        EXPECT_EQ(v.addVector(c.a, other, c.b), 0);
        for (int i = 0; i < 3; i++)
            EXPECT_DOUBLE_EQ(v(i), c.a * vec({1.0, 2.0, -3.0})(i) + c.b * other(i)) << c.a << " " << c.b;
    }
    Vector nanv = vec({NaN, 1.0});
    const Vector o = vec({5.0, 6.0});
    // Factors 1 and 0 leave the vector untouched, NaN included. With a = 0 the old entries must be
    // overwritten rather than multiplied, since 0 * NaN is still NaN; the result is 2 * 5 = 10 and
    // 2 * 6 = 12.
    nanv.addVector(1.0, o, 0.0);
    expectEntries(nanv, {NaN, 1.0});
    nanv.addVector(0.0, o, 2.0);
    expectEntries(nanv, {10.0, 12.0});
}

TEST(Vector, AssembleThroughAnIdSkipsNegativePositions) {
    Vector v = vec({1.0, 2.0, 3.0});
    // The ID gives the target of each value: 10 goes to entry 2 (3 + 10 = 13), 20 is dropped
    // because of the -1, and 30 goes to entry 0 (1 + 30 = 31).
    EXPECT_EQ(v.Assemble(vec({10.0, 20.0, 30.0}), ids({2, -1, 0}), 1.0), 0);
    expectEntries(v, {31.0, 2.0, 13.0});
    // A position named twice collects both contributions: 2 - 2 * 1 - 2 * 1 = -2.
    EXPECT_EQ(v.Assemble(vec({1.0, 1.0}), ids({1, 1}), -2.0), 0);
    expectEntries(v, {31.0, -2.0, 13.0});
}

TEST(VectorBadInput, AssembleOutOfRangeReportsEachPositionAndGoesOn) {
    Vector v(3);
    testing::internal::CaptureStderr();
    // Position 3 lies past the last entry and is reported, yet the second value still lands in
    // entry 1. A return of -1 therefore does not mean that the vector is unchanged.
    EXPECT_EQ(v.Assemble(vec({1.0, 2.0}), ids({3, 1}), 1.0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vector::Assemble() 3 out of range [1, 2]\n");
    expectEntries(v, {0.0, 2.0, 0.0});
    // the ID is longer than V: position 0 is inside this vector but V has no entry 2
    testing::internal::CaptureStderr();
    EXPECT_EQ(v.Assemble(vec({1.0, 2.0}), ids({2, 2, 0}), 1.0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vector::Assemble() 0 out of range [1, 1]\n");
    expectEntries(v, {0.0, 2.0, 3.0});
}

TEST(Vector, AssembleAndExtractBlocks) {
    Vector v(4);
    EXPECT_EQ(v.Assemble(vec({1.0, 2.0}), 2, 3.0), 0);
    expectEntries(v, {0.0, 0.0, 3.0, 6.0});
    Vector part(2);
    // Reads entries 1 and 2 of v, which are 0 and 3, and doubles them.
    EXPECT_EQ(part.Extract(v, 1, 2.0), 0);
    expectEntries(part, {0.0, 6.0});
}

TEST(VectorBadInput, BlocksOutsideTheVectorChangeNothing) {
    Vector v = vec({1.0, 2.0, 3.0});
    Vector part(2);
    testing::internal::CaptureStderr();
    // Two values starting at position 2 would need an entry 3. The whole block is refused, so
    // entry 2 stays 3 although the first value would have fitted; this differs from assembling
    // through an ID, which skips single positions.
    EXPECT_EQ(v.Assemble(vec({1.0, 2.0}), 2, 1.0), -1);
    EXPECT_EQ(v.Assemble(vec({1.0}), -1, 1.0), -1);
    EXPECT_EQ(part.Extract(v, 2, 1.0), -1);
    std::string msg = testing::internal::GetCapturedStderr();
    EXPECT_NE(msg.find("WARNING: Vector::Assemble(const Vector &V, int init_pos, double fact): position outside bounds \n"),
              std::string::npos);
    EXPECT_NE(msg.find("Extract"), std::string::npos);
    expectEntries(v, {1.0, 2.0, 3.0});
    expectEntries(part, {0.0, 0.0});
}

TEST(VectorBadInput, GatherThroughAnIdReportsInvalidLocations) {
    Vector v = vec({1.0, 2.0, 3.0});
    testing::internal::CaptureStderr();
    // The result has one entry for each position asked for, and the invalid ones, 5 and -1, read
    // as zero, so the valid values keep their places.
    Vector g = v(ids({2, 5, 0, -1}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Vector::()(ID) - invalid location 5 outside range [0, 2]\n"
              "Vector::()(ID) - invalid location -1 outside range [0, 2]\n");
    expectEntries(g, {3.0, 0.0, 1.0, 0.0});
}

TEST(Vector, MatrixVectorProducts) {
    Matrix M(2, 3);  // [[1 2 3] [4 5 6]]
    double vals[2][3] = {{1, 2, 3}, {4, 5, 6}};
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++)
            M(r, c) = vals[r][c];
    Vector y = vec({1.0, 1.0});
    y.addMatrixVector(2.0, M, vec({1.0, 0.0, -1.0}), 3.0);  // 2 y + 3 M v, M v = (-2, -2)
    expectEntries(y, {-4.0, -4.0});
    Vector z = vec({NaN, 1.0, 2.0});
    z.addMatrixTransposeVector(0.0, M, vec({1.0, -1.0}), -1.0);  // -(M^T v) = (3, 3, 3), NaN overwritten
    expectEntries(z, {3.0, 3.0, 3.0});
    // Adds half of the first row of M to the threes: 3 + 0.5 * (1, 2, 3) = (3.5, 4, 4.5).
    z.addMatrixTransposeVector(1.0, M, vec({1.0, 0.0}), 0.5);
    expectEntries(z, {3.5, 4.0, 4.5});
    Vector keep = vec({NaN, 1.0});
    keep.addMatrixVector(1.0, M, vec({1.0, 1.0, 1.0}), 0.0);
    expectEntries(keep, {NaN, 1.0});
    keep.addMatrixVector(0.0, M, vec({1.0, 1.0, 1.0}), 1.0);
    expectEntries(keep, {6.0, 15.0});
    expectEntries(M * vec({1.0, 1.0, 1.0}), {6.0, 15.0});
    expectEntries(M.transposeTimes(vec({1.0, 1.0})), {5.0, 7.0, 9.0});
}

TEST(Vector, NormsAndComparison) {
    Vector v = vec({1.0, -2.0});
    // The sum is taken over absolute values: 1 + 8 = 9, whose cube root is about 2.08. For p = 0
    // and p = -1 the largest absolute entry is expected instead, here 2.
    EXPECT_NEAR(v.pNorm(3), std::cbrt(9.0), 1e-15);
    EXPECT_NEAR(v.pNorm(3), 2.080084, 1e-6);
    EXPECT_DOUBLE_EQ(v.pNorm(1), 3.0);
    EXPECT_DOUBLE_EQ(v.pNorm(-1), 2.0);
    EXPECT_DOUBLE_EQ(v.pNorm(0), 2.0);
    EXPECT_DOUBLE_EQ(v.Norm(), std::sqrt(5.0));
    EXPECT_DOUBLE_EQ(v.dot(vec({3.0, 4.0})), -5.0);
    Vector u = vec({3.0, 4.0});
    EXPECT_EQ(u.Normalize(), 0);
    expectEntries(u, {0.6, 0.8});
    EXPECT_EQ(vec({2.0, 2.0}) != 2.0, 0);
    EXPECT_EQ(vec({2.0, 3.0}) != 2.0, 1);
    EXPECT_EQ(vec({2.0, NaN}) != 2.0, 1);
    // NaN differs from everything, itself included, so a vector holding NaN counts as different
    // even when compared with NaN.
    EXPECT_EQ(vec({NaN}) != NaN, 1);
}

TEST(Vector, DivisionByAMatrixSolves) {
    Matrix A(2, 2);
    A(0, 0) = 2.0;
    A(0, 1) = 1.0;
    A(1, 0) = 1.0;
    A(1, 1) = 1.0;
    // Dividing by a square matrix solves A x = v: 2 * 1 + 1 = 3 and 1 + 1 = 2. With more rows than
    // columns the result takes its size from the columns, as the second case shows.
    expectEntries(vec({3.0, 2.0}) / A, {1.0, 1.0});
    // over-determined: the least-squares line through (0,1), (1,3), (2,5) is exactly 1 + 2 t
    Matrix L(3, 2);
    for (int r = 0; r < 3; r++) {
        L(r, 0) = 1.0;
        L(r, 1) = r;
    }
    Vector x = vec({1.0, 3.0, 5.0}) / L;
    ASSERT_EQ(x.Size(), 2);
    EXPECT_NEAR(x(0), 1.0, 1e-12);
    EXPECT_NEAR(x(1), 2.0, 1e-12);
}

TEST(Vector, StreamOutputIsOneRow) {
    RecordingStream s;
    s << vec({1.0, 2.5, -3.0});
    // Each entry is followed by a blank, the last one too, and then the line ends. An empty vector
    // writes no line end either.
    EXPECT_EQ(s.text, "1 2.5 -3 \n");
    RecordingStream empty;
    empty << Vector();
    EXPECT_EQ(empty.text, "");
}

TEST(Vector, InPlaceKernelsAllocateNothing) {
    Vector x(24), y(24), z(6);
    Matrix M(24, 24);
    for (int i = 0; i < 24; i++) {
        y(i) = i;
        for (int j = 0; j < 24; j++)
            M(i, j) = i - j;
    }
    ID l(6);
    for (int i = 0; i < 6; i++)
        l(i) = 3 * i;
    // The count is read after all objects exist, so only the calls below are charged. Their sizes
    // fit: the largest position in l is 15, both blocks of six end inside 24 entries, and x = y
    // joins vectors of equal size.
    long before = allocationCount();
    x.addVector(1.0, y, 2.0);
    x.addVector(0.5, y, -1.0);
    x += y;
    x -= y;
    x *= 1.5;
    x += 2.0;
    x.addMatrixVector(1.0, M, y, 0.25);
    x.addMatrixTransposeVector(0.0, M, y, 1.0);
    x.Assemble(z, l, 1.0);
    x.Assemble(z, 3, 1.0);
    z.Extract(x, 2, 1.0);
    x = y;
    EXPECT_EQ(allocationCount() - before, 0);
}
