/*
 * Classifies force points against a two-dimensional hull, returns them to it and passes plastic
 * increments to the evolution model. Element forces are normalised and mapped to undeformed
 * coordinates, getDrift turns them into a signed distance, and forceLocation reads that distance
 * as inside, on or outside. Two root searches are nested: interpolate searches on getDrift, while
 * getDrift searches on the raw hull through interpolateClose. setTransformation has to run before
 * any drift is asked for, because it fills the extents and the inner rhombus that getDrift starts
 * from. commitState stores the point, gradient and drift that later returns and loading tests
 * start from.
 */
#include "material/yieldsurface/YieldSurface_BC2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"
#include "renderer/Renderer.h"

// These work vectors are shared by all instances. translationTo and getExtent return references to
// v2 and v4, so a caller must read or copy the result before the same method runs again, even on
// another surface.
Vector YieldSurface_BC2D::v6(6);
Vector YieldSurface_BC2D::v2(2);
Vector YieldSurface_BC2D::g2(2);
Vector YieldSurface_BC2D::f2(2);
Vector YieldSurface_BC2D::v4(4);
long YieldSurface_BC2D::hullEvaluations = 0;

YieldSurface_BC2D::YieldSurface_BC2D(int tag, int classTag, double xCap, double yCap, YS_Evolution &model)
    : YieldSurface_BC(tag, classTag, model, xCap, yCap) {}

void YieldSurface_BC2D::setTransformation(int xDof, int yDof, int xFact, int yFact) {
    // Read before the base class call, because the extents and the rhombus are built only while
    // neither T nor signs exists. A repeated call still reaches the base class but leaves both as
    // they are.
    const bool first = T == nullptr && signs == nullptr;
    YieldSurface_BC::setTransformation(xDof, yDof, xFact, yFact);
    if (!first) return;
    // The shape fills xPos, xNeg, yPos and yNeg here, so this must come before the slopes below.
    // It is a virtual call that the constructor could not make, since the derived shape does not
    // exist yet at that point.
    setExtent();
    if (xPos == 0 && yPos == 0 && xNeg == 0 && yNeg == 0)
        errorStream << "WARNING - YieldSurface_BC2D - surface extent not set correctly\n";
    if (xPos == 0 || xNeg == 0) errorStream << "Error - YieldSurface_BC2D no X extent\n";
    // inner rhombus, inset by the offset from the four axis crossings
    const double o = offset;
    // Each side is y = a * x + b, numbered by quadrant from x > 0, y > 0 anticlockwise. The
    // negative extents move inward by adding the offset. With extents of 1 and -1 and offset 0.01,
    // side 1 has a1 = -0.99 / 0.99 = -1 and b1 = 0.99, and side 3 has a3 = -1 and b3 = -0.99.
    a1 = -(yPos - o) / (xPos - o);
    b1 = yPos - o;
    a2 = -(yPos - o) / (xNeg + o);
    b2 = yPos - o;
    a3 = -(yNeg + o) / (xNeg + o);
    b3 = yNeg + o;
    a4 = -(yNeg + o) / (xPos - o);
    b4 = yNeg + o;
}

void YieldSurface_BC2D::toSurfaceCoord(const Vector &force, double &x, double &y) {
    // Normalising by the capacities comes first, because the evolution model maps normalised
    // coordinates. fromSurfaceCoord undoes the two steps in the opposite order.
    toLocalSystem(force, x, y, true, true);
    evolutionModel->toOriginalCoord(x, y);
}

void YieldSurface_BC2D::fromSurfaceCoord(Vector &force, double x, double y) {
    evolutionModel->toDeformedCoord(x, y);
    toElementSystem(force, x, y, true, true);
}

// Hands out the gradient stored by the last commit, which is zero when that commit was not on the
// surface. The gradient takes the sign factors but is not scaled by the capacities.
void YieldSurface_BC2D::getCommitGradient(Matrix &G) { toElementSystem(G, gx_hist, gy_hist, false, true); }

void YieldSurface_BC2D::getTrialGradient(Matrix &G, Vector &force) {
    double x = 0, y = 0, gx = 0, gy = 0;
    toSurfaceCoord(force, x, y);
    // The shape's gradient is defined at undeformed coordinates, so the force is mapped first. The
    // point is not checked for being on the surface.
    getGradient(gx, gy, x, y);
    toElementSystem(G, gx, gy, false, true);
}

double YieldSurface_BC2D::getTrialDrift(Vector &force) {
    double x = 0, y = 0;
    toSurfaceCoord(force, x, y);
    return getDrift(x, y);
}

Vector &YieldSurface_BC2D::getExtent() {
    // The order is xPos, xNeg, yPos, yNeg, with the two negative extents keeping their sign.
    v4(0) = xPos;
    v4(1) = xNeg;
    v4(2) = yPos;
    v4(3) = yNeg;
    return v4;
}

int YieldSurface_BC2D::update(int flag) { return evolutionModel->update(flag); }

int YieldSurface_BC2D::getState(int stateInfo) {
    if (stateInfo == LoadingStateQuery) return isLoading ? 1 : 0;
    return -1;
}

int YieldSurface_BC2D::getTrialForceLocation(Vector &force) { return forceLocation(getTrialDrift(force)); }

int YieldSurface_BC2D::forceLocation(double drift) {
    // The band counted as on the surface is lopsided, from just above -1e-7 up to 1e-5. A drift of
    // -5e-7 is therefore inside, 5e-6 is on the surface and 2e-5 is outside. A NaN fails every
    // comparison here and ends at -2.
    if (std::fabs(drift) < 1.0e-7) return 0;
    if (drift < 0.0) return -1;
    if (drift >= 0.0 && drift <= 1.0e-5) return 0;
    if (drift > 1.0e-5) return 1;
    errorStream << "YieldSurface_BC2D::forceLocation(double drift) - this condition not possible\n" << "\a";
    return -2;
}

double YieldSurface_BC2D::getDrift(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        // Counted so that commitState can tell that this evaluation wrote a message and must not
        // be replaced by a cached drift.
        ++driftMessages;
        errorStream << "YieldSurface_BC2D::getDrift(..) - condition not possible, x = " << x << ", y = " << y << "\n";
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double sd = hull(x, y);
    const double R2 = x * x + y * y;

    // where the ray from the origin through (x, y) meets the inner rhombus
    double x0, y0;
    // A vertical ray has no finite slope y / x, so the rhombus corner on the y axis is taken
    // directly. The origin also lands here and then leaves through the inside test below, as its
    // radius is 0.
    if (x == 0.0) {
        x0 = 0.0;
        y0 = y >= 0.0 ? yPos - offset : yNeg + offset;
    } else {
        double a, b;
        // Picks the rhombus side of the quadrant the point lies in. The final else takes x > 0
        // with y < 0.
        if (x > 0 && y >= 0) {
            a = a1;
            b = b1;
        } else if (x < 0 && y >= 0) {
            a = a2;
            b = b2;
        } else if (x < 0 && y <= 0) {
            a = a3;
            b = b3;
        } else {
            a = a4;
            b = b4;
        }
        const double m = y / x;
        // Solves a * x + b = m * x. For the point (2, 1) and a side with a = -1 and b = 0.99, m is
        // 0.5, so x0 = -0.99 / -1.5 = 0.66 and y0 = 0.33.
        x0 = -b / (a - m);
        y0 = a * x0 + b;
    }
    const double R0sq = x0 * x0 + y0 * y0;
    // Squared radii are compared to save the roots. The value returned here is the hull function,
    // not a radial distance, so its sign is comparable with the results further down but its size
    // need not be.
    if (R0sq > R2) return sd;  // inside the rhombus: the hull value
    const double R0 = std::sqrt(R0sq), R = std::sqrt(R2);
    if (R0 == 0.0 || !std::isfinite(R0)) {
        ++driftMessages;
        errorStream << "ERROR: YieldSurface_BC2D::getDrift(..) - R0 = 0 (yPos=" << yPos << ", yNeg=" << yNeg << "\n";
        return sd;
    }

    // march outward from the rhombus until the hull changes sign
    const double dx = x0 / R0 * increment, dy = y0 / R0 * increment;
    // Bounds the march to ten times the largest extent, for a ray on which the hull does not turn
    // positive.
    const double limit = 10.0 * std::max(std::max(std::fabs(xPos), std::fabs(xNeg)),
                                         std::max(std::fabs(yPos), std::fabs(yNeg)));
    double cx = x0, cy = y0, nx = 0, ny = 0;
    int count = 0;
    // (cx, cy) is the last point reached and (nx, ny) the one a step further out, so on leaving
    // the loop they bracket the surface. For a circle of radius 1 on the x axis the march starts
    // at 0.99, finds the hull positive at 1.012 and stops after one step.
    while (true) {
        nx = cx + dx;
        ny = cy + dy;
        if (hull(nx, ny) > 0.0) break;
        cx = nx;
        cy = ny;
        if (++count > 100) {
            ++driftMessages;
            errorStream << "ERROR: YieldSurface_BC2D::getDrift(..) - not converging\n" << "\a";
        }
        const double Rc = std::sqrt(cx * cx + cy * cy);
        // Once a point that is not outside lies farther out than the queried point, the radial
        // search has nothing to add and the hull value is returned.
        if (Rc > R || Rc > limit) return sd;
    }
    // t is the fraction of the last step at which the hull is zero, so (sx, sy) is the surface
    // point on the ray. The result is positive outside: a point at radius 1.5 with the surface at
    // radius 1 gives 0.5.
    const double t = interpolateClose(cx, cy, nx, ny);
    const double sx = cx + t * dx, sy = cy + t * dy;
    return R - std::sqrt(sx * sx + sy * sy);
}

// Shapes can override this to choose another starting point. Here an end point beyond the y extent
// on its own side moves the start to the origin: yj = 1.2 with yPos = 1 does so, yj = 0.9 does
// not.
void YieldSurface_BC2D::customizeInterpolate(double &xi, double &yi, double &xj, double &yj) {
    const double yExt = yj > 0.0 ? yPos : yNeg;
    if (std::fabs(yj) > std::fabs(yExt)) {
        xi = 0.0;
        yi = 0.0;
    }
}

namespace {

// Regula falsi for the fraction t of the segment (xi, yi) -> (xj, yj) where f changes sign, f
// negative at the start and positive at the end. The function values at the two bracket ends are
// kept from the evaluation that moved them, so each iteration evaluates f once. True with t when
// |f(t)| <= 1e-7 within 1000 iterations; false when it does not converge or f stops being finite.
// An end already on the surface (f exactly 0) is the answer: with both ends there (a segment of
// zero length on the surface) the secant has no slope.
template <class F>
bool falsePosition(F f, double xi, double yi, double xj, double yj, double &t) {
    double lo = 0.0, hi = 1.0;
    double fLo = f(xi + lo * (xj - xi), yi + lo * (yj - yi));
    double fHi = f(xi + hi * (xj - xi), yi + hi * (yj - yi));
    if (fLo == 0.0 || fHi == 0.0) {
        t = fLo == 0.0 ? lo : hi;
        return true;
    }
    for (int i = 0; i < 1000; ++i) {
        // The secant through both ends gives the next t. With fLo = -1 at 0 and fHi = 3 at 1, t =
        // 1 - 3 / 4 = 0.25, where the straight line crosses zero.
        t = hi - (lo - hi) * fHi / (fLo - fHi);
        const double fT = f(xi + t * (xj - xi), yi + t * (yj - yi));
        // The new point replaces the end whose sign it shares, which keeps the sign change between
        // lo and hi. A NaN falls into the else branch and is caught by the finite test below.
        if ((fT >= 0 && fHi >= 0) || (fT < 0 && fHi < 0)) {
            hi = t;
            fHi = fT;
        } else {
            lo = t;
            fLo = fT;
        }
        if (std::fabs(fT) <= 1.0e-7) return true;
        if (!std::isfinite(fT)) return false;
    }
    return false;
}

}  // namespace

double YieldSurface_BC2D::interpolate(double xi, double yi, double xj, double yj) {
    customizeInterpolate(xi, yi, xj, yj);
    const double di = getDrift(xi, yi), dj = getDrift(xj, yj);
    // Ends that miss their side by less than 1e-7 count as being on the surface and give the
    // matching fraction without a search. Larger misses are reported as errors, and a drift of
    // exactly 0 goes on to falsePosition.
    if (di > 0 && di < 1.0e-7) return 0.0;
    if (dj < 0 && dj > -1.0e-7) return 1.0;
    if (di > 0) {
        errorStream << "ERROR - YieldSurface_BC2D::interpolate(xi, yi, xj, yj)\n"
                    << "point 1 is outside\n"
                    << xi << "," << yi << "  " << xj << "," << yj << " : " << di << "\n"
                    << "\a";
        return 0.0;
    }
    if (dj < 0) {
        errorStream << "ERROR - YieldSurface_BC2D::interpolate(xi, yi, xj, yj)\n"
                    << "point 2 is inside\n"
                    << xi << "," << yi << "  " << xj << "," << yj << " : " << dj << "\n";
        evolutionModel->Print(errorStream, 0);
        errorStream << "\a";
        return 0.0;
    }
    double t;
    // Each function value here is a full getDrift, which may itself march and run
    // interpolateClose, so this search costs far more hull evaluations than the inner one.
    if (falsePosition([this](double x, double y) { return getDrift(x, y); }, xi, yi, xj, yj, t)) return t;
    errorStream << "\nYieldSurface_BC2D::Interpolate()-> Error: Unable to converge\n"
                << "xi, yi: " << xi << "," << yi << "\t xj, yj: " << xj << "," << yj << "\n"
                << "Drift Point j = " << dj << "\n";
    evolutionModel->Print(errorStream, 0);
    errorStream << "\a";
    // Without convergence the fraction 1 stands for the end point itself.
    return 1.0;
}

double YieldSurface_BC2D::interpolateClose(double xi, double yi, double xj, double yj) {
    // Works on the raw hull because getDrift calls this method; using getDrift here would recurse.
    const double di = hull(xi, yi), dj = hull(xj, yj);
    if (di > 0) {
        ++driftMessages;
        errorStream << "ERROR - YieldSurface_BC2D::interpolateClose(xi, yi, xj, yj)\n"
                    << "point 1 is outside\n"
                    << xi << "," << yi << "  " << xj << "," << yj << " : " << di << "\n"
                    << "\a";
        return 0.0;
    }
    if (dj < 0) {
        ++driftMessages;
        errorStream << "ERROR - YieldSurface_BC2D::interpolateClose(xi, yi, xj, yj)\n"
                    << "point 2 is inside\n"
                    << xi << "," << yi << "  " << xj << "," << yj << " : " << dj << "\n";
        evolutionModel->Print(errorStream, 0);
        errorStream << "\a";
        return 0.0;
    }
    double t;
    if (falsePosition([this](double x, double y) { return hull(x, y); }, xi, yi, xj, yj, t)) return t;
    // Each failure in this method adds to driftMessages, which stops commitState from caching the
    // drift it was computing.
    ++driftMessages;
    errorStream << "\nYieldSurface_BC2D::InterpolateClose()-> Error: Unable to converge\n"
                << "xi, yi: " << xi << "," << yi << "\t xj, yj: " << xj << "," << yj << "\n";
    evolutionModel->Print(errorStream, 0);
    errorStream << "\a";
    return 1.0;
}

int YieldSurface_BC2D::commitState(Vector &force) {
    YieldSurface_BC::commitState(force);
    double x = 0, y = 0;
    toSurfaceCoord(force, x, y);
    // Comparing the counter before and after getDrift shows whether that one evaluation wrote a
    // message.
    const long messagesBefore = driftMessages;
    const double driftNew = getDrift(x, y);
    const bool quiet = driftMessages == messagesBefore;
    status_hist = forceLocation(driftNew);
    if (status_hist == 1)
        errorStream << "WARNING - YieldSurface_BC2D::commitState(..) [" << getTag() << "]\n"
                    << "Can't commit with force outside the surface\n"
                    << "\a";
    // loading: on or outside the surface, or moving towards it
    isLoading = status_hist >= 0 || driftNew > (driftHistKnown ? driftHist : getDrift(fx_hist, fy_hist));
    // a commit copies the evolution's trial state to its history and leaves the trial (the
    // coordinates' translation and scale) as it is, so the point just located is the committed one
    evolutionModel->commitState();
    // The old point is replaced only after the loading test, which may still need its drift.
    // Inside the surface, a drift going from -0.4 to -0.3 counts as loading and one going to -0.5
    // does not.
    fx_hist = x;
    fy_hist = y;
    // The drift is a function of the surface coordinates and the fixed shape, so the committed
    // point's drift is kept for the next commit's loading test (unless its evaluation wrote a
    // message that a repeat would write again).
    driftHistKnown = quiet;
    driftHist = driftNew;
    // Uses the newly committed point. With yPos = 1, a y of 0.9 turns the flag on, while 0.8 or a
    // negative y turns it off.
    evolutionModel->setDeformable(fy_hist / yPos > 0.85);
    // Cleared first, so a commit off the surface leaves a zero gradient and not the one of an
    // earlier commit.
    gx_hist = gy_hist = 0.0;
    if (status_hist == 0) getGradient(gx_hist, gy_hist, fx_hist, fy_hist);
    return 0;
}

// The stored point, gradient and drift change only in commitState, so the evolution model alone
// has a trial state to undo.
int YieldSurface_BC2D::revertToLastCommit() { return evolutionModel->revertToLastCommit(); }

double YieldSurface_BC2D::setToSurface(Vector &force, int algoType, int colorFlag) {
    // A point within the surface tolerance is left untouched, and the force vector is not
    // rewritten.
    if (getTrialForceLocation(force) == 0) return 0.0;
    double x = 0, y = 0;
    toSurfaceCoord(force, x, y);
    // a picture of the return: the surface, the point before it and the point on it
    const bool picture = colorFlag != 0 && view != nullptr;
    if (picture) {
        view->clearImage();
        displaySelf(*view, 1, 1.0f);
        view->startImage();
        drawPoint(false, x, y, colorFlag);
    }
    double xc = 0.0, yc = 0.0;
    // Chooses the inner end (xc, yc) of the search line. It stays at the origin for ReturnToOrigin
    // and also after the message for an unknown algorithm.
    switch (algoType) {
        case ReturnToCommitted:
            xc = fx_hist;
            yc = fy_hist;
            break;
        case ReturnToOrigin:
            break;
        case ReturnAtConstantX:
            // interpolate needs an end point outside, so a point inside is first pushed out by one
            // normalised unit: y = 0.3 becomes 1.3 and y = -0.3 becomes -1.3. Both ends share x,
            // so the return runs along y alone.
            if (getDrift(x, y) < 0) y = y < 0 ? y - 1.0 : y + 1.0;
            xc = x;
            break;
        case ReturnAtConstantY:
            if (getDrift(x, y) < 0) x = x < 0 ? x - 1.0 : x + 1.0;
            yc = y;
            break;
        default:
            errorStream << "YieldSurface_BC2D: Method not implemented yet\n";
    }
    const double t = interpolate(xc, yc, x, y);
    if (picture) {
        drawPoint(false, xc + t * (x - xc), yc + t * (y - yc), colorFlag);
        view->doneImage();
        errorStream << "\a";
    }
    // Maps the point found back to element forces. With the start at (0, 0), the point at (2, 0)
    // and t = 0.5, the force is set to the element values of (1, 0).
    fromSurfaceCoord(force, xc + t * (x - xc), yc + t * (y - yc));
    return t;
}

Vector &YieldSurface_BC2D::translationTo(Vector &f_new, Vector &f_dir) {
    const double x = f_new(0), y = f_new(1), x1 = f_dir(0), y1 = f_dir(1);
    // Records the side of the surface f_new was on: 1 outside, -1 inside, 0 within 1e-12.
    // modifySurface returns this value.
    translationLocation = 1;
    const double d = getDrift(x, y);
    bool outside = true;
    if (d < 0) {
        outside = false;
        translationLocation = -1;
    }
    if (std::fabs(d) < 1.0e-12) translationLocation = 0;
    v2.Zero();
    const double len = std::sqrt((x - x1) * (x - x1) + (y - y1) * (y - y1));
    if (len == 0.0 || !std::isfinite(d)) return v2;  // no line to move along
    // Sets the search length to five times the drift, as a fraction of the distance to f_dir and
    // at most all of it. A drift of 0.02 over a length of 1 gives c = 0.1.
    double c = 5.0 * std::fabs(d) / len;
    if (c > 1.0) {
        errorStream << "oops - YieldSurface_BC2D::translationTo - c > 1.0 \n";
        c = 1.0;
    }
    // An outside point steps back towards f_dir and an inside point steps away from it, so that
    // the segment can cross the surface.
    const double s = outside ? -1.0 : 1.0;
    const double xi = x + s * c * (x - x1), yi = y + s * c * (y - y1);
    if (outside) {
        const double t = interpolate(xi, yi, x, y);
        // The part of the segment beyond the surface. With the surface at x = 1, f_new at 1.02 and
        // f_dir at the origin, xi is 0.92 and t is 0.8, so the result is 0.2 * 0.1 = 0.02.
        v2(0) = (1.0 - t) * (x - xi);
        v2(1) = (1.0 - t) * (y - yi);
    } else {
        const double t = interpolate(x, y, xi, yi);
        // Points from the surface back to the inside point, so it has the opposite sense to the
        // outside case.
        v2(0) = t * (x - xi);
        v2(1) = t * (y - yi);
    }
    return v2;
}

int YieldSurface_BC2D::modifySurface(double magPlasticDefo, Vector &Fsurface, Matrix &G, int flag) {
    // Evolution starts only from a point on the surface. Both refusals return 0 and leave the
    // model unchanged.
    const int loc = getTrialForceLocation(Fsurface);
    if (loc != 0) {
        errorStream << "Can't modify surface with Force Location = " << loc << "\n";
        return 0;
    }
    if (magPlasticDefo < 0) {
        errorStream << "\nYieldSurface_BC2D::modifySurface(..) \n"
                    << "Warning -   magPlasticDefo < 0 " << magPlasticDefo << "\n";
        return 0;
    }
    double fx = 0, fy = 0, gx = 0, gy = 0;
    // Only the capacities and signs are applied here, so the model receives the force in deformed
    // coordinates, unlike the drift methods, which work in undeformed ones.
    toLocalSystem(Fsurface, fx, fy, true, true);
    toLocalSystem(G, gx, gy, false, true);
    f2(0) = fx;
    f2(1) = fy;
    g2(0) = gx;
    g2(1) = gy;
    // The surface passes itself so that the model can call back into it.
    evolutionModel->evolveSurface(this, magPlasticDefo, g2, f2, flag);
    return translationLocation;
}

void YieldSurface_BC2D::addPlasticStiffness(Matrix &K) {
    const Vector &kp = evolutionModel->getEquiPlasticStiffness();
    const double kx = kp(0), ky = kp(1);
    // Without a transformation there are no dofs to write to, so K stays unchanged.
    if (T == nullptr) {
        checkT();
        return;
    }
    // Adds to the two diagonal terms of the watched dofs and keeps what K already holds; no
    // coupling term is written.
    K((*T)(0), (*T)(0)) += kx;
    K((*T)(1), (*T)(1)) += ky;
}

const Vector &YieldSurface_BC2D::colorOf(int color) {
    static Vector rgb[4] = {Vector(3), Vector(3), Vector(3), Vector(3)};
    static bool filled = false;
    // The table is filled on the first call. Entry 0 is left at zero and serves as black for any
    // code outside 1 to 3.
    if (!filled) {
        rgb[1](0) = 1.0;
        rgb[2](1) = 1.0;
        rgb[3](2) = 1.0;
        filled = true;
    }
    return rgb[color >= 1 && color <= 3 ? color : 0];
}

int YieldSurface_BC2D::drawPoint(bool toDeformed, double x, double y, int color) {
    if (view == nullptr) return -1;
    static Vector position(3);
    if (toDeformed) evolutionModel->toDeformedCoord(x, y);
    position(0) = x;
    position(1) = y;
    position(2) = 0.0;
    view->drawPoint(position, colorOf(color), 3);
    return 0;
}

int YieldSurface_BC2D::displayForcePoint(Vector &force, int color) {
    if (view == nullptr) return -1;
    double x = 0, y = 0;
    // The result is already in deformed coordinates, so drawPoint is told not to map it again.
    toLocalSystem(force, x, y, true, true);
    view->startImage();
    drawPoint(false, x, y, color);
    view->doneImage();
    return 0;
}

// A red cross of half-size max(0.1 iso_x committed, 0.05) on the committed point.
int YieldSurface_BC2D::displayCommitForcePoint(Renderer &theRenderer, int, float) {
    static Vector a(3), b(3);
    double x = fx_hist, y = fy_hist;
    // The committed point is stored undeformed and has to be moved with the surface before
    // drawing. An isotropic factor of 1 gives a half-size of 0.1, while 0.3 gives the floor of
    // 0.05.
    evolutionModel->toDeformedCoord(x, y);
    const double h = std::max(0.1 * evolutionModel->getCommitIsotropicFactor(0), 0.05);
    const Vector &red = colorOf(1);
    a(2) = b(2) = 0.0;
    a(0) = x - h, a(1) = y, b(0) = x + h, b(1) = y;
    theRenderer.drawLine(a, b, red, red, 1, 1);
    a(0) = x, a(1) = y - h, b(0) = x, b(1) = y + h;
    theRenderer.drawLine(a, b, red, red, 1, 1);
    return 0;
}

int YieldSurface_BC2D::displaySelf(Renderer &theRenderer, int displayMode, float fact) {
    if (displayMode == SurfaceOnlyMode) return 0;
    evolutionModel->displaySelf(theRenderer, displayMode, fact);
    static Vector a(3), b(3), grey(3);
    grey(0) = grey(1) = grey(2) = 0.8;
    a.Zero();
    b.Zero();
    a(0) = -10.0, b(0) = 10.0;
    theRenderer.drawLine(a, b, grey, grey, 1, 1);
    a(0) = b(0) = 0.0;
    a(1) = -10.0, b(1) = 10.0;
    theRenderer.drawLine(a, b, grey, grey, 1, 1);
    // Places 41 ticks on each axis from -10 to 10; k = 3 puts one at 1.5.
    for (int k = -20; k <= 20; k++) {
        const double v = 0.5 * k;
        a(0) = -0.04, a(1) = v, b(0) = 0.04, b(1) = v;
        theRenderer.drawLine(a, b, grey, grey, 1, 1);
        a(0) = v, a(1) = -0.04, b(0) = v, b(1) = 0.04;
        theRenderer.drawLine(a, b, grey, grey, 1, 1);
    }
    displayCommitForcePoint(theRenderer, displayMode, fact);
    drawPoint(true, 0.0, 0.0, 0);
    return 0;
}

void YieldSurface_BC2D::drawHullSegment(Renderer &theRenderer, double x1, double y1, double x2, double y2,
                                        const Vector &rgb) {
    static Vector a(3), b(3);
    // The ends are mapped separately and joined by a straight line, so a shape has to split a
    // curved hull into short segments.
    evolutionModel->toDeformedCoord(x1, y1);
    evolutionModel->toDeformedCoord(x2, y2);
    a(0) = x1, a(1) = y1, a(2) = 0.0;
    b(0) = x2, b(1) = y2, b(2) = 0.0;
    theRenderer.drawLine(a, b, rgb, rgb, 1, 1);
}

void YieldSurface_BC2D::drawMirrored(Renderer &theRenderer, int mirror, double x1, double y1, double x2, double y2,
                                     const Vector &rgb) {
    drawHullSegment(theRenderer, x1, y1, x2, y2, rgb);
    // The tests build on each other, so mirror 4 also draws the copy of mirror 2. Signs are
    // flipped before the mapping, which keeps the symmetry about the undeformed axes even when the
    // surface has moved.
    if (mirror >= 2) drawHullSegment(theRenderer, -x1, y1, -x2, y2, rgb);
    if (mirror >= 4) {
        drawHullSegment(theRenderer, -x1, -y1, -x2, -y2, rgb);
        drawHullSegment(theRenderer, x1, -y1, x2, -y2, rgb);
    }
}
