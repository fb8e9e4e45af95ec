// The B-bar u-p quadrilateral: with a three-component material (33 row left out) the tangent is the
// derivative of the resisting force; a soil reporting four components after id 20 has its 33 row in
// the force and in the tangent, while its strain lacks the 33 component, so the tangent is then
// symmetric but not the force's derivative (kept as the element is specified); the coupling is that of the plain element with the derivatives replaced by their
// averages (on a rectangle, the centre derivatives); the mass is the plain element's.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/up/BBarFourNodeQuadUP.h"
#include "element/up/FourNodeQuadUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/soil/PressureIndependMultiYield.h"

namespace {
const double distorted[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
const double rectangle[4][2] = {{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.0}, {0.0, 1.0}};

template <class E> struct Specimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    E *element = nullptr;
};

template <class E> Specimen<E> build(const double xy[4][2], NDMaterial &m) {
    Specimen<E> s;
    for (int a = 0; a < 4; a++)
        s.domain->addNode(new Node(a + 1, 3, xy[a][0], xy[a][1]));
    s.element = new E(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0, 2.0e6, 1.0, 1e-3, 2e-3);
    EXPECT_EQ(s.element->checkSetDomain(s.domain.get()), 0);
    EXPECT_TRUE(s.domain->addElement(s.element));
    return s;
}

template <class E> void setDisplacements(Specimen<E> &s, const double u[12]) {
    for (int a = 0; a < 4; a++) {
        Vector d(3);
        for (int i = 0; i < 3; i++)
            d(i) = u[3 * a + i];
        s.domain->getNode(a + 1)->setTrialDisp(d);
    }
    s.element->update();
}
}  // namespace

TEST(BBarFourNodeQuadUPTest, TangentIsTheDerivativeOfTheForce) {
    ElasticIsotropicMaterial elastic(1, 1000.0, 0.3, 0.0);
    {
        Specimen<BBarFourNodeQuadUP> s = build<BBarFourNodeQuadUP>(distorted, elastic);
        const double u[12] = {1e-3, -2e-3, 0.0, 4e-3, 1e-3, 0.0, 3e-3, 5e-3, 0.0, -1e-3, 2e-3, 0.0};
        setDisplacements(s, u);
        Matrix K(s.element->getTangentStiff());
        const double h = 1e-7;
        for (int j = 0; j < 12; j++) {
            if (j % 3 == 2)
                continue;
            double up[12], um[12];
            for (int i = 0; i < 12; i++)
                up[i] = um[i] = u[i];
            up[j] += h;
            um[j] -= h;
            setDisplacements(s, up);
            Vector fp(s.element->getResistingForce());
            setDisplacements(s, um);
            Vector fm(s.element->getResistingForce());
            for (int i = 0; i < 12; i++)
                EXPECT_NEAR(K(i, j), (fp(i) - fm(i)) / (2 * h), 1e-5 * (1.0 + std::fabs(K(i, j)))) << i << "," << j;
        }
    }
}

TEST(BBarFourNodeQuadUPTest, FourComponentSoilUsesThe33Row) {
    // the same elastic moduli (G 400, K 800) through the soil in stage 0: its sigma_33 enters through
    // the 33 row, so the force differs from the three-component form by B33^T sigma_33 dV
    PressureIndependMultiYield soil(2, 2, 0.0, 400.0, 800.0, 10.0, 0.05, 0.0, 100.0, 0.0, 5);
    ElasticIsotropicMaterial elastic(1, 9.0 * 800.0 * 400.0 / (3.0 * 800.0 + 400.0),
                                     (3.0 * 800.0 - 2.0 * 400.0) / (2.0 * (3.0 * 800.0 + 400.0)), 0.0);
    Specimen<BBarFourNodeQuadUP> s4 = build<BBarFourNodeQuadUP>(distorted, soil);
    Specimen<BBarFourNodeQuadUP> s3 = build<BBarFourNodeQuadUP>(distorted, elastic);
    const double u[12] = {1e-3, -2e-3, 0.0, 4e-3, 1e-3, 0.0, 3e-3, 5e-3, 0.0, -1e-3, 2e-3, 0.0};
    setDisplacements(s4, u);
    setDisplacements(s3, u);
    Vector f4(s4.element->getResistingForce());
    Vector f3(s3.element->getResistingForce());
    double diff = 0.0;
    for (int i = 0; i < 12; i++)
        diff += std::fabs(f4(i) - f3(i));
    EXPECT_GT(diff, 1e-6);
    Matrix K(s4.element->getTangentStiff());
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            EXPECT_NEAR(K(i, j), K(j, i), 1e-10);
}

TEST(BBarFourNodeQuadUPTest, CouplingUsesTheAveragedDerivativesAndTheMassIsThePlainOne) {
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, 1.7);
    Specimen<BBarFourNodeQuadUP> bbar = build<BBarFourNodeQuadUP>(rectangle, m);
    Specimen<FourNodeQuadUP> plain = build<FourNodeQuadUP>(rectangle, m);
    Matrix Cb(bbar.element->getDampMatrix()), Mb(bbar.element->getMass());
    Matrix Mp(plain.element->getMass());
    // rectangle 2 x 1: centre derivatives (xi_a / 4, eta_a / 2); the coupling row sum over b is -A Nbar
    const double xi[4] = {-1, 1, 1, -1}, eta[4] = {-1, -1, 1, 1};
    for (int a = 0; a < 4; a++) {
        double sx = 0.0, sy = 0.0;
        for (int b = 0; b < 4; b++) {
            sx += Cb(3 * a, 3 * b + 2);
            sy += Cb(3 * a + 1, 3 * b + 2);
        }
        EXPECT_NEAR(sx, -2.0 * xi[a] / 4.0, 1e-14);
        EXPECT_NEAR(sy, -2.0 * eta[a] / 2.0, 1e-14);
    }
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            EXPECT_NEAR(Mb(i, j), Mp(i, j), 1e-15);
}
