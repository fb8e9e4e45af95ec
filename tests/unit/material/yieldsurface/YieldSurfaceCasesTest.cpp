// The force-space yield surfaces case by case: the transformation to surface coordinates and its
// refusals, the committed capacities, the drift's location bands, the interpolation's refusals, the
// plastic stiffness on the surface's dofs, the deformable flag at commit, drawing, and the hull
// values and messages of the shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../core/RecordingStream.h"
#include "CountingRenderer.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/yieldsurface/Attalla2D.h"
#include "material/yieldsurface/ElTawil2D.h"
#include "material/yieldsurface/ElTawil2DUnSym.h"
#include "material/yieldsurface/Hajjar2D.h"
#include "material/yieldsurface/NullYS2D.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/Isotropic2D01.h"
#include "material/yieldsurface/evolution/NullEvolution.h"
#include "material/yieldsurface/hardening/MultiLinearKp.h"

namespace {

// Orbison2D with its capacities in view.
class OpenOrbison : public Orbison2D {
  public:
    using Orbison2D::Orbison2D;
    double cap(int k) const { return k == 0 ? capX : capY; }
    double capHist(int k) const { return k == 0 ? capX_hist : capY_hist; }
};

Vector vec(std::initializer_list<double> xs) {
    Vector v(static_cast<int>(xs.size()));
    int i = 0;
    for (double x : xs)
        v(i++) = x;
    return v;
}

std::unique_ptr<YieldSurface_BC2D> direct(YieldSurface_BC &prototype) {
    std::unique_ptr<YieldSurface_BC2D> ys(static_cast<YieldSurface_BC2D *>(prototype.getCopy()));
    ys->setTransformation(0, 1, 1, 1);
    return ys;
}

}  // namespace

// Before setTransformation a read writes the three checkT lines and leaves x and y; a second
// setTransformation keeps the first; the two transformations are inverses with factors of -1 and
// touch no other entry; getCap(3) answers 1.0 after its message.
TEST(YieldSurfaceCases, TransformationChecksAndCapacities) {
    NullEvolution unit(1, 1.0, 1.0);
    OpenOrbison ys(1, 100.0, 50.0, unit);
    double x = 7.0, y = -3.0;
    {
        ErrorStreamCapture said;
        ys.toLocalSystem(vec({1.0, 2.0, 3.0}), x, y, true, true);
        EXPECT_EQ(said.text(), "FATAL: YieldSurface_BC::checkT(void)\nT = null, use setTransformation(..) after the YS "
                               "object is created\n\a");
    }
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, -3.0);
    ys.setTransformation(2, 0, -1, 1);
    {
        ErrorStreamCapture said;
        ys.setTransformation(1, 2, 1, -1);
        EXPECT_EQ(said.text().find("WARNING - YieldSurface_BC::setTransformation(int xDof, int yDof)\n"
                                   "Transforation already set\n"),
                  0u);
    }
    Vector f = vec({30.0, -4.0, 250.0, 9.0});
    ys.toLocalSystem(f, x, y, true, true);
    EXPECT_EQ(x, -2.5) << "x = -f(2) / capX: the first transformation kept";
    EXPECT_EQ(y, 0.6);
    Vector back = vec({0.0, 11.0, 0.0, 13.0});
    ys.toElementSystem(back, x, y, true, true);
    EXPECT_NEAR(back(2), 250.0, 1e-12);
    EXPECT_NEAR(back(0), 30.0, 1e-12);
    EXPECT_EQ(back(1), 11.0);
    EXPECT_EQ(back(3), 13.0);
    {
        ErrorStreamCapture said;
        EXPECT_EQ(ys.getCap(3), 1.0);
        EXPECT_EQ(said.text(), "YieldSurface_BC::getCap(int dir) - dir not valid\n");
    }
    // the coordinate counts a 2-D surface does not take answer 0.0 after their lines
    {
        ErrorStreamCapture said;
        YieldSurface_BC &base = ys;
        EXPECT_EQ(base.getDrift(0.5), 0.0);
        EXPECT_EQ(base.getDrift(0.5, 0.5, 0.5), 0.0);
        EXPECT_EQ(base.interpolate(0.1, 0.9), 0.0);
        EXPECT_EQ(base.interpolate(0.1, 0.1, 0.1, 0.9, 0.9, 0.9), 0.0);
        EXPECT_EQ(said.text(), "YieldSurface_BC::getDrift(.) - This method should not be called\n"
                               "YieldSurface_BC::getDrift(...) - This method should not be called\n"
                               "YieldSurface_BC::interpolate(..)  - This method should not be called\n"
                               "YieldSurface_BC::interpolate(......)  - This method should not be called\n");
    }
    // a commit under trial factors (1.2, 0.8) takes the committed capacities to 120 and 40
    NullEvolution scaled(2, 1.2, 0.8);
    OpenOrbison s(2, 100.0, 50.0, scaled);
    s.setTransformation(0, 1, 1, 1);
    Vector inside = vec({0.0, 0.0});
    s.commitState(inside);
    EXPECT_EQ(s.capHist(0), 120.0);
    EXPECT_EQ(s.capHist(1), 40.0);
    EXPECT_EQ(s.cap(0), 100.0);
    EXPECT_EQ(s.cap(1), 50.0);
    // a surface never given element information prints -1 for both
    ElTawil2D elTawil(3, 100, 300, 1000, -800, unit);
    RecordingStream out;
    elTawil.Print(out, 0);
    EXPECT_NE(out.text.find("Element Tag = -1\t Location = -1\n"), std::string::npos) << out.text;
}

// forceLocation bands: 5e-6 and -5e-8 on, -2e-7 inside, 2e-5 outside; the origin of a shape whose
// rhombus holds it answers the hull value (-1 for Orbison); the interpolation refuses an outside
// first point and an inside second one with its lines.
TEST(YieldSurfaceCases, LocationBandsOriginAndInterpolationRefusals) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D orbison(1, 1.0, 1.0, unit);
    auto ys = direct(orbison);
    EXPECT_EQ(ys->forceLocation(5e-6), 0);
    EXPECT_EQ(ys->forceLocation(-5e-8), 0);
    EXPECT_EQ(ys->forceLocation(-2e-7), -1);
    EXPECT_EQ(ys->forceLocation(2e-5), 1);
    EXPECT_EQ(ys->getDrift(0.0, 0.0), ys->getSurfaceDrift(0.0, 0.0));
    EXPECT_EQ(ys->getDrift(0.0, 0.0), -1.0);
    {
        ErrorStreamCapture said;
        EXPECT_EQ(ys->interpolate(1.5, 0.0, 2.0, 0.0), 0.0);
        EXPECT_NE(said.text().find("ERROR - YieldSurface_BC2D::interpolate(xi, yi, xj, yj)\npoint 1 is outside\n"),
                  std::string::npos);
    }
    {
        ErrorStreamCapture said;
        EXPECT_EQ(ys->interpolate(0.1, 0.0, 0.2, 0.0), 0.0);
        const std::string &t = said.text();
        EXPECT_NE(t.find("point 2 is inside\n"), std::string::npos);
        RecordingStream model;
        ys->getEvolutionModel().Print(model, 0);
        ASSERT_FALSE(model.text.empty());
        EXPECT_NE(t.find(model.text), std::string::npos) << "the evolution model's print follows";
    }
}

// addPlasticStiffness adds the model's (kp0, kp1) on the diagonal at the surface's dofs and nowhere
// else: dofs 2 and 0 of a beam's 6 x 6, dofs 1 and 0 of a section's 2 x 2.
TEST(YieldSurfaceCases, PlasticStiffnessOnTheSurfaceDofs) {
    MultiLinearKp kx(1, vec({0.0, 1.0}), vec({300.0, 300.0})), ky(2, vec({0.0, 1.0}), vec({700.0, 700.0}));
    Isotropic2D01 model(1, 0.1, kx, ky);
    Orbison2D orbison(1, 100.0, 50.0, model);
    std::unique_ptr<YieldSurface_BC> beam(orbison.getCopy()), section(orbison.getCopy());
    beam->setTransformation(2, 0, 1, -1);
    section->setTransformation(1, 0, -1, 1);
    const Vector kp(beam->getEvolutionModel().getEquiPlasticStiffness());
    ASSERT_GT(kp(0), 0.0);
    ASSERT_GT(kp(1), 0.0);
    ASSERT_NE(kp(0), kp(1));
    Matrix K(6, 6), S(2, 2);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            K(i, j) = 10 * i + j;
    S(0, 0) = 1;
    S(0, 1) = 2;
    S(1, 0) = 3;
    S(1, 1) = 4;
    const Matrix K0(K);
    beam->addPlasticStiffness(K);
    section->addPlasticStiffness(S);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            const double add = (i == 2 && j == 2) ? kp(0) : (i == 0 && j == 0) ? kp(1) : 0.0;
            EXPECT_EQ(K(i, j), K0(i, j) + add) << i << "," << j;
        }
    EXPECT_EQ(S(1, 1), 4 + kp(0));
    EXPECT_EQ(S(0, 0), 1 + kp(1));
    EXPECT_EQ(S(0, 1), 2);
    EXPECT_EQ(S(1, 0), 3);
}

// A commit at y / yPos = 0.9 makes the model deformable, one at -0.9 not; mode 5 draws nothing.
TEST(YieldSurfaceCases, DeformableAtCommitAndSurfaceOnlyMode) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D orbison(1, 1.0, 1.0, unit);
    auto ys = direct(orbison);
    Vector up = vec({0.0, 0.9}), down = vec({0.0, -0.9});
    ys->commitState(up);
    EXPECT_TRUE(ys->getEvolutionModel().getDeformable());
    ys->commitState(down);
    EXPECT_FALSE(ys->getEvolutionModel().getDeformable());
    // the two-dimensional picture (model, axes, ticks, committed point, centre) is left out in mode 5,
    // where the shape draws its hull alone: Orbison's four quadrants in 11 steps of 0.1
    CountingRenderer r;
    ys->setView(&r);
    EXPECT_EQ(ys->YieldSurface_BC2D::displaySelf(r, YieldSurface_BC::SurfaceOnlyMode, 1.0f), 0);
    EXPECT_EQ(r.points + r.lines, 0);
    EXPECT_EQ(ys->displaySelf(r, YieldSurface_BC::SurfaceOnlyMode, 1.0f), 0);
    EXPECT_EQ(r.points, 0);
    EXPECT_EQ(r.lines, 44);
    CountingRenderer all;
    ys->setView(&all);  // drawPoint draws through the surface's own view
    EXPECT_EQ(ys->displaySelf(all, 1, 1.0f), 0);
    // the two axes, 41 ticks on each, the committed point's cross, the centre point
    EXPECT_EQ(all.lines, 44 + 2 + 82 + 2);
    EXPECT_EQ(all.points, 1);
}

// The shapes' hull values and messages.
TEST(YieldSurfaceCases, ShapeHullsAndMessages) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D orbison(1, 1.0, 1.0, unit);
    EXPECT_NEAR(orbison.getSurfaceDrift(1.0, 0.0), 0.0, 1e-15);
    EXPECT_NEAR(orbison.getSurfaceDrift(0.0, 1.0), 0.0, 1e-15) << "1.15 - 0.15 - 1";
    EXPECT_EQ(orbison.getSurfaceDrift(0.0, 0.0), -1.0);
    // Attalla: the cap at (0, 0.96), the polynomial at (0.2, 0.96) (0.2 beyond 0.96 x 0.054029 / 0.95)
    Attalla2D attalla(2, 1.0, 1.0, unit);
    EXPECT_NEAR(attalla.getSurfaceDrift(0.0, 0.96), -0.02, 1e-15);
    const double x = 0.2, y = 0.96;
    const double poly = 0.19 * std::pow(y, 6) + 0.54 * std::pow(x, 6) - 1.4 * std::pow(y, 4) - 1.64 * std::pow(x, 4) +
                        2.21 * y * y + 2.1 * x * x - 1.0;
    EXPECT_NEAR(attalla.getSurfaceDrift(x, y), poly, 1e-14);
    // Hajjar: its three lines at every construction, the copy's included; Print
    {
        ErrorStreamCapture said;
        Hajjar2D hajjar(3, unit, 10.0, 10.0, 0.5, 5.0, 50.0);
        const std::string once = said.text();
        EXPECT_EQ(once.rfind(" c1 = ", 0), 0u) << once;
        EXPECT_NE(once.find("\n centroidY = "), std::string::npos);
        EXPECT_NE(once.find("\n capX = "), std::string::npos);
        std::unique_ptr<YieldSurface_BC> copy(hajjar.getCopy());
        EXPECT_EQ(said.text(), once + once) << "the copy writes the same three lines";
        RecordingStream out;
        hajjar.Print(out, 0);
        EXPECT_EQ(out.text, "\nYield Surface No: 3 type: Hajjar2D\n");
    }
    // ElTawil2DUnSym, yPosBal = 0.2 yPos and yNegBal = 0.4 yPos: moved by 0.2; the negative-x branch
    // keeps its balance point 0.2 yPos above the centre, where the hull reaches xNegBal
    ElTawil2DUnSym unsym(4, 120.0, 200.0, -80.0, 400.0, 1000.0, -800.0, unit);
    unsym.setExtent();  // as the element's setTransformation does: the caps are known from here on
    EXPECT_NEAR(unsym.getEvolutionModel().getTrialTranslation(1), 0.2, 1e-15);
    const double capX = 120.0, capY = 1000.0;
    EXPECT_NEAR(unsym.getSurfaceDrift(-80.0 / capX, 200.0 / capY), 0.0, 1e-12);
    EXPECT_GT(unsym.getSurfaceDrift(-80.0 / capX, 0.0), 0.0) << "below the balance point it is narrower";
    EXPECT_NEAR(unsym.getSurfaceDrift(1.0, 0.0), 0.0, 1e-12) << "the positive side balances at the centre";
    // NullYS2D: every point inside; the gradient reports and answers (1, 1)
    NullYS2D never(5);
    auto n = direct(never);
    Vector far = vec({1e6, -1e6});
    EXPECT_EQ(n->getTrialForceLocation(far), -1);
    double gx = 0.0, gy = 0.0;
    ErrorStreamCapture said;
    never.getGradient(gx, gy, 0.3, 0.3);
    EXPECT_EQ(gx, 1.0);
    EXPECT_EQ(gy, 1.0);
    EXPECT_EQ(said.text(), "ERROR - NullYS2D::getGradient function should not be called\n");
}
