/*
 * These tests check how the broker turns an integer class tag into a new object, and what it does
 * when it cannot. Each test builds its own broker, so creators entered in one test are not carried
 * by the broker object of another. Failures are observed in two ways together: the returned
 * pointer or code, and the exact text captured from standard error. Successful calls hand back raw
 * pointers, which the tests put in unique_ptr so that each object is deleted when its test ends.
 */
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {
// The object tags 1 and 2 tell the two creators apart: a later getTag() shows which one the broker
// called. They are unrelated to the class tag 15 under which the creators are entered.
UniaxialMaterial *firstCreator() { return new ElasticMaterial(1, 100.0); }
UniaxialMaterial *secondCreator() { return new ElasticMaterial(2, 200.0); }
Element *emptyForce3d() { return new ForceBeamColumn3d(); }
}  // namespace

TEST(FEM_ObjectBrokerAllClassesTest, BadInputUnknownTagsGiveTheFamilyMessage) {
    FEM_ObjectBrokerAllClasses broker;
    // Each row holds the call as a closure, so it runs inside the capture in the loop below and
    // not while the table is built. The closures refer to the broker by reference, so it must
    // outlive the table.
    struct Case {
        std::function<bool()> isNull;
        // The whole captured output must equal this text, newline included; an empty string
        // demands that the call print nothing.
        const char *message;
    } cases[] = {
        {[&] { return broker.getNewElement(77) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewElement -  - no Element type exists for class tag 77\n"},
        {[&] { return broker.getNewElementalLoad(8) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewNodalLoad -  - no NodalLoad type exists for class tag 8\n"},
        {[&] { return broker.getPtrNewMatrix(2, 3, 2) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getPtrNewMatrix -  - no NodalLoad type exists for class tag 2\n"},
        {[&] { return broker.getPtrNewGraphNumberer(9) == nullptr; },
         "ObjectBrokerAllClasses::getPtrNewGraphNumberer -  - no GraphNumberer type exists for class tag 9\n"},
        {[&] { return broker.getNewNumberer(3) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewConstraintHandler -  - no ConstraintHandler type exists for class tag 3\n"},
        {[&] { return broker.getLineSearch(6) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewEquiSolnAlgo -  - no EquiSolnAlgo type exists for class tag 6\n"},
        {[&] { return broker.getPtrTimeSeries(-4) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getPtrTimeSeries -  - no Load type exists for class tag -4\n"},
        {[&] { return broker.getNewUniaxialMaterial(15) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewUniaxialMaterial -  - no UniaxialMaterial type exists for class tag 15\n"},
        {[&] { return broker.getNewActor(1, nullptr) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewActor -  - no ActorType type exists for class tag 1\n"},
        {[&] { return broker.getNewLinearSOE(4, 6) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewLinearSOE -  - no ProfileSPD Domain Solver type exists for class tag 6\n"},
        {[&] { return broker.getNewLinearSOE(2, 5) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewLinearSOE -  - no LinearSOE type exists for class tag 2\n"},
        {[&] { return broker.getNewDomainDecompAlgo(2) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewDomainDecompAlgo -  - no DomainDecompAlgo type exists for class tag 2\n"},
        // a class of the program that no record can rebuild: named beside its tag
        {[&] { return broker.getNewUniaxialMaterial(17) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewUniaxialMaterial -  - no UniaxialMaterial type exists for class tag 17 "
         "(BoucWenMaterial)\n"},
        {[&] { return broker.getNewElement(9903) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getNewElement -  - no Element type exists for class tag 9903 (Joint3D)\n"},
        {[&] { return broker.getPtrTimeSeries(8) == nullptr; },
         "FEM_ObjectBrokerAllClasses::getPtrTimeSeries -  - no Load type exists for class tag 8 "
         "(SimulatedRandomProcessSeries)\n"},
        // known and empty, or unknown without a word
        {[&] { return broker.getNewRecordr(14) == nullptr; }, ""},
        {[&] { return broker.getParameter(5) == nullptr; }, ""},
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStderr();
        // EXPECT, not ASSERT: a failed row must still reach the line that ends the capture, and
        // the remaining rows still run.
        EXPECT_TRUE(c.isNull());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    }
}

TEST(FEM_ObjectBrokerAllClassesTest, ValueTypesComeBackZeroInTheAskedShape) {
    FEM_ObjectBrokerAllClasses broker;
    // The unequal sizes 3 and 2 would expose swapped rows and columns, which a square matrix would
    // hide.
    std::unique_ptr<Matrix> m(broker.getPtrNewMatrix(1, 3, 2));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->noRows(), 3);
    EXPECT_EQ(m->noCols(), 2);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 2; j++)
            EXPECT_EQ((*m)(i, j), 0.0);
    std::unique_ptr<Vector> v(broker.getPtrNewVector(1, 4));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Size(), 4);
    // Index 3 is the last entry of a vector of size 4, so the zero fill is checked at its far end.
    EXPECT_EQ((*v)(3), 0.0);
    std::unique_ptr<ID> id(broker.getPtrNewID(1, 2));
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->Size(), 2);
    EXPECT_EQ((*id)(1), 0);
}

// The key is the library and function name together. Repeating libA/makeA returns 0 but leaves
// firstCreator in place, so the object has tag 1; libA/makeA followed by libB/makeB gives tag 2,
// because the newer entry is asked first.
TEST(FEM_ObjectBrokerAllClassesTest, UniaxialCreatorsNewestFirstAndEachPairOnce) {
    FEM_ObjectBrokerAllClasses broker;
    EXPECT_EQ(broker.addUniaxialMaterial(15, "libA", "makeA", firstCreator), 0);
    EXPECT_EQ(broker.addUniaxialMaterial(15, "libA", "makeA", secondCreator), 0);  // same pair: not entered
    std::unique_ptr<UniaxialMaterial> a(broker.getNewUniaxialMaterial(15));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getTag(), 1);
    EXPECT_EQ(broker.addUniaxialMaterial(15, "libB", "makeB", secondCreator), 0);
    std::unique_ptr<UniaxialMaterial> b(broker.getNewUniaxialMaterial(15));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getTag(), 2);
}

TEST(FEM_ObjectBrokerAllClassesTest, BadInputUniaxialLibraryThatDoesNotLoad) {
    FEM_ObjectBrokerAllClasses broker;
    testing::internal::CaptureStderr();
    // With no creator passed, the function has to be found in the named library, and failure
    // returns -1.
    EXPECT_EQ(broker.addUniaxialMaterial(15, "noSuchLibraryHere", "makeIt", nullptr), -1);
    std::string err = testing::internal::GetCapturedStderr();
    // A search is used instead of equality, so other text around this message does not fail the
    // test.
    EXPECT_NE(err.find("FEM_ObjectBrokerAllClasses::addUniaxialMaterial - could not find function\n"),
              std::string::npos);
    // The previous capture ended when its text was fetched, so the next call needs a new one.
    testing::internal::CaptureStderr();
    EXPECT_EQ(broker.getNewUniaxialMaterial(15), nullptr);  // nothing was entered
    // The newline directly after 15 also shows that no class name in brackets follows the tag.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("class tag 15\n"), std::string::npos);
}

// A class tag is a file identifier: a family takes each tag once, and every listed pair makes
// an object that carries that very tag.
TEST(FEM_ObjectBrokerAllClassesTest, EachListedTagMakesItsOwnClass) {
    FEM_ObjectBrokerAllClasses broker;
    // the families entered their classes when the broker was made; a taken tag stays taken
    ASSERT_TRUE(broker.elements.knows(9878));
    // The refusal is reported by the false result alone; the creator passed here does not replace
    // the one already entered.
    EXPECT_FALSE(broker.elements.add(9878, emptyForce3d));
    EXPECT_FALSE(broker.elements.add(5, nullptr));
    std::set<std::pair<std::string, int>> seen;
    int checked = 0;
    for (const auto &pair : broker.listClasses()) {
        // Uniqueness is judged on family and tag together: the same number may appear in two
        // families, but a repeat within one makes insert report false.
        EXPECT_TRUE(seen.insert(pair).second) << pair.first << " " << pair.second;
        // Only elements are rebuilt here; pairs of other families are checked for uniqueness
        // alone.
        if (pair.first == "element") {
            std::unique_ptr<Element> e(broker.getNewElement(pair.second));
            // A null result must stop the test here, since the next line dereferences the pointer.
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->getClassTag(), pair.second);
            checked++;
        }
    }
    // Without this lower bound, a list with no elements would pass the loop without testing
    // anything.
    EXPECT_GE(checked, 2);  // the two entered here, and those the families entered
}
