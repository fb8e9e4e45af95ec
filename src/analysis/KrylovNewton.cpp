/*
 * Solves a step by iterating with a tangent that is kept for several iterations, while a
 * least-squares solve combines each new solution with the stored vectors of the cycle.
 * solveCurrentStep drives the loop: solve, combine, update the model, form the unbalance and test.
 * leastSquares reads the solution from the system of equations and leaves the increment in v at
 * the current index. The cycle length is bounded by maxDimension, which also fixes how much
 * storage sizeStorage makes.
 */
#include "analysis/KrylovNewton.h"

#include <algorithm>

#include "analysis/AnalysisModel.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/ID.h"

extern "C" void dgels_(const char *trans, int *M, int *N, int *NRHS, double *A, int *LDA, double *B, int *LDB,
                       double *WORK, int *LWORK, int *INFO);

// A negative limit becomes 0, which leaves one slot and forms the tangent anew in every iteration.
KrylovNewton::KrylovNewton(int theTangentToUse, int maxDim)
    : EquiSolnAlgo(7), tangent(theTangentToUse), maxDimension(maxDim < 0 ? 0 : maxDim) {}

KrylovNewton::KrylovNewton(ConvergenceTest &theT, int theTangentToUse, int maxDim)
    : KrylovNewton(theTangentToUse, maxDim) {
    theTest = &theT;
}

KrylovNewton::~KrylovNewton() = default;

// Storage for the current number of equations (sized again when the model changed size).
void KrylovNewton::sizeStorage(int n) {
    // The limit is cut to the number of equations first, so the least-squares problem never has
    // more columns than rows.
    if (maxDimension > n)
        maxDimension = n;
    // Old contents may stay when the size is unchanged, because each solve starts again at index 0
    // and writes a slot before reading it.
    if (n == numEqns && !v.empty())
        return;
    numEqns = n;
    v.assign(maxDimension + 1, Vector(n));
    Av.assign(maxDimension + 1, Vector(n));
    // The minimum of 1 keeps the buffers non-empty when the limit or the equation count is 0. The
    // work size of twice the smaller dimension suffices for one right-hand side.
    AvData.assign(std::max(1, maxDimension * n), 0.0);
    rData.assign(std::max(1, std::max(n, maxDimension)), 0.0);
    work.assign(std::max(1, 2 * std::min(n, maxDimension)), 0.0);
}

int KrylovNewton::solveCurrentStep() {
    IncrementalIntegrator *theIntegrator = getIncrementalIntegratorPtr();
    LinearSOE *theSOE = getLinearSOEptr();
    // The pointers fetched above are first used after this check, so a missing link ends with -5
    // before anything is dereferenced.
    if (!linksAndTestSet("KrylovNewton"))
        return -5;
    sizeStorage(theSOE->getNumEqn());

    // The unbalance and the tangent must both exist before the first solve in the loop.
    if (theIntegrator->formUnbalance() < 0) {
        errorStream << "WARNING KrylovNewton::solveCurrentStep() -"
                    << "the Integrator failed in formUnbalance()\n";
        return -2;
    }
    // The test is given this algorithm before start, so that it can reach the algorithm's data
    // from then on.
    theTest->setEquiSolnAlgo(*this);
    if (theTest->start() < 0) {
        errorStream << "KrylovNewton::solveCurrentStep() -"
                    << "the ConvergenceTest object failed in start()\n";
        return -3;
    }
    if (theIntegrator->formTangent(tangent) < 0) {
        errorStream << "WARNING KrylovNewton::solveCurrentStep() -"
                    << "the Integrator failed in formTangent()\n";
        return -1;
    }
    int dimension = 0;
    int result = -1;
    int tag = 1;
    do {
        // With a limit of 3 the indices 0, 1, 2 and 3 are used, and the next pass resets to 0 with
        // a new tangent. The index passed to leastSquares therefore always has a slot.
        if (dimension > maxDimension) {
            dimension = 0;
            if (theIntegrator->formTangent(tangent) < 0) {
                errorStream << "WARNING KrylovNewton::solveCurrentStep() -"
                            << "the Integrator failed to produce new formTangent()\n";
                return -1;
            }
        }
        if (theSOE->solve() < 0) {
            errorStream << "WARNING KrylovNewton::solveCurrentStep() -"
                        << "the LinearSysOfEqn failed in solve()\n";
            return -3;
        }
        if (leastSquares(dimension) < 0) {
            errorStream << "WARNING KrylovNewton::solveCurrentStep() -"
                        << "the Integrator failed in leastSquares()\n";
            return -1;
        }
        // The increment applied is the combined vector left by leastSquares, not the solution held
        // in the system of equations.
        if (theIntegrator->update(v[dimension]) < 0) {
            errorStream << "WARNING KrylovNewton::solveCurrentStep() -"
                        << "the Integrator failed in update()\n";
            return -4;
        }
        // Formed at the updated state, this unbalance serves both the test below and the solve of
        // the next pass.
        if (theIntegrator->formUnbalance() < 0) {
            errorStream << "WARNING KrylovNewton::solveCurrentStep() -"
                        << "the Integrator failed in formUnbalance()\n";
            return -2;
        }
        // A result of -1 asks for another iteration; other values leave the loop. Recording
        // happens after every test, the last one included, with tags counting from 1.
        result = theTest->test();
        this->record(tag++);
        dimension++;
    } while (result == -1);

    return stepResult("KrylovNewton", result);
}

// V_k = x + sum c_i V_i, W_k = x - sum c_i W_i with c the DGELS minimiser of |x - A c|.
int KrylovNewton::leastSquares(int k) {
    LinearSOE *theSOE = getLinearSOEptr();
    const Vector &r = theSOE->getX();
    // Both slots start from a copy of the solution. At index 0 there is nothing to combine, so the
    // plain solution is the increment.
    v[k] = r;
    Av[k] = r;
    if (k == 0)
        return 0;
    // Slot k - 1 still holds what the previous call left there; subtracting the new solution
    // completes it as the last column of the least-squares matrix.
    Av[k - 1].addVector(1.0, r, -1.0);
    // All k columns are copied again in each call because dgels overwrites the matrix it is given.
    // Column i starts at i * numEqns.
    for (int i = 0; i < k; i++) {
        const Vector &Ai = Av[i];
        for (int j = 0; j < numEqns; j++)
            AvData[i * numEqns + j] = Ai(j);
    }
    for (int j = 0; j < numEqns; j++)
        rData[j] = r(j);
    // dgels takes its arguments by address, hence the named locals. On success the first k entries
    // of rData hold the coefficients.
    int nrhs = 1, m = numEqns, nk = k, ldb = std::max(numEqns, k);
    int lwork = static_cast<int>(work.size());
    int info = 0;
    dgels_("N", &m, &nk, &nrhs, AvData.data(), &m, rData.data(), &ldb, work.data(), &lwork, &info);
    if (info < 0) {
        errorStream << "WARNING KrylovNewton::leastSquares() - \n";
        errorStream << "error code " << info << " returned by LAPACK dgels\n";
        return info;
    }
    for (int i = 0; i < k; i++) {
        double cj = rData[i];
        v[k].addVector(1.0, v[i], cj);
        Av[k].addVector(1.0, Av[i], -cj);
    }
    return 0;
}

// Record: an ID of 2 (the tangent option, the subspace limit) under the algorithm's database tag.
// The subspace storage is sized again at the next solve.
int KrylovNewton::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(2);
    data(0) = tangent;
    data(1) = maxDimension;
    if (theChannel.sendID(getDbTag(), commitTag, data) < 0) {
        errorStream << "KrylovNewton::sendSelf() - failed\n";
        return -1;
    }
    return 0;
}

// A failed receive returns before the settings change. After a good one the cleared vectors force
// sizeStorage to allocate, even for an unchanged number of equations.
int KrylovNewton::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(2);
    if (theChannel.recvID(getDbTag(), commitTag, data) < 0) {
        errorStream << "KrylovNewton::recvSelf() - failed\n";
        return -1;
    }
    tangent = data(0);
    maxDimension = data(1) < 0 ? 0 : data(1);
    numEqns = 0;
    v.clear();
    Av.clear();
    return 0;
}

void KrylovNewton::Print(TVL_Stream &s, int) {
    s << "KrylovNewton\n";
    s << "\tMax subspace dimension: " << maxDimension << "\n";
    s << "\tNumber of equations: " << numEqns << "\n";
}
