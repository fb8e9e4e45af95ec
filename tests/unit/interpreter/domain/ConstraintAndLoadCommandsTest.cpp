// The constraint and load commands read back from the Domain they fill: the tags the nodal loads
// take under a builder, the matrix and dof lists of equalDOF, and the ties of rigidDiaphragm.
#include <gtest/gtest.h>

#include <tcl.h>

#include <string>
#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/pattern/LoadPattern.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"

namespace {

// Runs Tcl script text through a fresh interpreter with the global commands registered, then
// inspects theDomain directly. The domain is global and outlives the interpreter, so every test
// has to leave it empty for the next one.
class ConstraintAndLoadCommands : public testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
    }
    void TearDown() override {
        // The wipe is itself a script command, so it has to run while the interpreter still
        // exists.
        run("wipe");
        Tcl_DeleteInterp(interp);
    }
    int run(const std::string &script) { return Tcl_Eval(interp, script.c_str()); }
    std::string result() const { return Tcl_GetStringResult(interp); }
    Tcl_Interp *interp = nullptr;
};

std::vector<int> entries(const ID &id) {
    std::vector<int> out;
    for (int i = 0; i < id.Size(); i++)
        out.push_back(id(i));
    return out;
}

// Drains the domain's iterator until it yields null. The pointers still belong to the domain, so
// callers must not delete them or use them after a wipe.
std::vector<MP_Constraint *> allMPs() {
    std::vector<MP_Constraint *> out;
    MP_ConstraintIter &it = theDomain.getMPs();
    while (MP_Constraint *mp = it())
        out.push_back(mp);
    return out;
}

TEST_F(ConstraintAndLoadCommands, NodalLoadTagsCountAcceptedLoadsOnly) {
    ASSERT_EQ(run("model basic -ndm 2 -ndf 3; node 1 0 0; node 3 1 0; timeSeries Linear 1; pattern Plain 2 1 {}"),
              TCL_OK)
        << result();
    // The pattern's body was empty; a load given after it still lands in pattern 2, which is where
    // the loop below finds it.
    ASSERT_EQ(run("load 3 1.0 0.0 0.0"), TCL_OK);
    EXPECT_EQ(run("load 99 1.0 0.0 0.0"), TCL_ERROR) << "a load the Domain refuses";
    ASSERT_EQ(run("load 1 2.0 0.0 0.0"), TCL_OK);
    std::vector<std::pair<int, int>> tagAndNode;
    NodalLoadIter &it = theDomain.getLoadPattern(2)->getNodalLoads();
    while (NodalLoad *load = it())
        tagAndNode.push_back({load->getTag(), load->getNodeTag()});
    // The refused load on node 99 uses up no tag: node 3 gets 0 and node 1 gets 1, not 2.
    EXPECT_EQ(tagAndNode, (std::vector<std::pair<int, int>>{{0, 3}, {1, 1}}));
}

TEST_F(ConstraintAndLoadCommands, EqualDOFTiesTheListedDofsWithAnIdentity) {
    // Dofs count from 1 in the script and from 0 in the constraint, so 1 and 3 read back as 0 and
    // 2.
    ASSERT_EQ(run("model basic -ndm 2 -ndf 3; node 1 0 0; node 2 0 0; equalDOF 1 2 1 3"), TCL_OK) << result();
    std::vector<MP_Constraint *> mps = allMPs();
    ASSERT_EQ(mps.size(), 1u);
    EXPECT_EQ(mps[0]->getRetainedNode(), 1);
    EXPECT_EQ(mps[0]->getConstrainedNode(), 2);
    EXPECT_EQ(entries(mps[0]->getConstrainedDOF()), (std::vector<int>{0, 2}));
    EXPECT_EQ(entries(mps[0]->getRetainedDOFs()), (std::vector<int>{0, 2}));
    const Matrix &c = mps[0]->getConstraint();
    ASSERT_EQ(c.noRows(), 2);
    ASSERT_EQ(c.noCols(), 2);
    EXPECT_EQ(c(0, 0), 1.0);
    EXPECT_EQ(c(1, 1), 1.0);
    EXPECT_EQ(c(0, 1), 0.0);
    EXPECT_EQ(c(1, 0), 0.0);
}

TEST_F(ConstraintAndLoadCommands, RigidDiaphragmTakesItsDirectionFromOne) {
    // a floor in the plane z = 0, perpendicular direction 3 (z): each node moves with node 1 in x, y
    // and the rotation about z, u = u1 - dy r1, v = v1 + dx r1
    ASSERT_EQ(run("model basic -ndm 3 -ndf 6; node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 2 0"), TCL_OK)
        << result();
    ASSERT_EQ(run("rigidDiaphragm 3 1"), TCL_OK) << "no constrained nodes: " << result();
    EXPECT_TRUE(allMPs().empty());
    ASSERT_EQ(run("rigidDiaphragm 3 1 2 3 4"), TCL_OK) << result();
    std::vector<MP_Constraint *> mps = allMPs();
    ASSERT_EQ(mps.size(), 3u);
    std::vector<int> constrained;
    for (MP_Constraint *mp : mps) {
        constrained.push_back(mp->getConstrainedNode());
        EXPECT_EQ(mp->getRetainedNode(), 1);
        // x, y and the rotation about z are script dofs 1, 2 and 6, stored as 0, 1 and 5.
        EXPECT_EQ(entries(mp->getConstrainedDOF()), (std::vector<int>{0, 1, 5}));
        EXPECT_EQ(entries(mp->getRetainedDOFs()), (std::vector<int>{0, 1, 5}));
    }
    // The constraints come back in the order the nodes were listed, which is what makes mps[2]
    // below the one for node 4.
    EXPECT_EQ(constrained, (std::vector<int>{2, 3, 4}));
    // node 4 at (0, 2): u4 = u1 - 2 r1
    const Matrix &c = mps[2]->getConstraint();
    // Column 2 holds the factors on r1. Node 4 has dx = 0 and dy = 2 from node 1, so the u row
    // holds -dy = -2 and the v row holds dx = 0.
    EXPECT_EQ(c(0, 2), -2.0);
    EXPECT_EQ(c(1, 2), 0.0);
}

}  // namespace
