// A restore of a store whose records were changed (with checksums to match, or from another
// build) refuses any object that the commands would not have let into the model, and leaves
// the model as it was: an element whose nodes do not fit it, a constraint on dofs its nodes do
// not have, a load pattern acting on nodes, dofs or elements the model does not hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "channel/MemoryDatastore.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/solid/Brick.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {

// The objects of the model whose records a case forges.
struct Model {
    Domain domain;
    Element *beam = nullptr, *spring = nullptr, *brick = nullptr;
    MP_Constraint *tie = nullptr;
    SP_Constraint *patternSP = nullptr;
    ElementalLoad *beamLoad = nullptr;
};

// A beam on nodes 1-2, a zero-length spring on nodes 3-4, a brick on nodes 11-18, nodes 5 and
// 6 tied in x and y, and a pattern with a load on free node 7, a constraint of node 5 and a
// uniform load on the beam.
void build(Model &m) {
    Domain &d = m.domain;
    for (int i = 1; i <= 7; i++)
        d.addNode(new Node(i, 3, i <= 2 ? 2.0 * i : 10.0 * i, 0.0));
    LinearCrdTransf2d transf(1);
    m.beam = new ElasticBeam2d(1, 0.02, 2.0e8, 1.0e-4, 1, 2, transf);
    d.addElement(m.beam);
    ElasticMaterial spring(1, 500.0);
    UniaxialMaterial *springs[1] = {&spring};
    Vector x(3), y(3);
    x(0) = 1.0, y(1) = 1.0;
    ID dirs(1);
    dirs(0) = 0;
    // nodes 3 and 4 are 10 apart: the spring goes between node 3 and a node at its place
    d.addNode(new Node(8, 3, 30.0, 0.0));
    m.spring = new ZeroLength(2, 2, 3, 8, x, y, 1, springs, dirs);
    d.addElement(m.spring);
    const double corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                 {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    int brickNodes[8];
    for (int i = 0; i < 8; i++) {
        d.addNode(new Node(11 + i, 3, corner[i][0], corner[i][1], corner[i][2]));
        brickNodes[i] = 11 + i;
    }
    ElasticIsotropicThreeDimensional solid(1, 3.0e4, 0.2, 0.0);
    m.brick = new Brick(3, brickNodes, solid);
    d.addElement(m.brick);
    Matrix tie(2, 2);
    tie(0, 0) = tie(1, 1) = 1.0;
    ID dofs(2);
    dofs(0) = 0, dofs(1) = 1;
    m.tie = new MP_Constraint(5, 6, tie, dofs, dofs);
    d.addMP_Constraint(m.tie);
    auto *pattern = new LoadPattern(1);
    pattern->setTimeSeries(new LinearSeries(1));
    d.addLoadPattern(pattern);
    Vector p(3);
    p(1) = -10.0;
    d.addNodalLoad(new NodalLoad(1, 7, p), 1);
    m.patternSP = new SP_Constraint(5, 0, 0.0, false);
    d.addSP_Constraint(m.patternSP, 1);
    m.beamLoad = new Beam2dUniformLoad(1, -2.0, 0.0, 1);
    d.addElementalLoad(m.beamLoad, 1);
}

struct ForgeCase {
    const char *what;
    std::function<bool(MemoryDatastore &, Model &)> forge;  // false when the record is not found
    const char *reason;                                       // in the messages of the refusal
};

}  // namespace

TEST(ForgedModelRestoreBadInput, ObjectsTheCommandsWouldRefuseAreRefusedAndTheModelStays) {
    FEM_ObjectBrokerAllClasses broker;
    // A node of another dof count, its motion records resized to match.
    auto nodeNdf = [](MemoryDatastore &s, Model &m, int node, int ndf) {
        const int dbTag = m.domain.getNode(node)->getDbTag();
        int *r = s.ids(dbTag, 1, 14);
        if (r == nullptr)
            return false;
        const int old = r[1];
        r[1] = ndf;
        for (int k = 0; k < 3; k++)  // displacement, velocity, acceleration
            if (r[2 + k] == 0 && !s.reshape(MemoryDatastore::Vectors, r[8 + k], 1, old, ndf))
                return false;
        return true;
    };
    const ForgeCase cases[] = {
        // (a dimension the class never takes, 65536, its own record refuses)
        {"zeroLength of dimension 1 on 3-dof nodes",
         [](MemoryDatastore &s, Model &m) {
             int *r = s.ids(m.spring->getDbTag(), 1, 7);
             return r != nullptr && (r[1] = 1, true);
         },
         "cannot handle 3dofs at nodes in 1 d problem"},
        {"brick on a 6-dof node", [&](MemoryDatastore &s, Model &m) { return nodeNdf(s, m, 12, 6); },
         "node 12 must have 3 DOFs and 3 coordinates"},
        {"beam on a 2-dof node", [&](MemoryDatastore &s, Model &m) { return nodeNdf(s, m, 2, 2); },
         "element with tag 1 has 6 dofs on nodes of 5 dofs"},
        {"spring on nodes of unequal dofs", [&](MemoryDatastore &s, Model &m) { return nodeNdf(s, m, 8, 2); },
         "have differing dof at ends for ZeroLength 2"},
        {"tie of a dof its retained node lacks",
         [](MemoryDatastore &s, Model &m) {
             // the tie's record names the database tag of its retained-dof list
             int *head = s.ids(m.tie->getDbTag(), 1, 9);
             int *retained = head != nullptr ? s.ids(head[8], 1, 2) : nullptr;
             return retained != nullptr && (retained[1] = 5, true);
         },
         "MP_Constraint with tag"},
        {"nodal load of 3 values on a 2-dof node", [&](MemoryDatastore &s, Model &m) { return nodeNdf(s, m, 7, 2); },
         "nodal load 1 does not fit node 7"},
        {"pattern constraint of dof 9",
         [](MemoryDatastore &s, Model &m) {
             double *r = s.vector(m.patternSP->getDbTag(), 1, 7);
             return r != nullptr && (r[2] = 8.0, true);
         },
         "names no dof 9"},
        {"uniform load on element 99",
         [](MemoryDatastore &s, Model &m) {
             double *r = s.vector(m.beamLoad->getDbTag(), 1, 4);
             return r != nullptr && (r[2] = 99.0, true);
         },
         "names no element 99"},
    };
    for (const ForgeCase &c : cases) {
        for (bool sameDatastore : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (sameDatastore ? ", rollback" : ", rebuilt"));
            Model m;
            build(m);
            MemoryDatastore store(m.domain, broker);
            ASSERT_EQ(store.commitState(1), 1);
            ASSERT_TRUE(c.forge(store, m));
            Node *node2 = m.domain.getNode(2);
            MemoryDatastore other(m.domain, broker, store.records);
            MemoryDatastore &reader = sameDatastore ? store : other;
            testing::internal::CaptureStderr();
            EXPECT_LT(reader.restoreState(1), 0);
            const std::string messages = testing::internal::GetCapturedStderr();
            EXPECT_NE(messages.find(c.reason), std::string::npos) << messages;
            EXPECT_EQ(m.domain.getNumNodes(), 16);
            EXPECT_EQ(m.domain.getNumElements(), 3);
            EXPECT_EQ(m.domain.getElement(1), m.beam);
            EXPECT_EQ(m.domain.getElement(3), m.brick);
            EXPECT_EQ(m.domain.getNode(2), node2);
            EXPECT_EQ(node2->getDofCount(), 3);
            EXPECT_EQ(m.beam->getOwningDomain(), &m.domain);
        }
    }
}

// The same model restores whole from its unforged records: the checks refuse only what the
// commands would.
TEST(ForgedModelRestoreBadInput, TheUnforgedModelRestores) {
    FEM_ObjectBrokerAllClasses broker;
    Model m;
    build(m);
    MemoryDatastore store(m.domain, broker);
    ASSERT_EQ(store.commitState(1), 1);
    Domain fresh;
    MemoryDatastore reader(fresh, broker, store.records);
    ASSERT_EQ(reader.restoreState(1), 0);
    EXPECT_EQ(fresh.getNumNodes(), 16);
    EXPECT_EQ(fresh.getNumElements(), 3);
    EXPECT_NE(fresh.getMP_Constraint(m.tie->getTag()), nullptr);
    EXPECT_NE(fresh.getLoadPattern(1), nullptr);
}
