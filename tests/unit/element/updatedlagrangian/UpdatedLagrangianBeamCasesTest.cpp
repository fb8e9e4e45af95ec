// The updated-Lagrangian beam base through Elastic2dGNL (A 10, E 200, Iz 5): the horizontal
// element's tangent, rigid-body motion, the refusals of setDomain, the revert, the responses, Print
// and the record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/updatedlagrangian/Elastic2dGNL.h"
#include "recorder/Response.h"

namespace {

Vector vec3(double a, double b, double c) {
    Vector v(3);
    v(0) = a;
    v(1) = b;
    v(2) = c;
    return v;
}

// The beam from (0,0) to (L cos t, L sin t) joined to a domain.
struct Beam {
    Domain domain;
    Elastic2dGNL *beam;
    Beam(double L, double t, bool linear) {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, L * std::cos(t), L * std::sin(t)));
        beam = new Elastic2dGNL(1, 10.0, 200.0, 5.0, 1, 2, linear, 0.0);
        EXPECT_TRUE(domain.addElement(beam));
    }
    void move(int node, double ux, double uy, double r) { domain.getNode(node)->setTrialDisp(vec3(ux, uy, r)); }
    void commit() {
        for (int n : {1, 2})
            domain.getNode(n)->commitState();
        beam->commitState();
    }
    Vector response(const char *w1, const char *w2 = nullptr, const char *w3 = nullptr) {
        const char *argv[3] = {w1, w2, w3};
        RecordingStream out;
        std::unique_ptr<Response> r(beam->setResponse(argv, w3 ? 3 : (w2 ? 2 : 1), out));
        EXPECT_NE(r, nullptr) << w1;
        r->getResponse();
        return *r->getInformation().theVector;
    }
};

}  // namespace

// A horizontal element: the global tangent is the local one (EA/L, 12EI/L^3, 6EI/L^2, 4EI/L, 2EI/L).
TEST(UpdatedLagrangianBeamCases, HorizontalTangentIsTheLocalOne) {
    Beam b(4.0, 0.0, true);
    const Matrix &K = b.beam->getTangentStiff();
    const double L = 4.0, EA = 2000.0, EI = 1000.0;
    double k[6][6] = {};
    k[0][0] = k[3][3] = EA / L;
    k[0][3] = k[3][0] = -EA / L;
    k[1][1] = k[4][4] = 12 * EI / (L * L * L);
    k[1][4] = k[4][1] = -12 * EI / (L * L * L);
    k[1][2] = k[2][1] = k[1][5] = k[5][1] = 6 * EI / (L * L);
    k[2][4] = k[4][2] = k[4][5] = k[5][4] = -6 * EI / (L * L);
    k[2][2] = k[5][5] = 4 * EI / L;
    k[2][5] = k[5][2] = 2 * EI / L;
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_NEAR(K(i, j), k[i][j], 1e-12) << i << "," << j;
}

// A second-order element moved as a rigid body since its commit (a translation and a turn of 0.7)
// keeps its committed local end forces; a revert after several trials gives back the committed
// geometry and forces exactly.
TEST(UpdatedLagrangianBeamCases, RigidBodyMotionAndRevert) {
    Beam b(4.0, 0.3, false);
    b.move(2, 0.01 * std::cos(0.3), 0.01 * std::sin(0.3), 0.002);  // a stretch and a bend
    b.beam->getResistingForce();
    b.commit();
    const Vector committed = b.response("force");
    ASSERT_GT(std::fabs(committed(3)), 1.0);
    // turn the deformed element by 0.7 about node 1 and translate it by (0.3, -0.2)
    const double t = 0.7, c = std::cos(t), s = std::sin(t);
    const double xj = (4.0 + 0.01) * std::cos(0.3), yj = (4.0 + 0.01) * std::sin(0.3);
    b.move(1, 0.3, -0.2, t);
    b.move(2, c * xj - s * yj + 0.3 - 4.0 * std::cos(0.3), s * xj + c * yj - 0.2 - 4.0 * std::sin(0.3), 0.002 + t);
    b.beam->getResistingForce();
    const Vector moved = b.response("force");
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(moved(i), committed(i), 1e-9 * (1 + std::fabs(committed(i)))) << "entry " << i;
    // several trials, then a revert: the committed forces, and the committed geometry (the next
    // trial at the committed displacements gives the committed forces again)
    for (double u : {0.05, -0.02, 0.08}) {
        b.move(2, u, 0.1 * u, 0.01);
        b.beam->getResistingForce();
    }
    b.beam->revertToLastCommit();
    const Vector back = b.response("force");
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(back(i), committed(i)) << "entry " << i;
}

// setDomain of coincident nodes reports the zero length and the force is zero; a node of 2 dofs
// is reported; an unknown word gives no response, ids 0 and 6 answer -1; "forceDisp 2 1" gives
// node j's committed y displacement and the six local forces.
TEST(UpdatedLagrangianBeamCases, RefusalsAndResponses) {
    Domain d;
    d.addNode(new Node(1, 3, 1.0, 1.0));
    d.addNode(new Node(2, 3, 1.0, 1.0));
    d.addNode(new Node(3, 2, 2.0, 1.0));
    Elastic2dGNL zero(5, 10.0, 200.0, 5.0, 1, 2, false, 0.0);
    {
        ErrorStreamCapture said;
        zero.setDomain(&d);
        EXPECT_NE(said.text().find("WARNING UpdatedLagrangianBeam2D::setDomain(): zero length\n"), std::string::npos)
            << said.text();
    }
    const Vector &F = zero.getResistingForce();
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(F(i), 0.0);
    Elastic2dGNL twoDof(6, 10.0, 200.0, 5.0, 1, 3, false, 0.0);
    {
        ErrorStreamCapture said;
        twoDof.setDomain(&d);
        EXPECT_EQ(said.text().rfind("WARNING (W_C_30) - UpdatedLagrangianBeam2D::setDomain() [6]\n", 0), 0u)
            << said.text();
    }
    EXPECT_EQ(twoDof.getDomain(), nullptr);

    Beam b(4.0, 0.0, true);
    b.move(2, 0.0, 0.01, 0.0);
    b.beam->getResistingForce();
    b.commit();
    const Vector fd = b.response("forceDisp", "2", "1");
    ASSERT_EQ(fd.Size(), 7);
    EXPECT_EQ(fd(0), 0.01);
    const Vector f = b.response("force");
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(fd(i + 1), f(i));
    EXPECT_NEAR(f(4), 12 * 1000.0 * 0.01 / 64.0, 1e-12);
    const char *bad = "Force";
    RecordingStream out;
    EXPECT_EQ(b.beam->setResponse(&bad, 1, out), nullptr);
    Information info;
    EXPECT_EQ(b.beam->getResponse(0, info), -1);
    EXPECT_EQ(b.beam->getResponse(6, info), -1);
    // Print of a linear element ends with "(1st-Order):"; the element has no record
    RecordingStream p;
    b.beam->Print(p, 0);
    EXPECT_EQ(p.text, "\nElement No: 1 type: Elastic2dGNL  iNode: 1 jNode: 2(1st-Order):\n");
    ByteChannel c;
    ErrorStreamCapture said;
    EXPECT_EQ(b.beam->sendSelf(1, c), -1);
    EXPECT_NE(said.text().find("Elastic2dGNL"), std::string::npos) << said.text();
}
