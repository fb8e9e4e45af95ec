/*
 * Evaluates a fixed-coefficient interaction surface, symmetric in both axes, on forces divided by
 * their capacities. getGradient differentiates the polynomial of getSurfaceDrift by hand, so a
 * coefficient changed in one has to be changed in the other and in displaySelf, which solves it
 * for x.
 */
#include "material/yieldsurface/Orbison2D.h"

#include <algorithm>
#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"
#include "renderer/Renderer.h"

Orbison2D::Orbison2D(int tag, double xCap, double yCap, YS_Evolution &model)
    : YieldSurface_BC2D(tag, -1, xCap, yCap, model) {}

void Orbison2D::Print(TVL_Stream &s, int) { s << "\nYield Surface No: " << getTag() << " type: Orbison2D\n"; }

YieldSurface_BC *Orbison2D::getCopy() { return new Orbison2D(getTag(), capX, capY, *evolutionModel); }

void Orbison2D::setExtent() {
    // Both axes are met at 1: (1, 0) gives 1 - 1 = 0 and (0, 1) gives 1.15 - 0.15 - 1 = 0.
    xPos = 1;
    xNeg = -1;
    yPos = 1;
    yNeg = -1;
}

double Orbison2D::getSurfaceDrift(double x, double y) {
    const double x2 = x * x, y2 = y * y;
    return x2 + 1.15 * y2 - 0.15 * y2 * y2 * y2 + 3.67 * x2 * y2 - 1.0;
}

void Orbison2D::getGradient(double &gx, double &gy, double x, double y) {
    const double d = getDrift(x, y);
    if (forceLocation(d) != 0) {
        errorStream << "ERROR - Orbison2D::getGradient(double &gx, double &gy, double x, double y)\n"
                    << "Force point not on the yield surface\n"
                    << " fx = " << x << ", fy = " << y << " drift = " << d << "\n"
                    << "\a";
        return;
    }
    const double y2 = y * y;
    // The factors are 7.34 = 2 * 3.67, 2.3 = 2 * 1.15 and 0.9 = 6 * 0.15; the committed capacities
    // convert the result to a slope per unit force.
    gx = (2.0 * x + 7.34 * x * y2) / capX_hist;
    gy = (2.3 * y - 0.9 * y2 * y2 * y + 7.34 * x * x * y) / capY_hist;
}

// The hull traced for y from 0 to 1 (points past 1 taken at 1), x = sqrt((1 - 1.15 y^2 +
// 0.15 y^6) / (1 + 3.67 y^2)), in black and mirrored into the four quadrants.
int Orbison2D::displaySelf(Renderer &theRenderer, int displayMode, float fact) {
    YieldSurface_BC2D::displaySelf(theRenderer, displayMode, fact);
    static Vector black(3);
    const double step = fact < 1 ? fact : 0.1;
    double xPrev = 1.0, yPrev = 0.0;
    for (double yi = 0.0; yi <= 1.00001 && step > 0.0; yi += step) {
        const double y = std::min(yi, 1.0);
        const double t = (1 - 1.15 * y * y + 0.15 * std::pow(y, 6)) / (1 + 3.67 * y * y);
        // The numerator falls to zero at y = 1, where rounding may make it negative.
        const double x = t > 0 ? std::sqrt(t) : 0.0;
        if (displayMode == 100) errorStream << " x = " << x << ", y = " << y << "\n";
        drawMirrored(theRenderer, 4, xPrev, yPrev, x, y, black);
        xPrev = x;
        yPrev = y;
    }
    return 0;
}
