/*
 * Checks what a TclModelBuilder does to the interpreter and to the global state while it lives and
 * once it is gone. Each test builds one on the fixture's interpreter and domain, then looks at the
 * registered Tcl commands, the active-builder globals, the prototype tables or the load counters.
 * Inner blocks end a builder's lifetime on purpose, so that the lines after them see what its
 * destructor left behind.
 */
#include <gtest/gtest.h>

#include <tcl.h>

#include <string>

#include "core/StandardStream.h"
#include "core/TaggedObject.h"
#include "domain/Domain.h"
#include "interpreter/TclModelBuilder.h"

namespace {
// A stand-in prototype for the builder's tables (any tagged object will do).
class Prototype : public TaggedObject {
  public:
    explicit Prototype(int tag) : TaggedObject(tag) {}
    // The text ends up in the builder's refusal message: tag 4 gives "Prototype 4" and a newline,
    // which the duplicate-tag test searches for.
    void Print(TVL_Stream &s, int flag) override { s << "Prototype " << getTag() << "\n"; }
};

// GoogleTest makes a new fixture for each test, so no commands or domain contents carry over. A
// builder local to a test body is destroyed before TearDown deletes the interpreter, so its
// destructor still has a live one to remove commands from.
class TclModelBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override { interp = Tcl_CreateInterp(); }
    void TearDown() override { Tcl_DeleteInterp(interp); }
    Tcl_Interp *interp;
    Domain domain;
};
}  // namespace

// The 46 model commands of the builder and limitCurve, in their registration order.
static const char *const modelCommands[] = {
    "parameter", "addToParameter", "updateParameter", "node", "element", "uniaxialMaterial", "nDMaterial",
    "section", "yieldSurface_BC", "ysEvolutionModel", "plasticMaterial", "cyclicModel", "damageModel", "pattern",
    "timeSeries", "load", "eleLoad", "mass", "fix", "fixX", "fixY", "fixZ", "sp", "imposedMotion",
    "imposedSupportMotion", "groundMotion", "equalDOF", "rigidLink", "rigidDiaphragm", "mp", "PySimple1Gen",
    "TzSimple1Gen", "ShallowFoundationGen", "block2D", "block3D", "patch", "layer", "fiber", "Hfiber", "geomTransf",
    "frictionModel", "hystereticBackbone", "updateMaterialStage", "updateMaterials", "limitCurve", "loadPackage",
    "setElementRayleighFactors"};

TEST_F(TclModelBuilderTest, RegistersAndRemovesTheModelCommands) {
    // Absent beforehand, so finding the command below shows that the constructor registered it.
    EXPECT_EQ(Tcl_FindCommand(interp, "node", nullptr, 0), nullptr);
    {
        TclModelBuilder builder(domain, interp, 2, 3);
        EXPECT_EQ(activeModelBuilder, &builder);
        EXPECT_EQ(activeDomain, &domain);
        EXPECT_EQ(builder.getNDM(), 2);
        EXPECT_EQ(builder.getNDF(), 3);
        for (const char *name : modelCommands)
            EXPECT_NE(Tcl_FindCommand(interp, name, nullptr, 0), nullptr) << name;
    }
    EXPECT_EQ(activeModelBuilder, nullptr);
    EXPECT_EQ(activeDomain, nullptr);
    for (const char *name : modelCommands)
        EXPECT_EQ(Tcl_FindCommand(interp, name, nullptr, 0), nullptr) << name;
}

TEST_F(TclModelBuilderTest, BadInputDuplicateTagKeepsTheFirstPrototype) {
    TclModelBuilder builder(domain, interp, 2, 3);
    Prototype *first = new Prototype(4);
    // On the stack, unlike the first: a builder that kept or deleted a refused object would
    // corrupt memory here.
    Prototype second(4);
    EXPECT_EQ(builder.addNDMaterial(*first), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(builder.addNDMaterial(second), -1);  // the caller keeps the refused object
    // the storage says why, then the builder which material it refused
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("TclModelBuilder::addNDMaterial() - failed to add material: Prototype 4\n"), std::string::npos)
        << said;
    EXPECT_EQ(builder.getNDMaterial<Prototype>(4), first);
    testing::internal::CaptureStderr();
    EXPECT_EQ(builder.getNDMaterial<Prototype>(5), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "an absent tag is no message";
    // Tag 4 is taken among the nD materials, yet the section lookup finds nothing and a section
    // with tag 4 is accepted.
    EXPECT_EQ(builder.getSection<Prototype>(4), nullptr);  // the tables are separate
    Prototype *section = new Prototype(4);
    EXPECT_EQ(builder.addSection(*section), 0);
    EXPECT_EQ(builder.getSection<Prototype>(4), section);
}

TEST_F(TclModelBuilderTest, ANewBuilderStartsEmptyAndRestartsTheNodalLoadCounter) {
    {
        TclModelBuilder builder(domain, interp, 2, 3);
        builder.addCyclicModel(*new Prototype(1));
        // Both counters get nonzero values, so the checks below can tell a reset (7 to 0) from a
        // value left alone (9 stays 9).
        nodalLoadCounter = 7;
        elementalLoadCounter = 9;
    }
    TclModelBuilder builder(domain, interp, 3, 6);
    EXPECT_EQ(builder.getCyclicModel<Prototype>(1), nullptr);
    EXPECT_EQ(nodalLoadCounter, 0);
    EXPECT_EQ(elementalLoadCounter, 9);  // elemental load tags keep counting
    EXPECT_EQ(activeLoadPattern, nullptr);
}
