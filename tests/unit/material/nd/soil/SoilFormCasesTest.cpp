// Corner cases of the soil laws that come as a prototype with plane-strain and three-dimensional
// forms (Drucker-Prager, bounding-surface Cam clay, Manzari-Dafalias): the apex and the cut-off,
// the forms against each other on plastic paths, the prototype's type words and messages, the
// responses and parameters, and the initial-state switch.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

#include "SoilDriver.h"
#include "core/StandardStream.h"
#include "core/XmlFileStream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "material/nd/soil/DruckerPrager.h"
#include "material/nd/soil/DruckerPrager3D.h"
#include "material/nd/soil/DruckerPragerPlaneStrain.h"
#include "material/nd/soil/BoundingCamClay.h"
#include "material/nd/soil/BoundingCamClay3D.h"
#include "material/nd/soil/BoundingCamClayPlaneStrain.h"
#include "material/nd/soil/ManzariDafalias.h"
#include "material/nd/soil/ManzariDafalias3D.h"
#include "material/nd/soil/ManzariDafaliasPlaneStrain.h"
#include "recorder/Response.h"

using namespace soiltest;

namespace {

Vector six(double a, double b, double c, double d = 0, double e = 0, double f = 0) { return vec({a, b, c, d, e, f}); }

std::string fileText(const char *name) {
    std::ifstream in(name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DruckerPragerCases : public ::testing::Test {
  protected:
    void SetUp() override { DruckerPrager::setStage(2.0); }
    void TearDown() override {
        DruckerPrager::setStage(2.0);
        theInitialStateAnalysisFlag = false;
    }
    static const constexpr double K = 1.0e4, G = 6.0e3;
};

}  // namespace

// rho 0 puts the tension cut-off at I1 = 1e10: a hydrostatic tension of I1 = 9e9 stays elastic, one
// of 1.8e10 returns to 1e10, each normal plastic strain growing by (1.8e10 - 1e10)/(9K), with no
// deviatoric plastic strain.
TEST_F(DruckerPragerCases, NoFrictionPutsTheCutOffAtTenToTheTen) {
    DruckerPrager3D m(1, K, G, 20.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0.0);
    ASSERT_EQ(m.setTrialStrain(six(1e5, 1e5, 1e5)), 0);
    EXPECT_NEAR(m.getState()(0), 9.0e9, 1e-3);
    EXPECT_EQ(m.getState()(4), 0.0);
    ASSERT_EQ(m.setTrialStrain(six(2e5, 2e5, 2e5)), 0);
    EXPECT_NEAR(m.getState()(0), 1.0e10, 1.0);  // the relative Newton tolerance of 1e-10
    EXPECT_NEAR(m.getStress()(0), 1.0e10 / 3.0, 1.0);
    EXPECT_NEAR(m.getState()(2), 3.0 * 0.8e10 / (9.0 * K), 1e-4);
    EXPECT_NEAR(m.getState()(3), 0.0, 1e-9);
}

// After a first tension step has softened the cut-off (delta2 100, I1 46.9527732 by hand from
// 180 - 9e4 dg = I0 exp(-100 dg)), a second step a little further with some shear lies inside the
// cone (f1 < 0) and beyond the cut-off: only the cut-off acts, with no deviatoric flow, and I1 ends
// on I0 exp(-100 a2) at the new a2 = 1.51346716e-3 (I1 = 46.7879555, solved by bisection by hand);
// each normal plastic strain is a2 (rho_bar 0).
TEST_F(DruckerPragerCases, SoftenedCutOffAloneReturnsI1ToItsNewStrength) {
    const double I0 = std::sqrt(2.0 / 3.0) * 20.0 / 0.3, a2 = 1.51346716e-3;
    DruckerPrager3D m(1, K, G, 20.0, 0.3, 0.0, 0, 0, 0, 100.0, 0, 0, 0.0);
    ASSERT_EQ(m.setTrialStrain(six(0.002, 0.002, 0.002)), 0);
    EXPECT_NEAR(m.getState()(0), 46.9527732, 1e-6);
    m.commitState();
    const Vector e = six(0.00204, 0.00203, 0.00203, 5e-5, -3e-5, 2e-5);
    ASSERT_EQ(m.setTrialStrain(e), 0);
    // the trial lay inside the cone: ||xi|| + rho I1_trial below sqrt(2/3) sigma_y
    const double I1trial = 3.0 * K * (0.00204 + 0.00203 + 0.00203 - 3.0 * 1.4783025e-3);
    EXPECT_LT(m.getState()(1) + 0.3 * I1trial, std::sqrt(2.0 / 3.0) * 20.0);
    EXPECT_NEAR(m.getState()(0), 46.7879555, 1e-6);
    EXPECT_NEAR(m.getState()(0), I0 * std::exp(-100.0 * a2), 1e-6);
    EXPECT_NEAR(m.getState()(2), 3.0 * a2, 1e-11);
    EXPECT_NEAR(m.getState()(3), 0.0, 1e-14);
    EXPECT_NEAR(m.getState()(4), std::sqrt(3.0) * a2, 1e-11);
    const Vector &s = m.getStress();
    EXPECT_NEAR(s(0) + s(1) + s(2), 46.7879555, 1e-6);
    EXPECT_NEAR(s(3), G * 5e-5, 1e-12);  // no deviatoric flow: the shear stays elastic
}

// The plane-strain form on a plastic path (every hardening term, non-associative) gives the 11, 22,
// 12 stresses and tangent of the three-dimensional form strained with e33 = g23 = g31 = 0.
TEST_F(DruckerPragerCases, PlaneStrainIsTheThreeDimensionalFormWithoutOutOfPlaneStrain) {
    DruckerPragerPlaneStrain p(1, K, G, 20.0, 0.2, 0.1, 30.0, 10.0, 50.0, 10.0, 500.0, 0.5, 0.0);
    DruckerPrager3D s(1, K, G, 20.0, 0.2, 0.1, 30.0, 10.0, 50.0, 10.0, 500.0, 0.5, 0.0);
    const int map[3] = {0, 1, 3};
    for (int k = 1; k <= 20; k++) {
        const double e11 = -2e-4 * k, e22 = 5e-5 * k, g12 = 6e-4 * k;
        ASSERT_EQ(p.setTrialStrain(vec({e11, e22, g12})), 0);
        ASSERT_EQ(s.setTrialStrain(six(e11, e22, 0, g12)), 0);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(p.getStress()(i), s.getStress()(map[i]));
            EXPECT_EQ(p.getStrain()(i), s.getStrain()(map[i]));
            for (int j = 0; j < 3; j++)
                EXPECT_EQ(p.getTangent()(i, j), s.getTangent()(map[i], map[j]));
        }
        p.commitState();
        s.commitState();
    }
    EXPECT_GT(s.getState()(4), 0.0);  // the path went plastic
    EXPECT_NE(s.getStress()(2), 0.0);  // and the form carries the out-of-plane stress inside
}

// "3D" and "ThreeDimensional" give the same class; another word is named and gives nothing; the
// argument-free operations of the prototype are named as subclass responsibilities.
TEST_F(DruckerPragerCases, PrototypeTypeWordsAndMessages) {
    DruckerPrager proto(7, 0, K, G, 20.0, 0.2, 0.1, 0, 0, 0, 0, 0, 0, 1.5, 101.0);
    std::unique_ptr<NDMaterial> a(proto.getCopy("3D")), b(proto.getCopy("ThreeDimensional"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(typeid(*a), typeid(DruckerPrager3D));
    EXPECT_EQ(typeid(*b), typeid(DruckerPrager3D));
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(proto.getCopy("PlaneStress"), nullptr);
        EXPECT_EQ(capture.text(), "DruckerPrager::getCopy failed to get copy: PlaneStress\n");
    }
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(proto.getCopy(), nullptr);
        proto.getType();
        proto.getOrder();
        EXPECT_EQ(capture.text(), "DruckerPrager::getCopy -- subclass responsibility\n"
                                  "DruckerPrager::getType -- subclass responsibility\n"
                                  "DruckerPrager::getOrder -- subclass responsibility\n");
    }
    {
        ErrorStreamCapture capture;
        DruckerPrager3D *solid = static_cast<DruckerPrager3D *>(a.get());
        EXPECT_EQ(solid->setTrialStrain(six(1e-5, 0, 0), six(0, 0, 0)), 0);
        EXPECT_EQ(capture.text(),
                  "YOU SHOULD NOT SEE THIS: DruckerPrager::setTrialStrain (const Vector &v, const Vector &r)\n");
        EXPECT_NEAR(solid->getStress()(0), (K + 4.0 / 3.0 * G) * 1e-5, 1e-12);
    }
}

// The responses "stress"/"stresses", "strain"/"strains" and "state", in an "NdMaterialOutput"
// element naming the class-type text and the tag; another word none. Print writes the class name
// whatever the flag. setParameter answers the stage and moduli words for its own tag only.
TEST_F(DruckerPragerCases, ResponsesPrintAndParameterWords) {
    DruckerPrager3D m(4, K, G, 20.0, 0.2, 0.1, 0, 0, 0, 0, 0, 0, 0.0);
    ASSERT_EQ(m.setTrialStrain(six(1e-5, -1e-5, 0, 2e-5)), 0);
    {
        XmlFileStream out("dp_response.xml");
        struct Word {
            const char *word;
            int size;
        } words[] = {{"stress", 6}, {"stresses", 6}, {"strain", 6}, {"strains", 6}, {"state", 5}, {"Stress", -1}};
        for (const Word &w : words) {
            const char *argv[] = {w.word};
            std::unique_ptr<Response> r(m.setResponse(argv, 1, out));
            if (w.size < 0) {
                EXPECT_EQ(r, nullptr) << w.word;
                continue;
            }
            ASSERT_NE(r, nullptr) << w.word;
            ASSERT_EQ(r->getResponse(), 0);
            const Vector &v = r->getInformation().getData();
            ASSERT_EQ(v.Size(), w.size) << w.word;
            const Vector &want = w.word[1] == 't' && w.word[2] == 'r' && w.word[3] == 'e' ? m.getStress()
                                 : w.word[1] == 't' && w.word[2] == 'r'                   ? m.getStrain()
                                                                                          : m.getState();
            for (int i = 0; i < w.size; i++)
                EXPECT_EQ(v(i), want(i)) << w.word;
        }
        out.close();
    }
    const std::string xml = fileText("dp_response.xml");
    EXPECT_NE(xml.find("<NdMaterialOutput matType=\"UnknownMovableObject\" matTag=\"4\""), std::string::npos) << xml;

    {
        ErrorStreamCapture capture;
        m.Print(errorStream, 0);
        m.Print(errorStream, 2);
        EXPECT_EQ(capture.text(), "DruckerPrager\nDruckerPrager\n");
    }

    Parameter param(1, 0);
    const char *stage[] = {"updateMaterialStage", "4"}, *otherTag[] = {"updateMaterialStage", "5"},
               *shear[] = {"shearModulus", "4"}, *bulk[] = {"bulkModulus", "4"}, *other[] = {"frictionAngle", "4"};
    EXPECT_EQ(m.setParameter(stage, 1, param), -1);
    EXPECT_EQ(m.setParameter(otherTag, 2, param), -1);
    EXPECT_EQ(m.setParameter(other, 2, param), -1);
    EXPECT_EQ(param.getNumTargets(), 0);
    EXPECT_EQ(m.setParameter(stage, 2, param), 0);
    Parameter moduli(2, 0), bulkParam(3, 0);
    EXPECT_EQ(m.setParameter(shear, 2, moduli), 0);
    EXPECT_EQ(m.setParameter(bulk, 2, bulkParam), 0);
    EXPECT_EQ(param.getNumTargets(), 1);
    // the stage parameter reaches the family's stage
    EXPECT_EQ(param.update(0), 0);
    EXPECT_EQ(DruckerPrager::getStage(), 0.0);
}

// With the initial-state switch on, revertToStart keeps the stress and the whole plastic state;
// with it off it starts afresh.
TEST_F(DruckerPragerCases, InitialStateSwitchKeepsThePlasticState) {
    DruckerPrager3D m(1, K, G, 20.0, 0.2, 0.1, 30.0, 10.0, 50.0, 10.0, 500.0, 0.5, 0.0);
    walk(m, StrainState{}, shear(0.01, -0.001), 20);
    const Vector stress = m.getStress(), state = m.getState();
    ASSERT_GT(state(4), 0.0);
    theInitialStateAnalysisFlag = true;
    EXPECT_EQ(m.revertToStart(), 0);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(m.getStress()(i), stress(i));
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(m.getState()(i), state(i));
    // the kept plastic strain is where the next trial starts from: the same strain again gives the
    // same stress
    ASSERT_EQ(m.setTrialStrain(shear(0.01, -0.001).in(m)), 0);
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(m.getStress()(i), stress(i), 1e-12);
    theInitialStateAnalysisFlag = false;
    m.revertToStart();
    EXPECT_EQ(m.getState()(4), 0.0);
    EXPECT_EQ(m.getStress().Norm(), 0.0);
}

namespace {
class BoundingCamClayCases : public ::testing::Test {
  protected:
    void SetUp() override { BoundingCamClay::setStage(1.0); }
    void TearDown() override {
        BoundingCamClay::setStage(1.0);
        theInitialStateAnalysisFlag = false;
    }
    // C 1, bulk 1e4, OCR 2, mu_o 1000, alpha 0, lambda 0.2, h 1, m 1; taken elastically to a mean
    // stress of -100 and switched to the elastoplastic stage there
    static std::unique_ptr<BoundingCamClay3D> calibrated() {
        auto m = std::make_unique<BoundingCamClay3D>(1, 1.0, 1.0e4, 2.0, 1000.0, 0.0, 0.2, 1.0, 1.0, 2.0);
        BoundingCamClay::setStage(0.0);
        walk(*m, StrainState{}, shear(0.0, -0.01 / 3.0), 1);
        BoundingCamClay::setStage(1.0);
        walk(*m, shear(0.0, -0.01 / 3.0), shear(0.0, -0.01 / 3.0), 1);
        return m;
    }
};
}  // namespace

// "PlaneStrain2D" is not a type word of the clay (only "PlanStrain2D" is): named, and nothing.
TEST_F(BoundingCamClayCases, PlaneStrain2DIsNamedAndRefused) {
    BoundingCamClay proto(4, 0, 1.0, 1.0e4, 1.0, 1000.0, 0.0, 0.2, 0.0, 1.0, 2.0);
    ErrorStreamCapture capture;
    EXPECT_EQ(proto.getCopy("PlaneStrain2D"), nullptr);
    EXPECT_EQ(capture.text(), "BoundingCamClay::getCopy failed to get copy: PlaneStrain2D\n");
    for (const char *word : {"PlanStrain2D", "PlaneStrain", "ThreeDimensional", "3D"}) {
        std::unique_ptr<NDMaterial> c(proto.getCopy(word));
        EXPECT_NE(c, nullptr) << word;
    }
}

// With the initial-state switch on, revertToStart keeps the stress and the surfaces; with it off the
// clay is as built: l = 1/OCR, H = 1, g = OCR - 1, kappa 1e-4 (and pc 0, so no stress at any strain).
TEST_F(BoundingCamClayCases, RevertToStartKeepsOrRestoresTheSurfaces) {
    auto m = calibrated();
    walk(*m, shear(0.0, -0.01 / 3.0), shear(0.004, -0.01 / 3.0), 10);
    const Vector stress = m->getStress(), state = m->getState();
    const double kappa = m->getSwellingIndex(), g = m->getDistanceRatio(), l = m->getLoadingSize(),
                 H = m->getBoundingSize();
    ASSERT_NE(l, 0.5);
    theInitialStateAnalysisFlag = true;
    EXPECT_EQ(m->revertToStart(), 0);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(m->getStress()(i), stress(i));
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(m->getState()(i), state(i));
    EXPECT_EQ(m->getSwellingIndex(), kappa);
    EXPECT_EQ(m->getDistanceRatio(), g);
    EXPECT_EQ(m->getLoadingSize(), l);
    EXPECT_EQ(m->getBoundingSize(), H);
    theInitialStateAnalysisFlag = false;
    EXPECT_EQ(m->revertToStart(), 0);
    EXPECT_EQ(m->getStress().Norm(), 0.0);
    EXPECT_DOUBLE_EQ(m->getLoadingSize(), 0.5);
    EXPECT_DOUBLE_EQ(m->getBoundingSize(), 1.0);
    EXPECT_DOUBLE_EQ(m->getDistanceRatio(), 1.0);
    EXPECT_DOUBLE_EQ(m->getSwellingIndex(), 1e-4);
    EXPECT_EQ(m->getRefPressure(), 0.0);
}

// A copy of a clay in the middle of a trial has its trial and committed state: the same stress and
// tangent now, the same after a revert, and the same steps after.
TEST_F(BoundingCamClayCases, CopyInTheMiddleOfATrialCarriesBothStates) {
    auto m = calibrated();
    walk(*m, shear(0.0, -0.01 / 3.0), shear(0.003, -0.01 / 3.0), 6);
    const Vector e = shear(0.0045, -0.0035).in(*m);
    ASSERT_EQ(m->setTrialStrain(e), 0);
    std::unique_ptr<NDMaterial> c(m->getCopy());
    auto same = [&](const char *when) {
        for (int i = 0; i < 6; i++) {
            EXPECT_EQ(c->getStress()(i), m->getStress()(i)) << when;
            EXPECT_EQ(c->getStrain()(i), m->getStrain()(i)) << when;
            for (int j = 0; j < 6; j++)
                EXPECT_EQ(c->getTangent()(i, j), m->getTangent()(i, j)) << when;
        }
    };
    same("trial");
    m->revertToLastCommit();
    c->revertToLastCommit();
    same("reverted");
    for (int k = 1; k <= 8; k++) {
        Vector ek = shear(0.003 + 5e-4 * k, -0.01 / 3.0 - 1e-4 * k).in(*m);
        ASSERT_EQ(m->setTrialStrain(ek), 0);
        ASSERT_EQ(c->setTrialStrain(ek), 0);
        same("later step");
        m->commitState();
        c->commitState();
    }
}

// setParameter answers "updateMaterialStage" with the material's own tag as its second word only.
TEST_F(BoundingCamClayCases, StageParameterNeedsTheTag) {
    BoundingCamClay3D m(6, 1.0, 1.0e4, 1.0, 1000.0, 0.0, 0.2, 0.0, 1.0, 2.0);
    Parameter param(1, 0);
    const char *own[] = {"updateMaterialStage", "6"}, *other[] = {"updateMaterialStage", "7"},
               *word[] = {"shearModulus", "6"};
    EXPECT_EQ(m.setParameter(own, 1, param), -1);
    EXPECT_EQ(m.setParameter(other, 2, param), -1);
    EXPECT_EQ(m.setParameter(word, 2, param), -1);
    EXPECT_EQ(param.getNumTargets(), 0);
    EXPECT_EQ(m.setParameter(own, 2, param), 0);
    EXPECT_EQ(param.getNumTargets(), 1);
    EXPECT_EQ(param.update(0), 0);
    EXPECT_EQ(BoundingCamClay::getStage(), 0.0);
}

// The responses "stress"/"stresses", "strain"/"strains", "state" and "center", written nowhere;
// Print, the prototype's subclass-responsibility lines and the 3-D form's two-vector trial line.
TEST_F(BoundingCamClayCases, ResponsesPrintAndMessages) {
    auto m = calibrated();
    {
        XmlFileStream out("clay_response.xml");
        struct Word {
            const char *word;
            int size;
        } words[] = {{"stress", 6},  {"stresses", 6}, {"strain", 6}, {"strains", 6},
                     {"state", 7},   {"center", 6},   {"centre", -1}};
        for (const Word &w : words) {
            const char *argv[] = {w.word};
            std::unique_ptr<Response> r(m->setResponse(argv, 1, out));
            if (w.size < 0) {
                EXPECT_EQ(r, nullptr) << w.word;
                continue;
            }
            ASSERT_NE(r, nullptr) << w.word;
            ASSERT_EQ(r->getResponse(), 0);
            EXPECT_EQ(r->getInformation().getData().Size(), w.size) << w.word;
        }
        out.close();
    }
    EXPECT_EQ(fileText("clay_response.xml").find("NdMaterialOutput"), std::string::npos);
    ErrorStreamCapture capture;
    m->Print(errorStream, 0);
    m->Print(errorStream, 1);
    BoundingCamClay proto(4, 0, 1.0, 1.0e4, 1.0, 1000.0, 0.0, 0.2, 0.0, 1.0, 2.0);
    EXPECT_EQ(proto.getCopy(), nullptr);
    proto.getType();
    proto.getOrder();
    EXPECT_EQ(m->setTrialStrain(m->getStrain(), m->getStrain()), 0);
    EXPECT_EQ(capture.text(), "BoundingCamClay\nBoundingCamClay\n"
                              "BoundingCamClay::getCopy -- subclass responsibility\n"
                              "BoundingCamClay::getType -- subclass responsibility\n"
                              "BoundingCamClay::getOrder -- subclass responsibility\n"
                              "YOU SHOULD NOT SEE THIS: BoundingCamClay::setTrialStrain (const Vector &v, const Vector &r)\n");
}

namespace {
// The sand of the command's example (K0 8e4, pa 100, e0 0.8 ...), plane strain and 3-D.
std::unique_ptr<NDMaterial> sandForm(const char *type) {
    ManzariDafalias proto(7, 0, 8.0e4, 0, 0.2, 0.5, 100, 0.7, 5000, 0.01, 0.89, 1.25, 1.0, 1.4, 3.1, 4.4, 0.8, 0.02,
                          100, 0.01, 4.0, 600, 0.8, 2.0);
    return std::unique_ptr<NDMaterial>(proto.getCopy(type));
}
// one step of this volume strain from rest reaches p = 100 (the secant law from p = pa/100)
const double sandVolume = (std::sqrt(101.0) - 1.0) * 10.0 / (0.5 * 8.0e4);
}  // namespace

// The plane-strain results are kept once for the class: the vector one object returned holds the
// next object's stress after that object is asked.
TEST(ManzariDafaliasCases, PlaneStrainResultsAreSharedByTheClass) {
    std::unique_ptr<NDMaterial> a = sandForm("PlaneStrain"), b = sandForm("PlaneStrain");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->setTrialStrain(vec({sandVolume / 2.0, sandVolume / 2.0, 0.0})), 0);
    ASSERT_EQ(b->setTrialStrain(vec({sandVolume / 4.0, sandVolume / 4.0, 1e-5})), 0);
    const Vector &first = a->getStress();
    const double a11 = first(0), a12 = first(2);
    const Vector &second = b->getStress();
    EXPECT_EQ(&first, &second);
    EXPECT_NE(first(0), a11);
    EXPECT_EQ(first(0), second(0));
    EXPECT_EQ(a12, 0.0);
    EXPECT_NE(first(2), 0.0);
}

// getInitialTangent is the current tangent, in both forms, also on a plastic step.
TEST(ManzariDafaliasCases, InitialTangentIsTheCurrentTangent) {
    for (const char *type : {"PlaneStrain", "3D"}) {
        std::unique_ptr<NDMaterial> m = sandForm(type);
        const int n = m->getOrder();
        auto strain = [&](double ea, double g) {
            const double v = sandVolume / 3.0;
            return n == 3 ? vec({v + ea, v - ea, g}) : vec({v + ea, v - ea, v, g, 0, 0});
        };
        ASSERT_EQ(m->setTrialStrain(strain(0, 0)), 0);
        m->commitState();
        for (int k = 1; k <= 20; k++) {
            ASSERT_EQ(m->setTrialStrain(strain(5e-5 * k, 2e-4 * k)), 0) << type << " " << k;
            m->commitState();
        }
        ASSERT_EQ(m->setTrialStrain(strain(5e-5 * 21, 2e-4 * 21)), 0);
        const Matrix current = m->getTangent();
        const Matrix &initial = m->getInitialTangent();
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++)
                EXPECT_EQ(initial(i, j), current(i, j)) << type;
        // and it has moved on from the tangent at the start of the path
        std::unique_ptr<NDMaterial> fresh = sandForm(type);
        ASSERT_EQ(fresh->setTrialStrain(strain(0, 0)), 0);
        EXPECT_GT(std::fabs(initial(n - 1, n - 1) - fresh->getTangent()(n - 1, n - 1)), 1.0) << type;
    }
}

namespace {
double meanOf(const Vector &s) { return (s(0) + s(1) + s(2)) / 3.0; }
// the loading function |dev xi|^2 + C^2 p_xi^2 - l^2 of xi = s - c, tensor shears
double loadingFunction(const Vector &s, const double *c, double C, double l) {
    double x[6];
    for (int i = 0; i < 6; i++)
        x[i] = s(i) - c[i];
    const double p = (x[0] + x[1] + x[2]) / 3.0;
    double dev2 = 0.0;
    for (int i = 0; i < 6; i++)
        dev2 += (i < 3 ? 1.0 : 2.0) * (x[i] - (i < 3 ? p : 0.0)) * (x[i] - (i < 3 ? p : 0.0));
    return dev2 + C * C * p * p - l * l;
}
}  // namespace

// Unloading into the loading surface after plastic compression, with a little shear: the steps
// are elastic (no new plastic strain) until the loading surface has shrunk to its floor of 0.1 H,
// below which it never goes, and the tangent is the elastic stiffness of stage 1, K = -p/kappa,
// G = mu_o (alpha 0); the step after the floor is plastic again.
TEST_F(BoundingCamClayCases, InsideTheLoadingSurfaceTheResponseIsElastic) {
    auto m = calibrated();
    walk(*m, shear(0.0, -0.01 / 3.0), shear(0.0, -0.02 / 3.0), 50);
    const double plastic = m->getState()(2), kappa = m->getSwellingIndex();
    ASSERT_LT(plastic, -1e-4);
    double smallest = 1.0;
    int elastic = 0;
    for (int k = 1; k <= 30; k++) {
        Reading r = walk(*m, shear(2e-5 * (k - 1), (-0.02 + 1e-4 * (k - 1)) / 3.0),
                         shear(2e-5 * k, (-0.02 + 1e-4 * k) / 3.0), 1);
        ASSERT_EQ(r.result, 0) << k;
        if (m->getState()(2) != plastic)
            break;
        elastic = k;
        const double ratio = m->getLoadingSize() / m->getBoundingSize();
        smallest = std::min(smallest, ratio);
        EXPECT_GE(ratio, 0.1 * (1.0 - 1e-15)) << k;
        EXPECT_LE(m->getDistanceRatio(), 9.0 * (1.0 + 1e-15)) << k;
        const double p = meanOf(r.stress), K = -p / kappa, G = 1000.0;
        EXPECT_NEAR(r.tangent(0, 0), K + 4.0 * G / 3.0, 1e-9 * K) << k;
        EXPECT_NEAR(r.tangent(0, 1), K - 2.0 * G / 3.0, 1e-9 * K) << k;
        EXPECT_NEAR(r.tangent(3, 3), G, 1e-9 * K) << k;
    }
    EXPECT_GE(elastic, 5);
    EXPECT_LT(elastic, 30);  // a plastic step followed
    EXPECT_NEAR(smallest, 0.1, 1e-12);  // the floor was reached
}

// The first elastoplastic step after the elastic stage, at the strain of the last elastic step,
// gives the elastic-stage mean stress times (1 + 1.5 alpha eps_s^2 / kappa), eps_s = sqrt(2/3)
// |dev e|: a shear of 4e-3 and a volume strain of -0.01 (kappa = 0.01). The calibration puts the
// stress on the loading surface; alpha -0.05 (a shear modulus that falls with pressure) draws it
// inside, so the step is elastic (alpha above 0 pushes it out and the step is plastic).
TEST_F(BoundingCamClayCases, FirstElastoplasticStepScalesTheMeanStressByTheCoupling) {
    const double alpha = -0.05, g12 = 4e-3;
    BoundingCamClay3D m(1, 1.0, 1.0e4, 1.0, 1000.0, alpha, 0.2, 0.0, 1.0, 2.0);
    BoundingCamClay::setStage(0.0);
    Reading r = walk(m, StrainState{}, shear(g12, -0.01 / 3.0), 1);
    const double pElastic = meanOf(r.stress);
    EXPECT_NEAR(pElastic, -100.0, 1e-9);
    BoundingCamClay::setStage(1.0);
    r = walk(m, shear(g12, -0.01 / 3.0), shear(g12, -0.01 / 3.0), 1);
    ASSERT_EQ(r.result, 0);
    ASSERT_EQ(m.getState()(4), 0.0);  // no plastic strain
    ASSERT_EQ(m.getIterations(), 0);
    const double epsS = std::sqrt(2.0 / 3.0) * std::sqrt(2.0 * (g12 / 2.0) * (g12 / 2.0)), kappa = 0.01;
    EXPECT_NEAR(meanOf(r.stress), pElastic * (1.0 + 1.5 * alpha * epsS * epsS / kappa), 1e-9);
    EXPECT_GT(std::fabs(meanOf(r.stress) - pElastic), 1e-4);  // the coupling shows
}

// A converged plastic step leaves the stress on its loading surface: the loading function at the
// step's l and the centre H (g b - 1/C)/(g + 1) vanishes to the tolerance of the local solve.
TEST_F(BoundingCamClayCases, PlasticStepEndsOnTheLoadingSurface) {
    for (double C : {1.0, 1.3}) {
        auto m = std::make_unique<BoundingCamClay3D>(1, C, 1.0e4, 1.5, 1000.0, 0.2, 0.2, 10.0, 2.0, 2.0);
        BoundingCamClay::setStage(0.0);
        walk(*m, StrainState{}, shear(0.0, -0.01 / 3.0), 1);
        BoundingCamClay::setStage(1.0);
        walk(*m, shear(0.0, -0.01 / 3.0), shear(0.0, -0.01 / 3.0), 1);
        const Vector e = vec({-0.0064, -0.0028, -0.0031, 3e-3, -1e-3, 1e-3});
        ASSERT_EQ(m->setTrialStrain(e), 0);
        ASSERT_GT(m->getIterations(), 0) << "plastic";
        const double l = m->getLoadingSize(), H = m->getBoundingSize(), g = m->getDistanceRatio();
        const Vector &b = m->getProjectionCenter();
        double c[6];
        for (int i = 0; i < 6; i++)
            c[i] = H * (g * b(i) - (i < 3 ? 1.0 / C : 0.0)) / (g + 1.0);
        EXPECT_NEAR(loadingFunction(m->getStress(), c, C, l), 0.0, 1e-8 * l * l) << C;
        EXPECT_GT(std::fabs(m->getStress()(0) - m->getStress()(1)), 1.0);  // a sheared state
    }
}

// Steep saturation softening (Ko 15 above Kinf 0, delta1 1e5; sigma_y 20, G 6000), sheared in 50
// steps of 0.001: the local Newton iteration from a zero multiplier sees a rising residual (the
// strength falls faster than the shear relieves it) and can converge on the negative root, which
// puts the stress beyond its elastic trial. A multiplier is never negative: every trial either
// returns onto the softened cone or fails, and the sheared soil ends on the fully softened cone,
// tau = 5/sqrt(3) (the strength 20 - 15 of the saturated law, ||xi|| = sqrt(2) tau =
// sqrt(2/3) 5).
TEST_F(DruckerPragerCases, SteepSofteningReturnsWithAPositiveMultiplier) {
    DruckerPrager3D m(1, 1.0e4, 6.0e3, 20.0, 0.0, 0.0, 0.0, 15.0, 1e5, 0.0, 0.0, 0.0, 0.0);
    Vector e(6);
    double committedTau = 0.0;
    for (int i = 1; i <= 50; i++) {
        e(3) = 0.001 * i;
        ASSERT_EQ(m.setTrialStrain(e), 0) << "step " << i;
        const double tau = m.getStress()(3);
        EXPECT_LE(tau, committedTau + 6.0e3 * 0.001 + 1e-9) << "step " << i << ": beyond the elastic trial";
        EXPECT_LE(tau, 20.0 / std::sqrt(3.0) + 1e-9) << "step " << i << ": outside the unsoftened cone";
        m.commitState();
        committedTau = tau;
    }
    EXPECT_NEAR(committedTau, 5.0 / std::sqrt(3.0), 1e-9);
}
