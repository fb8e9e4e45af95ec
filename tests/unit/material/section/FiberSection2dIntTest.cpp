#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/DummyStream.h"
#include "recorder/Response.h"
#include "material/section/FiberSection2dInt.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/InitStrainMaterial.h"
#include "material/uniaxial/Steel01.h"

namespace {
// Four strips of a concrete fiber (tag 1, softened by transverse tension) and a steel fiber (tag 1001),
// and one horizontal steel fiber.
struct WallSection : ::testing::Test {
    Concrete01 concrete{1, -30e3, -0.002, -6e3, -0.006};
    Steel01 steel{1001, 400e3, 2e8, 0.01};
    FiberSection2dInt *section = nullptr;
    void SetUp() override {
        const double y[4] = {-0.6, -0.2, 0.2, 0.6};
        Fiber *fibers[8];
        for (int j = 0; j < 4; j++) {
            fibers[2 * j] = new UniaxialFiber2d(2 * j, concrete, 0.08, y[j]);
            fibers[2 * j + 1] = new UniaxialFiber2d(2 * j + 1, steel, 0.0008, y[j]);
        }
        Fiber *h[1] = {new UniaxialFiber2d(0, steel, 0.0004, 0.0)};
        section = new FiberSection2dInt(1, 8, fibers, 1, h, 4, 0.2, 0, 0.2, 0, 0.2);
        for (Fiber *f : fibers)
            delete f;
        delete h[0];
    }
    void TearDown() override { delete section; }
    Vector set(const double e[3]) {
        Vector d(3);
        for (int i = 0; i < 3; i++)
            d(i) = e[i];
        section->setTrialSectionDeformationInt(d, 3.0);
        return Vector(section->getStressResultant());
    }
};
}  // namespace

// At a cracked, softening state the tangent is the derivative of the resultants (the transverse
// strain re-solved at every perturbation).
TEST_F(WallSection, TangentMatchesCentralDifferencesAtASofteningState) {
    ASSERT_TRUE(section->isValid());
    ASSERT_EQ(section->getNumStrips(), 4);
    const double e[3] = {-0.0004, 0.002, 0.002};
    set(e);
    const Matrix k(section->getSectionTangent());
    // cracked and softened: the axial stiffness is well below that of uncracked concrete and steel
    EXPECT_LT(k(0, 0), 0.8 * (4 * 0.08 * 3e7 + 4 * 0.0008 * 2e8));
    EXPECT_GT(k(0, 0), 0.0);
    const double h = 1e-7;
    for (int j = 0; j < 3; j++) {
        double ep[3] = {e[0], e[1], e[2]}, em[3] = {e[0], e[1], e[2]};
        ep[j] += h;
        em[j] -= h;
        const Vector sp = set(ep);
        const Vector sm = set(em);
        for (int i = 0; i < 3; i++) {
            const double fd = (sp(i) - sm(i)) / (2 * h);
            EXPECT_NEAR(k(i, j), fd, 2e-3 * (std::fabs(fd) + std::fabs(k(i, i)) * 1e-3) + 1.0)
                << "entry " << i << "," << j;
        }
    }
}

// Elastic strips: (EA, EI, GA/2-panel) by hand, and the state determination allocates nothing.
TEST(FiberSection2dIntElastic, ElasticStiffnessByHandAndNoAllocation) {
    ElasticMaterial elastic(1, 3e7);
    const double y[10] = {-0.9, -0.7, -0.5, -0.3, -0.1, 0.1, 0.3, 0.5, 0.7, 0.9};
    Fiber *fibers[10];
    for (int j = 0; j < 10; j++)
        fibers[j] = new UniaxialFiber2d(j, elastic, 0.04, y[j]);
    FiberSection2dInt section(1, 10, fibers, 0, nullptr, 10, 0.2, 0, 0.2, 0, 0.2);
    for (Fiber *f : fibers)
        delete f;
    ASSERT_TRUE(section.isValid());
    Vector d(3);
    d(0) = 1e-5;
    d(1) = 2e-4;
    d(2) = 3e-4;
    section.setTrialSectionDeformationInt(d, 6.0);
    const long before = allocationCount();
    section.setTrialSectionDeformationInt(d, 6.0);
    const Matrix &k = section.getSectionTangent();
    const Vector &s = section.getStressResultant();
    EXPECT_EQ(allocationCount() - before, 0);
    EXPECT_NEAR(k(0, 0), 1.2e7, 1.0);
    EXPECT_NEAR(std::fabs(k(1, 1)), 3.96e6, 1.0);
    EXPECT_NEAR(k(2, 2), 6e6, 1.0);
    EXPECT_NEAR(s(0), 1.2e7 * 1e-5, 1e-6);
    EXPECT_NEAR(std::fabs(s(2)), 6e6 * 3e-4, 1e-6);
}

TEST(FiberSection2dIntElastic, BadInputStripCountsAndThicknessesAreRefused) {
    ElasticMaterial elastic(1, 3e7);
    Fiber *fibers[2] = {new UniaxialFiber2d(0, elastic, 0.04, -0.5), new UniaxialFiber2d(1, elastic, 0.04, 0.5)};
    // {NStrip1, t1, NStrip2, t2}: inconsistent count, zero thickness, negative count
    const double cases[4][4] = {{3, 0.2, 0, 0.2}, {2, 0.0, 0, 0.2}, {3, 0.2, -1, 0.2}, {1, 0.2, 1, -0.2}};
    for (const auto &c : cases) {
        FiberSection2dInt s(1, 2, fibers, 0, nullptr, static_cast<int>(c[0]), c[1], static_cast<int>(c[2]), c[3],
                            0, 0.2);
        EXPECT_FALSE(s.isValid()) << c[0] << " " << c[1] << " " << c[2] << " " << c[3];
    }
    FiberSection2dInt good(1, 2, fibers, 0, nullptr, 1, 0.2, 1, 0.3, 0, 0.2);
    EXPECT_TRUE(good.isValid());
    for (Fiber *f : fibers)
        delete f;
}

namespace {
// The strip values the section reports under a response word (one strip here).
double stripValue(FiberSection2dInt &section, const char *word) {
    DummyStream out;
    const char *argv[1] = {word};
    std::unique_ptr<Response> r(section.setResponse(argv, 1, out));
    if (r == nullptr)
        return NAN;
    r->getResponse();
    return (*r->getInformation().theVector)(0);
}
}  // namespace

// Compression softening of a cracked panel: the compressive principal stress is the concrete law's
// times beta = 1 / (1 + 0.27 (-eps_t / ec - 0.37)) for the principal tension eps_t (ec = -0.002), and
// beta = 1 while eps_t stays below 0.37 |ec|. One concrete fiber, held transversally by a stiff
// horizontal fiber, under the axial strain -0.001 and the shear strain that makes eps_t 0.002 (0.0007).
TEST(FiberSection2dIntSoftening, CompressionIsSoftenedByTheTransverseTension) {
    Concrete01 concrete(1, -30e3, -0.002, -6e3, -0.006);
    ElasticMaterial stiff(1001, 1e12);
    UniaxialFiber2d vertical(0, concrete, 0.04, 0.0);
    UniaxialFiber2d horizontal(0, stiff, 0.04, 0.0);
    Fiber *fibers[1] = {&vertical};
    Fiber *hFibers[1] = {&horizontal};
    for (double tension : {0.002, 0.0007}) {
        FiberSection2dInt section(1, 1, fibers, 1, hFibers, 1, 0.2, 0, 0.2, 0, 0.2);
        ASSERT_TRUE(section.isValid());
        const double eY = -0.001, R = tension - 0.5 * eY;
        Vector d(3);
        d(0) = eY;
        d(2) = 2.0 * std::sqrt(R * R - 0.25 * eY * eY);
        section.setTrialSectionDeformationInt(d, 1.0);
        const double e1 = stripValue(section, "e1"), e2 = stripValue(section, "e2");
        const double s1 = stripValue(section, "s1"), s2 = stripValue(section, "s2");
        const bool firstTensile = e1 > e2;
        const double eT = firstTensile ? e1 : e2, eC = firstTensile ? e2 : e1;
        const double sC = firstTensile ? s2 : s1, sT = firstTensile ? s1 : s2;
        EXPECT_NEAR(eT, tension, 1e-6) << "the stiff horizontal fiber keeps eX near 0";
        Concrete01 law(2, -30e3, -0.002, -6e3, -0.006);
        law.setTrialStrain(eC, 0.0);
        const double beta = std::fmin(1.0, 1.0 / (1.0 + 0.27 * (-eT / -0.002 - 0.37)));
        if (tension == 0.002)
            EXPECT_NEAR(beta, 1.0 / 1.1701, 2e-3);
        else
            EXPECT_EQ(beta, 1.0);
        EXPECT_NEAR(sC, beta * law.getStress(), 1e-6 * std::fabs(law.getStress())) << "tension " << tension;
        EXPECT_NEAR(sT, 0.0, 1e-9) << "no tension in Concrete01";
    }
}

// A strip with no transverse equilibrium in reach: its horizontal steel is pre-strained by 10, so its
// transverse force is at least c E 9 = 1.8e5 in tension for every eX in [-1, 1] against at most 600
// of concrete compression. The solve fails, says so in its result, is counted and reports 201
// evaluations; without the pre-strain the same strip converges and nothing is counted.
TEST(FiberSection2dIntStrips, BadInputStripWithoutTransverseEquilibriumFails) {
    Concrete01 concrete(1, -30e3, -0.002, -6e3, -0.006);
    ElasticMaterial steel(1002, 2e8);
    UniaxialFiber2d vertical(0, concrete, 0.02, 0.0);
    Fiber *fibers[1] = {&vertical};
    FiberSection2dInt::StripSolveCounts &counts = FiberSection2dInt::stripSolveCounts();
    for (double preStrain : {0.0, 10.0}) {
        InitStrainMaterial preStrained(1003, steel, preStrain);
        UniaxialFiber2d horizontal(0, preStrained, 0.001, 0.0);
        Fiber *hFibers[1] = {&horizontal};
        FiberSection2dInt section(1, 1, fibers, 1, hFibers, 1, 0.2, 0, 0.2, 0, 0.2);
        ASSERT_TRUE(section.isValid());
        Vector d(3);
        d(0) = -0.0005;
        d(2) = 0.002;
        const FiberSection2dInt::StripSolveCounts before = counts;
        const int result = section.setTrialSectionDeformationInt(d, 1.0);
        EXPECT_EQ(counts.solves, before.solves + 1);
        if (preStrain == 0.0) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(counts.unconverged, before.unconverged);
            EXPECT_LE(stripValue(section, "iter"), 200.0);
        } else {
            EXPECT_LT(result, 0);
            EXPECT_EQ(counts.unconverged, before.unconverged + 1);
            EXPECT_GT(counts.worstResidual, 1.8e5 - 600.0);
            EXPECT_EQ(stripValue(section, "iter"), 201.0);
        }
    }
}
