/*
 * Improves each correction of an iterative solve by mixing in the previous one, using how the
 * unbalance changed between them. newStep() must run before accelerate(), since it allocates the
 * two stored vectors; the first accelerate() after a restart only fills them. updateTangent()
 * counts on the same iteration counter and restarts the sequence when it reforms the tangent.
 */
#include "analysis/SecantAccelerator2.h"

#include <cmath>

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

SecantAccelerator2::SecantAccelerator2(int maxI, int tang) : Accelerator(2), maxIter(maxI), tangent(tang) {}

SecantAccelerator2::~SecantAccelerator2() {
    delete v;
    delete r;
}

int SecantAccelerator2::newStep(LinearSOE &theSOE) {
    int n = theSOE.getNumEqn();
    if (v != nullptr && v->Size() != n) {
        delete v;
        v = nullptr;
    }
    if (r != nullptr && r->Size() != n) {
        delete r;
        r = nullptr;
    }
    numEqns = n;
    if (v == nullptr)
        v = new Vector(n);
    if (r == nullptr)
        r = new Vector(n);
    // Marks the stored vectors as stale, so the next accelerate() does not take a secant across
    // two steps.
    iteration = 0;
    return 0;
}

// With r the change of the unbalance R: A = v.r, B = v.R, C = v*.r;
// v* = (1 - B/A) v* + (-B/A - C (1 - B/A)/A) v unless a cut-out applies.
int SecantAccelerator2::accelerate(Vector &vStar, LinearSOE &theSOE, IncrementalIntegrator &) {
    const Vector &R = theSOE.getB();
    if (iteration > 0) {
        // One equation as an example: previous correction 2, unbalance falling from 4 to 1, new
        // correction 0.5. Then r = -3, A = -6, B = 2, C = -1.5, so cFactor = 4/3, vFactor = 0 and
        // the result is 2/3, where a line through both unbalances reaches zero.
        r->addVector(-1.0, R, 1.0);
        double A = v->dot(*r);
        double B = v->dot(R);
        double C = vStar.dot(*r);
        // A secant through no change of the unbalance has no slope: keep the plain correction.
        double scale = std::fabs(v->dot(*v)) * std::fabs(r->dot(*r));
        if (std::fabs(A) > 1.0e-14 * std::sqrt(scale) && std::isfinite(A)) {
            double cFactor = 1.0 - B / A;
            double vFactor = -B / A - C * cFactor / A;
            // With R1 = 3.5 and R2 = 0.3, cFactor must lie within about 0.286 to 3.5 and the ratio
            // within -0.15 to 0.3.
            bool cut = cutOut && (cFactor > R1 || cFactor < 1.0 / R1 || vFactor / cFactor > R2 ||
                                  vFactor / cFactor < -0.5 * R2);
            if (!cut && std::isfinite(cFactor) && std::isfinite(vFactor)) {
                vStar *= cFactor;
                vStar.addVector(1.0, *v, vFactor);
            }
        }
    }
    *r = R;
    *v = vStar;
    iteration++;
    return 0;
}

int SecantAccelerator2::updateTangent(IncrementalIntegrator &theIntegrator) {
    if (iteration < maxIter)
        return 0;
    // Only this branch returns 1; the initial tangent is formed again too, but reported as 0.
    if (tangent == CURRENT_TANGENT) {
        iteration = 0;
        theIntegrator.formTangent(CURRENT_TANGENT);
        return 1;
    }
    if (tangent == INITIAL_TANGENT) {
        iteration = 0;
        theIntegrator.formTangent(INITIAL_TANGENT);
        return 0;
    }
    return 0;
}

int SecantAccelerator2::getTangent() { return tangent; }

void SecantAccelerator2::Print(TVL_Stream &s, int) {
    s << "SecantAccelerator2"
      << "\n";
    s << "\tIterations till reform tangent: " << maxIter << "\n";
    if (cutOut)
        s << "\tCut-out factors -- R1: " << R1 << ", R2: " << R2;
    else
        s << "\tNo cut-outs";
    s << "\n";
}

int SecantAccelerator2::sendSelf(int, Channel &) { return -1; }

int SecantAccelerator2::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
