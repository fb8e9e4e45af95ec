/*
 * Evaluates a surface whose axial force is measured from the balance point, with a separate power
 * law on each side of it and parabolic caps beyond yUp and yLow. The constructor shifts the axial
 * limits and hands the offset to the evolution model; setExtent then derives the cap limits that
 * getSurfaceDrift, getGradient and customizeInterpolate read, so it has to run before them.
 */
#include "material/yieldsurface/ElTawil2D.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"
#include "renderer/Renderer.h"

ElTawil2D::ElTawil2D(int tag, double xb, double yb, double yp, double yn, YS_Evolution &model, double czz,
                     double tyy)
    : YieldSurface_BC2D(tag, -1, xb, yp, model), xBal(xb), yBal(yb), yPosIn(yp), yNegIn(yn), yPosS(yp - yb),
      yNegS(yn - yb), cz(czz), ty(tyy) {
    Vector trans(2);
    // The offset is given as a fraction of the y capacity: yb = 30, yp = 100 and yn = -50 give
    // yPosS = 70, yNegS = -80 and a translation of 0.3.
    trans(1) = yBal / yPosIn;
    evolutionModel->setInitTranslation(trans);
}

void ElTawil2D::Print(TVL_Stream &s, int flag) {
    s << "\nYield Surface No: " << getTag() << " type: ElTawil2D\n";
    YieldSurface_BC::Print(s, flag);
}

YieldSurface_BC *ElTawil2D::getCopy() {
    return new ElTawil2D(getTag(), xBal, yBal, yPosIn, yNegIn, *evolutionModel, cz, ty);
}

void ElTawil2D::setExtent() {
    xPos = xBal / capX;
    xNeg = -xPos;
    yPos = yPosS / capY - qy;
    yNeg = yNegS / capY + qy;
    // The thresholds build on each other, so the order matters: with yPosS / capY = 0.7, yPos is
    // 0.695 and yUp 0.69. xUp is then the power-law x at that height, about 0.023 for cz = 1.6 and
    // capX = xBal.
    yUp = yPos - qy;
    yLow = yNeg + qy;
    xUp = (1 - std::pow(yUp * capY / yPosS, cz)) * xBal / capX;
    xLow = (1 - std::pow(std::fabs(yLow * capY / yNegS), ty)) * xBal / capX;
}

double ElTawil2D::getSurfaceDrift(double x, double y) {
    if (y > yUp && std::fabs(x) < std::fabs(y * xUp / yUp)) return 5 * x * x + y + qy - 1;
    if (y < yLow && std::fabs(x) < std::fabs(y * xLow / yLow)) return 5 * x * x - y + qy - 1;
    const double X = x * capX, Y = y * capY;
    // Both power terms vanish at y = 0, where either branch leaves |X / xBal| - 1, so the drift is
    // continuous across the balance force.
    if (y >= 0) return std::pow(Y / yPosS, cz) + std::fabs(X / xBal) - 1;
    return std::pow(std::fabs(Y / yNegS), ty) + std::fabs(X / xBal) - 1;
}

void ElTawil2D::getGradient(double &gx, double &gy, double x, double y) {
    const double d = getDrift(x, y);
    const int loc = forceLocation(d);
    if (loc != 0) {
        errorStream << "ERROR - ElTawil2D::getGradient(double &gx, double &gy, double x, double y)\n"
                    << "Force point not on yield surface, drift = " << d << " loc = " << loc << "\n";
        gx = 1;
        gy = 1;
        return;
    }
    if (y > yUp || y < yLow) {  // caps: d(5 x^2 +- y)/d(force)
        gx = 10 * x / capX_hist;
        gy = (y > yUp ? 1.0 : -1.0) / capY_hist;
        return;
    }
    // |X / xBal| has no slope at x = 0; the positive side is taken there.
    gx = x < 0 ? -1 / xBal : 1 / xBal;
    // The magnitude keeps pow real for a fractional exponent; the tension branch restores the
    // sign. Y is already a force, so gy needs no division by capY_hist.
    const double Y = std::fabs(y * capY_hist);
    if (y < 0)
        gy = -ty * std::pow(Y, ty - 1) / std::pow(std::fabs(yNegS), ty);
    else
        gy = cz * std::pow(Y, cz - 1) / std::pow(yPosS, cz);
}

void ElTawil2D::customizeInterpolate(double &xi, double &yi, double &xj, double &yj) {
    YieldSurface_BC2D::customizeInterpolate(xi, yi, xj, yj);
    if ((yj >= yUp && std::fabs(xj) <= std::fabs(yj * xUp / yUp)) ||
        (yj <= yLow && std::fabs(xj) <= std::fabs(yj * xLow / yLow))) {
        xi = 0;
        yi = 0;
    }
}

// The hull traced for y from yNegS / capY to yPosS / capY, x from the power law of its side,
// mirrored in x; in the surface-only mode (a limit surface) in a light blue.
int ElTawil2D::displaySelf(Renderer &theRenderer, int displayMode, float fact) {
    YieldSurface_BC2D::displaySelf(theRenderer, displayMode, fact);
    static Vector colour(3);
    if (displayMode == SurfaceOnlyMode)
        colour(0) = 0.7, colour(1) = 0.7, colour(2) = 1.0;
    else
        colour(0) = 0.1, colour(1) = 0.5, colour(2) = 0.5;
    // By default about three steps lead from the tension end to the balance force.
    const double step = fact < 1 ? fact : std::fabs(yNegS * 0.33333333 / capY);
    const double yEnd = yPosS / capY + 0.0001;
    double xPrev = 0.0, yPrev = yNegS / capY;
    for (double y = yNegS / capY; y <= yEnd && step > 0.0; y += step) {
        const double Y = y * capY;
        const double p = y >= 0 ? std::pow(Y / yPosS, cz) : std::pow(std::fabs(Y / yNegS), ty);
        // Solves the drift equation for x: p = 1 at an axial limit gives x = 0, p = 0 gives the
        // full balance moment.
        const double x = (1 - p) * xBal / capX;
        if (displayMode == 100) errorStream << "(undeformed) x = " << x << ", y = " << y;
        drawMirrored(theRenderer, 2, xPrev, yPrev, x, y, colour);
        xPrev = x;
        yPrev = y;
    }
    return 0;
}
