// updateMaterialStage through its command procedure on the process domain: the stage reaches every
// copy held by the elements; a refused value, a taken parameter tag or a material no element uses
// is a Tcl error that leaves no parameter behind.
#include <gtest/gtest.h>

#include <memory>
#include <tcl.h>
#include <vector>

#include "domain/Domain.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/ShellState.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureIndependMultiYield.h"
#include "material/nd/soil/SoilTestElement.h"

using soiltest::SoilTestElement;

namespace {

class StageCommand : public testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        PressureIndependMultiYield clay(1, 3, 0.0, 1000.0, 3000.0, 10.0, 0.05);
        PressureDependMultiYield sand(2, 2, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.3, 0.0, 0.0, 0.0,
                                      0.0);
        clayElement = new SoilTestElement(1, clay, "ThreeDimensional", 4);
        sandElement = new SoilTestElement(2, sand, "PlaneStrain", 4);
        theDomain.addElement(clayElement);
        theDomain.addElement(sandElement);
    }
    void TearDown() override {
        theDomain.clearAll();
        Tcl_DeleteInterp(interp);
    }
    int run(std::vector<const char *> words) {
        words.insert(words.begin(), "updateMaterialStage");
        return TclModelBuilder_updateMaterialStage(nullptr, interp, static_cast<int>(words.size()), words.data());
    }
    template <class M>
    std::vector<int> stages(SoilTestElement *e) {
        std::vector<int> out;
        for (auto &m : e->copies)
            out.push_back(static_cast<M &>(*m).getStage());
        return out;
    }
    Tcl_Interp *interp = nullptr;
    SoilTestElement *clayElement = nullptr, *sandElement = nullptr;
};

using Stages = std::vector<int>;

}  // namespace

TEST_F(StageCommand, EveryCopySwitches) {
    ASSERT_EQ(run({"-material", "1", "-stage", "1"}), TCL_OK);
    EXPECT_EQ(stages<PressureIndependMultiYield>(clayElement), (Stages{1, 1, 1, 1}));
    EXPECT_EQ(stages<PressureDependMultiYield>(sandElement), (Stages{0, 0, 0, 0}));
    EXPECT_EQ(theDomain.getNumParameters(), 1);
    // the default tag is the first free one; an explicit one is taken as given
    ASSERT_EQ(run({"-material", "2", "-stage", "2"}), TCL_OK);
    EXPECT_NE(theDomain.getParameter(2), nullptr);
    ASSERT_EQ(run({"-material", "2", "-stage", "1", "-parameter", "7"}), TCL_OK);
    EXPECT_NE(theDomain.getParameter(7), nullptr);
    EXPECT_EQ(stages<PressureDependMultiYield>(sandElement), (Stages{1, 1, 1, 1}));
    // a fifth word other than -parameter is ignored
    ASSERT_EQ(run({"-material", "1", "-stage", "0", "-other", "9"}), TCL_OK);
    EXPECT_EQ(stages<PressureIndependMultiYield>(clayElement), (Stages{0, 0, 0, 0}));
}

TEST_F(StageCommand, BadInputAddsNoParameter) {
    ASSERT_EQ(run({"-material", "1", "-stage", "1", "-parameter", "5"}), TCL_OK);
    const int before = theDomain.getNumParameters();
    // the sand takes stages 0, 1 and 2 only
    EXPECT_EQ(run({"-material", "2", "-stage", "3"}), TCL_ERROR);
    EXPECT_EQ(stages<PressureDependMultiYield>(sandElement), (Stages{0, 0, 0, 0}));
    // a taken parameter tag
    EXPECT_EQ(run({"-material", "2", "-stage", "1", "-parameter", "5"}), TCL_ERROR);
    EXPECT_EQ(stages<PressureDependMultiYield>(sandElement), (Stages{0, 0, 0, 0}));
    // no element uses material 9
    EXPECT_EQ(run({"-material", "9", "-stage", "1"}), TCL_ERROR);
    EXPECT_EQ(run({"-material", "2", "-stage"}), TCL_ERROR);
    EXPECT_EQ(run({"-material", "2", "-stage", "x"}), TCL_ERROR);
    EXPECT_EQ(theDomain.getNumParameters(), before);
    EXPECT_NE(theDomain.getParameter(5), nullptr);
}
