/*
 * Derives a yield surface for a filled rectangular tube from its dimensions and strengths. The
 * constructor does the main work: it computes the three coefficients, the plastic capacities and
 * the centroid offset, then passes the last to the evolution model and the capacities to the base
 * class. Drift, gradient, extent and drawing use only those results.
 */
#include "material/yieldsurface/Hajjar2D.h"

#include <algorithm>
#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"
#include "renderer/Renderer.h"

const char *Hajjar2D::invalidInput(double D, double b, double t, double fc, double fy) {
    // Written as negated comparisons so that NaN is refused as well. The constructor divides by t
    // and fy without testing them, so inputs need to pass here first.
    if (!(D > 0) || !(b > 0) || !(t > 0) || !(fc > 0) || !(fy > 0)) return "D, b, t, fc and fy must be positive";
    // At D = 2 t the walls meet and no core is left.
    if (D <= 2 * t || b <= 2 * t) return "D and b must exceed 2 t";
    return nullptr;
}

Hajjar2D::Hajjar2D(int tag, YS_Evolution &model, double D_, double b_, double t_, double fc_, double fy_)
    : YieldSurface_BC2D(tag, -1, 1.0, 1.0, model), D(D_), b(b_), t(t_), fc(fc_), fy(fy_) {
    const double h = D / t, r = fc / fy;
    const double h2 = h * h, h3 = h2 * h, r2 = r * r, r3 = r2 * r;
    c1 = 1.08 - 0.00265 * h + 2.3e-5 * h2 - 1.13e-7 * h3 + 0.374 * r - 1.3 * r2 - 0.0419 * r3 - 0.0691 * h * r +
         0.000234 * h2 * r + 0.0754 * h * r2;
    c2 = 0.628 + 0.0259 * h - 0.000367 * h2 + 1.99e-6 * h3 + 4.5 * r - 14.9 * r2 + 22.4 * r3 + 0.164 * h * r -
         0.000756 * h2 * r - 0.126 * h * r2;
    c3 = 0.42 + 0.0892 * h - 0.00122 * h2 + 5.13e-6 * h3 + 4.9 * r - 16.5 * r2 + 16.2 * r3 - 0.165 * h * r +
         0.000713 * h2 * r + 0.12 * h * r2;
    const double Ac = (D - 2 * t) * (b - 2 * t);
    const double cy = (D * b - Ac) * fy + Ac * fc;
    const double k = 0.5 * 0.623 * std::sqrt(fc);
    // yn balances the axial forces: fc (b - 2t)(yn - t) + 2 t fy (2 yn - D) = k (b - 2t)(D - t -
    // yn). The two flanges cancel; if k equalled fc, yn would be D / 2.
    const double yn = ((b * t - 2 * t * t) * fc + k * (D - t) * (b - 2 * t) + 2 * D * t * fy) /
                      (k * (b - 2 * t) + (b - 2 * t) * fc + 4 * t * fy);
    // Moments are summed about yn: walls and flanges at fy, then the core depth D - yn - t at
    // stress k and the depth yn - t at fc.
    const double cx = ((D * D / 2 + yn * yn + t * t - D * t - yn * D) * 2 * t + b * t * (D - t)) * fy +
                      (D - yn - t) * (D - yn - t) * (b - 2 * t) / 2 * k + (yn - t) * (yn - t) * (b - 2 * t) / 2 * fc;
    centroidY = 0.5 * (Ac * fc - 0.623 * Ac * std::sqrt(fc)) / cy;
    Vector trans(2);
    trans(1) = centroidY;
    evolutionModel->setInitTranslation(trans);
    errorStream << " c1 = " << c1 << ", c2 = " << c2 << ", c3 = " << c3 << "\n"
                << " centroidY = " << centroidY << "\n"
                << " capX = " << cx << ", capY = " << cy << "\n";
    setCapacities(cx, cy);
}

void Hajjar2D::Print(TVL_Stream &s, int) { s << "\nYield Surface No: " << getTag() << " type: Hajjar2D\n"; }

YieldSurface_BC *Hajjar2D::getCopy() { return new Hajjar2D(getTag(), *evolutionModel, D, b, t, fc, fy); }

void Hajjar2D::setExtent() {
    // With y = 0 the surface reduces to c1 x^2 = 1, so c1 = 4 would give 0.5; fabs keeps the root
    // real.
    xPos = std::sqrt(1.0 / std::fabs(c1));
    yPos = std::sqrt(1.0 / std::fabs(c2));
    xNeg = -xPos;
    yNeg = -yPos;
}

double Hajjar2D::getSurfaceDrift(double x, double y) {
    return c1 * x * x + c2 * y * y + c3 * x * x * y * y - 1.0;
}

void Hajjar2D::getGradient(double &gx, double &gy, double x, double y) {
    const double d = getDrift(x, y);
    if (forceLocation(d) != 0) {
        errorStream << "ERROR - Hajjar2D::getGradient(double &gx, double &gy, double x, double y)\n"
                    << "Force point not on the yield surface\n"
                    << " fx = " << x << ", fy = " << y << " drift = " << d << "\n"
                    << "\a";
        return;
    }
    gx = (2 * c1 * x + 2 * c3 * x * y * y) / capX_hist;
    gy = (2 * c2 * y + 2 * c3 * x * x * y) / capY_hist;
}

// The hull traced for x from 0 to xmax = sqrt(1/c1) (up to half a step past it, taken at xmax),
// y = sqrt((1 - c1 x^2) / (c3 x^2 + c2)), in black and mirrored into the four quadrants.
int Hajjar2D::displaySelf(Renderer &theRenderer, int displayMode, float fact) {
    YieldSurface_BC2D::displaySelf(theRenderer, displayMode, fact);
    static Vector black(3);
    const double step = fact < 1 ? fact : 0.1;
    const double xmax = std::sqrt(1 / c1), ymax = std::sqrt(1 / c2);
    errorStream << " xmax = " << xmax << ", ymax = " << ymax << "( " << ymax << ")\n";
    double xPrev = 0.0, yPrev = ymax;
    for (double xi = 0.0; xi <= xmax + 0.5 * step && step > 0.0; xi += step) {
        const double x = std::min(xi, xmax);
        const double t = (1 - c1 * x * x) / (c3 * x * x + c2);
        // At xmax rounding can leave t slightly below zero, which sqrt would turn into NaN.
        const double y = t > 0 ? std::sqrt(t) : 0.0;
        if (displayMode == 100) errorStream << " x = " << x << ", y = " << y << "\n";
        drawMirrored(theRenderer, 4, xPrev, yPrev, x, y, black);
        xPrev = x;
        yPrev = y;
    }
    return 0;
}
