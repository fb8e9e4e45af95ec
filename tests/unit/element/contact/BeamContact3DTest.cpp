#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/BeamContact3D.h"
#include "element/contact/BeamContact3Dp.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/nd/ContactMaterial3D.h"

namespace {
// Beam 1 (0,0,0) - 2 (2,0,0), radius 0.5, slave 3 on the surface at (0.5, 0.3, 0.4), multiplier 4;
// ContactMaterial3D mu 0.3, G 2000.
struct Model {
    Domain domain;
    Element *contact = nullptr;
    int size = 0;
    explicit Model(bool lagrange) {
        domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 6, 2.0, 0.0, 0.0));
        domain.addNode(new Node(3, 3, 0.5, 0.3, 0.4));
        domain.addNode(new Node(4, 3, 0.0, 0.0, 0.0));
        Vector xz(3);
        xz(2) = 1.0;
        Vector offset(3);
    LinearCrdTransf3d transf(1, xz, offset, offset);
        ContactMaterial3D material(1, 0.3, 2000.0, 0.0, 0.0);
        if (lagrange)
            contact = new BeamContact3D(1, 1, 2, 3, 4, 0.5, transf, material, 1e-8, 1e-8, 0);
        else
            contact = new BeamContact3Dp(1, 1, 2, 3, 0.5, transf, material, 1e5, 0);
        size = lagrange ? 18 : 15;
        domain.addElement(contact);
    }
    // element DOF k is entry local of node tag
    void locate(int k, int &tag, int &local) const {
        tag = k < 6 ? 1 : (k < 12 ? 2 : (k < 15 ? 3 : 4));
        local = k < 12 ? k % 6 : (k < 15 ? k - 12 : k - 15);
    }
    void set(int k, double value) {
        int tag, local;
        locate(k, tag, local);
        Node *node = domain.getNode(tag);
        Vector u(node->getTrialDisp());
        u(local) = value;
        node->setTrialDisp(u);
    }
    double get(int k) {
        int tag, local;
        locate(k, tag, local);
        return domain.getNode(tag)->getTrialDisp()(local);
    }
};
}  // namespace

// The tangent is the derivative of the resisting force in every DOF (the multiplier included), in
// stick and in slide: for the multiplier form under lambda = 50 with a tangential slip of the slave,
// for the penalty form with a penetration of 1e-3 (normal force 100).
TEST(BeamContact3DTest, TangentIsTheForceDerivative) {
    struct Case {
        bool lagrange;
        double slipX, slipT;  // slave motion along x and around the section
        const char *name;
    };
    const Case cases[] = {{true, 0.002, 0.001, "multiplier, stick"},
                          {true, 0.02, 0.004, "multiplier, slide"},
                          {false, 0.004, 0.002, "penalty, stick"},
                          {false, 0.03, 0.01, "penalty, slide"}};
    for (const Case &c : cases) {
        Model m(c.lagrange);
        m.contact->update();
        m.contact->commitState();
        // along x and along the circumferential direction (0, 0.8, -0.6); the penalty slave goes in by 1e-3
        const double in = c.lagrange ? 0.0 : -1e-3;
        m.set(12, c.slipX);
        m.set(13, 0.8 * c.slipT + 0.6 * in);
        m.set(14, -0.6 * c.slipT + 0.8 * in);
        if (c.lagrange)
            m.set(15, 50.0);
        // the beam ends move a little as well, rotations included
        for (int k = 0; k < 12; k++)
            m.set(k, 1e-4 * ((k * 7) % 5 - 2));
        m.contact->update();
        const Matrix K(m.contact->getTangentStiff());
        const double h = 1e-7;
        for (int j = 0; j < m.size; j++) {
            const double keep = m.get(j);
            m.set(j, keep + h);
            m.contact->update();
            const Vector Fp(m.contact->getResistingForce());
            m.set(j, keep - h);
            m.contact->update();
            const Vector Fm(m.contact->getResistingForce());
            m.set(j, keep);
            for (int i = 0; i < m.size; i++) {
                const double d = (Fp(i) - Fm(i)) / (2 * h);
                if (i >= 16 && i == j)
                    continue;  // the idle multiplier DOFs carry unit diagonals only
                EXPECT_NEAR(K(i, j), d, 1e-4 * (1.0 + std::fabs(d))) << c.name << ": K(" << i << "," << j << ")";
            }
        }
    }
}

// After warm-up, update, tangent, force and the commit (the contact search) allocate nothing; only the
// penalty form takes Rayleigh damping.
TEST(BeamContact3DTest, NoAllocationPerCall) {
    for (bool lagrange : {true, false}) {
        Model m(lagrange);
        m.set(12, 0.01);
        m.set(14, lagrange ? 0.0 : -1e-3);
        m.contact->update();
        m.contact->getTangentStiff();
        m.contact->getResistingForce();
        m.contact->commitState();
        m.set(12, 0.02);
        const long before = allocationCount();
        for (int k = 0; k < 3; k++) {
            m.contact->update();
            m.contact->getTangentStiff();
            m.contact->getResistingForce();
            m.contact->commitState();
        }
        EXPECT_EQ(allocationCount() - before, 0) << (lagrange ? "BeamContact3D" : "BeamContact3Dp");
        // stiffness-proportional damping: none on a multiplier form (its lambda row would damp the
        // gap), the base's beta K on the penalty form
        m.contact->setRayleighDampingFactors(0.0, 0.1, 0.0, 0.0);
        const Matrix K(m.contact->getTangentStiff());
        const Matrix &C = m.contact->getDampMatrix();
        double largest = 0.0;
        for (int i = 0; i < m.size; i++)
            for (int j = 0; j < m.size; j++) {
                EXPECT_NEAR(C(i, j), lagrange ? 0.0 : 0.1 * K(i, j), 1e-9 * (1.0 + std::fabs(K(i, j))));
                largest = std::max(largest, std::fabs(K(i, j)));
            }
        EXPECT_GT(largest, 1.0);
    }
}
