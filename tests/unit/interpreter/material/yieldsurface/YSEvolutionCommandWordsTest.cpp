// The ysEvolutionModel command through a real interpreter and model builder: what each form
// stores, and what its refusals write and leave.
#include <gtest/gtest.h>

#include <tcl.h>

#include <memory>
#include <string>

#include "core/Vector.h"
#include "domain/Domain.h"
#include "interpreter/TclModelBuilder.h"
#include "material/yieldsurface/evolution/CombinedIsoKin2D01.h"
#include "material/yieldsurface/evolution/Kinematic2D01.h"
#include "material/yieldsurface/evolution/NullEvolution.h"

namespace {

class YSEvolutionCommandWords : public ::testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        builder.reset(new TclModelBuilder(domain, interp, 2, 3));
        ASSERT_EQ(Tcl_Eval(interp, "plasticMaterial multiLinearKp 1 0 1 100 100; plasticMaterial null 2"), TCL_OK);
    }
    void TearDown() override {
        builder.reset();
        Tcl_DeleteInterp(interp);
    }
    int run(const std::string &script) {
        testing::internal::CaptureStderr();
        int code = Tcl_Eval(interp, script.c_str());
        said = testing::internal::GetCapturedStderr();
        return code;
    }
    YS_Evolution *model(int tag) { return builder->getYS_EvolutionModel(tag); }
    Tcl_Interp *interp;
    Domain domain;
    std::unique_ptr<TclModelBuilder> builder;
    std::string said;
};

}  // namespace

// "null" takes one, two or three factors (a fourth is ignored); two give a 2-D model of those
// factors.
TEST_F(YSEvolutionCommandWords, NullFactorsAndDimension) {
    ASSERT_EQ(run("ysEvolutionModel null 3 1.2 0.8"), TCL_OK);
    ASSERT_NE(model(3), nullptr);
    EXPECT_EQ(model(3)->getDimension(), 2);
    EXPECT_EQ(model(3)->getTrialIsotropicFactor(0), 1.2);
    EXPECT_EQ(model(3)->getTrialIsotropicFactor(1), 0.8);
    ASSERT_EQ(run("ysEvolutionModel null 4 1.2 0.8 0.5 9"), TCL_OK);
    EXPECT_EQ(model(4)->getDimension(), 3);
    EXPECT_EQ(model(4)->getTrialIsotropicFactor(2), 0.5);
}

// deformable is true for 1 alone; a direction outside [-1, 1] is written about and stands at 0.
TEST_F(YSEvolutionCommandWords, DeformableWordAndDirection) {
    ASSERT_EQ(run("ysEvolutionModel combinedIsoKin2D01 5 0.5 0.5 0.5 0.5 0.1 1 1 1 1 2 0.0"), TCL_OK);
    EXPECT_FALSE(model(5)->getDeformable());
    ASSERT_EQ(run("ysEvolutionModel combinedIsoKin2D01 6 0.5 0.5 0.5 0.5 0.1 1 1 1 1 1 0.0"), TCL_OK);
    EXPECT_TRUE(model(6)->getDeformable());
    ASSERT_EQ(run("ysEvolutionModel kinematic2D01 7 0.1 1 1 1.5"), TCL_OK);
    EXPECT_NE(said.find("WARNING: PlasticHardening2D() - Dir should be between -1 and +1\nSet to 0 \n"),
              std::string::npos)
        << said;
    Vector f(2);
    f(1) = 0.8;
    EXPECT_EQ(static_cast<Kinematic2D01 *>(model(7))->getEvolDirection(f)(1), 0.0);
}

// A law word that is no tag, or a tag of no law (the last two of combinedIsoKin2D01 included),
// ends the command with its line, reads nothing after it and adds nothing.
TEST_F(YSEvolutionCommandWords, LawTagsRefused) {
    EXPECT_EQ(run("ysEvolutionModel isotropic2D01 10 0.1 a {not read}"), TCL_ERROR);
    EXPECT_EQ(said, "WARNING: TclModelYS_EvolutionCommand - Invalid plastic material tag \n");
    EXPECT_EQ(run("ysEvolutionModel isotropic2D01 10 0.1 9 {not read}"), TCL_ERROR);
    EXPECT_EQ(said, "WARNING ysEvolutionModel isotropic2D01 10: no plastic material with tag 9 exists\n");
    EXPECT_EQ(run("ysEvolutionModel combinedIsoKin2D01 10 0.5 0.5 0.5 0.5 0.1 1 1 1 8 1 0.0"), TCL_ERROR);
    EXPECT_EQ(said, "WARNING ysEvolutionModel combinedIsoKin2D01 10: no plastic material with tag 8 exists\n");
    EXPECT_EQ(run("ysEvolutionModel combinedIsoKin2D01 10 0.5 0.5 0.5 0.5 0.1 1 1 8 1 1 0.0"), TCL_ERROR);
    EXPECT_EQ(said, "WARNING ysEvolutionModel combinedIsoKin2D01 10: no plastic material with tag 8 exists\n");
    EXPECT_EQ(model(10), nullptr);
}

// A tag given twice is refused and the first model stays.
TEST_F(YSEvolutionCommandWords, TagGivenTwiceKeepsTheFirst) {
    ASSERT_EQ(run("ysEvolutionModel null 11 1.5 1.5"), TCL_OK);
    YS_Evolution *first = model(11);
    EXPECT_EQ(run("ysEvolutionModel isotropic2D01 11 0.1 1 1"), TCL_ERROR);
    EXPECT_NE(said.find("a yield-surface evolution model with tag 11 already exists"), std::string::npos) << said;
    EXPECT_EQ(model(11), first);
    EXPECT_EQ(model(11)->getTrialIsotropicFactor(0), 1.5);
}
