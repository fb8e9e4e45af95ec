/*
 * Improves a plain correction by combining it with earlier ones of the same cycle through a
 * least-squares solve. newStep must run first, since it sizes the storage and starts an empty
 * subspace. Each accelerate call then fills one slot, and needsNewTangent or updateTangent empties
 * the subspace once it is full. The member dimension counts the filled slots and links these
 * calls.
 */
#include "analysis/KrylovAccelerator.h"

#include <algorithm>

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/ID.h"

extern "C" void dgels_(const char *trans, int *M, int *N, int *NRHS, double *A, int *LDA, double *B, int *LDB,
                       double *WORK, int *LWORK, int *INFO);

KrylovAccelerator::KrylovAccelerator(int maxDim, int tang)
    : Accelerator(1), maxDimension(maxDim < 0 ? 0 : maxDim), tangent(tang) {}

KrylovAccelerator::~KrylovAccelerator() = default;

int KrylovAccelerator::newStep(LinearSOE &theSOE) {
    int n = theSOE.getNumEqn();
    if (n != numEqns) {
        v.clear();
        Av.clear();
    }
    numEqns = n;
    if (maxDimension > n)
        maxDimension = n;
    if (v.empty()) {
        // One slot more than the limit is needed because slot indices run from 0 to maxDimension.
        // With 2 equations, a limit of 3 drops to 2 and three slots are made.
        v.assign(maxDimension + 1, Vector(n));
        Av.assign(maxDimension + 1, Vector(n));
        AvData.assign(std::max<std::size_t>(1, static_cast<std::size_t>(maxDimension) * n), 0.0);
        // dgels reads the right-hand side from rData and writes the coefficients back into it, so
        // it must hold the larger of the two sizes.
        rData.assign(std::max(1, std::max(n, maxDimension)), 0.0);
        work.assign(std::max(1, 2 * std::min(n, maxDimension)), 0.0);
    }
    dimension = 0;
    return 0;
}

// v* += sum_j c_j (v_j - Av_j), c minimising |A c - v*| with A the changes of plain corrections.
int KrylovAccelerator::accelerate(Vector &vStar, LinearSOE &, IncrementalIntegrator &) {
    int k = dimension;
    if (k >= static_cast<int>(Av.size())) {
        // A cycle longer than the store (the tangent is never formed again): restart the subspace.
        k = dimension = 0;
    }
    Av[k] = vStar;
    if (k > 0) {
        // Turns the previous plain correction into its change: if it was 4 and the new one is 1,
        // the column becomes 3.
        Av[k - 1].addVector(1.0, vStar, -1.0);
        for (int i = 0; i < k; i++) {
            const Vector &Ai = Av[i];
            // Equations are stored contiguously for each column, as LAPACK expects. dgels
            // overwrites this copy, so Av itself survives for the next call.
            for (int j = 0; j < numEqns; j++)
                AvData[i * numEqns + j] = Ai(j);
        }
        for (int j = 0; j < numEqns; j++)
            rData[j] = vStar(j);
        int nrhs = 1;
        int m = numEqns;
        int nk = k;
        int ldb = std::max(numEqns, k);
        int lwork = static_cast<int>(work.size());
        int info = 0;
        dgels_("N", &m, &nk, &nrhs, AvData.data(), &m, rData.data(), &ldb, work.data(), &lwork, &info);
        if (info < 0) {
            errorStream << "WARNING KrylovAccelerator::accelerate() - \n";
            errorStream << "error code " << info << " returned by LAPACK dgels\n";
            return info;
        }
        // With one equation, v[0] = 4, Av[0] = 3 and a plain correction of 1, c is 1/3 and the
        // result is 1 + (4 - 3)/3 = 1.333.
        for (int j = 0; j < k; j++) {
            double cj = rData[j];
            vStar.addVector(1.0, v[j], cj);
            vStar.addVector(1.0, Av[j], -cj);
        }
    }
    // Stores the combined correction, not the plain one, because the next change in Av results
    // from this step.
    v[k] = vStar;
    dimension = k + 1;
    return 0;
}

// A limit of 3 answers true after four accelerate calls. The query also resets the subspace, so
// asking again, or calling updateTangent next, finds nothing due.
bool KrylovAccelerator::needsNewTangent() {
    if (dimension > maxDimension) {
        dimension = 0;
        return true;
    }
    return false;
}

// Returns 1 only when formTangent was called. With NO_TANGENT a full subspace is still emptied,
// but the result is 0.
int KrylovAccelerator::updateTangent(IncrementalIntegrator &theIntegrator) {
    if (dimension > maxDimension) {
        dimension = 0;
        if (tangent != NO_TANGENT) {
            theIntegrator.formTangent(tangent);
            return 1;
        }
    }
    return 0;
}

void KrylovAccelerator::Print(TVL_Stream &s, int) {
    s << "KrylovAccelerator"
      << "\n";
    s << "\tMax subspace dimension: " << maxDimension << "\n";
}

// Record: an ID of 2 (the tangent option, the subspace limit) under database tag 0.
int KrylovAccelerator::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(2);
    data(0) = tangent;
    data(1) = maxDimension;
    return theChannel.sendID(0, commitTag, data);
}

int KrylovAccelerator::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(2);
    int res = theChannel.recvID(0, commitTag, data);
    if (res < 0)
        return res;
    tangent = data(0);
    maxDimension = data(1) < 0 ? 0 : data(1);
    // Emptying the storage makes the next newStep allocate it for the received limit.
    dimension = 0;
    numEqns = 0;
    v.clear();
    Av.clear();
    return res;
}
