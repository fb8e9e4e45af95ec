// The limit curves (axial, shear, three-point) and the limitCurve command against the rules:
// the words the command reads, the capacity formulas, the state codes, the failure file and
// variable, and element removal.
#include <gtest/gtest.h>

#include <tcl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../../channel/ByteChannel.h"
#include "../../../domain/TestSpring.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/material/uniaxial/limitcurve/LimitCurveCommands.h"
#include "material/uniaxial/limitcurve/AxialCurve.h"
#include "material/uniaxial/hysteretic/TrilinearEnvelope.h"
#include "material/uniaxial/limitcurve/LimitCurveLibrary.h"
#include "material/uniaxial/limitcurve/LimitStateMaterial.h"
#include "material/uniaxial/limitcurve/ScriptVariableSetter.h"
#include "material/uniaxial/limitcurve/ShearCurve.h"
#include "material/uniaxial/limitcurve/ThreePointCurve.h"
#include "recorder/ElementResponse.h"

namespace {

// A column stand-in whose local forces (axial, shear) and basic deformations the test sets.
class Column : public domaintest::TestSpring {
  public:
    Column(int tag, int nodeI, int nodeJ) : TestSpring(tag, nodeI, nodeJ, 1.0), forces(2), deformations(3) {}
    Vector forces, deformations;
    Response *setResponse(const char **argv, int argc, TVL_Stream &) override {
        if (argc >= 1 && std::strcmp(argv[0], "localForce") == 0)
            return new ElementResponse(this, 1, forces);
        if (argc >= 1 && std::strcmp(argv[0], "basicDeformation") == 0)
            return new ElementResponse(this, 2, deformations);
        return nullptr;
    }
    int getResponse(int id, Information &info) override { return info.setVector(id == 1 ? forces : deformations); }
};

struct Variables : ScriptVariableSetter {
    std::vector<int> values;
    void setInt(const char *, int value) override { values.push_back(value); }
};

// Nodes 3 (0, 0) and 4 (0, 100), column 5 between them; node 6 at (50, 0) beside node 3.
struct Frame : ::testing::Test {
    Domain domain;
    Column *column = nullptr;
    void SetUp() override {
        domain.addNode(new Node(3, 2, 0.0, 0.0));
        domain.addNode(new Node(4, 2, 0.0, 100.0));
        domain.addNode(new Node(6, 2, 50.0, 0.0));
        column = new Column(5, 3, 4);
        domain.addElement(column);
        clearAllLimitCurves();
    }
    void TearDown() override { clearAllLimitCurves(); }
    void drift(double d) {
        Vector u(2);
        u(0) = 100.0 * d;
        domain.getNode(4)->setTrialDisp(u);
    }
    static double capacity(double Fsw, double x) {
        const double t = std::tan(1.1344640137963142);
        return Fsw * t * ((1.0 + t * t) / (25.0 * x) - t);
    }
    static std::string fileText(const char *name) {
        std::ifstream in(name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

void commitAt(UniaxialMaterial &m, const std::vector<double> &strains) {
    for (double e : strains) {
        m.setTrialStrain(e);
        m.commitState();
    }
}

int command(Tcl_Interp *interp, const std::string &line, std::string *errors = nullptr) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string x; in >> x;)
        w.push_back(x);
    std::vector<const char *> argv;
    for (auto &x : w)
        argv.push_back(x.c_str());
    testing::internal::CaptureStderr();
    const int rc = TclModelBuilder_limitCurve(nullptr, interp, static_cast<int>(argv.size()), argv.data());
    const std::string text = testing::internal::GetCapturedStderr();
    if (errors != nullptr)
        *errors = text;
    return rc;
}

}  // namespace

// The command's words: the node words read with defType 2 only, dof and perpDirn made 0-based,
// the counts each type takes, the Shear delta word, a tag in use, and a look-up before any curve.
TEST_F(Frame, LimitCurveCommandWords) {
    EXPECT_EQ(findLimitCurve(1), nullptr);
    Tcl_Interp *interp = Tcl_CreateInterp();
    Domain *saved = activeDomain;
    activeDomain = &domain;
    // 13 words, defType 2 with nodes 3 4, dof 1 (x), perpDirn 2 (y): drift over 100 along y
    ASSERT_EQ(command(interp, "limitCurve Axial 1 5 100.0 -50.0 0.0 2 2 3 4 1 2"), TCL_OK);
    LimitCurve *axial = findLimitCurve(1);
    ASSERT_NE(axial, nullptr);
    drift(0.02);
    column->forces(0) = capacity(100.0, 0.02) - 1e-6;
    std::unique_ptr<LimitCurve> copy(axial->getCopy());
    EXPECT_EQ(copy->checkElementState(0.0), 0) << "below the capacity at the drift 0.02";
    column->forces(0) = capacity(100.0, 0.02) + 1e-6;
    testing::internal::CaptureStderr();
    EXPECT_EQ(copy->checkElementState(0.0), 1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("AxialCurve - failure detected at deform = 0.02, force = "), std::string::npos) << message;
    std::remove("AxialFailureOfElement5.txt");

    // defType 1: the node words are not read (a curve on the end rotations works without nodes)
    ASSERT_EQ(command(interp, "limitCurve Axial 2 5 100.0 -50.0 0.0 1 2 77 78 9 9"), TCL_OK);
    std::unique_ptr<LimitCurve> rot(findLimitCurve(2)->getCopy());
    column->deformations(1) = 0.03;
    column->forces(0) = 0.0;
    EXPECT_EQ(rot->checkElementState(0.0), 0);

    // counts: 10, 11, 12 words of Axial, 8 of every type
    std::string errors;
    for (const char *line : {"limitCurve Axial 3 5 100.0 -50.0 0.0 2 2 3", "limitCurve Axial 3 5 100.0 -50.0 0.0 2 2 3 4",
                             "limitCurve Axial 3 5 100.0 -50.0 0.0 2 2 3 4 1"}) {
        EXPECT_EQ(command(interp, line, &errors), TCL_ERROR) << line;
        EXPECT_NE(errors.find("WARNING invalid number of arguments\nWant: limitCurve Axial"), std::string::npos) << errors;
    }
    const std::pair<const char *, const char *> eight[] = {
        {"limitCurve Axial 3 5 100.0 -50.0 0.0 2", "WARNING invalid number of arguments\nWant: limitCurve Axial"},
        {"limitCurve ThreePoint 3 5 0.0 100.0 0.02 80.0", "WARNING insufficient arguments\nWant: limitCurve ThreePoint"},
        {"limitCurve Shear 3 5 0.002 4000.0 12.0 12.0", "WARNING insufficient arguments\nWant: limitCurve Shear"}};
    for (const auto &e : eight) {
        EXPECT_EQ(command(interp, e.first, &errors), TCL_ERROR) << e.first;
        EXPECT_NE(errors.find(e.second), std::string::npos) << errors;
    }
    EXPECT_EQ(findLimitCurve(3), nullptr);

    // Shear: 18 words, delta 0; the nineteenth word alone is delta (it shifts the drift axis)
    ASSERT_EQ(command(interp, "limitCurve Shear 4 5 0.002 4000.0 12.0 12.0 10.5 50.0 -300.0 10.0 2 1 3 4 1 2"), TCL_OK);
    ASSERT_EQ(command(interp, "limitCurve Shear 5 5 0.002 4000.0 12.0 12.0 10.5 50.0 -300.0 10.0 2 1 3 4 1 2 0.005"),
              TCL_OK);
    LimitCurve *s0 = findLimitCurve(4), *s1 = findLimitCurve(5);
    const double at = 0.02, k = std::sqrt(4000.0) * 12.0 * 10.5 / 1000.0 * 500.0;
    EXPECT_NEAR(s1->getLimitForce(at) - s0->getLimitForce(at), k * 0.005, 1e-9);

    // a tag in use: refused, the first curve stays
    EXPECT_EQ(command(interp, "limitCurve ThreePoint 1 5 0.0 1.0 1.0 1.0 2.0 1.0 -1.0 0.0 1 0"), TCL_ERROR);
    EXPECT_NEAR(findLimitCurve(1)->getLimitForce(0.02), capacity(100.0, 0.02), 1e-9);
    activeDomain = saved;
    Tcl_DeleteInterp(interp);
}

// AxialCurve: no failure at or below delta; Fres as the floor and code 4; the variable set to 0 at
// each intact check and 1 at failure only; the file of the failure, rewritten after a restart;
// removal of the element; a removed curve answers 0 at once; coincident ends give no drift.
TEST_F(Frame, AxialCurveChecks) {
    Variables vars;
    AxialCurve shifted(&vars, 1, 5, &domain, 100.0, -50.0, 0.0, 2, 2, 3, 4, 0, 1, 0.02, 0);
    drift(0.015);
    column->forces(0) = 1e6;
    EXPECT_EQ(shifted.checkElementState(0.0), 0);
    EXPECT_GT(shifted.getLimitForce(0.015), 1e9);

    AxialCurve floor(&vars, 2, 5, &domain, 100.0, -50.0, 600.0, 2, 2, 3, 4, 0, 1, 0.0, 0);
    ASSERT_LT(capacity(100.0, 0.05), 600.0);
    EXPECT_EQ(floor.getLimitForce(0.05), 600.0);
    vars.values.clear();
    drift(0.01);
    column->forces(0) = 10.0;
    EXPECT_EQ(floor.checkElementState(0.0), 0);
    EXPECT_EQ(floor.checkElementState(0.0), 0);
    drift(0.05);
    column->forces(0) = 601.0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(floor.checkElementState(0.0), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(floor.checkElementState(0.0), 4);
    column->forces(0) = 200.0;
    EXPECT_EQ(floor.checkElementState(0.0), 3);
    EXPECT_EQ(vars.values, (std::vector<int>{0, 0, 0, 1})) << "0 at each intact check (that of the failure first), 1 at "
                                                               "failure, then untouched";
    // the file: checkCount, lastDeform, failDeform, deformation
    const std::string line = fileText("AxialFailureOfElement5.txt");
    char expected[200];
    const double lastExcess = 10.0 - floor.getLimitForce(0.01), excess = 601.0 - 600.0;
    const double failDeform = (excess * 0.01 - lastExcess * 0.05) / (excess - lastExcess);
    snprintf(expected, sizeof expected, "%d %20.8e  %20.8e  %20.8e\n", 3, 0.01, failDeform, 0.05);
    EXPECT_EQ(line, expected);
    // a failure at the very first check: lastExcess and lastDeform 0, so failDeform 0; the file rewritten
    floor.revertToStart();
    column->forces(0) = 601.0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(floor.checkElementState(0.0), 1);
    testing::internal::GetCapturedStderr();
    snprintf(expected, sizeof expected, "%d %20.8e  %20.8e  %20.8e\n", 1, 0.0, 0.0, 0.05);
    EXPECT_EQ(fileText("AxialFailureOfElement5.txt"), expected);
    std::remove("AxialFailureOfElement5.txt");

    // eleRemove 1: the element leaves the Domain at the commit whose check reaches the limit (README
    // axial-curve-removal-after-commit), 0 from then on
    AxialCurve remover(&vars, 3, 5, &domain, 100.0, -50.0, 0.0, 2, 2, 3, 4, 0, 1, 0.0, 1);
    drift(0.02);
    column->forces(0) = capacity(100.0, 0.02) + 1.0;
    EXPECT_EQ(remover.checkElementState(0.0), 0);
    EXPECT_NE(domain.getElement(5), nullptr) << "not while the elements are being committed";
    domain.commit();
    EXPECT_EQ(domain.getElement(5), nullptr);
    EXPECT_EQ(remover.checkElementState(0.0), 0);
    EXPECT_FALSE(std::ifstream("AxialFailureOfElement5.txt").good()) << "no failure file";
    // eleRemove 2 given: 0 at once, without looking for the (now missing) element
    AxialCurve removed(&vars, 4, 5, &domain, 100.0, -50.0, 0.0, 2, 2, 3, 4, 0, 1, 0.0, 2);
    EXPECT_EQ(removed.checkElementState(0.0), 0);

    // coincident ends along perpDirn (nodes 3 and 6 both at y 0): no drift
    Column *beam = new Column(7, 3, 6);
    domain.addElement(beam);
    AxialCurve flat(&vars, 5, 7, &domain, 100.0, -50.0, 0.0, 2, 2, 3, 6, 0, 1, 0.0, 0);
    Vector u(2);
    u(0) = 5.0;
    domain.getNode(6)->setTrialDisp(u);
    beam->forces(0) = capacity(100.0, 1e-9) * 0.5;
    EXPECT_EQ(flat.checkElementState(0.0), 0) << "deformation 0: the capacity at x = 1e-9";
}

// ShearCurve and ThreePointCurve: no shear failure below a drift of 0.01; a negative strength gives
// the limit 0; three points with x1 > 0 give 0 below x1 and y3 beyond x3; Kdeg kept with defType 1
// or Kdeg <= 0; the codes after failure alternate between 2 and 3; the parameter words.
TEST_F(Frame, ShearAndThreePointCurves) {
    ShearCurve s(1, 5, &domain, 0.002, 4000.0, 12.0, 12.0, 10.5, 50.0, -300.0, 10.0, 2, 1, 3, 4, 0, 1, 0.0);
    EXPECT_EQ(s.getLimitForce(0.009), 9.9e9);
    drift(0.009);
    column->forces(1) = 1e8;
    EXPECT_EQ(s.checkElementState(0.0), 0);
    EXPECT_EQ(s.getLimitForce(0.2), 0.0) << "the formula is negative there";
    drift(0.2);
    column->forces(1) = 1e-9;
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.checkElementState(0.0), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ShearCurve - failure detected.....\n");
    EXPECT_EQ(s.getDegradingSlope(), -300.0) << "Kdeg <= 0 is kept";
    drift(0.009);
    EXPECT_EQ(s.checkElementState(0.0), 3);
    drift(0.2);
    EXPECT_EQ(s.checkElementState(0.0), 2);
    drift(0.009);
    EXPECT_EQ(s.checkElementState(0.0), 3);

    ShearCurve byRotation(2, 5, &domain, 0.002, 4000.0, 12.0, 12.0, 10.5, 50.0, 300.0, 10.0, 1, 1, 0, 0, -1, -1, 0.0);
    column->deformations(1) = 0.2;
    testing::internal::CaptureStderr();
    EXPECT_EQ(byRotation.checkElementState(0.0), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(byRotation.getDegradingSlope(), 300.0) << "defType 1 keeps Kdeg";

    ThreePointCurve t(3, 5, &domain, 0.01, 100.0, 0.02, 80.0, 0.05, 10.0, -12.0, 10.0, 2, 0, 3, 4, 0, 1);
    EXPECT_EQ(t.getLimitForce(0.005), 0.0);
    EXPECT_EQ(t.getLimitForce(0.06), 10.0);
    EXPECT_DOUBLE_EQ(t.getLimitForce(0.015), 90.0);
    drift(0.005);
    EXPECT_EQ(t.checkElementState(0.001), 1) << "below x1 the limit is 0";
    drift(0.015);
    EXPECT_EQ(t.checkElementState(50.0), 3);
    EXPECT_EQ(t.checkElementState(95.0), 2);

    Parameter p(1, 0);
    const char *sigma[] = {"sigma"}, *rho[] = {"rho"};
    EXPECT_EQ(s.setParameter(sigma, 1, p), 0);
    // a word the curve does not know: the warning, and a refusal (README parameter-reaches-nothing)
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.setParameter(rho, 1, p), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARNING: Could not set parameter in Shear Curve. \n");
    Information v(5000.0);
    EXPECT_EQ(s.updateParameter(6, v), 0);
    EXPECT_EQ(s.updateParameter(7, v), -1);
}

namespace {

TrilinearEnvelope lsBackbone() {
    TrilinearEnvelope b;
    const double v[12] = {60, 0.02, 90, 0.1, 100, 0.3, -60, -0.02, -90, -0.1, -100, -0.3};
    b.set(v);
    return b;
}

// The numbers a material prints after each label, in full precision.
class Printout : public TVL_Stream {
  public:
    Printout() : TVL_Stream(98) {}
    std::string text;
    int tag(const char *, const char *) override { return 0; }
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    using TVL_Stream::write;
    int write(const Vector &) override { return 0; }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
    using TVL_Stream::operator<<;
    TVL_Stream &operator<<(double d) override {
        char buf[64];
        snprintf(buf, sizeof buf, "%.17g", d);
        text += buf;
        return *this;
    }
    TVL_Stream &operator<<(int n) override {
        text += std::to_string(n);
        return *this;
    }
    TVL_Stream &operator<<(const char *s) override {
        text += s;
        return *this;
    }
};

// mom1p rot1p mom2p rot2p mom3p rot3p mom1n ... rot3n, from the material's print
std::vector<double> backboneOf(UniaxialMaterial &m) {
    Printout p;
    m.Print(p, 0);
    std::vector<double> v;
    for (const char *label : {"mom1p: ", "rot1p: ", "mom2p: ", "rot2p: ", "mom3p: ", "rot3p: ", "mom1n: ", "rot1n: ",
                              "mom2n: ", "rot2n: ", "mom3n: ", "rot3n: "}) {
        const size_t at = p.text.find(label);
        EXPECT_NE(at, std::string::npos) << label;
        v.push_back(at == std::string::npos ? 0.0 : std::stod(p.text.substr(at + std::strlen(label))));
    }
    return v;
}

}  // namespace

// LimitStateMaterial without a curve: the backbone on first loading either way, a trial back at the
// committed strain, and stress and strain as they are (no load loss).
TEST_F(Frame, LimitStateWithoutACurve) {
    LimitStateMaterial m(1, 1, lsBackbone(), 1.0, 1.0, 0.0, 0.0, 0.0);
    m.setTrialStrain(0.01);
    EXPECT_NEAR(m.getStress(), 30.0, 1e-12);
    m.setTrialStrain(-0.05);
    EXPECT_NEAR(m.getStress(), -60.0 - 375.0 * 0.03, 1e-10);
    commitAt(m, {0.05, 0.03});
    const double sC = m.getStress(), eC = m.getStrain();
    EXPECT_EQ(eC, 0.03);
    m.setTrialStrain(0.04);
    const double s1 = m.getStress();
    ASSERT_NE(s1, sC);
    m.setTrialStrain(0.03);
    EXPECT_EQ(m.getStress(), sC) << "the committed state, not the trial before (README held-trial-at-committed-strain)";
    EXPECT_EQ(m.getStrain(), 0.03);
    EXPECT_EQ(m.getLoadLoss(), 0.0);
}

// With an axial curve: the load lost at each commit above the capacity, reported and added to the
// stress; code 4 ends the checks and keeps the shape until revertToStart.
TEST_F(Frame, LimitStateOnAnAxialCurve) {
    Variables vars;
    AxialCurve curve(&vars, 1, 5, &domain, 100.0, -50.0, 600.0, 2, 2, 3, 4, 0, 1, 0.0, 0);
    LimitStateMaterial m(1, 3, lsBackbone(), 1.0, 1.0, 0.0, 0.0, 0.0, &curve, 1, 0);
    drift(0.02);
    column->forces(0) = 10.0;
    commitAt(m, {0.01});
    EXPECT_EQ(m.getCurveState(), 0);
    // above the capacity (the formula's 1.7e3 at 0.02, above Fres 600): failure, then code 2
    column->forces(0) = capacity(100.0, 0.02) + 7.0;
    testing::internal::CaptureStderr();
    commitAt(m, {0.015});
    std::string text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m.getCurveState(), 1);
    EXPECT_NEAR(m.getLoadLoss(), 7.0, 1e-9);
    EXPECT_NE(text.find("Axial load loss: 7\n"), std::string::npos) << text;
    testing::internal::CaptureStderr();
    commitAt(m, {0.016});
    text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m.getCurveState(), 2);
    EXPECT_NEAR(m.getLoadLoss(), 14.0, 1e-9);
    LimitStateMaterial bare(2, 1, lsBackbone(), 1.0, 1.0, 0.0, 0.0, 0.0);
    {
        // the stress and strain reported: the trial ones shifted by the load lost
        std::unique_ptr<UniaxialMaterial> twin(m.getCopy());
        m.setTrialStrain(0.017);
        twin->setTrialStrain(0.017);
        EXPECT_NEAR(m.getStress() - twin->getStress(), 14.0, 1e-9) << "the copy starts with no load loss";
        EXPECT_NEAR(m.getStrain(), 0.017 - 14.0 / -50.0, 1e-12);
    }
    // at the residual capacity: code 4, the curve no longer consulted
    drift(0.05);
    column->forces(0) = 601.0;
    testing::internal::CaptureStderr();
    commitAt(m, {0.018});
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(m.getCurveState(), 4);
    const std::vector<double> shaped = backboneOf(m);
    column->forces(0) = 0.0;
    commitAt(m, {0.019, 0.0185});
    EXPECT_EQ(m.getCurveState(), 4);
    EXPECT_EQ(backboneOf(m), shaped) << "the backbone keeps its shape";
    m.revertToStart();
    EXPECT_EQ(m.getCurveState(), 0);
    EXPECT_EQ(m.getLoadLoss(), 0.0);
    m.setTrialStrain(0.05);
    bare.setTrialStrain(0.05);
    EXPECT_EQ(m.getStress(), bare.getStress()) << "the construction backbone again";
    std::remove("AxialFailureOfElement5.txt");
}

// degrade 1: after a large positive excursion the negative target is at least as large; a curve of
// another type (a three-point curve, curveType 2) reshapes the loaded side at failure and copies it,
// negated, onto the other side.
TEST_F(Frame, LimitStateDegradeAndMirroring) {
    ThreePointCurve never(9, 5, &domain, 0.0, 1e9, 1.0, 1e9, 2.0, 1e9, -12.0, 10.0, 2, 0, 3, 4, 0, 1);
    LimitStateMaterial d(1, 3, lsBackbone(), 0.5, 0.5, 0.0, 0.0, 0.0, &never, 2, 0),
        g(2, 3, lsBackbone(), 0.5, 0.5, 0.0, 0.0, 0.0, &never, 2, 1);
    commitAt(g, {-0.005, 0.2, 0.1});
    commitAt(d, {-0.005, 0.2, 0.1});
    // without degrade the negative target is rot1n and -0.05 lies on the backbone; with it the
    // reloading aims at -0.2 and -0.05 lies on the way, less compressive
    g.setTrialStrain(-0.05);
    d.setTrialStrain(-0.05);
    EXPECT_NEAR(d.getStress(), -60.0 - 375.0 * 0.03, 1e-10);
    EXPECT_GT(g.getStress(), d.getStress() + 1.0);

    ThreePointCurve t(3, 5, &domain, 0.0, 100.0, 0.02, 80.0, 0.05, 10.0, -12.0, 10.0, 2, 0, 3, 4, 0, 1);
    LimitStateMaterial m(3, 3, lsBackbone(), 0.5, 0.5, 0.0, 0.0, 0.0, &t, 2, 0);
    drift(0.01);
    commitAt(m, {0.01});
    drift(0.03);
    commitAt(m, {0.05});
    ASSERT_EQ(m.getCurveState(), 1) << "the spring's 67.5 above the limit 75 - ... at 0.03";
    const std::vector<double> r = backboneOf(m);
    EXPECT_EQ(r[2], m.getStress()) << "mom2p: the point reached";
    EXPECT_EQ(r[3], 0.05);
    EXPECT_EQ(r[4], 10.0) << "mom3p: Fres";
    EXPECT_NEAR(r[5], 0.05 + (10.0 - r[2]) / -12.0, 1e-12) << "rot3p: down with Kdeg";
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(r[6 + i], -r[i]) << "the negative side mirrors the positive at " << i;
}

// The LimitState command: 22 words with a curve (degrade 0), and a curve tag that names nothing.
TEST_F(Frame, LimitStateCommandWords) {
    Tcl_Interp *interp = Tcl_CreateInterp();
    Domain *saved = activeDomain;
    activeDomain = &domain;
    ASSERT_EQ(command(interp, "limitCurve ThreePoint 3 5 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 2 0 3 4 1 2"), TCL_OK);
    auto parse = [&](const std::string &line, std::string *errors) {
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string x; in >> x;)
            w.push_back(x);
        std::vector<const char *> argv;
        for (auto &x : w)
            argv.push_back(x.c_str());
        testing::internal::CaptureStderr();
        UniaxialMaterial *m =
            TclModelBuilder_defineLimitStateMaterial(nullptr, interp, static_cast<int>(argv.size()), argv.data());
        *errors = testing::internal::GetCapturedStderr();
        return std::unique_ptr<UniaxialMaterial>(m);
    };
    std::string errors;
    const std::string words = "uniaxialMaterial LimitState 20 60 0.02 90 0.1 100 0.3 -60 -0.02 -90 -0.1 -100 -0.3 1 1 0 0 0 ";
    std::unique_ptr<UniaxialMaterial> m = parse(words + "3 2", &errors);
    ASSERT_NE(m, nullptr) << errors;
    auto *ls = dynamic_cast<LimitStateMaterial *>(m.get());
    ASSERT_NE(ls, nullptr);
    drift(0.03);
    commitAt(*ls, {0.05});
    EXPECT_EQ(ls->getCurveState(), 1) << "the material watches through its curve";
    EXPECT_EQ(parse(words + "7 2", &errors), nullptr);
    // one line naming the missing curve (the parser runs here outside any script command)
    EXPECT_EQ(errors, "WARNING the command: no limit curve with tag 7 exists\n");
    activeDomain = saved;
    Tcl_DeleteInterp(interp);
}
