// The finite-difference Hessian, its reduction to the curvature matrix and its restart file,
// on case B: x1 ~ N(0, 1), x2 ~ N(10, 2), x3 ~ N(5, 0.5), e = (0, 0.6, 0.8),
// t1 = (1, 0, 0), t2 = (0, 0.8, -0.6), g = 3 - e.u + 0.1 (t1.u)^2 - 0.05 (t2.u)^2 + c u2^3
// (u2 the second coordinate), design point u* = 1.8 e + ... = (0, 1.8, 2.4), x* = (0, 13.6, 6.2).
// Without the cubic H_u = 0.2 t1 t1^T - 0.1 t2 t2^T and the curvatures are 0.2 (t1), -0.1 (t2).

#include <cmath>
#include <cstdio>
#include <fstream>

#include "LimitStateFixture.h"
#include "core/StandardStream.h"
#include "reliability/numerics/MatrixOperations.h"
#include "reliability/responsesurface/Hessian.h"

using namespace limitstatefixture;

namespace {

class HessianCaseB : public Fixture {
  protected:
    void buildCaseB(double c) {
        auto g = [c](const Vector &u) {
            double e = 0.6 * u(1) + 0.8 * u(2), t1 = u(0), t2 = 0.8 * u(1) - 0.6 * u(2);
            return 3.0 - e + 0.1 * t1 * t1 - 0.05 * t2 * t2 + c * u(1) * u(1) * u(1);
        };
        auto grad = [c](const Vector &u) {
            double t1 = u(0), t2 = 0.8 * u(1) - 0.6 * u(2);
            return vec({0.2 * t1, -0.6 - 0.1 * t2 * 0.8 + 3.0 * c * u(1) * u(1), -0.8 + 0.1 * t2 * 0.6});
        };
        build({0.0, 10.0, 5.0}, {1.0, 2.0, 0.5}, g, grad);
    }
    Hessian make(double pert) {
        return Hessian(3, rd.get(), transformation.get(), evaluator.get(), gradient.get(), pert);
    }
    Vector xStar = vec({0.0, 13.6, 6.2});
    const double exact[3][3] = {{0.2, 0.0, 0.0}, {0.0, -0.064, 0.048}, {0.0, 0.048, -0.036}};
};

}  // namespace

TEST_F(HessianCaseB, QuadraticIsDifferencedExactlyAndReducesToTheCurvatures) {
    buildCaseB(0.0);
    Hessian h = make(1e-5);
    ASSERT_EQ(h.formReducedHessian(xStar), 0);
    const Matrix &H = h.getHessianApproximation();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(H(i, j), exact[i][j], 1e-8) << i << "," << j;
    EXPECT_NEAR(h.getNormOfGradientU(), 1.0, 1e-12);
    // R = [t1; t2; e], so the reduced Hessian is diag(0.2, -0.1).
    const Matrix &A = h.getReducedHessian();
    ASSERT_EQ(A.noRows(), 2);
    EXPECT_NEAR(A(0, 0), 0.2, 1e-8);
    EXPECT_NEAR(A(1, 1), -0.1, 1e-8);
    EXPECT_NEAR(A(0, 1), 0.0, 1e-8);
    // One gradient at u* and one per column; the model is left at the design point.
    EXPECT_EQ(evaluator->getNumEvaluations(), 4);
    EXPECT_NEAR(rd->getRandomVariablePtrFromIndex(1)->getCurrentValue(), 13.6, 1e-12);
    // The finished computation leaves no restart file; the norm file holds |grad g| = 1.
    EXPECT_FALSE(std::ifstream(Hessian::restartFileName()).good());
    double norm = 0.0;
    std::ifstream(Hessian::normFileName()) >> norm;
    EXPECT_NEAR(norm, 1.0, 1e-12);

    MatrixOperations ops(A);
    ASSERT_EQ(ops.performEigenAnalysis(1, 2), 0);
    EXPECT_NEAR(ops.getEigenvalue(1), -0.1, 1e-8);
    EXPECT_NEAR(ops.getEigenvalue(2), 0.2, 1e-8);
    EXPECT_NEAR(std::fabs(ops.getEigenVector(1)(1)), 1.0, 1e-8);  // t2 is the second rotated axis
}

// One-sided differences of a gradient 3c u^2 err by exactly 3 c delta, delta the step; a zero
// coordinate is stepped by perturbation / 100 instead of a relative step of nothing.
TEST_F(HessianCaseB, OneSidedErrorIsThreeCDelta) {
    struct Case {
        double c, pert, u1, expectedError;
    } cases[] = {{0.01, 1e-3, 1.8, 3 * 0.01 * 1.8e-3},
                 {0.01, 5e-4, 1.8, 3 * 0.01 * 0.9e-3},
                 {1.0, 1e-5, 0.0, 3 * 1.0 * 1e-7}};
    for (const Case &k : cases) {
        buildCaseB(k.c);
        Hessian h = make(k.pert);
        // Move the design point along u2 so that u2* = k.u1 (the Hessian does not need g = 0).
        Vector x = vec({0.0, 10.0 + 2.0 * k.u1, 6.2});
        ASSERT_EQ(h.formHessianByFDM(x), 0);
        double exactH11 = -0.064 + 6.0 * k.c * k.u1;
        EXPECT_NEAR(h.getHessianApproximation()(1, 1) - exactH11, k.expectedError, 1e-9 + 1e-6 * k.expectedError)
            << "c " << k.c << " pert " << k.pert;
    }
}

// Complete columns of the restart file are used as they stand; an incomplete trailing column
// is cut and recomputed.
TEST_F(HessianCaseB, RestartFileColumnsAreTaken) {
    buildCaseB(0.0);
    {
        std::ofstream out(Hessian::restartFileName());
        out << "9\n8\n7\n" << "1.5\n2.5\n";
    }
    Hessian h = make(1e-5);
    ASSERT_EQ(h.formHessianByFDM(xStar), 0);
    const Matrix &H = h.getHessianApproximation();
    EXPECT_DOUBLE_EQ(H(0, 0), 9.0);
    EXPECT_NEAR(H(1, 0), 0.5 * (8.0 + 0.0), 1e-8);  // symmetrised with the computed row
    EXPECT_NEAR(H(2, 0), 0.5 * (7.0 + 0.0), 1e-8);
    EXPECT_NEAR(H(1, 1), -0.064, 1e-8);
    EXPECT_NEAR(H(2, 2), -0.036, 1e-8);
    EXPECT_EQ(evaluator->getNumEvaluations(), 3);  // u* and the two missing columns
    EXPECT_FALSE(std::ifstream(Hessian::restartFileName()).good());
}

// A given Hessian is reduced with the norm of the file, or, without one, with the norm of one
// gradient evaluation.
TEST_F(HessianCaseB, GivenHessianUsesTheNormFileOrOneGradient) {
    buildCaseB(0.0);
    Matrix H(3, 3);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            H(i, j) = exact[i][j];
    {
        Hessian h = make(1e-5);
        ASSERT_EQ(h.formReducedHessian(xStar, H), 0);
        EXPECT_EQ(evaluator->getNumEvaluations(), 1);
        EXPECT_NEAR(h.getReducedHessian()(1, 1), -0.1, 1e-12);
    }
    {
        std::ofstream(Hessian::normFileName()) << "2\n";
        Hessian h = make(1e-5);
        ASSERT_EQ(h.formReducedHessian(xStar, H), 0);
        EXPECT_EQ(evaluator->getNumEvaluations(), 1);  // no new evaluation
        EXPECT_NEAR(h.getReducedHessian()(0, 0), 0.1, 1e-12);
    }
}

TEST_F(HessianCaseB, BadInputDegenerateOrMissizedIsRefused) {
    buildCaseB(0.0);
    Matrix H(3, 3);
    Hessian h = make(1e-5);
    // The origin of u space gives no direction to reduce along: refused before differencing.
    EXPECT_EQ(h.formReducedHessian(vec({0.0, 10.0, 5.0})), -1);
    EXPECT_EQ(evaluator->getNumEvaluations(), 0);
    EXPECT_EQ(h.formReducedHessian(vec({0.0, 10.0, 5.0}), H), -1);
    EXPECT_EQ(h.formReducedHessian(vec({0.0, 13.6}), H), -1);
    EXPECT_EQ(h.formReducedHessian(xStar, Matrix(2, 2)), -1);
    EXPECT_EQ(h.setHessianToIdentity(2), -1);
    EXPECT_EQ(h.setHessianToIdentity(3), 0);
    EXPECT_EQ(h.getHessianApproximation()(2, 2), 1.0);
    Vector none;
    EXPECT_EQ(h.updateHessianApproximation(none, 0, none, 0, none, 0, none), -1);
}

TEST_F(HessianCaseB, BadInputZeroGradientIsRefused) {
    build({0.0, 0.0}, {1.0, 1.0}, [](const Vector &u) { return u(0) * u(0); },
          [](const Vector &) { return vec({0.0, 0.0}); });
    Hessian h(2, rd.get(), transformation.get(), evaluator.get(), gradient.get(), 1e-5);
    EXPECT_EQ(h.formReducedHessian(vec({1.0, 1.0})), -1);
}

TEST(HessianRotation, LastRowIsTheDirection) {
    Matrix R;
    ASSERT_EQ(Hessian::getRotationMatrix(vec({0.0, 0.6, 0.8}), R), 0);
    const double expected[3][3] = {{1, 0, 0}, {0, 0.8, -0.6}, {0, 0.6, 0.8}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(R(i, j), expected[i][j], 1e-14);
    // Sized per call; a direction along the last axis leaves the identity.
    ASSERT_EQ(Hessian::getRotationMatrix(vec({0.0, 0.0, 0.0, 2.0}), R), 0);
    for (int i = 0; i < 4; i++)
        EXPECT_DOUBLE_EQ(R(i, i), 1.0);
    ASSERT_EQ(Hessian::getRotationMatrix(vec({-1.0}), R), 0);
    EXPECT_DOUBLE_EQ(R(0, 0), -1.0);
    EXPECT_EQ(Hessian::getRotationMatrix(vec({0.0, 0.0}), R), -1);
}

// One variable: the rotation is the design-point direction alone and the reduced Hessian is
// empty; g = 3 - u + 0.5 u^2 has H = 1 at u* = 2.
TEST_F(HessianCaseB, OneVariableHasAnEmptyReducedHessian) {
    build({0.0}, {1.0}, [](const Vector &u) { return 3.0 - u(0) + 0.5 * u(0) * u(0); },
          [](const Vector &u) { return vec({-1.0 + u(0)}); });
    Hessian h(0, rd.get(), transformation.get(), evaluator.get(), gradient.get(), 1e-4);  // size from the domain
    ASSERT_EQ(h.getSize(), 1);
    ASSERT_EQ(h.formReducedHessian(vec({2.0})), 0);
    EXPECT_NEAR(h.getHessianApproximation()(0, 0), 1.0, 1e-9);
    EXPECT_EQ(h.getReducedHessian().noRows(), 0);
}

// A design-point coordinate of magnitude below 1e-10 is stepped by perturbation / 100 with the
// warning; the eigen analysis of an empty range computes nothing, one beyond n is refused by
// LAPACK (argument 13), and a mode outside the range of the last analysis is out of range.
TEST_F(HessianCaseB, SmallCoordinateWarningAndEigenRanges) {
    buildCaseB(0.0);
    Hessian h = make(1e-5);
    {
        ErrorStreamCapture capture;
        ASSERT_EQ(h.formHessianByFDM(xStar), 0);
        EXPECT_NE(capture.text().find("Warning: u(0) is 0!!!!\n"), std::string::npos) << capture.text();
    }
    Matrix S(3, 3);
    S(0, 0) = 1.0;
    S(1, 1) = 2.0;
    S(2, 2) = 3.0;
    MatrixOperations ops(S);
    EXPECT_EQ(ops.performEigenAnalysis(2, 1), 0);
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(ops.performEigenAnalysis(1, 4), -13);
        EXPECT_EQ(capture.text(), "Hessian::performEigenAnalysis() -- invalid argument number 13 passed to LAPACK dsbevx\n");
    }
    ASSERT_EQ(ops.performEigenAnalysis(1, 2), 0);
    ErrorStreamCapture capture;
    EXPECT_EQ(ops.getEigenvalue(0), 0.0);
    EXPECT_EQ(capture.text(), "Hessian::getEigenvalue() -- mode 0 is out of range (1 - 2)\n");
    EXPECT_DOUBLE_EQ(ops.getEigenvalue(2), 2.0);
}
