/*
 * Forwards solving and mode queries to one solver, which the destructor deletes, so it has to be
 * allocated with new. With no solver set, solve returns -1 while the queries return an empty
 * vector or 0.0, so only the result of solve reveals that it is absent.
 */
#include "system_of_eqn/EigenSOE.h"

#include "core/Vector.h"
#include "system_of_eqn/EigenSolver.h"

EigenSOE::EigenSOE(EigenSolver &solver, int classTag) : MovableObject(classTag), theSolver(&solver) {}

EigenSOE::EigenSOE(int classTag) : MovableObject(classTag), theSolver(nullptr) {}

EigenSOE::~EigenSOE()
{
    delete theSolver;
}

int EigenSOE::solve(int numModes, bool generalized)
{
    if (theSolver == nullptr)
        return -1;
    return theSolver->solve(numModes, generalized);
}

int EigenSOE::setLinks(AnalysisModel &theModel) { return 0; }

const Vector &EigenSOE::getEigenvector(int mode)
{
    static Vector empty;
    if (theSolver == nullptr)
        return empty;
    return theSolver->getEigenvector(mode);
}

double EigenSOE::getEigenvalue(int mode)
{
    if (theSolver == nullptr)
        return 0.0;
    return theSolver->getEigenvalue(mode);
}

int EigenSOE::setSolver(EigenSolver &newSolver)
{
    theSolver = &newSolver;
    return 0;
}

EigenSolver *EigenSOE::getSolver() { return theSolver; }
