/*
 * Evaluates a polynomial interaction surface in forces divided by capacities, with parabolic caps
 * around the y axis. getSurfaceDrift defines the surface, and getGradient differentiates the same
 * expressions after getDrift and forceLocation have placed the point on it. customizeInterpolate
 * picks where an interpolation ray starts, and displaySelf finds its hull points through
 * interpolate.
 */
#include "material/yieldsurface/Attalla2D.h"

#include <algorithm>
#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"
#include "renderer/Renderer.h"

Attalla2D::Attalla2D(int tag, double xCap, double yCap, YS_Evolution &model, double b1, double b2, double b3,
                     double b4, double b5, double b6)
    : YieldSurface_BC2D(tag, -1, xCap, yCap, model), a01(b1), a02(b2), a03(b3), a04(b4), a05(b5), a06(b6) {}

void Attalla2D::Print(TVL_Stream &s, int) { s << "\nYield Surface No: " << getTag() << " type: Attalla2D\n"; }

YieldSurface_BC *Attalla2D::getCopy() {
    return new Attalla2D(getTag(), capX, capY, *evolutionModel, a01, a02, a03, a04, a05, a06);
}

void Attalla2D::setExtent() {
    xPos = 1;
    xNeg = -1;
    // On the axis x = 0 the cap reads y + 0.02 - 1 = 0, so the surface ends at 0.98 and not at 1.
    yPos = 0.98;
    yNeg = -0.98;
}

double Attalla2D::getSurfaceDrift(double x, double y) {
    // Cap and polynomial meet at (0.054029, 0.95): 10.277 * 0.054029^2 is 0.03, and 0.03 + 0.95 +
    // 0.02 - 1 = 0. inCap uses the ray through that point as the side limit.
    if (y > 0.95 && inCap(x, y)) return 10.277 * x * x + y + 0.02 - 1;
    if (y < -0.95 && inCap(x, y)) return 10.277 * x * x - y + 0.02 - 1;
    const double x2 = x * x, y2 = y * y;
    return a01 * y2 * y2 * y2 + a02 * x2 * x2 * x2 + a03 * y2 * y2 + a04 * x2 * x2 + a05 * y2 + a06 * x2 - 1;
}

void Attalla2D::getGradient(double &gx, double &gy, double x, double y) {
    const double d = getDrift(x, y);
    const int loc = forceLocation(d);
    if (loc != 0) {
        errorStream << "ERROR - Attalla2D::getGradient(double &gx, double &gy, double x, double y)\n"
                    << "Force point not on yield surface, drift = " << d << " loc = " << loc << "\n"
                    << "\a";
        return;
    }
    if (y > 0.95 || y < -0.95) {
        // 20.554 is 2 * 10.277; dividing by the committed capacity turns the slope per unit x into
        // a slope per unit force.
        gx = 20.554 * x / capX_hist;
        gy = (y > 0 ? 1.0 : -1.0) / capY_hist;
        return;
    }
    const double x2 = x * x, y2 = y * y;
    gx = (6 * a02 * x2 * x2 * x + 4 * a04 * x2 * x + 2 * a06 * x) / capX_hist;
    gy = (6 * a01 * y2 * y2 * y + 4 * a03 * y2 * y + 2 * a05 * y) / capY_hist;
}

void Attalla2D::customizeInterpolate(double &xi, double &yi, double &xj, double &yj) {
    YieldSurface_BC2D::customizeInterpolate(xi, yi, xj, yj);
    // inCap describes a wedge with its tip at the origin, so a ray started there stays in the
    // wedge up to its end point.
    if (std::fabs(yj) >= 0.95 && inCap(xj, yj)) {
        xi = 0;
        yi = 0;
    }
}

// The hull found along the directions (u, sqrt(1 - u^2)), u from 0 to 1, each point where the
// ray meets the surface; only the cap region (x < 0.06) and the end region (x > 0.9) are traced,
// the latter in steps of 0.005 at the default step. Mirrored into the four quadrants.
int Attalla2D::displaySelf(Renderer &theRenderer, int displayMode, float fact) {
    YieldSurface_BC2D::displaySelf(theRenderer, displayMode, fact);
    static Vector colour(3);
    colour(0) = 0.1, colour(1) = 0.5, colour(2) = 0.5;
    double step = fact < 1 ? fact : 0.02;
    double xPrev = 0.0, yPrev = interpolate(0, 0, 0, 1);
    // The margin over 1 absorbs rounding in the summed steps, and the test on step stops a zero or
    // negative fact from looping forever.
    for (double ui = 0.0; ui <= 1.00001 && step > 0.0; ui += step) {
        const double u = std::min(ui, 1.0);
        const double v = std::sqrt(std::max(0.0, 1 - u * u));
        const double t = interpolate(0, 0, u, v);
        const double x = t * u, y = t * v;
        if (x < 0.06 || x > 0.9) {
            if (displayMode == 100) {
                double x1 = x, y1 = y;
                evolutionModel->toDeformedCoord(x1, y1);
                errorStream << " x = " << x << ", y = " << y << " " << " x1 = " << x1 << ", y1 = " << y1 << "\n";
            }
            drawMirrored(theRenderer, 4, xPrev, yPrev, x, y, colour);
            // Updated for drawn points only, so one straight segment bridges the skipped middle
            // range.
            xPrev = x;
            yPrev = y;
        }
        if (fact >= 1 && x > 0.9) step = 0.005;
    }
    return 0;
}
