// The stabilized single-point elements keep their committed stiffness between commits while the
// material tangent stays the same: with only the committed-stiffness factor, the Element's Rayleigh
// matrix is still the tangent of the last commit, before and after the material yields.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "element/ssp/SSPbrick.h"
#include "element/ssp/SSPbrickUP.h"
#include "element/ssp/SSPquad.h"
#include "element/ssp/SSPquadUP.h"
#include "material/nd/J2Plasticity.h"

namespace {
// Nodes are added before the element, with tags equal to the array index plus one, because the
// constructors refer to them by tag. The u-p kinds get one more degree of freedom per node. A kind
// that matches none of the names compared here ends up as SSPbrickUP.
Element *build(Domain &d, const std::string &kind, NDMaterial &m) {
    static const double quad[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
    static const double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1.1, 1, 0}, {0, 1, 0.1},
                                      {0, 0, 1}, {1, 0.1, 1}, {1, 1, 1.2}, {0, 1, 1}};
    Element *e;
    if (kind == "SSPquad" || kind == "SSPquadUP") {
        const int ndf = kind == "SSPquad" ? 2 : 3;
        for (int a = 0; a < 4; a++)
            d.addNode(new Node(a + 1, ndf, quad[a][0], quad[a][1]));
        e = kind == "SSPquad" ? static_cast<Element *>(new SSPquad(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0))
                              : new SSPquadUP(1, 1, 2, 3, 4, m, 1.0, 2.2e5, 1.0, 1e-4, 1e-4, 0.6, 2e-6);
    } else {
        const int ndf = kind == "SSPbrick" ? 3 : 4;
        for (int a = 0; a < 8; a++)
            d.addNode(new Node(a + 1, ndf, cube[a][0], cube[a][1], cube[a][2]));
        const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        e = kind == "SSPbrick" ? static_cast<Element *>(new SSPbrick(1, tags, m))
                               : new SSPbrickUP(1, tags, m, 2.2e5, 1.0, 1e-4, 1e-4, 1e-4, 0.6, 2e-6);
    }
    EXPECT_TRUE(d.addElement(e)) << kind;
    return e;
}

// Sets a displacement field linear in the coordinates, then updates the element once all nodes are
// written. In 2D the last coordinate is y, so node 2 of the quadrilateral at (2, 0.2) gets u(0) =
// amp (0.6 - 0.04 + 0.02) = 0.58 amp, or 0.029 for amp 0.05. In the u-p kinds the pressure entry
// is filled by the same formula.
void impose(Domain &d, Element &e, double amp) {
    NodeIter &nodes = d.getNodes();
    for (Node *n = nodes(); n != nullptr; n = nodes()) {
        const Vector &x = n->getCoordinates();
        Vector u(n->getDofCount());
        for (int i = 0; i < u.Size(); i++)
            u(i) = amp * (0.3 * x(0) - 0.2 * x(1) + 0.1 * (i + 1) * x(x.Size() - 1));
        n->setTrialDisp(u);
    }
    e.update();
}
}  // namespace

TEST(SSPCommittedStiffnessTest, CommittedStiffnessIsTheTangentOfTheLastCommit) {
    for (const char *kind : {"SSPquad", "SSPquadUP", "SSPbrick", "SSPbrickUP"}) {
        SCOPED_TRACE(kind);
        J2Plasticity soil(1, 0, 1.0e4, 6.0e3, 1.0, 1.5, 10.0, 50.0);
        Domain d;
        Element *e = build(d, kind, soil);
        e->setRayleighDampingFactors(0.0, 0.0, 0.0, 1.0);
        double elasticScale = 0.0;
        // The small amplitude must come first: it sets the elastic reference, and the second
        // commit then has a changed tangent, so a stiffness kept from the first commit would fail
        // the comparison.
        for (double amp : {1e-6, 0.05}) {
            impose(d, *e, amp);
            // A copy, taken before the commit, so that later calls on the element cannot change
            // the reference values.
            const Matrix atCommit(e->getTangentStiff());
            e->commitState();
            // The qualified name bypasses virtual dispatch, so the base class matrix is read even
            // where an element overrides getDampMatrix.
            const Matrix &C = e->Element::getDampMatrix();
            double scale = 0.0;
            for (int i = 0; i < C.noRows(); i++)
                for (int j = 0; j < C.noCols(); j++) {
                    ASSERT_EQ(C(i, j), atCommit(i, j)) << "amplitude " << amp << " (" << i << ", " << j << ")";
                    scale = std::fmax(scale, std::fabs(C(i, j)));
                }
            // Zero marks the first amplitude; the second must lower the largest entry by more than
            // 1 percent.
            if (elasticScale == 0.0)
                elasticScale = scale;
            else
                EXPECT_LT(scale, 0.99 * elasticScale);  // the tangent after yield is softer
        }
    }
}
