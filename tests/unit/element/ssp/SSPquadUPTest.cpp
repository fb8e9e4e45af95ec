// The stabilized single-point u-p quadrilateral on a square of side L, thickness t: centre
// derivatives xi_I/(2L), eta_I/(2L); H_IJ = t (k1 xi_I xi_J + k2 eta_I eta_J)/4; coupling -t L xi_I/8
// and -t L eta_I/8; compressibility -L^2 t n/(16 fBulk) in every pressure entry of the mass, formed
// also when rho is 0; the alpha Laplacian integrated with 2x2 points restrains the pressure hourglass
// (1, -1, 1, -1); pressure rows and columns of K are zero; hPerm doubles only the x part of H.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/ssp/SSPquadUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"

namespace {
const double xiNode[4] = {-1, 1, 1, -1}, etaNode[4] = {-1, -1, 1, 1};

struct Square {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    SSPquadUP *element = nullptr;
};

Square build(double L, double t, double rho, double k1, double k2, double fBulk, double e, double alpha) {
    Square s;
    for (int a = 0; a < 4; a++)
        s.domain->addNode(new Node(a + 1, 3, L * (xiNode[a] + 1) / 2, L * (etaNode[a] + 1) / 2));
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, rho);
    s.element = new SSPquadUP(1, 1, 2, 3, 4, m, t, fBulk, 1.0, k1, k2, e, alpha);
    EXPECT_EQ(s.element->checkSetDomain(s.domain.get()), 0);
    EXPECT_TRUE(s.domain->addElement(s.element));
    return s;
}
}  // namespace

TEST(SSPquadUPTest, SquareBlocks) {
    const double L = 2.0, t = 0.5, k1 = 1e-3, k2 = 3e-3, fBulk = 2.0e6, e = 1.0, n = 0.5;
    for (double rho : {0.0, 2.0}) {
        Square s = build(L, t, rho, k1, k2, fBulk, e, 0.0);
        Matrix K(s.element->getTangentStiff());
        Matrix C(s.element->getDampMatrix());
        Matrix M(s.element->getMass());
        for (int I = 0; I < 4; I++) {
            for (int j = 0; j < 12; j++) {
                EXPECT_EQ(K(3 * I + 2, j), 0.0);
                EXPECT_EQ(K(j, 3 * I + 2), 0.0);
            }
            EXPECT_NEAR(M(3 * I, 3 * I), rho == 0.0 ? 0.0 : (0.5 * rho + 0.5) * t * L * L / 4, 1e-14);
            for (int J = 0; J < 4; J++) {
                EXPECT_NEAR(C(3 * I + 2, 3 * J + 2), -t * (k1 * xiNode[I] * xiNode[J] + k2 * etaNode[I] * etaNode[J]) / 4,
                            1e-15);
                EXPECT_NEAR(C(3 * I, 3 * J + 2), -t * L * xiNode[I] / 8, 1e-15);
                EXPECT_NEAR(C(3 * I + 1, 3 * J + 2), -t * L * etaNode[I] / 8, 1e-15);
                EXPECT_EQ(C(3 * J + 2, 3 * I), C(3 * I, 3 * J + 2));
                EXPECT_NEAR(M(3 * I + 2, 3 * J + 2), -L * L * t * n / (16 * fBulk), 1e-20);
            }
        }
    }
}

TEST(SSPquadUPTest, AlphaRestrainsThePressureHourglass) {
    const double L = 1.0, t = 1.0, alpha = 1e-3;
    Square s = build(L, t, 0.0, 1e-4, 1e-4, 2.0e9, 1.0, alpha);
    const Matrix &M = s.element->getMass();
    const double hg[4] = {1, -1, 1, -1}, tilt[4] = {-1, 1, 1, -1};  // p = (2x-1)(2y-1) and p = 2x - 1
    double eHg = 0.0, eTilt = 0.0, eConst = 0.0;
    for (int I = 0; I < 4; I++)
        for (int J = 0; J < 4; J++) {
            const double m = M(3 * I + 2, 3 * J + 2) + L * L * t * 0.5 / (16 * 2.0e9);  // remove the compressibility
            eHg += hg[I] * m * hg[J];
            eTilt += tilt[I] * m * tilt[J];
            eConst += m;
        }
    // 2x2 Gauss on the unit square: int |grad p|^2 = 8/3 for p = (2x-1)(2y-1), 4 for p = 2x - 1 (the
    // centre derivatives alone would give 0 for the first)
    EXPECT_NEAR(eHg, -alpha * 8.0 / 3.0, 1e-12);
    EXPECT_NEAR(eTilt, -alpha * 4.0, 1e-12);
    EXPECT_NEAR(eConst, 0.0, 1e-18);
}

TEST(SSPquadUPTest, HorizontalPermeabilityUpdateDoublesOnlyItsPart) {
    const double L = 1.0, t = 1.0, k1 = 1e-3, k2 = 2e-3;
    Square s = build(L, t, 0.0, k1, k2, 2.0e6, 1.0, 0.0);
    Information info;
    info.theDouble = 2 * k1;
    EXPECT_EQ(s.element->updateParameter(3, info), 0);
    const Matrix &C = s.element->getDampMatrix();
    for (int I = 0; I < 4; I++)
        for (int J = 0; J < 4; J++)
            EXPECT_NEAR(C(3 * I + 2, 3 * J + 2), -t * (2 * k1 * xiNode[I] * xiNode[J] + k2 * etaNode[I] * etaNode[J]) / 4,
                        1e-15);
    EXPECT_EQ(s.element->updateParameter(7, info), -1);
}
