#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/CombinedIsoKin2D01.h"
#include "material/yieldsurface/evolution/Isotropic2D01.h"
#include "material/yieldsurface/evolution/Kinematic2D01.h"
#include "material/yieldsurface/evolution/Kinematic2D02.h"
#include "material/yieldsurface/evolution/NullEvolution.h"
#include "material/yieldsurface/evolution/PeakOriented2D01.h"
#include "material/yieldsurface/hardening/MultiLinearKp.h"

namespace {

Vector vec(double a, double b) {
    Vector v(2);
    v(0) = a;
    v(1) = b;
    return v;
}

MultiLinearKp constantKp(int tag, double kp) { return MultiLinearKp(tag, vec(0, 1), vec(kp, kp)); }

// Orbison (Mp 100, Py 500) watching (x, y) = (f(0), f(1)) directly.
std::unique_ptr<YieldSurface_BC2D> surface(YS_Evolution &model) {
    Orbison2D proto(1, 100, 500, model);
    std::unique_ptr<YieldSurface_BC2D> ys(static_cast<YieldSurface_BC2D *>(proto.getCopy()));
    ys->setTransformation(0, 1, 1, 1);
    return ys;
}

}  // namespace

TEST(YieldSurfaceEvolution, MappingsBetweenDeformedAndUndeformedCoordinates) {
    NullEvolution m(1, 1.2, 0.8);
    m.setInitTranslation(vec(0.1, -0.2));
    double x = 0.5, y = 0.5;
    m.toDeformedCoord(x, y);
    EXPECT_NEAR(x, 0.7, 1e-15);
    EXPECT_NEAR(y, 0.2, 1e-15);
    m.toOriginalCoord(x, y);
    EXPECT_NEAR(x, 0.5, 1e-15);
    EXPECT_NEAR(y, 0.5, 1e-15);
    // a copy carries the factors, not the translation
    std::unique_ptr<YS_Evolution> c(m.getCopy());
    EXPECT_EQ(c->getTrialIsotropicFactor(1), 0.8);
    EXPECT_EQ(c->getTrialTranslation(0), 0.0);
}

// A plastic increment lamda at the moment capacity (100, 0) with gradient (2/Mp, 0): the
// kinematic model moves the surface by lamda Kp g / Mp, the isotropic one grows it by that much in
// both directions, the peak-oriented one does half of each.
TEST(YieldSurfaceEvolution, OnePlasticStepTranslatesOrGrowsTheSurface) {
    MultiLinearKp kp = constantKp(1, 5000);
    Kinematic2D01 kin(1, 0.1, kp, kp, 0.0);
    Isotropic2D01 iso(2, 0.1, kp, kp);
    PeakOriented2D01 peak(3, 0.1, kp, kp);
    const double lamda = 0.001, gx = 2.0 / 100.0;
    const double step = lamda * 5000 * gx / 100.0;  // 0.001 normalised
    struct Case {
        YS_Evolution *model;
        double translation, factor;
    };
    for (const Case &c : {Case{&kin, step, 1.0}, Case{&iso, 0.0, 1.0 + step}, Case{&peak, step / 2, 1.0 + step / 2}}) {
        auto ys = surface(*c.model);
        Vector F = vec(100, 0);
        Matrix G(2, 1);
        ys->getTrialGradient(G, F);
        EXPECT_NEAR(G(0, 0), gx, 1e-12);
        ys->modifySurface(lamda, F, G, 0);
        YS_Evolution &m = ys->getEvolutionModel();
        EXPECT_NEAR(m.getTrialTranslation(0), c.translation, 2e-7);  // return tolerance
        EXPECT_NEAR(m.getTrialTranslation(1), 0.0, 1e-12);
        EXPECT_NEAR(m.getTrialIsotropicFactor(0), c.factor, 1e-9);
        EXPECT_NEAR(m.getTrialIsotropicFactor(1), c.factor, 1e-9);
        // the advanced point lies on the moved surface, and the tangent gets Kp along x
        EXPECT_EQ(ys->getTrialForceLocation(F = vec(100 * (1 + step), 0)), 0);
        Matrix K(2, 2);
        ys->addPlasticStiffness(K);
        EXPECT_EQ(K(0, 0), 5000.0);
        EXPECT_EQ(K(1, 0), 0.0);
        // the flow went to the positive-x law only
        EXPECT_NEAR(m.getTrialPlasticStrains(0), lamda * gx, 1e-15);
        // update goes back to the committed state
        ys->update(0);
        EXPECT_EQ(m.getTrialTranslation(0), 0.0);
        EXPECT_EQ(m.getTrialIsotropicFactor(0), 1.0);
    }
}

TEST(YieldSurfaceEvolution, FloorFreezesAndRevertRestoresState) {
    // a softening law shrinks an isotropic surface until the floor freezes it
    MultiLinearKp soft = constantKp(1, -40000);
    Isotropic2D01 iso(1, 0.9, soft, soft);
    auto ys = surface(iso);
    Vector F = vec(100, 0);
    Matrix G(2, 1);
    ys->getTrialGradient(G, F);
    ys->modifySurface(0.04, F, G, 0);  // softening: shrink share 0.5, by 0.16 below the floor 0.9
    YS_Evolution &m = ys->getEvolutionModel();
    EXPECT_TRUE(m.getFreezeEvolution());
    EXPECT_EQ(m.getTrialIsotropicFactor(0), 1.0);
    EXPECT_EQ(m.getEquiPlasticStiffness()(0), 0.0);  // frozen: no plastic stiffness
    // the laws still received the flow; a revert brings back the committed state and lifts the freeze
    EXPECT_GT(m.getTrialPlasticStrains(0), 0.0);
    ys->revertToLastCommit();
    EXPECT_FALSE(m.getFreezeEvolution());
    EXPECT_EQ(m.getTrialPlasticStrains(0), 0.0);

    // reverting restores the flow sign: after a committed positive step, a negative trial flow
    // reverted reads the positive-x law again
    MultiLinearKp two(2, vec(0, 0.01), vec(1000, 2000));
    Kinematic2D01 kin(2, 0.1, two, two, 0.0);
    auto k = surface(kin);
    YS_Evolution &km = k->getEvolutionModel();
    Vector P = vec(100, 0);
    k->getTrialGradient(G, P);
    k->modifySurface(0.25, P, G, 0);  // flow 0.005 along +x: Kp 1500
    Vector Pm = vec(100 * (1 + km.getTrialTranslation(0)), 0);
    k->commitState(Pm);
    const double committedKp = km.getEquiPlasticStiffness()(0);
    EXPECT_NEAR(committedKp, 1500, 1e-6);
    Vector N = vec(-100 + 100 * km.getTrialTranslation(0), 0);
    k->getTrialGradient(G, N);
    k->modifySurface(0.1, N, G, 0);  // flow -0.002: the negative-x law, from 0, gives 1200
    EXPECT_NEAR(km.getEquiPlasticStiffness()(0), 1200, 1e-6);
    k->revertToLastCommit();
    EXPECT_NEAR(km.getEquiPlasticStiffness()(0), committedKp, 1e-6);
}

TEST(YieldSurfaceEvolution, DirectionsOfTheTranslation) {
    MultiLinearKp kp = constantKp(1, 1000);
    Kinematic2D01 half(1, 0.1, kp, kp, 0.5);
    Kinematic2D01 neg(2, 0.1, kp, kp, -0.5);
    neg.setInitTranslation(vec(0, 0.2));
    Kinematic2D01 outOfRange(3, 0.1, kp, kp, 1.5);  // warned, set to 0
    Vector f = vec(0.3, 0.8);
    EXPECT_NEAR(half.getEvolDirection(f)(1), 0.4, 1e-15);
    EXPECT_NEAR(neg.getEvolDirection(f)(1), -0.1, 1e-15);
    EXPECT_EQ(outOfRange.getEvolDirection(f)(1), 0.0);
}

// Back-force limit surface: inside it the kinematic laws are read at the back force's distance
// from it; beyond it the residual algorithm halts the push (resFactor) or returns at appFactor.
TEST(YieldSurfaceEvolution, LimitSurfaceResidualAlgorithms) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D limit(9, 1, 1, unit);
    MultiLinearKp kin(1, vec(0, 1), vec(800, 0));  // Kp = 800 (1 - h)
    struct Case {
        int algo;
        double backX, gx, Kp;
    };
    const Case cases[] = {
        {3, 0.5, 1.0, 800 * (1 - 0.75)},  // well inside: the hull value -0.75 as distance
        {3, 1.5, 1.0, 0.25 * 800},       // beyond, pushing out: resFactor times the initial stiffness
        {3, 1.5, -1.0, 0.75 * 800},      // beyond, pulling back: appFactor
        {1, 1.5, 1.0, 800},              // algorithm 1: factor 1, input 0
    };
    for (const Case &c : cases) {
        Kinematic2D02 m(1, 0.1, limit, kin, kin, c.algo, 0.25, 0.75, 0.0);
        m.setInitTranslation(vec(c.backX, 0));
        m.setTrialPlasticStrains(0.001, vec(1, 0), vec(c.gx, 0));
        EXPECT_NEAR(m.getKinPlasticStiffness(0), c.Kp, 1e-6) << c.algo << " " << c.backX << " " << c.gx;
        EXPECT_NEAR(m.getKinPlasticStiffness(1), c.Kp, 1e-6);
        EXPECT_EQ(m.getIsoPlasticStiffness(0), 0.0);
    }
}
