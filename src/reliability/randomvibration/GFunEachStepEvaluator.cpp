/*
 * Splits each limit state once, at construction, into a constant and displacement terms, then
 * evaluates the terms from nodal displacements at every step of a run. Check getStatus() after
 * construction, call startRun before the first step, then evaluateStep for converged steps and
 * failedFrom once the run breaks down. Results lie in two matrices with one row per limit state
 * and one column per step.
 */
#include "reliability/randomvibration/GFunEachStepEvaluator.h"

#include <iomanip>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "reliability/ScriptHost.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

// rd must not be null: it is dereferenced in the initializer list.
GFunEachStepEvaluator::GFunEachStepEvaluator(ScriptHost &host, ReliabilityDomain *rd, Domain *domain, int steps,
                                             bool printFlag)
    : theDomain(domain), numRV(rd->getNumberOfRandomVariables()), numLsf(rd->getNumberOfLimitStateFunctions()),
      numSteps(steps > 0 ? steps : 0), print(printFlag), constants(numLsf), terms(numLsf), nodes(numLsf),
      eachStepResult(numLsf, numSteps), eachStepConvFlag(numLsf, numSteps) {
    if (print) {
        log.open("GFunEachStepEvaluator.txt");
        log << "\n" << "GFunEachStepEvaluator\n" << "\n" << "numLSF  " << numLsf << "\n"
            << "numSteps" << numSteps << "\n" << "\n";
        log.flush();
    }
    for (int i = 0; i < numLsf; i++) {
        LimitStateFunction *lsf = rd->getLimitStateFunctionPtrFromIndex(i);
        double g0 = 0.0;
        // Stops at the first limit state that cannot be split; the constants and terms of the
        // later ones are then not filled in.
        if (lsf == nullptr || LinearLimitStateSplit::split(host, lsf->getExpression(), g0, terms[i]) < 0) {
            status = -1;
            return;
        }
        constants(i) = g0;
        if (print) {
            log << std::scientific << "Performance Function Constant.." << i << "\n" << std::setw(15)
                << std::setprecision(5) << g0 << "\n" << "\n" << "      Node" << " Direction" << "     Coeficient\n";
            for (const auto &t : terms[i])
                log << std::setw(10) << t.node << std::setw(10) << t.dof << std::setw(15) << t.coefficient;
            log.flush();
        }
    }
}

// Node pointers are looked up afresh for each run, so evaluateStep needs no search by tag. After a
// return of -1 stepTerms holds only the terms that preceded the bad one.
int GFunEachStepEvaluator::startRun() {
    eachStepResult.Zero();
    eachStepConvFlag.Zero();
    stepTerms.clear();
    for (int i = 0; i < numLsf; i++) {
        nodes[i].assign(terms[i].size(), nullptr);
        for (size_t k = 0; k < terms[i].size(); k++) {
            Node *nd = theDomain->getNode(terms[i][k].node);
            if (nd == nullptr || terms[i][k].dof < 1 || terms[i][k].dof > nd->getDofCount()) {
                errorStream << "GFunEachStepEvaluator - node " << terms[i][k].node << " has no degree of freedom "
                            << terms[i][k].dof << "\n";
                return -1;
            }
            nodes[i][k] = nd;
            // Degrees of freedom are numbered from 1 in the terms and from 0 in the displacement
            // vector, hence the shift.
            stepTerms.push_back({i, terms[i][k].dof - 1, terms[i][k].coefficient, nd});
        }
    }
    return 0;
}

// R(., s) = -sum_k c_k u_k, each limit state's terms subtracted in their order.
void GFunEachStepEvaluator::evaluateStep(int s) {
    if (s < 0 || s >= numSteps || numLsf == 0)
        return;
    // r and c address column s directly, which relies on Matrix storing the entries of a column
    // next to each other.
    double *r = &eachStepResult(0, s);
    double *c = &eachStepConvFlag(0, s);
    for (int i = 0; i < numLsf; i++) {
        r[i] = 0.0;
        c[i] = 1.0;
    }
    // For g = 0.05 - u_3_1 the constant is 0.05 and the coefficient -1, so a displacement of 0.02
    // gives r = 0.02, to be compared with 0.05.
    for (const StepTerm &t : stepTerms)
        r[t.lsf] -= t.coefficient * t.node->getDisp()(t.dof);
}

// A negative s marks the whole run as failed, and s at or beyond numSteps changes nothing. Readers
// must check the flag, since a response of 0 can also belong to a converged step.
void GFunEachStepEvaluator::failedFrom(int s) {
    for (int k = s < 0 ? 0 : s; k < numSteps; k++)
        for (int i = 0; i < numLsf; i++) {
            eachStepResult(i, k) = 0.0;
            eachStepConvFlag(i, k) = 0.0;
        }
}
