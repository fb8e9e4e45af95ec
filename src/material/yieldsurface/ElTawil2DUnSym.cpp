/*
 * Evaluates a yield surface whose positive and negative moment sides each have their own balance
 * point and exponents. The constructor moves all axial values to the lower of the two balance
 * forces, and setExtent derives the cap thresholds from them, which must happen before drift,
 * gradient or interpolation is asked for. getSurfaceDrift and getGradient choose the branch by the
 * sign of X and by Y against that side's balance force, while displaySelf solves the same laws for
 * x.
 */
#include "material/yieldsurface/ElTawil2DUnSym.h"

#include <algorithm>
#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"
#include "renderer/Renderer.h"

ElTawil2DUnSym::ElTawil2DUnSym(int tag, double xpb, double ypb, double xnb, double ynb, double yp, double yn,
                               YS_Evolution &model, double czp, double typ, double czn, double tyn)
    : YieldSurface_BC2D(tag, -1, std::max(xpb, std::fabs(xnb)), yp, model), xPosBal(xpb), xNegBal(xnb), czPos(czp),
      tyPos(typ), czNeg(czn), tyNeg(tyn) {
    if (ypb < 0 || ynb < 0) errorStream << "WARNING - ElTawil2DUnSym() - yBalance < 0" << "\n";
    // Taking the minimum makes one shifted balance force zero and the other zero or more. With ypb
    // = 30, ynb = 20, yp = 100 and yn = -50, yBal is 20, yPosBalS 10, yNegBalS 0, yPosS 80 and
    // yNegS -70.
    yBal = std::min(ypb, ynb);
    yPosBalS = ypb - yBal;
    yNegBalS = ynb - yBal;
    yPosS = yp - yBal;
    yNegS = yn - yBal;
    Vector trans(2);
    trans(1) = yBal / yp;
    evolutionModel->setInitTranslation(trans);
}

void ElTawil2DUnSym::Print(TVL_Stream &s, int) {
    s << "\nYield Surface No: " << getTag() << " type: ElTawil2DUnSym\n";
}

YieldSurface_BC *ElTawil2DUnSym::getCopy() {
    // The constructor expects unshifted axial forces, so yBal is added back to each; passing the
    // stored values would shift them twice.
    return new ElTawil2DUnSym(getTag(), xPosBal, yPosBalS + yBal, xNegBal, yNegBalS + yBal, yPosS + yBal,
                              yNegS + yBal, *evolutionModel, czPos, tyPos, czNeg, tyNeg);
}

void ElTawil2DUnSym::setExtent() {
    // The second term is where the tension branch crosses Y = 0. With yPosBalS = 10, yNegS = -70
    // and exponent 1.9 it is 1 - 0.125^1.9, about 0.98 of the balance moment.
    xPos = std::min(xPosBal / capX,
                    (1 - std::pow(std::fabs(yPosBalS / (yNegS - yPosBalS)), tyPos)) * xPosBal / capX);
    // xNegBal is negative, so max selects the value nearer the axis, as min does on the positive
    // side.
    xNeg = std::max(xNegBal / capX,
                    (1 - std::pow(std::fabs(yNegBalS / (yNegS - yNegBalS)), tyNeg)) * xNegBal / capX);
    yNeg = yNegS / capY + qy;
    yLow = yNeg + qy;
    yPos = yPosS / capY - qy;
    yUp = yPos - qy;
    // x of each side's branch at the cap thresholds
    const double Yu = yUp * capY, Yl = yLow * capY;
    // Yu has to be at or above the side's balance force, since pow of a negative base with a
    // fractional exponent is NaN.
    xUpPos = (1 - std::pow((Yu - yPosBalS) / (yPosS - yPosBalS), czPos)) * xPosBal / capX;
    xLowPos = (1 - std::pow(std::fabs((Yl - yPosBalS) / (yNegS - yPosBalS)), tyPos)) * xPosBal / capX;
    xUpNeg = (1 - std::pow((Yu - yNegBalS) / (yPosS - yNegBalS), czNeg)) * xNegBal / capX;
    xLowNeg = (1 - std::pow(std::fabs((Yl - yNegBalS) / (yNegS - yNegBalS)), tyNeg)) * xNegBal / capX;
}

double ElTawil2DUnSym::getSurfaceDrift(double x, double y) {
    // The caps are tested first because they replace the power laws inside their wedges.
    if (inUpperCap(x, y)) return 5 * x * x + y + qy - 1;
    if (inLowerCap(x, y)) return 5 * x * x - y + qy - 1;
    const double X = x * capX, Y = y * capY;
    if (X >= 0 && Y >= yPosBalS) return std::pow((Y - yPosBalS) / (yPosS - yPosBalS), czPos) + std::fabs(X / xPosBal) - 1;
    if (X >= 0 && Y < yPosBalS)
        return std::pow(std::fabs((Y - yPosBalS) / (yNegS - yPosBalS)), tyPos) + std::fabs(X / xPosBal) - 1;
    if (X < 0 && Y >= yNegBalS) return std::pow((Y - yNegBalS) / (yPosS - yNegBalS), czNeg) + std::fabs(X / xNegBal) - 1;
    if (X < 0 && Y < yNegBalS)
        return std::pow(std::fabs((Y - yNegBalS) / (yNegS - yNegBalS)), tyNeg) + std::fabs(X / xNegBal) - 1;
    // A NaN X or Y makes every comparison above false and ends up here; the result is then NaN
    // too.
    errorStream << "ElTawil2DUnSym::getSurfaceDrift(..) - cond not possible\n"
                << "x=" << x << ", y=" << y << ", capx=" << capX << ", capy=" << capY << "\n"
                << "xVal = " << X << ", yVal = " << Y << "\n"
                << "\a";
    return std::nan("");
}

void ElTawil2DUnSym::getGradient(double &gx, double &gy, double x, double y) {
    const double d = getDrift(x, y);
    const int loc = forceLocation(d);
    if (loc != 0) {
        errorStream << "ERROR - ElTawil2DUnSym::getGradient(double &gx, double &gy, double x, double y)\n"
                    << "Force point not on yield surface, drift = " << d << " loc = " << loc << "\n"
                    << "\a";
        return;
    }
    if (y > yUp || y < yLow) {
        gx = 10 * x / capX_hist;
        gy = (y > yUp ? 1.0 : -1.0) / capY_hist;
        return;
    }
    const double X = x * capX_hist, Y = y * capY_hist;
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        errorStream << "Eltawil2DUnsym - condition not possible" << "\n" << "\a";
        return;
    }
    const double xb = X >= 0 ? xPosBal : xNegBal;
    const double YB = X >= 0 ? yPosBalS : yNegBalS;
    const double cz = X >= 0 ? czPos : czNeg, ty = X >= 0 ? tyPos : tyNeg;
    // fabs fixes the sign by the side of the axis: drift grows as X moves away from zero, so the
    // slope is negative on the left.
    gx = X >= 0 ? 1 / xb : -1 / std::fabs(xb);
    // With exponents above 1 both branches give zero slope at Y = YB, so the normal does not jump
    // at the balance force.
    if (Y >= YB)
        gy = cz * std::pow(Y - YB, cz - 1) / std::pow(yPosS - YB, cz);
    else
        gy = -ty * std::pow(std::fabs(Y - YB), ty - 1) / std::pow(std::fabs(yNegS - YB), ty);
}

void ElTawil2DUnSym::customizeInterpolate(double &xi, double &yi, double &xj, double &yj) {
    YieldSurface_BC2D::customizeInterpolate(xi, yi, xj, yj);
    // The limit comes from the side xj lies on; the negative side's limits carry a minus sign,
    // which the outer fabs removes.
    if ((yj >= yUp && std::fabs(xj) <= std::fabs(yj * capXUp(xj) / yUp)) ||
        (yj <= yLow && std::fabs(xj) <= std::fabs(yj * capXLow(xj) / yLow))) {
        xi = 0;
        yi = 0;
    }
}

// Two traces of the hull for y from yNegS / capY to yPosS / capY (points just past it taken there),
// one with the positive-x branch (xPosBal, yPosBalS, czPos, tyPos), one with the negative-x
// branch; in the surface-only mode (a limit surface) in a light blue.
int ElTawil2DUnSym::displaySelf(Renderer &theRenderer, int displayMode, float fact) {
    YieldSurface_BC2D::displaySelf(theRenderer, displayMode, fact);
    static Vector colour(3);
    if (displayMode == SurfaceOnlyMode)
        colour(0) = 0.7, colour(1) = 0.7, colour(2) = 1.0;
    else
        colour(0) = 0.1, colour(1) = 0.5, colour(2) = 0.5;
    const double step = fact < 1 ? fact : std::fabs(yNegS * 0.33333333 / capY);
    const double yTop = yPosS / capY;
    for (int side = 0; side < 2; side++) {
        const double xB = side == 0 ? xPosBal : xNegBal, yB = side == 0 ? yPosBalS : yNegBalS;
        const double c = side == 0 ? czPos : czNeg, t = side == 0 ? tyPos : tyNeg;
        double xPrev = 0.0, yPrev = yNegS / capY;
        // Overshoot of up to 0.01 is let through and pulled back to yTop, so a step landing just
        // past the top still closes the hull there.
        for (double yi = yNegS / capY; yi <= yTop + 0.01 && step > 0.0; yi += step) {
            const double y = std::min(yi, yTop);
            const double Y = y * capY;
            const double p = Y >= yB ? std::pow((Y - yB) / (yPosS - yB), c) : std::pow(std::fabs((Y - yB) / (yNegS - yB)), t);
            const double x = (1 - p) * xB / capX;
            if (displayMode == 100) {
                double x1 = x, y1 = y;
                evolutionModel->toDeformedCoord(x1, y1);
                errorStream << "(undeformed) x = " << x << ", y = " << y << " (deformed) x = " << x1 << ", y = " << y1
                            << "\n";
            }
            // Drawn without mirroring, because the two sides differ and x already has its side's
            // sign from xB.
            drawHullSegment(theRenderer, xPrev, yPrev, x, y, colour);
            xPrev = x;
            yPrev = y;
        }
    }
    return 0;
}
