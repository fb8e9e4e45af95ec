#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/BeamEndContact3D.h"
#include "element/contact/BeamEndContact3Dp.h"

namespace {
// Beam end 2 at the origin, far node 1 at (0,0,-1) (face normal (0,0,1)), slave 3 at (0.2, 0.1, 0),
// multiplier 4; face radius 0.5.
struct EndModel {
    Domain domain;
    Element *contact = nullptr;
    int size = 0;
    explicit EndModel(bool lagrange) {
        domain.addNode(new Node(1, 6, 0.0, 0.0, -1.0));
        domain.addNode(new Node(2, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(3, 3, 0.2, 0.1, 0.0));
        domain.addNode(new Node(4, 3, 0.0, 0.0, 0.0));
        if (lagrange)
            contact = new BeamEndContact3D(1, 2, 1, 3, 4, 0.5, 1e-8, 1e-8, 0);
        else
            contact = new BeamEndContact3Dp(1, 2, 1, 3, 0.5, 1e6, 0);
        size = lagrange ? 12 : 9;
        domain.addElement(contact);
    }
    Node *node(int k, int &local) {
        const int tag = k < 6 ? 2 : (k < 9 ? 3 : 4);
        local = k < 6 ? k : (k < 9 ? k - 6 : k - 9);
        return domain.getNode(tag);
    }
    void set(int k, double value) {
        int local;
        Node *n = node(k, local);
        Vector u(n->getTrialDisp());
        u(local) = value;
        n->setTrialDisp(u);
    }
    double get(int k) {
        int local;
        return node(k, local)->getTrialDisp()(local);
    }
};
}  // namespace

// On a face turned by an end rotation, with the slave pressed in, the tangent is the derivative of
// the resisting force in the translations and the multiplier (the rotations take no stiffness); the
// force on the slave lies along the turned normal. After warm-up nothing allocates; only the penalty
// form takes Rayleigh damping.
TEST(BeamEndContact3DTest, TangentAlongTheTurnedNormal) {
    for (bool lagrange : {true, false}) {
        EndModel m(lagrange);
        m.set(4, 0.1);  // turn about y: n = (sin 0.1, 0, cos 0.1)
        m.set(8, -0.2 * std::tan(0.1) - 1e-4);  // 1e-4 through the turned face
        if (lagrange)
            m.set(9, 20.0);
        m.contact->update();
        const Matrix K(m.contact->getTangentStiff());
        const double h = 1e-8;
        for (int j = 0; j < m.size; j++) {
            if (j >= 3 && j < 6)
                continue;
            const double keep = m.get(j);
            m.set(j, keep + h);
            m.contact->update();
            const Vector Fp(m.contact->getResistingForce());
            m.set(j, keep - h);
            m.contact->update();
            const Vector Fm(m.contact->getResistingForce());
            m.set(j, keep);
            for (int i = 0; i < (lagrange ? 10 : 9); i++) {
                const double d = (Fp(i) - Fm(i)) / (2 * h);
                EXPECT_NEAR(K(i, j), d, 1e-5 * (1.0 + std::fabs(d))) << (lagrange ? "multiplier" : "penalty")
                                                                     << ": K(" << i << "," << j << ")";
            }
        }
        m.contact->update();
        const Vector &F = m.contact->getResistingForce();
        EXPECT_NEAR(F(6) * std::cos(0.1), F(8) * std::sin(0.1), 1e-12) << "the slave force lies along n";
        EXPECT_GT(std::fabs(F(8)), 1.0);
        m.contact->commitState();
        const long before = allocationCount();
        m.contact->update();
        m.contact->getTangentStiff();
        m.contact->getResistingForce();
        m.contact->commitState();
        EXPECT_EQ(allocationCount() - before, 0);
        m.contact->setRayleighDampingFactors(0.0, 0.1, 0.0, 0.0);
        const Matrix Kt(m.contact->getTangentStiff());
        const Matrix &C = m.contact->getDampMatrix();
        for (int i = 0; i < m.size; i++)
            for (int j = 0; j < m.size; j++)
                EXPECT_NEAR(C(i, j), lagrange ? 0.0 : 0.1 * Kt(i, j), 1e-9 * (1.0 + std::fabs(Kt(i, j))))
                    << "damping only on the penalty form";
    }
}
