#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "../../../domain/TestSpring.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/uniaxial/limitcurve/AxialCurve.h"
#include "material/uniaxial/limitcurve/ScriptVariableSetter.h"
#include "material/uniaxial/limitcurve/ShearCurve.h"
#include "material/uniaxial/limitcurve/ThreePointCurve.h"
#include "recorder/ElementResponse.h"

namespace {

// A beam-column stand-in whose local forces (axial, shear) and basic deformations the test sets.
class StubColumn : public domaintest::TestSpring {
  public:
    StubColumn(int tag, int nodeI, int nodeJ) : TestSpring(tag, nodeI, nodeJ, 1.0), forces(2), deformations(3) {}
    Vector forces, deformations;
    bool answersDeformation = true;

    Response *setResponse(const char **argv, int argc, TVL_Stream &) override {
        if (argc >= 1 && std::strcmp(argv[0], "localForce") == 0)
            return new ElementResponse(this, 1, forces);
        if (argc >= 1 && answersDeformation && std::strcmp(argv[0], "basicDeformation") == 0)
            return new ElementResponse(this, 2, deformations);
        return nullptr;
    }
    int getResponse(int id, Information &info) override {
        return info.setVector(id == 1 ? forces : deformations);
    }
};

struct Variables : ScriptVariableSetter {
    int last = -1;
    void setInt(const char *, int value) override { last = value; }
};

// Two nodes 100 apart along y; the column between them.
struct ColumnFixture : ::testing::Test {
    Domain domain;
    StubColumn *column = nullptr;
    void SetUp() override {
        domain.addNode(new Node(1, 2, 0.0, 0.0));
        domain.addNode(new Node(3, 2, 0.0, 100.0));
        column = new StubColumn(1, 1, 3);
        domain.addElement(column);
    }
    void drift(double d) {
        Vector u(2);
        u(0) = 100.0 * d;
        domain.getNode(3)->setTrialDisp(u);
    }
};

}  // namespace

// ThreePoint on the spring force, drift between nodes 1 and 3: limit 100 - 1000 d from (0, 100)
// to (0.02, 80); failure when the force reaches it, then 3 inside and 2 beyond.
TEST_F(ColumnFixture, ThreePointCurveCodes) {
    ThreePointCurve curve(3, 1, &domain, 0.0, 100.0, 0.02, 80.0, 0.05, 10.0, -12.0, 10.0, 2, 0, 1, 3, 0, 1);
    EXPECT_DOUBLE_EQ(curve.getLimitForce(0.012), 88.0);
    drift(0.012);
    EXPECT_EQ(curve.checkElementState(86.667), 0);
    drift(0.013);
    EXPECT_EQ(curve.checkElementState(90.0), 1);
    EXPECT_EQ(curve.checkElementState(80.0), 3);
    EXPECT_EQ(curve.checkElementState(95.0), 2);
    curve.revertToStart();
    EXPECT_EQ(curve.checkElementState(80.0), 0) << "revertToStart clears the failure";
    std::unique_ptr<LimitCurve> copy(curve.getCopy());
    EXPECT_EQ(copy->checkElementState(90.0), 1) << "a copy watches the same element";
}

// The shear curve reads the column's axial load and shear from localForce; with a positive Kdeg
// (the column stiffness) the degrading slope at failure is 1/(1/Kt - 1/Kdeg).
TEST_F(ColumnFixture, ShearCurveReadsTheColumnForces) {
    ShearCurve curve(1, 1, &domain, 0.002, 4000.0, 12.0, 12.0, 10.5, 50.0, 300.0, 10.0, 2, 1, 1, 3, 0, 1, 0.0);
    column->forces(0) = 50.0;
    column->forces(1) = 90.0;
    drift(0.013);
    EXPECT_EQ(curve.checkElementState(0.0), 0);  // 90 < 90.9649
    column->forces(1) = 90.4918032787;
    drift(0.014);
    EXPECT_EQ(curve.checkElementState(0.0), 1);
    const double t = std::tan(65.0 * M_PI / 180.0);
    const double axialDrift = 0.04 * (1.0 + t * t) / (1.0 / t + t);
    const double Kt = -90.4918032787 / ((axialDrift - 0.014) * 100.0);
    EXPECT_NEAR(curve.getDegradingSlope(), 1.0 / (1.0 / Kt - 1.0 / 300.0), 1e-9);
}

// The axial curve on basic deformations (defType 1): P(x) = Fsw t ((1 + t^2)/(25 x) - t); it sets
// the failure flag variable and reports the excess force.
TEST_F(ColumnFixture, AxialCurveOnBasicDeformations) {
    Variables vars;
    AxialCurve curve(&vars, 2, 1, &domain, 50.0, -20.0, 5.0, 1, 2, 0, 0, -1, -1, 0.0, 0);
    const double t = std::tan(65.0 * M_PI / 180.0);
    auto P = [t](double x) { return 50.0 * t * ((1.0 + t * t) / (25.0 * x) - t); };
    column->forces(0) = 50.0;
    column->deformations(1) = -0.085;  // the larger end rotation in magnitude counts
    column->deformations(2) = 0.01;
    EXPECT_EQ(curve.checkElementState(0.0), 0);
    EXPECT_EQ(vars.last, 0);
    column->deformations(1) = 0.09;
    EXPECT_EQ(curve.checkElementState(0.0), 1);
    EXPECT_EQ(vars.last, 1);
    EXPECT_NEAR(curve.getExcessForce(), 50.0 - P(0.09), 1e-9);
    std::remove("AxialFailureOfElement1.txt");
}

// A missing element, node or response is reported and the check gives -1; the element is looked
// up again at every check, so a removed one is noticed.
TEST_F(ColumnFixture, MissingPiecesAreReported) {
    ThreePointCurve onMissing(4, 9, &domain, 0.0, 100.0, 0.02, 80.0, 0.05, 10.0, -12.0, 10.0, 2, 0, 1, 3, 0, 1);
    EXPECT_EQ(onMissing.checkElementState(50.0), -1);
    ThreePointCurve badNode(5, 1, &domain, 0.0, 100.0, 0.02, 80.0, 0.05, 10.0, -12.0, 10.0, 2, 0, 1, 7, 0, 1);
    EXPECT_EQ(badNode.checkElementState(50.0), -1);
    ThreePointCurve rotations(6, 1, &domain, 0.0, 100.0, 0.02, 80.0, 0.05, 10.0, -12.0, 10.0, 1, 0, 0, 0, -1, -1);
    column->answersDeformation = false;
    EXPECT_EQ(rotations.checkElementState(50.0), -1);

    ThreePointCurve curve(7, 1, &domain, 0.0, 100.0, 0.02, 80.0, 0.05, 10.0, -12.0, 10.0, 2, 0, 1, 3, 0, 1);
    EXPECT_EQ(curve.checkElementState(50.0), 0);
    delete domain.removeElement(1);
    EXPECT_EQ(curve.checkElementState(50.0), -1);
}
