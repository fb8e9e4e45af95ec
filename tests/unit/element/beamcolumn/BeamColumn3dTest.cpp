/*
 * Checks three kinds of beam-column element on one inclined member: repeated state updates must
 * not allocate, the elastic stiffnesses must agree, and the force-based tangent must match its
 * resisting force. Each test makes a coordinate transformation first and hands it to a Model,
 * which adds both nodes before the element that joins them. The nonlinear tests then move node 2
 * only, calling update() after each new trial displacement and before reading tangent or force.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/DispBeamColumn3d.h"
#include "element/beamcolumn/ElasticForceBeamColumn3d.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/CorotCrdTransf3d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/section/ElasticSection3d.h"
#include "../../core/AllocationCounter.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// The numeric value appears in the allocation test's failure message: 0 is Force, 1 is Disp, 2 is
// ElasticForce.
enum class Kind { Force, Disp, ElasticForce };

// An inclined spatial member from (0, 0, 0) to (3, 4, 2) with elastic sections.
struct Model {
    Domain domain;
    Element *beam = nullptr;
    // The section and the integration rules are locals that end with the constructor, so an
    // element used afterwards must not depend on their addresses.
    Model(Kind kind, CrdTransf &transf) {
        domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 6, 3.0, 4.0, 2.0));
        // The first two values give the axial stiffness, 200 * 2 = 400, which the stretch check
        // below repeats as a literal.
        ElasticSection3d a(1, 200.0, 2.0, 3.0, 2.0, 80.0, 1.5);
        SectionForceDeformation *secs[4] = {&a, &a, &a, &a};
        LobattoBeamIntegration lobatto;
        LegendreBeamIntegration legendre;
        // The displacement-based element is told to use three sections, so it reads only the first
        // three of the four pointers.
        if (kind == Kind::Force)
            beam = new ForceBeamColumn3d(1, 1, 2, 4, secs, lobatto, transf, 0.0, 20, 1e-16);
        else if (kind == Kind::Disp)
            beam = new DispBeamColumn3d(1, 1, 2, 3, secs, legendre, transf);
        else
            beam = new ElasticForceBeamColumn3d(1, 1, 2, 4, secs, lobatto, transf);
        EXPECT_TRUE(domain.addElement(beam));
    }
};
}  // namespace

TEST(BeamColumn3dTest, StateDeterminationDoesNotAllocate) {
    const Vector vz = vec({0.0, 0.0, 1.0});
    for (Kind kind : {Kind::Force, Kind::Disp, Kind::ElasticForce}) {
        CorotCrdTransf3d corot(1, &vz);
        Model m(kind, corot);
        Node *node = m.domain.getNode(2);
        // One full pass, commit included, runs before counting starts, so storage set up on first
        // use is not charged to the steps.
        node->setTrialDisp(vec({0.01, -0.02, 0.01, 0.02, 0.01, -0.03}));
        m.beam->update();
        m.beam->getTangentStiff();
        m.beam->getResistingForce();
        m.beam->commitState();
        // Built ahead of the counter reading, because creating these vectors inside the loop could
        // itself allocate.
        Vector steps[3] = {vec({0.02, -0.03, 0.015, 0.03, 0.02, -0.04}), vec({0.025, -0.035, 0.02, 0.03, 0.025, -0.05}),
                           vec({0.03, -0.04, 0.02, 0.035, 0.03, -0.06})};
        const long before = allocationCount();
        for (int k = 0; k < 3; k++) {
            node->setTrialDisp(steps[k]);
            EXPECT_EQ(m.beam->update(), 0);
            m.beam->getTangentStiff();
            m.beam->getResistingForce();
        }
        EXPECT_EQ(allocationCount() - before, 0) << "element kind " << static_cast<int>(kind);
    }
}

// Elastic sections: the three formulations share the exact prismatic stiffness under the linear
// transformation (displacement-based: exact for constant sections with two or more Legendre points).
TEST(BeamColumn3dTest, ElasticStiffnessAgreesAcrossFormulations) {
    const Vector vz = vec({0.0, 0.0, 1.0});
    Matrix K[3];
    int n = 0;
    for (Kind kind : {Kind::Force, Kind::Disp, Kind::ElasticForce}) {
        LinearCrdTransf3d linear(1, vz);
        Model m(kind, linear);
        m.beam->update();
        // The assignment keeps the values in K after the Model of this pass is destroyed.
        K[n++] = m.beam->getInitialStiff();
    }
    for (int r = 0; r < 12; r++)
        for (int c = 0; c < 12; c++) {
            // The bound is relative for large entries and falls back to an absolute 1e-9 where the
            // reference entry is zero.
            EXPECT_NEAR(K[1](r, c), K[0](r, c), 1e-9 * (1.0 + std::fabs(K[0](r, c)))) << r << "," << c;
            EXPECT_NEAR(K[2](r, c), K[0](r, c), 1e-9 * (1.0 + std::fabs(K[0](r, c)))) << r << "," << c;
        }
    // a unit stretch along the chord (3, 4, 2) / L at node J is resisted by EA / L along the chord only
    const double L = std::sqrt(29.0), x[3] = {3.0 / L, 4.0 / L, 2.0 / L};
    for (int r = 0; r < 12; r++) {
        double f = 0.0;
        for (int c = 0; c < 3; c++)
            f += K[0](r, 6 + c) * x[c];
        // Row 6 expects 400 / L * 3 / L = 400 * 3 / 29, about 41.38, row 0 its negative, and the
        // moment rows zero.
        const double expected = r >= 6 && r < 9 ? 400.0 / L * x[r - 6] : (r < 3 ? -400.0 / L * x[r] : 0.0);
        EXPECT_NEAR(f, expected, 1e-9) << r;
    }
}

// A force-based element on the corotational transformation: its tangent is the derivative of its
// resisting force (central differences of the nodal translations).
TEST(BeamColumn3dTest, ForceBasedCorotationalTangentIsConsistent) {
    const Vector vz = vec({0.0, 0.0, 1.0});
    CorotCrdTransf3d corot(1, &vz);
    Model m(Kind::Force, corot);
    Node *node = m.domain.getNode(2);
    const Vector u = vec({0.05, -0.1, 0.08, 0.0, 0.0, 0.0});
    node->setTrialDisp(u);
    ASSERT_EQ(m.beam->update(), 0);
    // A copy, since the updates in the loop below recompute the element's state.
    const Matrix K(m.beam->getTangentStiff());
    const double h = 1e-6;
    for (int c = 0; c < 3; c++) {
        Vector up(u), um(u);
        up(c) += h;
        um(c) -= h;
        node->setTrialDisp(up);
        ASSERT_EQ(m.beam->update(), 0);
        const Vector fp(m.beam->getResistingForce());
        node->setTrialDisp(um);
        ASSERT_EQ(m.beam->update(), 0);
        const Vector fm(m.beam->getResistingForce());
        for (int r = 0; r < 12; r++)
            EXPECT_NEAR(K(r, 6 + c), (fp(r) - fm(r)) / (2.0 * h), 1e-5 * (1.0 + std::fabs(K(r, 6 + c)))) << r << "," << c;
        // Returns to the base point, so the next column does not start from the last perturbed
        // trial state.
        node->setTrialDisp(u);
        m.beam->update();
    }
}
