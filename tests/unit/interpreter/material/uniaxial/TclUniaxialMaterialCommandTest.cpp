#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "interpreter/material/uniaxial/TclUniaxialMaterialCommand.h"
#include "material/uniaxial/EPPGapMaterial.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/uniaxial/ViscousMaterial.h"

namespace {

// Runs one uniaxialMaterial command given as a single string of words.
int run(Tcl_Interp *interp, const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    std::vector<const char *> argv;
    for (auto &w : words)
        argv.push_back(w.c_str());
    return TclUniaxialMaterialCommand(nullptr, interp, static_cast<int>(argv.size()), argv.data(), nullptr);
}

class UniaxialMaterialCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        clearAllUniaxialMaterials();
        interp = Tcl_CreateInterp();
    }
    void TearDown() override {
        clearAllUniaxialMaterials();
        Tcl_DeleteInterp(interp);
    }
    Tcl_Interp *interp = nullptr;
};

}  // namespace

// Values the tester cannot show (rates are zero there): eta, minVel, the gap material's options.
TEST_F(UniaxialMaterialCommand, OptionalValuesReachTheMaterial) {
    ASSERT_EQ(run(interp, "uniaxialMaterial Elastic 1 100.0 2.5"), TCL_OK);
    EXPECT_DOUBLE_EQ(getUniaxialMaterial(1)->getDampingTangent(), 2.5);

    ASSERT_EQ(run(interp, "uniaxialMaterial Viscous 2 10 0.5 -minVel"), TCL_OK);
    EXPECT_DOUBLE_EQ(dynamic_cast<ViscousMaterial *>(getUniaxialMaterial(2))->getMinVel(), 1.0e-11);
    ASSERT_EQ(run(interp, "uniaxialMaterial Viscous 3 10 0.5 -minVel 0.001"), TCL_OK);
    EXPECT_DOUBLE_EQ(dynamic_cast<ViscousMaterial *>(getUniaxialMaterial(3))->getMinVel(), 0.001);
    UniaxialMaterial *v = getUniaxialMaterial(3);
    v->setTrialStrain(0.0, 4.0);
    EXPECT_DOUBLE_EQ(v->getStress(), 20.0);

    // damage with eta 0; eta then damage; eta alone. Yielded at 0.04, then pushed back to 0.015:
    // without damage the gap closes there, with damage it stays at the yield offset.
    struct { const char *line; double eta; bool damage; } gaps[] = {
        {"uniaxialMaterial ElasticPPGap 10 100 1 0.01 damage", 0.0, true},
        {"uniaxialMaterial ElasticPPGap 11 100 1 0.01 0.05 damage", 0.05, true},
        {"uniaxialMaterial ElasticPPGap 12 100 1 0.01 0.05", 0.05, false},
    };
    int tag = 10;
    for (auto &g : gaps) {
        ASSERT_EQ(run(interp, g.line), TCL_OK) << g.line;
        UniaxialMaterial *m = getUniaxialMaterial(tag++);
        m->setTrialStrain(0.04);
        EXPECT_NEAR(m->getTangent(), g.eta * 100.0, 1e-12) << g.line;
        m->commitState();
        m->setTrialStrain(0.015);
        m->commitState();
        m->setTrialStrain(0.016);
        EXPECT_EQ(m->getStress() == 0.0, g.damage) << g.line;
    }
}

TEST_F(UniaxialMaterialCommand, KeywordOrderAndCommonEnding) {
    // "Elastic" is matched exactly: "elastic" is nobody's keyword
    EXPECT_EQ(run(interp, "uniaxialMaterial elastic 1 100.0"), TCL_ERROR);
    EXPECT_EQ(getUniaxialMaterial(1), nullptr);
    EXPECT_EQ(run(interp, "uniaxialMaterial Elastic 1 100.0"), TCL_OK);
    EXPECT_EQ(run(interp, "uniaxialMaterial Elastic 1 300.0"), TCL_ERROR);  // duplicate: the first stays
    EXPECT_DOUBLE_EQ(getUniaxialMaterial(1)->getInitialTangent(), 100.0);
    EXPECT_EQ(run(interp, "uniaxialMaterial Elastic"), TCL_ERROR);
    // a family keyword goes to its family parser (Sluvan here)
    EXPECT_EQ(run(interp, "uniaxialMaterial Hardening02 2 200 10 0 0"), TCL_OK);
    EXPECT_DOUBLE_EQ(getUniaxialMaterial(2)->getInitialTangent(), 200.0);
    EXPECT_EQ(run(interp, "uniaxialMaterial Steel01 3 400 2e5"), TCL_ERROR);  // too few words
    EXPECT_EQ(run(interp, "uniaxialMaterial PySimple1 3 0 1 1 1"), TCL_ERROR);  // soil type 0 refused
    EXPECT_EQ(getUniaxialMaterial(3), nullptr);
}
