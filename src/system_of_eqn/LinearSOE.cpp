/*
 * Forwards solve and getDeterminant to the attached solver; without one they return -1 and 0.0.
 * The system deletes its solver, which must therefore come from new.
 */
#include "system_of_eqn/LinearSOE.h"

#include "system_of_eqn/LinearSOESolver.h"

LinearSOE::LinearSOE(LinearSOESolver &solver, int classTag) : MovableObject(classTag), theSolver(&solver) {}

LinearSOE::LinearSOE(int classTag) : MovableObject(classTag), theSolver(nullptr) {}

LinearSOE::~LinearSOE()
{
    delete theSolver;
}

int LinearSOE::solve()
{
    if (theSolver == nullptr)
        return -1;
    return theSolver->solve();
}

int LinearSOE::setLinks(AnalysisModel &theModel) { return 0; }

double LinearSOE::getDeterminant()
{
    if (theSolver == nullptr)
        return 0.0;
    return theSolver->getDeterminant();
}

LinearSOESolver *LinearSOE::getSolver() { return theSolver; }

int LinearSOE::setSolver(LinearSOESolver &newSolver)
{
    // Replaces the pointer without deleting the solver held before.
    theSolver = &newSolver;
    return 0;
}
