// Fiber sections against closed-form section mechanics: elastic rigidities, first yield and plastic
// moment of an elastic-perfectly-plastic rectangle, neutral-axis shift under axial strain, patch and
// layer geometry, biaxial bending, torsion and the aggregation of uncoupled springs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/FiberSectionGJ.h"
#include "material/section/SectionAggregator.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/section/geometry/CircPatch.h"
#include "material/section/geometry/CircReinfLayer.h"
#include "material/section/geometry/QuadCell.h"
#include "material/section/geometry/QuadPatch.h"
#include "material/section/geometry/ReinfBar.h"
#include "material/section/geometry/StraightReinfLayer.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticPPMaterial.h"

namespace {

// Fibers of a b x h rectangle centred at the origin, n layers through the depth (y) and m across (z).
struct Rectangle {
    std::vector<std::unique_ptr<Fiber>> owned;
    std::vector<Fiber *> fibers;
    Rectangle(UniaxialMaterial &mat, double b, double h, int n, int m, bool space) {
        QuadPatch patch(1, n, m, [&] {
            Matrix v(4, 2);
            v(0, 0) = -h / 2, v(0, 1) = -b / 2;
            v(1, 0) = h / 2, v(1, 1) = -b / 2;
            v(2, 0) = h / 2, v(2, 1) = b / 2;
            v(3, 0) = -h / 2, v(3, 1) = b / 2;
            return v;
        }());
        Cell **cells = patch.getCells();
        for (int i = 0; i < patch.getNumCells(); i++) {
            const Vector &c = cells[i]->getCentroidPosition();
            double A = cells[i]->getArea();
            if (space)
                owned.emplace_back(new UniaxialFiber3d(i, mat, A, c));
            else
                owned.emplace_back(new UniaxialFiber2d(i, mat, A, c(0)));
            fibers.push_back(owned.back().get());
            delete cells[i];
        }
        delete[] cells;
    }
};

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

TEST(FiberSection2dTest, ElasticRigiditiesOfARectangle) {
    ElasticMaterial steel(1, 1000.0);
    Rectangle rect(steel, 1.0, 1.0, 10, 1, false);
    FiberSection2d s(1, static_cast<int>(rect.fibers.size()), rect.fibers.data());
    s.setTrialSectionDeformation(vec({0.001, 0.002}));
    const Matrix &k = s.getSectionTangent();
    EXPECT_NEAR(k(0, 0), 1000.0, 1e-9);
    // midpoint rule over 10 layers: E b h^3 / 12 (1 - 1/n^2)
    EXPECT_NEAR(k(1, 1), 1000.0 / 12.0 * (1.0 - 1.0 / 100.0), 1e-9);
    EXPECT_NEAR(k(0, 1), 0.0, 1e-12);
    const Vector &r = s.getStressResultant();
    EXPECT_NEAR(r(0), 1.0, 1e-12);
    EXPECT_NEAR(r(1), 82.5 * 0.002, 1e-12);
}

// Elastic-perfectly-plastic rectangle (fy = 1, b = h = 1): first yield at kappa = eps_y / y_outer with
// M = fy b h^2/6 (1 + 1/n); full plasticity M = fy b h^2/4; the error shrinks with refinement.
TEST(FiberSection2dTest, YieldAndPlasticMomentOfAnEPPRectangle) {
    ElasticPPMaterial epp(2, 1000.0, 0.001);
    struct Case {
        int n;
        double tolPlastic;
    } cases[] = {{10, 1e-12}, {20, 1e-12}, {40, 1e-12}};
    double lastYieldError = 1.0;
    for (const Case &c : cases) {
        Rectangle rect(epp, 1.0, 1.0, c.n, 1, false);
        FiberSection2d s(1, c.n, rect.fibers.data());
        double yOuter = 0.5 - 0.5 / c.n;
        s.setTrialSectionDeformation(vec({0.0, 0.001 / yOuter}));
        double M = s.getStressResultant()(1);
        EXPECT_NEAR(M, 1.0 / 6.0 * (1.0 + 1.0 / c.n), 1e-9) << c.n;
        double yieldError = std::fabs(M - 1.0 / 6.0);
        EXPECT_LT(yieldError, lastYieldError);
        lastYieldError = yieldError;
        s.setTrialSectionDeformation(vec({0.0, 1.0}));
        EXPECT_NEAR(s.getStressResultant()(1), 0.25, c.tolPlastic) << c.n;
        EXPECT_NEAR(s.getStressResultant()(0), 0.0, 1e-12);
        EXPECT_NEAR(s.getSectionTangent()(1, 1), 0.0, 1e-12);
    }
}

// Axial strain e0 with curvature k puts the neutral axis at y = e0/k above the centroid; with an
// elastic law N = EA e0 and M = EI k whatever the shift.
TEST(FiberSection2dTest, AxialStrainShiftsTheNeutralAxis) {
    ElasticMaterial elastic(1, 1000.0);
    Rectangle rect(elastic, 1.0, 1.0, 20, 1, false);
    FiberSection2d s(1, 20, rect.fibers.data());
    double e0 = 0.0005, k = 0.002;
    s.setTrialSectionDeformation(vec({e0, k}));
    int signChanges = 0;
    double yPrev = 0, ePrev = 0;
    for (int i = 0; i < s.getNumFibers(); i++) {
        double y, A;
        s.getFiber(i, y, A);
        double eps = s.getFiberMaterial(i)->getStrain();
        EXPECT_NEAR(eps, e0 - y * k, 1e-15);
        if (i > 0 && eps * ePrev < 0) {
            signChanges++;
            double yZero = yPrev + (y - yPrev) * ePrev / (ePrev - eps);
            EXPECT_NEAR(yZero, e0 / k, 1e-12);
        }
        yPrev = y, ePrev = eps;
    }
    EXPECT_EQ(signChanges, 1);
    // With plasticity the axial force stays with the fibers: N = sum sigma A exactly
    ElasticPPMaterial epp(2, 1000.0, 0.001);
    Rectangle r2(epp, 1.0, 1.0, 20, 1, false);
    FiberSection2d p(2, 20, r2.fibers.data());
    p.setTrialSectionDeformation(vec({0.0005, 0.02}));
    // fibers above y = 0.025 are in compression (beyond yield), below in tension
    double N = 0.0;
    for (int i = 0; i < 20; i++)
        N += p.getFiberMaterial(i)->getStress() * 0.05;
    EXPECT_NEAR(p.getStressResultant()(0), N, 1e-12);
    EXPECT_GT(N, 0.0);
}

TEST(FiberSection2dTest, CentroidAndAddFiberAgree) {
    ElasticMaterial m(1, 1.0);
    UniaxialFiber2d f0(0, m, 1.0, 0.0), f1(1, m, 1.0, 2.0);
    Fiber *fibers[2] = {&f0, &f1};
    FiberSection2d built(1, 2, fibers);
    FiberSection2d grown;
    grown.addFiber(f0);
    grown.addFiber(f1);
    EXPECT_DOUBLE_EQ(built.getCentroid(), 1.0);
    EXPECT_DOUBLE_EQ(grown.getCentroid(), 1.0);
    built.setTrialSectionDeformation(vec({0.0, 0.1}));
    EXPECT_NEAR(built.getFiberMaterial(0)->getStrain(), 0.1, 1e-15);
    EXPECT_NEAR(built.getFiberMaterial(1)->getStrain(), -0.1, 1e-15);
    EXPECT_NEAR(built.getSectionTangent()(0, 1), 0.0, 1e-15);
}

TEST(FiberSection2dTest, CopyRevertAndCommitKeepState) {
    ElasticPPMaterial epp(2, 1000.0, 0.001);
    Rectangle rect(epp, 1.0, 1.0, 10, 1, false);
    FiberSection2d s(1, 10, rect.fibers.data());
    s.setTrialSectionDeformation(vec({0.0, 0.05}));
    s.commitState();
    Vector committed(s.getStressResultant());
    s.setTrialSectionDeformation(vec({0.0, -0.05}));
    s.revertToLastCommit();
    EXPECT_NEAR(s.getStressResultant()(1), committed(1), 1e-12);
    std::unique_ptr<SectionForceDeformation> c(s.getCopy());
    EXPECT_NEAR(c->getStressResultant()(1), committed(1), 1e-12);
    // unloading from the committed plastic state is elastic in the copy as in the source
    c->setTrialSectionDeformation(vec({0.0, 0.049}));
    s.setTrialSectionDeformation(vec({0.0, 0.049}));
    EXPECT_NEAR(c->getStressResultant()(1), s.getStressResultant()(1), 1e-12);
}

// Area and second moment of the geometry: chord cells of a circular patch and bars of the layers.
TEST(SectionGeometryTest, CircularPatchAndLayersGiveTheirGeometry) {
    struct Case {
        int nc, nr;
        double ri, ro;
    } cases[] = {{8, 1, 0.0, 1.0}, {16, 3, 0.5, 1.0}, {36, 4, 0.2, 2.0}};
    for (const Case &c : cases) {
        Vector centre(2);
        CircPatch patch(1, c.nc, c.nr, centre, c.ri, c.ro, 0.0, 360.0);
        Cell **cells = patch.getCells();
        double A = 0.0;
        for (int i = 0; i < patch.getNumCells(); i++) {
            A += cells[i]->getArea();
            delete cells[i];
        }
        delete[] cells;
        EXPECT_NEAR(A, c.nc / 2.0 * std::sin(2.0 * M_PI / c.nc) * (c.ro * c.ro - c.ri * c.ri), 1e-12) << c.nc;
    }
    Vector centre(2);
    CircReinfLayer ring(1, 8, 0.1, centre, 1.0);
    ReinfBar *bars = ring.getReinfBars();
    double A = 0.0, Iy = 0.0;
    for (int i = 0; i < 8; i++) {
        A += bars[i].getArea();
        Iy += bars[i].getArea() * bars[i].getPosition()(0) * bars[i].getPosition()(0);
    }
    delete[] bars;
    EXPECT_NEAR(A, 0.8, 1e-14);
    EXPECT_NEAR(Iy, 0.4, 1e-14);
    Vector p0(2), p1(2);
    p1(1) = 2.0;
    StraightReinfLayer line(1, 3, 1.0, p0, p1);
    bars = line.getReinfBars();
    EXPECT_NEAR(bars[1].getPosition()(1), 1.0, 1e-15);
    EXPECT_NEAR(bars[2].getPosition()(1), 2.0, 1e-15);
    delete[] bars;
    CircReinfLayer single(1, 1, 0.1, centre, 1.0);
    EXPECT_EQ(single.getReinfBars(), nullptr);
}

TEST(SectionGeometryTest, QuadCellsAndCrossedPatches) {
    Matrix v(4, 2);
    v(1, 0) = 1.0, v(2, 0) = 1.0, v(2, 1) = 1.0, v(3, 1) = 1.0;
    QuadPatch square(1, 2, 1, v);
    Cell **cells = square.getCells();
    EXPECT_NEAR(cells[0]->getArea(), 0.5, 1e-15);
    EXPECT_NEAR(cells[0]->getCentroidPosition()(0), 0.25, 1e-15);
    EXPECT_NEAR(cells[1]->getCentroidPosition()(0), 0.75, 1e-15);
    EXPECT_NEAR(cells[1]->getCentroidPosition()(1), 0.5, 1e-15);
    delete cells[0], delete cells[1];
    delete[] cells;
    EXPECT_FALSE(square.isDegenerate());
    Matrix crossed(v);
    crossed(2, 0) = 0.0, crossed(3, 0) = 1.0;  // I J L K order: the sides JK and LI cross
    EXPECT_TRUE(QuadPatch(1, 2, 2, crossed).isDegenerate());
    EXPECT_EQ(QuadPatch(1, 0, 2, v).getCells(), nullptr);
}

// A symmetric square in 3-D: EIz = EIy, no coupling; full plasticity under one curvature gives
// fy b h^2/4 about that axis, and under equal curvatures a point of the interaction surface with
// equal moments inside the uniaxial capacity.
TEST(FiberSection3dTest, BiaxialBendingOfASymmetricSection) {
    ElasticMaterial elastic(1, 1000.0);
    Rectangle rect(elastic, 1.0, 1.0, 20, 20, true);
    FiberSection3d s(1, 400, rect.fibers.data());
    s.setTrialSectionDeformation(vec({0.0, 0.001, 0.002}));
    const Matrix &k = s.getSectionTangent();
    double I = 1000.0 / 12.0 * (1.0 - 1.0 / 400.0);
    EXPECT_NEAR(k(0, 0), 1000.0, 1e-9);
    EXPECT_NEAR(k(1, 1), I, 1e-9);
    EXPECT_NEAR(k(2, 2), I, 1e-9);
    EXPECT_NEAR(k(1, 2), 0.0, 1e-9);
    EXPECT_NEAR(s.getStressResultant()(1), I * 0.001, 1e-9);
    EXPECT_NEAR(s.getStressResultant()(2), I * 0.002, 1e-9);

    ElasticPPMaterial epp(2, 1000.0, 0.001);
    Rectangle r2(epp, 1.0, 1.0, 20, 20, true);
    FiberSection3d p(2, 400, r2.fibers.data());
    p.setTrialSectionDeformation(vec({0.0, 1.0, 0.0}));
    EXPECT_NEAR(p.getStressResultant()(1), 0.25, 1e-12);
    EXPECT_NEAR(p.getStressResultant()(2), 0.0, 1e-12);
    p.setTrialSectionDeformation(vec({0.0, 1.0, -1.0}));
    double Mz = p.getStressResultant()(1), My = p.getStressResultant()(2);
    // diagonal neutral axis through a square: |Mz| = |My| = fy b h^2 / 6 (two triangular stress blocks)
    EXPECT_NEAR(std::fabs(Mz), 1.0 / 6.0, 2e-3);
    EXPECT_NEAR(std::fabs(My), 1.0 / 6.0, 2e-3);
}

TEST(FiberSectionGJTest, TwistIsUncoupledTorsion) {
    ElasticMaterial elastic(1, 1000.0);
    Rectangle rect(elastic, 1.0, 1.0, 4, 4, true);
    FiberSectionGJ s(1, 16, rect.fibers.data(), 2.0);
    s.setTrialSectionDeformation(vec({0.0, 0.0, 0.0, 0.3}));
    const Vector &r = s.getStressResultant();
    EXPECT_NEAR(r(0), 0.0, 1e-15);
    EXPECT_NEAR(r(3), 0.6, 1e-15);
    const Matrix &k = s.getSectionTangent();
    EXPECT_DOUBLE_EQ(k(3, 3), 2.0);
    EXPECT_DOUBLE_EQ(k(0, 3), 0.0);
    EXPECT_EQ(s.getType()(3), 6);
    std::unique_ptr<SectionForceDeformation> c(s.getCopy());
    EXPECT_DOUBLE_EQ(c->getSectionTangent()(3, 3), 2.0);
}

TEST(SectionAggregatorTest, AddsUncoupledSpringsAndOwnsItsResults) {
    ElasticMaterial elastic(1, 1000.0);
    Rectangle rect(elastic, 1.0, 1.0, 10, 1, false);
    FiberSection2d fs(1, 10, rect.fibers.data());
    ElasticMaterial shear(7, 50.0), torsion(8, 30.0);
    UniaxialMaterial *mats[2] = {&shear, &torsion};
    ID codes(2);
    codes(0) = 3, codes(1) = 6;
    SectionAggregator a(5, fs, 2, mats, codes);
    EXPECT_EQ(a.getOrder(), 4);
    const ID &type = a.getType();
    EXPECT_EQ(type(0), 2);
    EXPECT_EQ(type(1), 1);
    EXPECT_EQ(type(2), 3);
    EXPECT_EQ(type(3), 6);
    a.setTrialSectionDeformation(vec({0.001, 0.0, 0.02, 0.1}));
    const Matrix &k = a.getSectionTangent();
    EXPECT_DOUBLE_EQ(k(2, 2), 50.0);
    EXPECT_DOUBLE_EQ(k(3, 3), 30.0);
    EXPECT_DOUBLE_EQ(k(2, 0), 0.0);
    EXPECT_DOUBLE_EQ(k(3, 2), 0.0);
    // a second aggregator never overwrites the first one's results, also when nested in it
    SectionAggregator outer(6, a, 1, mats, codes);
    const Vector &ra = a.getStressResultant();
    outer.setTrialSectionDeformation(vec({0.0, 0.0, 0.0, 0.0, 1.0}));
    outer.getStressResultant();
    EXPECT_NEAR(ra(2), 1.0, 1e-12);
    EXPECT_NEAR(ra(3), 3.0, 1e-12);
    EXPECT_EQ(outer.getOrder(), 5);
}

// A component on a plateau (zero tangent) takes the stand-in flexibility 1e14, status 1 and its bit in
// the stand-in mask, in the tangent flexibility only (the initial one is formed); a nested aggregator's
// marks keep their places. A section whose own flexibility cannot be formed keeps its negative status
// and no marks, with or without a plateau beside it.
TEST(SectionAggregatorTest, PlateauComponentsTakeTheStandInAndAreMarked) {
    ElasticMaterial elastic(1, 1000.0), torsion(8, 30.0);
    ElasticPPMaterial plateau(2, 100.0, 0.01);
    Rectangle rect(elastic, 1.0, 1.0, 10, 1, false);
    FiberSection2d fs(1, 10, rect.fibers.data());
    UniaxialMaterial *mats[2] = {&plateau, &torsion};
    ID codes(2);
    codes(0) = 3, codes(1) = 6;
    SectionAggregator a(5, fs, 2, mats, codes);
    a.setTrialSectionDeformation(vec({0.0, 0.0, 0.02, 0.1}));  // the shear past its yield strain 0.01
    const Matrix &f = a.getSectionFlexibility();
    EXPECT_EQ(a.getLastFlexibilityStatus(), 1);
    EXPECT_EQ(a.getLastStandIns(), std::uint64_t(1) << 2);
    EXPECT_EQ(f(2, 2), 1.0e14);
    EXPECT_EQ(f(3, 3), 1.0 / 30.0);
    const Matrix &f0 = a.getInitialFlexibility();
    EXPECT_EQ(a.getLastFlexibilityStatus(), 0);
    EXPECT_EQ(a.getLastStandIns(), 0u);
    EXPECT_EQ(f0(2, 2), 1.0 / 100.0);
    // nested: the inner shear at 2, the outer plateau at 4
    UniaxialMaterial *outerMats[1] = {&plateau};
    ID outerCodes(1);
    outerCodes(0) = 4;
    SectionAggregator outer(6, a, 1, outerMats, outerCodes);
    outer.setTrialSectionDeformation(vec({0.0, 0.0, 0.02, 0.1, 0.05}));
    outer.getSectionFlexibility();
    EXPECT_EQ(outer.getLastFlexibilityStatus(), 1);
    EXPECT_EQ(outer.getLastStandIns(), (std::uint64_t(1) << 2) | (std::uint64_t(1) << 4));
    outer.getInitialFlexibility();
    EXPECT_EQ(outer.getLastFlexibilityStatus(), 0);
    EXPECT_EQ(outer.getLastStandIns(), 0u);
    // every fiber yielded: the fiber section has no tangent at all
    Rectangle yielded(plateau, 1.0, 1.0, 10, 1, false);
    FiberSection2d fy(3, 10, yielded.fibers.data());
    for (UniaxialMaterial *addition : {static_cast<UniaxialMaterial *>(&torsion), static_cast<UniaxialMaterial *>(&plateau)}) {
        UniaxialMaterial *m[1] = {addition};
        ID c(1);
        c(0) = 3;
        SectionAggregator b(7, fy, 1, m, c);
        b.setTrialSectionDeformation(vec({0.05, 0.0, 0.02}));
        b.getSectionFlexibility();
        EXPECT_LT(b.getLastFlexibilityStatus(), 0) << "addition " << addition->getTag();
        EXPECT_EQ(b.getLastStandIns(), 0u) << "addition " << addition->getTag();
    }
}

}  // namespace

#include "domain/Parameter.h"
#include "material/section/RCSectionIntegration.h"

namespace {

// d(Mz)/d(depth) of an unsymmetric RC layout (Atop != Abottom, so the centroid is off mid-depth)
// under pure curvature against a central difference of two sections: the moment arm of the location
// rate is measured from the centroid.
TEST(FiberSection2dTest, DepthSensitivityOfAnUnsymmetricLayoutMatchesFiniteDifference) {
    ElasticMaterial mat(1, 1000.0);
    auto moment = [&](double d, bool sensitivity, double &dM) {
        RCSectionIntegration rule(d, 10.0, 6.0, 1.0, 0.5, 2.0, 8, 2, 4);
        int n = rule.getNumFibers(0);
        std::vector<UniaxialMaterial *> mats(n, &mat);
        FiberSection2d s(1, n, mats.data(), rule);
        EXPECT_GT(std::fabs(s.getCentroid()), 1e-3);
        Parameter p;
        if (sensitivity) {
            const char *words[] = {"integration", "d"};
            EXPECT_EQ(s.setParameter(words, 2, p), 0);
            p.activate(true);
        }
        s.setTrialSectionDeformation(vec({0.0, 0.003}));
        if (sensitivity)
            dM = s.getStressResultantSensitivity(1, true)(1);
        return s.getStressResultant()(1);
    };
    double dM = 0.0, unused;
    moment(20.0, true, dM);
    double h = 1e-5;
    double fd = (moment(20.0 + h, false, unused) - moment(20.0 - h, false, unused)) / (2 * h);
    EXPECT_NEAR(dM, fd, 1e-6 * std::fabs(fd));
}

// Every layout value of an unsymmetric RC layout moves its area centroid, from which the fibers'
// strains are measured. Concrete and steel of different moduli, under axial strain and curvature
// together: (N, M) and the initial tangent's sensitivities equal central differences of sections
// built with the value moved by +-h.
TEST(FiberSection2dTest, LayoutSensitivitiesOfAnUnsymmetricRCSectionMatchFiniteDifferences) {
    ElasticMaterial concrete(1, 3000.0), steel(2, 29000.0);
    // d, b, Atop, Abottom, Aside, cover, in the rule's constructor order
    const double base[6] = {20.0, 12.0, 3.0, 1.0, 0.5, 2.0};
    const struct {
        const char *name;
        int index;
    } cases[] = {{"d", 0}, {"b", 1}, {"Atop", 2}, {"Abottom", 3}, {"Aside", 4}, {"cover", 5}};
    const Vector e = vec({2e-4, 3e-4});
    struct Result {
        double s[2], k[3], ds[2], dk[3];
    };
    auto evaluate = [&](const char *name, int index, double value, bool sensitivity) {
        double v[6];
        std::copy(base, base + 6, v);
        v[index] = value;
        RCSectionIntegration rule(v[0], v[1], v[2], v[3], v[4], v[5], 6, 2, 4);
        const int n = rule.getNumFibers(0);
        std::vector<UniaxialMaterial *> mats(n);
        rule.arrangeFibers(mats.data(), &concrete, &concrete, &steel);
        FiberSection2d s(1, n, mats.data(), rule);
        Parameter p;
        if (sensitivity) {
            const char *words[] = {"integration", name};
            EXPECT_EQ(s.setParameter(words, 2, p), 0);
            p.activate(true);
        }
        s.setTrialSectionDeformation(e);
        Result r{};
        const Vector &sr = s.getStressResultant();
        const Matrix &k = s.getInitialTangent();
        r.s[0] = sr(0), r.s[1] = sr(1);
        r.k[0] = k(0, 0), r.k[1] = k(0, 1), r.k[2] = k(1, 1);
        if (sensitivity) {
            const Vector &ds = s.getStressResultantSensitivity(1, true);
            const Matrix &dk = s.getInitialTangentSensitivity(1);
            r.ds[0] = ds(0), r.ds[1] = ds(1);
            r.dk[0] = dk(0, 0), r.dk[1] = dk(0, 1), r.dk[2] = dk(1, 1);
            EXPECT_EQ(dk(1, 0), dk(0, 1));
        }
        return r;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const double v = base[c.index], h = 1e-5 * v;
        const Result r = evaluate(c.name, c.index, v, true);
        const Result up = evaluate(c.name, c.index, v + h, false);
        const Result dn = evaluate(c.name, c.index, v - h, false);
        // The resultants and rigidities are rational in the layout value on its own scale v: the
        // difference's truncation is near (h/v)^2 = 1e-10 of x/v, and the rounding of the fiber
        // sums (1e-15 of x, 30 fibers) over h is 1e-10 of x/v as well. 1e-8 of x/v holds both;
        // the centroid's rate left out errs by 1e-3 of it and more.
        for (int j = 0; j < 2; j++)
            EXPECT_NEAR(r.ds[j], (up.s[j] - dn.s[j]) / (2 * h), 1e-8 * std::fabs(r.s[j]) / v) << "ds(" << j << ")";
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(r.dk[j], (up.k[j] - dn.k[j]) / (2 * h), 1e-8 * std::fabs(r.k[j]) / v) << "dk entry " << j;
    }
}

}  // namespace

#include "../../core/AllocationCounter.h"
#include "core/DummyStream.h"
#include "domain/Information.h"
#include "recorder/Response.h"

namespace {

// State determination of fiber sections and the condensing reductions runs without heap traffic.
TEST(FiberSection2dTest, StateDeterminationAllocatesNothing) {
    ElasticPPMaterial epp(2, 1000.0, 0.001);
    Rectangle r2(epp, 1.0, 1.0, 50, 1, false);
    FiberSection2d s(1, 50, r2.fibers.data());
    Rectangle r3(epp, 1.0, 1.0, 10, 10, true);
    FiberSection3d s3(2, 100, r3.fibers.data());
    Vector e2 = vec({0.0001, 0.01}), e3 = vec({0.0001, 0.01, -0.005});
    s.setTrialSectionDeformation(e2);
    s3.setTrialSectionDeformation(e3);
    long before = allocationCount();
    for (int i = 0; i < 10; i++) {
        s.setTrialSectionDeformation(e2);
        s.getStressResultant();
        s.getSectionTangent();
        s3.setTrialSectionDeformation(e3);
        s3.getStressResultant();
        s3.getSectionTangent();
    }
    EXPECT_EQ(allocationCount(), before);
}

// Fiber queries of the recorder: nearest fiber by coordinates, restricted to a material tag.
TEST(FiberSection2dTest, FiberQueryPicksTheNearestFiber) {
    ElasticMaterial m1(1, 1.0), m2(2, 2.0);
    UniaxialFiber2d f0(0, m1, 1.0, 0.0), f1(1, m2, 1.0, 2.0);
    Fiber *fibers[2] = {&f0, &f1};
    FiberSection2d s(1, 2, fibers);
    s.setTrialSectionDeformation(vec({0.0, 0.1}));
    DummyStream out;
    const char *byPoint[] = {"fiber", "1.9", "0", "stress"};
    std::unique_ptr<Response> r(s.setResponse(byPoint, 4, out));
    ASSERT_NE(r, nullptr);
    r->getResponse();
    EXPECT_NEAR(r->getInformation().theDouble, -0.2, 1e-15);  // fiber at y = 2, E = 2, strain -0.1
    const char *byMaterial[] = {"fiber", "1.9", "0", "1", "stress"};
    r.reset(s.setResponse(byMaterial, 5, out));
    ASSERT_NE(r, nullptr);
    r->getResponse();
    EXPECT_NEAR(r->getInformation().theDouble, 0.1, 1e-15);  // only the fiber at y = 0 has material 1
    const char *missing[] = {"fiber", "1.9", "0", "7", "stress"};
    EXPECT_EQ(s.setResponse(missing, 5, out), nullptr);
    const char *outOfRange[] = {"fiber", "5", "stress"};
    EXPECT_EQ(s.setResponse(outOfRange, 3, out), nullptr);
}

}  // namespace

namespace {

TEST(FiberSectionGJTest, FlexibilityIsTheInverseTangent) {
    ElasticPPMaterial epp(2, 1000.0, 0.001);
    Rectangle rect(epp, 1.0, 2.0, 6, 4, true);
    FiberSectionGJ s(1, 24, rect.fibers.data(), 5.0);
    s.setTrialSectionDeformation(vec({0.0002, 0.001, -0.0015, 0.01}));
    Matrix k(s.getSectionTangent());
    Matrix f(s.getSectionFlexibility());
    Matrix product = k * f;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_NEAR(product(i, j), i == j ? 1.0 : 0.0, 1e-10);
    long before = allocationCount();
    s.getSectionFlexibility();
    EXPECT_EQ(allocationCount(), before);
}

}  // namespace
