/*
 * Calls the region, parameter and updateMaterials command procedures directly with word lists and
 * checks what they leave in the global theDomain. A small chain of one-dof springs is rebuilt for
 * each test, so expected tags, damping factors and stiffnesses can be worked out by hand. Accepted
 * commands are followed by a look at the regions, parameters, springs or nodes they should have
 * changed. Refused ones are followed by checks that no region or parameter was left behind, since
 * later steps in the same test reuse those tags and counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <tcl.h>
#include <vector>
#include "domain/TestSpring.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/MeshRegion.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/ShellState.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

using domaintest::TestSpring;

namespace {

// The process domain with element 3 on nodes 1, 2 and element 4 on nodes 2, 5; a fresh
// interpreter; everything wiped afterwards.
class DomainCommands : public testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        // Each node has a single dof and sits at x = tag. The nodes go in before the springs that
        // refer to them.
        for (int tag : {1, 2, 5, 8}) theDomain.addNode(new Node(tag, 1, tag));
        e3 = new TestSpring(3, 1, 2, 10.0);
        e4 = new TestSpring(4, 2, 5, 20.0);
        theDomain.addElement(e3);
        theDomain.addElement(e4);
        // Spring 9 on nodes 5 and 8 extends the chain 1-2-5-8. It is the outsider that region
        // factors and parameter updates aimed at springs 3 and 4 must not change.
        theDomain.addElement(new TestSpring(9, 5, 8, 1.0));
    }
    void TearDown() override {
        // The springs and nodes were handed to the domain in SetUp, so they are cleared through it
        // and not deleted here; e3 and e4 must not be used after this.
        theDomain.clearAll();
        Tcl_DeleteInterp(interp);
    }
    // Bypasses Tcl parsing and command registration: the words become argc and argv as they stand,
    // so words[0] must be the command name. The client data is null.
    int run(Tcl_CmdProc *proc, std::vector<const char *> words) {
        return proc(nullptr, interp, static_cast<int>(words.size()), words.data());
    }
    // A null list gives an empty vector, so a missing list shows up as a failed comparison and not
    // as a crash.
    static std::vector<int> tags(const ID *list) {
        std::vector<int> out;
        if (list != nullptr)
            for (int i = 0; i < list->Size(); i++) out.push_back((*list)(i));
        return out;
    }
    Tcl_Interp *interp = nullptr;
    TestSpring *e3 = nullptr, *e4 = nullptr;
};

using Tags = std::vector<int>;

}  // namespace

TEST_F(DomainCommands, RegionFromElementsNodesAndRanges) {
    ASSERT_EQ(run(TclCommand_region, {"region", "1", "-ele", "3", "4"}), TCL_OK);
    MeshRegion *r1 = theDomain.getRegion(1);
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(tags(r1->getElements()), (Tags{3, 4}));
    // Springs 3 (nodes 1, 2) and 4 (nodes 2, 5) share node 2, which is listed once.
    EXPECT_EQ(tags(r1->getNodes()), (Tags{1, 2, 5}));

    ASSERT_EQ(run(TclCommand_region, {"region", "2", "-node", "1", "2"}), TCL_OK);
    // A region given by nodes takes an element only when all its nodes are inside. Spring 4
    // touches node 2, but its other end, node 5, is not listed.
    EXPECT_EQ(tags(theDomain.getRegion(2)->getElements()), (Tags{3}));

    // The bounds may come in either order: 10 to 2 covers the same tags as 2 to 10.
    ASSERT_EQ(run(TclCommand_region, {"region", "3", "-eleRange", "10", "2"}), TCL_OK);
    EXPECT_EQ(tags(theDomain.getRegion(3)->getElements()), (Tags{3, 4, 9}));

    testing::internal::CaptureStderr();
    ASSERT_EQ(run(TclCommand_region, {"region", "4", "-ele", "3", "-node", "8"}), TCL_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARNING region - both elements & nodes set, ONLY set using elements\n");
    EXPECT_EQ(tags(theDomain.getRegion(4)->getNodes()), (Tags{1, 2}));  // elements win
}

TEST_F(DomainCommands, RegionRayleighFactorsReachItsElementsAndNodes) {
    // -rayleigh takes four factors, and the first is the mass-proportional alphaM read back below.
    ASSERT_EQ(run(TclCommand_region, {"region", "5", "-ele", "3", "4", "-rayleigh", "0.1", "0", "0", "0"}),
              TCL_OK);
    EXPECT_EQ(e3->getAlphaM(), 0.1);
    EXPECT_EQ(e4->getAlphaM(), 0.1);
    EXPECT_EQ(theDomain.getElement(9)->getAlphaM(), 0.0);
    // and the region's nodes: a unit mass at node 5 is damped by 0.1, node 8 (outside) by nothing
    Matrix unit(1, 1);
    unit(0, 0) = 1.0;
    theDomain.getNode(5)->setMass(unit);
    theDomain.getNode(8)->setMass(unit);
    // Nodal damping is alphaM times the nodal mass, here 0.1 * 1.0. Node 8 has the same mass, so
    // its zero comes from the missing factor alone.
    EXPECT_DOUBLE_EQ(theDomain.getNode(5)->getDampMatrix()(0, 0), 0.1);
    EXPECT_EQ(theDomain.getNode(8)->getDampMatrix()(0, 0), 0.0);
    // Puts a nonzero betaK on the spring beforehand, so that an overwrite by the zero factors
    // would be visible.
    e3->setRayleighDampingFactors(0.0, 0.02, 0.0, 0.0);
    ASSERT_EQ(run(TclCommand_region, {"region", "6", "-ele", "3", "-rayleigh", "0", "0", "0", "0"}), TCL_OK);
    EXPECT_EQ(e3->getBetaK(), 0.02);  // all-zero factors leave the elements alone
}

TEST_F(DomainCommands, RegionBadInput) {
    EXPECT_EQ(run(TclCommand_region, {"region"}), TCL_ERROR);
    EXPECT_EQ(run(TclCommand_region, {"region", "x"}), TCL_ERROR);
    testing::internal::CaptureStderr();
    // Three factors where four are needed.
    EXPECT_EQ(run(TclCommand_region, {"region", "7", "-rayleigh", "0.1", "0.0", "0.0"}), TCL_ERROR);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "WARNING region tag? .. -rayleigh aM? bK? bK0?  .. - not enough factors\n"),
              std::string::npos);
    EXPECT_EQ(run(TclCommand_region, {"region", "7", "-rayleigh", "0.1", "a", "0.0", "0"}), TCL_ERROR);
    EXPECT_EQ(run(TclCommand_region, {"region", "7", "-ele"}), TCL_ERROR);
    EXPECT_EQ(run(TclCommand_region, {"region", "7", "-eleRange", "1"}), TCL_ERROR);
    EXPECT_EQ(run(TclCommand_region, {"region", "7", "-nodeRange", "1", "z"}), TCL_ERROR);
    // None of the refused calls above may leave a region behind, or tag 7 would already be taken
    // for the next call.
    EXPECT_EQ(theDomain.getRegion(7), nullptr);
    ASSERT_EQ(run(TclCommand_region, {"region", "7", "-ele", "3"}), TCL_OK);
    EXPECT_EQ(run(TclCommand_region, {"region", "7", "-ele", "4"}), TCL_ERROR);  // tag in use
    EXPECT_EQ(tags(theDomain.getRegion(7)->getElements()), (Tags{3}));
    // a huge range costs only what exists
    ASSERT_EQ(run(TclCommand_region, {"region", "8", "-nodeRange", "0", "2000000000"}), TCL_OK);
    EXPECT_EQ(tags(theDomain.getRegion(8)->getNodes()), (Tags{1, 2, 5, 8}));
}

TEST_F(DomainCommands, ParameterReachesElementProperties) {
    // On success the command leaves the parameter's tag as the interpreter result.
    ASSERT_EQ(run(TclModelBuilder_parameter, {"parameter", "3", "element", "4", "k"}), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "3");
    Parameter *p = theDomain.getParameter(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getNumTargets(), 1);
    // The plural "elements" is accepted as well as "element". The target joins the existing
    // parameter, so p stays valid and its count goes from 1 to 2.
    ASSERT_EQ(run(TclModelBuilder_addToParameter, {"addToParameter", "3", "elements", "3", "k"}), TCL_OK);
    EXPECT_EQ(p->getNumTargets(), 2);
    // One update reaches both targets, replacing the stiffnesses 10 and 20 with 55; spring 9 was
    // never added and keeps 1.0.
    ASSERT_EQ(run(TclModelBuilder_updateParameter, {"updateParameter", "3", "55.0"}), TCL_OK);
    EXPECT_EQ(e3->k, 55.0);
    EXPECT_EQ(e4->k, 55.0);
    EXPECT_EQ(theDomain.getElement(9)->getTangentStiff()(0, 0), 1.0);

    // A lone number after the tag is the starting value, with no target attached.
    ASSERT_EQ(run(TclModelBuilder_parameter, {"parameter", "4", "2.5"}), TCL_OK);
    EXPECT_EQ(theDomain.getParameter(4)->getValue(), 2.5);
    // The dof is counted from 1, so "disp 1" follows u(0) of node 2.
    ASSERT_EQ(run(TclModelBuilder_parameter, {"parameter", "5", "node", "2", "disp", "1"}), TCL_OK);
    Vector u(1);
    u(0) = 0.25;
    theDomain.getNode(2)->setTrialDisp(u);
    theDomain.getNode(2)->commitState();
    // A parameter on a nodal displacement reads the node and does not keep the value passed in:
    // after update(0.0) it holds the 0.25 set above.
    theDomain.getParameter(5)->update(0.0);
    EXPECT_EQ(theDomain.getParameter(5)->getValue(), 0.25);
}

TEST_F(DomainCommands, ParameterBadInput) {
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter", "x"}), TCL_ERROR);
    // The one parameter created before the count check below; every other call up to there must be
    // refused.
    ASSERT_EQ(run(TclModelBuilder_parameter, {"parameter", "3"}), TCL_OK);
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter", "3"}), TCL_ERROR);  // refused by the domain
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter", "3", "element", "3", "k"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter", "6", "material", "7", "E"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter", "6", "element"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter", "6", "element", "e"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter", "6", "node", "99", "disp", "1"}), TCL_ERROR);
    // The nodes have one dof each, so dof 2 is out of range.
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter", "6", "node", "2", "disp", "2"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter", "2", "randomVariable", "1", "element", "3", "k"}),
              TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_parameter, {"parameter", "2", "randomVariable"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_updateParameter, {"updateParameter", "9", "1.5"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_updateParameter, {"updateParameter", "3"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_updateParameter, {"updateParameter", "3", "abc"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_addToParameter, {"addToParameter", "8", "element", "3", "k"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_addToParameter, {"addToParameter", "3"}), TCL_ERROR);
    // Only parameter 3 exists: the refusals for tags 2 and 6 must not leave half-built parameters
    // behind.
    EXPECT_EQ(theDomain.getNumParameters(), 1);

    // Four malformed calls in turn: no value, a wrong flag, a value that is not a number, and
    // -parameter without its tag.
    EXPECT_EQ(run(TclModelBuilder_updateMaterials, {"updateMaterials", "-material", "1", "E"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_updateMaterials, {"updateMaterials", "-mat", "1", "E", "2"}), TCL_ERROR);
    EXPECT_EQ(run(TclModelBuilder_updateMaterials, {"updateMaterials", "-material", "1", "E", "x"}),
              TCL_ERROR);
    EXPECT_EQ(
        run(TclModelBuilder_updateMaterials, {"updateMaterials", "-material", "1", "E", "2", "-parameter"}),
        TCL_ERROR);
    // no material 1 is defined: refused, though spring 3 would answer E for any tag
    EXPECT_EQ(run(TclModelBuilder_updateMaterials, {"updateMaterials", "-material", "1", "E", "2"}), TCL_ERROR);
    ASSERT_TRUE(addUniaxialMaterial(*new ElasticMaterial(1, 1.0)));
    // no element holds material 1 yet, and then spring 3 does but has no "e": refused, nothing added
    EXPECT_EQ(run(TclModelBuilder_updateMaterials, {"updateMaterials", "-material", "1", "E", "2"}), TCL_ERROR);
    // From here spring 3 answers for material 1, which leaves the lower-case name as the reason
    // for the next refusal.
    e3->materialTag = 1;
    EXPECT_EQ(run(TclModelBuilder_updateMaterials, {"updateMaterials", "-material", "1", "e", "2"}), TCL_ERROR);
    EXPECT_EQ(theDomain.getNumParameters(), 1);
    EXPECT_EQ(e3->E, 0.0);
    // tags 1 and 3 in use: the default (count + 1 = 3) moves on to the next free tag
    ASSERT_EQ(run(TclModelBuilder_parameter, {"parameter", "1"}), TCL_OK);
    // Succeeds because three things now hold together: material 1 is defined, spring 3 holds it,
    // and the name matches E exactly.
    EXPECT_EQ(run(TclModelBuilder_updateMaterials, {"updateMaterials", "-material", "1", "E", "2"}), TCL_OK);
    EXPECT_NE(theDomain.getParameter(4), nullptr);
    EXPECT_EQ(e3->E, 2.0);
    // Material 1 went into the uniaxial material library and not into the domain, and TearDown
    // makes no call to empty that library.
    clearAllUniaxialMaterials();
}
