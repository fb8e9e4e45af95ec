#include <gtest/gtest.h>

#include <tcl.h>

#include <string>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/PluginLoader.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "interpreter/ElementRoutines.h"
#include "interpreter/RoutineRecords.h"
#include "interpreter/WrapperElement.h"

// The extSpring routine (tests/cmake/builder/extSpring.c): K = k [1 -1; -1 1] on dof 1 of each
// node, lumped mass m/2 on the same dofs; "element extSpring tag i j k m ndf".
namespace {
class WrapperElementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = getPluginDirectory();
        setPluginDirectory((std::string(TREMVALE_BINARY_DIR) + "/builder-extensions").c_str());
        interp = Tcl_CreateInterp();
        domain.addNode(new Node(1, 1, 0.0));
        domain.addNode(new Node(2, 1, 1.0));
    }
    void TearDown() override {
        Tcl_DeleteInterp(interp);
        setPluginDirectory(saved.c_str());
    }
    int create(const char *k) {
        const char *words[] = {"element", "extSpring", "1", "1", "2", k, "4.0", "1"};
        ElementRoutineRecord *record = TVL_LoadElementRoutine("extSpring");
        if (record == nullptr)
            return -1;
        return Tcl_addWrapperElement(record, nullptr, interp, 8, words, &domain, nullptr);
    }
    std::string saved;
    Tcl_Interp *interp;
    Domain domain;
};
}  // namespace

TEST_F(WrapperElementTest, TangentForceAndMassComeFromTheRoutine) {
    ASSERT_EQ(create("100.0"), 0);
    Element *e = domain.getElement(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getDofCount(), 2);
    EXPECT_EQ(e->getNodeTags()(1), 2);
    EXPECT_DOUBLE_EQ(e->getTangentStiff()(0, 1), -100.0);

    Vector u(1);
    u(0) = 0.02;
    domain.getNode(2)->setTrialDisp(u);
    ASSERT_EQ(e->update(), 0);
    // f = K u: node 1 gets k (u1 - u2) = -2, node 2 the opposite
    EXPECT_DOUBLE_EQ(e->getResistingForce()(0), -2.0);
    EXPECT_DOUBLE_EQ(e->getResistingForce()(1), 2.0);

    // The mass is formed into the tangent array and stays there until the next update.
    EXPECT_DOUBLE_EQ(e->getMass()(1, 1), 2.0);
    EXPECT_DOUBLE_EQ(e->getTangentStiff()(1, 1), 2.0);
    // The initial stiffness is the tangent of the first update, not what the array holds now.
    const Matrix &K0 = e->getInitialStiff();
    EXPECT_DOUBLE_EQ(K0(0, 0), 100.0);
    EXPECT_EQ(&e->getInitialStiff(), &K0);  // the same copy every time
    e->update();
    EXPECT_DOUBLE_EQ(e->getTangentStiff()(1, 1), 100.0);
}

TEST_F(WrapperElementTest, BadInputFailedInitialisationAddsNothing) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(create("-1.0"), 1);  // the routine reports 3 for k <= 0
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tcl_addWrapperElement - failed in element function 3\n");
    EXPECT_EQ(domain.getNumElements(), 0);
    ASSERT_EQ(create("5.0"), 0);
    EXPECT_EQ(create("5.0"), 1);  // tag 1 again: refused by the Domain, deleted
    EXPECT_EQ(domain.getNumElements(), 1);
    EXPECT_EQ(TVL_LoadElementRoutine("noSuchRoutine"), nullptr);
}

// A record naming a node the Domain lacks: setDomain says so and leaves the element unlinked.
TEST_F(WrapperElementTest, BadInputAMissingNodeLeavesTheElementUnlinked) {
    ElementRoutineRecord *record = TVL_LoadElementRoutine("extSpring");
    ASSERT_NE(record, nullptr);
    record->tag = 7;
    record->nodeCount = 2;
    record->dofCount = 2;
    int kind = 1;
    TVL_AllocateElementArrays(record, nullptr, &kind);
    record->nodeTags[0] = 1;
    record->nodeTags[1] = 9;
    WrapperElement element("extSpring", record);  // the element releases the record
    testing::internal::CaptureStderr();
    element.setDomain(&domain);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "WARNING WrapperElement 7: no node with tag 9 exists\n");
    EXPECT_EQ(element.getDomain(), nullptr);
}
