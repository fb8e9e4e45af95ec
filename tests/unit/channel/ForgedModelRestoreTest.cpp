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
#include "element/beamcolumn/DispBeamColumn2d.h"
#include "element/beamcolumn/DispBeamColumn3d.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/beamcolumn/ModElasticBeam2d.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/CorotCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/solid/Brick.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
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
         "ElasticBeam2d::setDomain -- Node 2: 2 has incorrect number of DOF"},  // the command's own check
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

namespace {

Vector axisVector(double a, double b, double c) {
    Vector v(3);
    v(0) = a, v(1) = b, v(2) = c;
    return v;
}

// A beam-column of class B on nodes 1 and 2 with three elastic sections, the rule R and a
// linear transformation, in the plane or in space.
template <class B, class R, class... More> Element *sectionBeam(bool planar, More... more) {
    ElasticSection2d plane(1, 2.0e8, 0.02, 1.0e-4);
    ElasticSection3d space(1, 2.0e8, 0.02, 1.0e-4, 1.5e-4, 8.0e7, 2.0e-4);
    SectionForceDeformation *s = planar ? static_cast<SectionForceDeformation *>(&plane) : &space;
    SectionForceDeformation *secs[3] = {s, s, s};
    LinearCrdTransf2d t2(3, Vector(2), Vector(2));
    LinearCrdTransf3d t3(4, axisVector(0.0, 1.0, 0.0), Vector(3), Vector(3));
    CrdTransf &t = planar ? static_cast<CrdTransf &>(t2) : t3;
    R rule;
    return new B(9, 1, 2, 3, secs, rule, t, 2.4, more...);
}

struct BeamCase {
    const char *what;
    bool planar;
    std::function<Element *()> make;
};

}  // namespace

// A beam whose two nodes coincide is refused by its command ("0 length"); a store forged to bring
// one in (node 1 moved onto node 2, the checksums made to match) is refused by a restore as well,
// for every frame class, and the model stays as it was. The unforged store of each restores.
TEST(ForgedModelRestoreBadInput, BeamsOnCoincidentNodesAreRefusedAsTheirCommandsRefuseThem) {
    FEM_ObjectBrokerAllClasses broker;
    const BeamCase cases[] = {
        {"dispBeamColumn", true, [] { return sectionBeam<DispBeamColumn2d, LegendreBeamIntegration>(true); }},
        {"forceBeamColumn", true,
         [] { return sectionBeam<ForceBeamColumn2d, LobattoBeamIntegration>(true, 20, 1.0e-10); }},
        {"beamWithHinges", true,
         [] {
             ElasticSection2d hinge(1, 2.0e8, 0.02, 1.0e-4), interior(8, 2.0e8, 0.02, 1.0e-4);
             SectionForceDeformation *secs[6] = {&hinge, &interior, &interior, &interior, &interior, &hinge};
             LinearCrdTransf2d t(3, Vector(2), Vector(2));
             HingeRadauBeamIntegration rule(0.3, 0.3);
             return static_cast<Element *>(new ForceBeamColumn2d(9, 1, 2, 6, secs, rule, t, 0.0, 20, 1.0e-10));
         }},
        {"elasticBeamColumn, Linear", true,
         [] {
             LinearCrdTransf2d t(1, Vector(2), Vector(2));
             return static_cast<Element *>(new ElasticBeam2d(9, 0.02, 2.0e8, 1.0e-4, 1, 2, t));
         }},
        {"elasticBeamColumn, Corotational", true,
         [] {
             CorotCrdTransf2d t(1, Vector(2), Vector(2));
             return static_cast<Element *>(new ElasticBeam2d(9, 0.02, 2.0e8, 1.0e-4, 1, 2, t));
         }},
        {"ModElasticBeam2d", true,
         [] {
             LinearCrdTransf2d t(1, Vector(2), Vector(2));
             return static_cast<Element *>(new ModElasticBeam2d(9, 0.02, 2.0e8, 1.0e-4, 1, 2, 4.0, 4.0, 2.0, t));
         }},
        {"dispBeamColumn in space", false,
         [] { return sectionBeam<DispBeamColumn3d, LegendreBeamIntegration>(false); }},
        {"forceBeamColumn in space", false,
         [] { return sectionBeam<ForceBeamColumn3d, LobattoBeamIntegration>(false, 20, 1.0e-10); }},
        {"elasticBeamColumn in space", false,
         [] {
             LinearCrdTransf3d t(2, axisVector(0.0, 1.0, 0.0), Vector(3), Vector(3));
             return static_cast<Element *>(new ElasticBeam3d(9, 0.02, 2.0e8, 8.0e7, 2.0e-4, 1.0e-4, 1.5e-4, 1, 2, t));
         }},
    };
    for (const BeamCase &c : cases) {
        for (bool forged : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (forged ? ", forged" : ", unforged"));
            // a 3 m member along x, its end nodes of 3 (plane) or 6 (space) dofs
            const int ndm = c.planar ? 2 : 3;
            Domain model;
            model.addNode(c.planar ? new Node(1, 3, 0.0, 0.0) : new Node(1, 6, 0.0, 0.0, 0.0));
            model.addNode(c.planar ? new Node(2, 3, 3.0, 0.0) : new Node(2, 6, 3.0, 0.0, 0.0));
            Element *beam = c.make();
            ASSERT_TRUE(model.addElement(beam));
            MemoryDatastore store(model, broker);
            ASSERT_EQ(store.commitState(1), 1);
            if (forged) {
                double *at = store.vector(model.getNode(1)->getDbTag(), 1, ndm);
                ASSERT_NE(at, nullptr);
                at[0] = 3.0;
            }
            for (bool rollback : {true, false}) {
                SCOPED_TRACE(rollback ? "rollback" : "new model");
                Domain fresh;
                MemoryDatastore reader(rollback ? model : fresh, broker, store.records);
                testing::internal::CaptureStderr();
                const int rc = reader.restoreState(1);
                const std::string messages = testing::internal::GetCapturedStderr();
                if (!forged) {
                    EXPECT_EQ(rc, 0) << messages;
                    continue;
                }
                EXPECT_LT(rc, 0);
                EXPECT_NE(messages.find("0 length"), std::string::npos) << messages;
                EXPECT_EQ(fresh.getNumElements(), 0);
                ASSERT_EQ(model.getElement(9), beam);  // (a model taken over would have deleted it)
                EXPECT_EQ(beam->getOwningDomain(), &model);
                EXPECT_EQ(model.getNode(1)->getCoordinates()(0), 0.0);
            }
        }
    }
}
