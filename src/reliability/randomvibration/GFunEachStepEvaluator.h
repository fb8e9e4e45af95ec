#ifndef GFunEachStepEvaluator_h
#define GFunEachStepEvaluator_h

#include <fstream>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/randomvibration/LinearLimitStateSplit.h"

class ScriptHost;
class ReliabilityDomain;
class Domain;
class Node;

// Per-step evaluation of every limit-state function g_j = c_j0 + sum_k c_jk u_k during a
// transient run: after step s the response R(j, s) = -sum_k c_jk u_k(s) (the part that the
// threshold c_j0 is compared with) and the flag C(j, s) = 1 for a converged step, 0 from a
// failed step on. Limit states are taken in index order, whatever their tags.
class GFunEachStepEvaluator {
  public:
    GFunEachStepEvaluator(ScriptHost &host, ReliabilityDomain *rd, Domain *domain, int numSteps, bool print);

    // 0, or -1 with the message when a limit state is not linear in displacements.
    int getStatus() const { return status; }

    // Clears both matrices and finds the nodes; called at the start of every run. -1 when a
    // node of a coefficient is missing.
    int startRun();
    // Records converged step s (0-based); steps beyond the matrices are ignored.
    void evaluateStep(int s);
    // Step s and every later one failed.
    void failedFrom(int s);

    Matrix *getEachStepResult() { return &eachStepResult; }
    Matrix *getEachStepConvFlag() { return &eachStepConvFlag; }
    int getNumSteps() const { return numSteps; }
    int getNumLsf() const { return numLsf; }
    const Vector &getConstants() const { return constants; }
    const std::vector<LinearLimitStateSplit::Term> &getTerms(int lsfIndex) const { return terms[lsfIndex]; }

  private:
    Domain *theDomain;
    int numRV, numLsf, numSteps;
    bool print;
    std::ofstream log;
    int status = 0;
    Vector constants;
    std::vector<std::vector<LinearLimitStateSplit::Term>> terms;
    std::vector<std::vector<Node *>> nodes;
    // every term of every limit state, limit state by limit state in term order, with its node:
    // one flat pass per step
    struct StepTerm {
        int lsf;
        int dof;  // 0-based
        double coefficient;
        Node *node;
    };
    std::vector<StepTerm> stepTerms;
    Matrix eachStepResult, eachStepConvFlag;
};

#endif
