/*
 * Holds what yield surfaces share: an evolution model, the capacities and the mapping between
 * element degrees of freedom and surface axes. A mapping has to be set once through
 * setTransformation before toLocalSystem or toElementSystem can convert anything. commitState
 * scales the committed capacities from the model, while the conversions use the current ones. The
 * drift and interpolation versions here only log and return zero, leaving the real ones to derived
 * classes.
 */
#include "material/yieldsurface/YieldSurface_BC.h"

#include "core/StandardStream.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"

// The surface clones the model and deletes that clone in its destructor, so the caller keeps
// ownership of the one passed in. The z capacities stay at -1 here.
YieldSurface_BC::YieldSurface_BC(int tag, int classTag, YS_Evolution &model, double cx, double cy)
    : TaggedObject(tag), MovableObject(classTag), evolutionModel(model.getCopy()), capX_orig(cx), capY_orig(cy),
      capZ_orig(-1), capX(cx), capY(cy), capZ(-1), capX_hist(cx), capY_hist(cy), capZ_hist(-1) {}

YieldSurface_BC::~YieldSurface_BC() {
    delete T;
    delete signs;
    delete evolutionModel;
}

void YieldSurface_BC::setCapacities(double x, double y) {
    // Original, current and committed values move together; otherwise the next commitState would
    // scale from the old original.
    capX = capX_orig = capX_hist = x;
    capY = capY_orig = capY_hist = y;
}

void YieldSurface_BC::Print(TVL_Stream &s, int) {
    s << "YieldSurface_BC - tag = " << getTag() << "\n"
      << "Element Info:\n"
      << "Element Tag = " << eleTag << "\t Location = " << eleLoc << "\n"
      << "-----------------------------------------" << "\n";
}

void YieldSurface_BC::setTransformation(int xDof, int yDof, int zDof, int xFact, int yFact, int zFact) {
    // The mapping can be set only once: a later call warns and leaves the first in place, which
    // also keeps the two arrays from leaking.
    if (T != nullptr || signs != nullptr) {
        errorStream << "WARNING - YieldSurface_BC::setTransformation(int xDof, int yDof, int zDof)\n"
                    << "Transforation already set\n";
        return;
    }
    T = new ID(3);
    signs = new ID(3);
    (*T)(0) = xDof;
    (*T)(1) = yDof;
    (*T)(2) = zDof;
    (*signs)(0) = xFact;
    (*signs)(1) = yFact;
    (*signs)(2) = zFact;
}

void YieldSurface_BC::setTransformation(int xDof, int yDof, int xFact, int yFact) {
    if (T != nullptr || signs != nullptr) {
        errorStream << "WARNING - YieldSurface_BC::setTransformation(int xDof, int yDof)\n"
                    << "Transforation already set\n";
        return;
    }
    T = new ID(2);
    signs = new ID(2);
    (*T)(0) = xDof;
    (*T)(1) = yDof;
    (*signs)(0) = xFact;
    (*signs)(1) = yFact;
}

void YieldSurface_BC::setTransformation(int xDof, int xFact) {
    if (T != nullptr || signs != nullptr) {
        errorStream << "WARNING - YieldSurface_BC::setTransformation(int xDof)\n"
                    << "Transforation already set\n";
        return;
    }
    T = new ID(1);
    signs = new ID(1);
    (*T)(0) = xDof;
    (*signs)(0) = xFact;
}

double YieldSurface_BC::getDrift(double, double, double) {
    errorStream << "YieldSurface_BC::getDrift(...) - This method should not be called\n";
    return 0.0;
}
double YieldSurface_BC::getDrift(double, double) {
    errorStream << "YieldSurface_BC::getDrift(..) - This method should not be called\n";
    return 0.0;
}
double YieldSurface_BC::getDrift(double) {
    errorStream << "YieldSurface_BC::getDrift(.) - This method should not be called\n";
    return 0.0;
}
double YieldSurface_BC::interpolate(double, double, double, double, double, double) {
    errorStream << "YieldSurface_BC::interpolate(......)  - This method should not be called\n";
    return 0.0;
}
double YieldSurface_BC::interpolate(double, double, double, double) {
    errorStream << "YieldSurface_BC::interpolate(....)  - This method should not be called\n";
    return 0.0;
}
double YieldSurface_BC::interpolate(double, double) {
    errorStream << "YieldSurface_BC::interpolate(..)  - This method should not be called\n";
    return 0.0;
}

// Committed capacities follow the model's trial isotropic factors.
int YieldSurface_BC::commitState(Vector &) {
    // An invalid dimension is only logged; the return value is 0 just as on success.
    if (dimension < 1 || dimension > 3) {
        errorStream << "WARNING  YieldSurface_BC::commitState - dimension > 3 || < 1\n";
        return 0;
    }
    // The factor applies to the original capacity and not to the last committed one, so it is a
    // total: 1.2 on an original 100 gives 120 however often it is committed.
    capX_hist = evolutionModel->getTrialIsotropicFactor(0) * capX_orig;
    if (dimension > 1) capY_hist = evolutionModel->getTrialIsotropicFactor(1) * capY_orig;
    if (dimension > 2) capZ_hist = evolutionModel->getTrialIsotropicFactor(2) * capZ_orig;
    return 0;
}

int YieldSurface_BC::checkT() {
    if (T != nullptr) return 1;
    errorStream << "FATAL: YieldSurface_BC::checkT(void)\n"
                << "T = null, use setTransformation(..) after the YS object is created\n"
                << "\a";
    return 0;
}

double YieldSurface_BC::getCap(int dir) {
    if (dir == 0) return capX;
    if (dir == 1) return capY;
    if (dir == 2) return capZ;
    errorStream << "YieldSurface_BC::getCap(int dir) - dir not valid\n";
    // An invalid direction yields 1.0, which leaves a force unchanged when divided by it.
    return 1.0;
}

void YieldSurface_BC::toLocalSystem(const Vector &v, double &x, double &y, bool nonDim, bool signMult) {
    // Without a mapping x and y keep the values the caller gave them.
    if (T == nullptr) {
        checkT();
        return;
    }
    x = v((*T)(0));
    y = v((*T)(1));
    // The sign is applied before scaling: an entry of -50 with sign -1 and capX = 100 becomes 0.5.
    if (signMult) {
        x *= static_cast<double>((*signs)(0));
        y *= static_cast<double>((*signs)(1));
    }
    if (nonDim) {
        x /= capX;
        y /= capY;
    }
}

void YieldSurface_BC::toLocalSystem(const Matrix &m, double &x, double &y, bool nonDim, bool signMult) {
    if (T == nullptr) {
        checkT();
        return;
    }
    // The matrix is read as a column vector, from column 0 only.
    x = m((*T)(0), 0);
    y = m((*T)(1), 0);
    if (signMult) {
        x *= static_cast<double>((*signs)(0));
        y *= static_cast<double>((*signs)(1));
    }
    if (nonDim) {
        x /= capX;
        y /= capY;
    }
}

void YieldSurface_BC::toElementSystem(Vector &v, double x, double y, bool dim, bool signMult) {
    if (T == nullptr) {
        checkT();
        return;
    }
    // Undoes the division in toLocalSystem, provided capX and capY have not changed in between. A
    // sign of 1 or -1 is its own inverse, so the same multiplication serves both directions.
    if (dim) {
        x *= capX;
        y *= capY;
    }
    // Only the two mapped entries are written; the rest of v keeps its contents.
    v((*T)(0)) = signMult ? x * (*signs)(0) : x;
    v((*T)(1)) = signMult ? y * (*signs)(1) : y;
}

void YieldSurface_BC::toElementSystem(Matrix &m, double x, double y, bool dim, bool signMult) {
    if (T == nullptr) {
        checkT();
        return;
    }
    if (dim) {
        x *= capX;
        y *= capY;
    }
    m((*T)(0), 0) = signMult ? x * (*signs)(0) : x;
    m((*T)(1), 0) = signMult ? y * (*signs)(1) : y;
}
