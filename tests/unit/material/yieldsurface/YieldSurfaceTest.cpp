#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "../../core/FloatingPointFlags.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/yieldsurface/Attalla2D.h"
#include "material/yieldsurface/ElTawil2D.h"
#include "material/yieldsurface/ElTawil2DUnSym.h"
#include "material/yieldsurface/Hajjar2D.h"
#include "material/yieldsurface/NullYS2D.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/NullEvolution.h"

namespace {

// Section convention: force (N, M); x = M, y = -N (compression positive).
Vector force(double N, double M) {
    Vector f(2);
    f(0) = N;
    f(1) = M;
    return f;
}

std::unique_ptr<YieldSurface_BC2D> onSection(YieldSurface_BC *prototype) {
    std::unique_ptr<YieldSurface_BC2D> ys(static_cast<YieldSurface_BC2D *>(prototype->getCopy()));
    ys->setTransformation(1, 0, 1, -1);
    return ys;
}

// The moment capacity at axial force N: the M > 0 where the hull, mapped from force, changes sign.
double momentCapacity(YieldSurface_BC2D &ys, double N, double Mmax) {
    auto h = [&](double M) {
        double x, y;
        ys.toSurfaceCoord(force(N, M), x, y);
        return ys.getSurfaceDrift(x, y);
    };
    double lo = 0, hi = Mmax;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (h(mid) > 0 ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

int location(YieldSurface_BC2D &ys, double N, double M) {
    Vector f = force(N, M);
    return ys.getTrialForceLocation(f);
}

}  // namespace

TEST(YieldSurface, ShapeCapacitiesAtClosedFormPoints) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D orbison(1, 100, 500, unit);
    ElTawil2D elTawil(2, 100, 300, 1000, -800, unit);
    Attalla2D attalla(3, 1, 1, unit);
    struct Case {
        const char *name;
        YieldSurface_BC *ys;
        double N, M, Mmax;
    };
    const Case cases[] = {
        // Orbison: x^2 = (1 - 1.15 y^2 + 0.15 y^6) / (1 + 3.67 y^2)
        {"Orbison y 0", &orbison, 0.0, 100.0, 200},
        {"Orbison y 0.5", &orbison, -250.0, 61.05734, 200},
        {"Orbison y 0.8", &orbison, -400.0, 30.09588, 200},
        // El-Tawil, translated by the balance force 300
        {"ElTawil balance", &elTawil, -300.0, 100.0, 200},
        {"ElTawil compression", &elTawil, -650.0, 100 * (1 - std::pow(0.5, 1.6)), 200},
        {"ElTawil tension", &elTawil, 250.0, 100 * (1 - std::pow(0.5, 1.9)), 200},
        {"Attalla y 0", &attalla, 0.0, 1.0, 2},
        {"Attalla y 0.5", &attalla, -0.5, 0.573160, 2},
    };
    for (const Case &c : cases) {
        auto ys = onSection(c.ys);
        EXPECT_NEAR(momentCapacity(*ys, c.N, c.Mmax), c.M, 2e-6 * c.Mmax) << c.name;
        // on the surface by location, inside just below, outside just above
        EXPECT_EQ(location(*ys, c.N, c.M), 0) << c.name;
        EXPECT_EQ(location(*ys, c.N, 0.98 * c.M), -1) << c.name;
        EXPECT_EQ(location(*ys, c.N, 1.02 * c.M), 1) << c.name;
    }
    // Attalla's cap near the axial axis
    EXPECT_NEAR(attalla.getSurfaceDrift(0, 0.96), -0.02, 1e-12);
    EXPECT_NEAR(orbison.getSurfaceDrift(0, 0), -1, 1e-15);
    EXPECT_NEAR(orbison.getSurfaceDrift(0, 1), 0, 1e-15);
}

TEST(YieldSurface, HajjarCoefficientsCapacitiesAndCentre) {
    NullEvolution unit(1, 1.0, 1.0);
    Hajjar2D hajjar(4, unit, 10, 10, 0.5, 5, 50);
    EXPECT_NEAR(hajjar.getC(1), 0.945894, 1e-6);
    EXPECT_NEAR(hajjar.getC(2), 1.611080, 1e-6);
    EXPECT_NEAR(hajjar.getC(3), 1.820760, 1e-6);
    EXPECT_NEAR(hajjar.getCap(1), 1355, 1e-9);
    EXPECT_NEAR(hajjar.getCap(0), 3806.19, 0.01);
    EXPECT_NEAR(hajjar.getCentroidY(), 0.107809, 1e-6);
    auto ys = onSection(&hajjar);
    const Vector &e = ys->getExtent();
    EXPECT_NEAR(e(0), 1.028203, 1e-6);
    EXPECT_NEAR(e(2), 0.787846, 1e-6);
    // the copy keeps the plastic centre
    EXPECT_NEAR(ys->getEvolutionModel().getTrialTranslation(1), 0.107809, 1e-6);
}

// Every gradient is d(hull)/d(force) in the element's components: compare with central differences
// of the hull evaluated from force, on the general part and on the caps.
TEST(YieldSurface, GradientsAreHullDerivativesInForceUnits) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D orbison(1, 100, 500, unit);
    ElTawil2D elTawil(2, 100, 300, 1000, -800, unit);
    Attalla2D attalla(3, 50, 400, unit);
    Hajjar2D hajjar(4, unit, 10, 10, 0.5, 5, 50);
    ElTawil2DUnSym unsym(5, 120, 300, -80, 200, 1000, -800, unit);
    struct Case {
        const char *name;
        YieldSurface_BC *ys;
        double N, Mmax;
    };
    const Case cases[] = {
        {"Orbison", &orbison, -250, 200},       {"Orbison tension", &orbison, 300, 200},
        {"ElTawil comp.", &elTawil, -650, 200}, {"ElTawil tension", &elTawil, 250, 200},
        {"Attalla", &attalla, -200, 100},
        {"Attalla cap", &attalla, -386, 100},   {"Hajjar", &hajjar, -300, 8000},
        {"UnSym", &unsym, -500, 300},
    };
    for (const Case &c : cases) {
        auto ys = onSection(c.ys);
        const double M = momentCapacity(*ys, c.N, c.Mmax);
        Matrix G(2, 1);
        Vector f = force(c.N, M);
        ys->getTrialGradient(G, f);
        auto h = [&](double N, double Mo) {
            double x, y;
            ys->toSurfaceCoord(force(N, Mo), x, y);
            return ys->getSurfaceDrift(x, y);
        };
        const double dN = 1e-4 * c.ys->getCap(1), dM = 1e-4 * c.ys->getCap(0);
        const double gN = (h(c.N + dN, M) - h(c.N - dN, M)) / (2 * dN);
        const double gM = (h(c.N, M + dM) - h(c.N, M - dM)) / (2 * dM);
        EXPECT_NEAR(G(1, 0), gM, 1e-4 * std::fabs(gM) + 1e-12) << c.name;
        // the caps give d/dy = +-1 on a hull whose y is the normalised force
        EXPECT_NEAR(G(0, 0), gN, 2e-3 * std::fabs(gN) + 1e-12) << c.name;
    }
}

TEST(YieldSurface, OrbisonNormalisedGradientAndSurfaceReturns) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D orbison(1, 1, 1, unit);
    std::unique_ptr<YieldSurface_BC2D> ys(static_cast<YieldSurface_BC2D *>(orbison.getCopy()));
    ys->setTransformation(0, 1, 1, 1);  // (x, y) directly
    Matrix G(2, 1);
    Vector f(2);
    f(0) = 0.6105734;
    f(1) = 0.5;
    ys->getTrialGradient(G, f);
    EXPECT_NEAR(G(0, 0), 2.341549, 1e-5);
    EXPECT_NEAR(G(1, 0), 2.490051, 1e-5);

    // drift is the radial distance from the surface along the ray from the origin
    EXPECT_NEAR(ys->getDrift(1.5, 0.0), 0.5, 1e-6);
    EXPECT_NEAR(ys->getDrift(0.0, -1.25), 0.25, 1e-6);

    // returns: to the origin along the ray, at constant y, at constant x
    struct Case {
        int algo;
        double x, y;
    };
    for (const Case &c : {Case{YieldSurface_BC::ReturnToOrigin, 0.9, 0.9}, Case{YieldSurface_BC::ReturnAtConstantY, 0.9, 0.5},
                          Case{YieldSurface_BC::ReturnAtConstantX, 0.9, 0.7}, Case{YieldSurface_BC::ReturnAtConstantY, 0.2, 0.5}}) {
        Vector p(2);
        p(0) = c.x;
        p(1) = c.y;
        ys->setToSurface(p, c.algo);
        EXPECT_NEAR(ys->getSurfaceDrift(p(0), p(1)), 0.0, 1e-6) << c.algo;
        if (c.algo == YieldSurface_BC::ReturnToOrigin) EXPECT_NEAR(p(0) / p(1), c.x / c.y, 1e-9);
        if (c.algo == YieldSurface_BC::ReturnAtConstantY) EXPECT_EQ(p(1), c.y);
        if (c.algo == YieldSurface_BC::ReturnAtConstantX) EXPECT_EQ(p(0), c.x);
    }
    // a point on the surface is left alone
    Vector on(2);
    on(0) = 1.0;
    on(1) = 0.0;
    EXPECT_EQ(ys->setToSurface(on, YieldSurface_BC::ReturnToOrigin), 0.0);
    EXPECT_EQ(on(0), 1.0);
}

TEST(YieldSurface, NonFiniteAndFarPointsStayBounded) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D orbison(1, 1, 1, unit);
    std::unique_ptr<YieldSurface_BC2D> ys(static_cast<YieldSurface_BC2D *>(orbison.getCopy()));
    ys->setTransformation(0, 1, 1, 1);
    EXPECT_TRUE(std::isnan(ys->getDrift(NAN, 0.2)));
    Vector f(2);
    f(0) = INFINITY;
    f(1) = 0.1;
    EXPECT_EQ(ys->getTrialForceLocation(f), -2);
    // a point far outside ends its march at ten times the extent: still outside
    const long before = YieldSurface_BC2D::hullEvaluations;
    EXPECT_GT(ys->getDrift(1e12, 3e11), 0.0);
    EXPECT_LT(YieldSurface_BC2D::hullEvaluations - before, 1000);
    // no direction to translate along: no translation
    Vector p(2), q(2);
    p(0) = q(0) = 1.2;
    p(1) = q(1) = 0.0;
    const Vector &t = ys->translationTo(p, q);
    EXPECT_EQ(t(0), 0.0);
    EXPECT_EQ(t(1), 0.0);

    NullYS2D never(7);
    std::unique_ptr<YieldSurface_BC> nullCopy(never.getCopy());
    nullCopy->setTransformation(0, 1, 1, 1);
    f(0) = 1e30;
    f(1) = -1e30;
    EXPECT_EQ(nullCopy->getTrialForceLocation(f), -1);
}

// A force point whose drift is exactly 0 (on the surface) and a segment of zero length there: the
// search for the crossing answers at once, and a translation to the point is none. On the positive
// x axis every point beyond the rhombus meets the surface at the same sx (the march and its
// interpolation depend on the ray alone), so the drift is x - sx, exact near 1, and x = 1 - d(1)
// has a drift of exactly 0.
TEST(YieldSurface, PointOnTheSurfaceNeedsNoSearch) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D orbison(1, 1, 1, unit);
    std::unique_ptr<YieldSurface_BC2D> ys(static_cast<YieldSurface_BC2D *>(orbison.getCopy()));
    ys->setTransformation(0, 1, 1, 1);
    const double xs = 1.0 - ys->getDrift(1.0, 0.0);
    ASSERT_EQ(ys->getDrift(xs, 0.0), 0.0);
    FloatingPointFlags flags;
    EXPECT_EQ(ys->interpolate(xs, 0.0, xs, 0.0), 0.0);
    EXPECT_EQ(ys->interpolate(0.0, 0.0, xs, 0.0), 1.0);  // the outer end on the surface
    Vector p(2), origin(2);
    p(0) = xs;
    const Vector &t = ys->translationTo(p, origin);
    EXPECT_EQ(t(0), 0.0);
    EXPECT_EQ(t(1), 0.0);
    EXPECT_EQ(flags.raised(FE_INVALID), "");
}

TEST(YieldSurface, ElTawilTranslationSurvivesCopyAndCommitScalesCapacities) {
    NullEvolution unit(1, 1.0, 1.0);
    ElTawil2D elTawil(2, 100, 300, 1000, -800, unit);
    std::unique_ptr<YieldSurface_BC> copy(elTawil.getCopy());
    std::unique_ptr<YieldSurface_BC> copyOfCopy(copy->getCopy());
    EXPECT_NEAR(copyOfCopy->getEvolutionModel().getTrialTranslation(1), 0.3, 1e-15);
    EXPECT_NEAR(copyOfCopy->getEvolutionModel().getCommitTranslation(1), 0.3, 1e-15);

    // the committed capacities follow the trial isotropic factors; the gradient divides by them
    NullEvolution scaled(2, 1.2, 0.8);
    Orbison2D orbison(3, 100, 50, scaled);
    auto ys = onSection(&orbison);
    Vector f = force(0.0, 120.0);  // x = 1.2 / 1.2 = 1 on the surface
    EXPECT_EQ(ys->getTrialForceLocation(f), 0);
    ys->commitState(f);
    Matrix G(2, 1);
    ys->getCommitGradient(G);
    EXPECT_NEAR(G(1, 0), 2.0 / 120.0, 1e-12);
    EXPECT_EQ(ys->getState(YieldSurface_BC::LoadingStateQuery), 1);
    EXPECT_EQ(ys->getState(5), -1);
}
