#ifndef SensitivityAlgorithm_h
#define SensitivityAlgorithm_h

#include <string>
#include <vector>

class Domain;
class EquiSolnAlgo;
class LinearSOE;
class Parameter;
class SensitivityIntegrator;

// Direct differentiation of the converged response: the tangent of the step is re-formed and
// factored once (the system keeps the analysis' factors when the re-formed tangent equals the
// matrix they came from; the shell asks the system to keep them while an algorithm exists), then for each parameter θ of the Domain (alone active)
//   K_T du/dθ = R_θ
// is back-substituted with the pseudo-load R_θ of the sensitivity integrator, and the solution is
// stored at the nodes and committed by the elements. When every parameter's targets and every
// element take gradient batches, the parameters are active at once, each for its own gradient:
// one element pass forms all pseudo-loads, the back-substitutions follow, and one element pass
// commits all gradients (the same numbers, with the model's state read twice in place of twice
// per parameter). Keeps only work storage between calls and owns none of its pointers.
class SensitivityAlgorithm {
  public:
    SensitivityAlgorithm(Domain *theDomain, EquiSolnAlgo *theAlgorithm, SensitivityIntegrator *theIntegrator,
                         int analysisType);

    // 0, or -1 with a message when a piece is missing, the tangent cannot be formed or a solve
    // fails; every parameter is inactive on return.
    int computeSensitivities();
    bool shouldComputeAtEachStep() const { return analysisType == 1; }

    // The first parameter of the Domain that direct differentiation cannot follow to the response
    // (some object it reaches gives no derivative, or holds a target and drops its derivative):
    // false, with `message` saying "parameter <tag> (<words> of <object>) cannot be differentiated:
    // <why>"; true when every parameter can be differentiated.
    static bool allDifferentiable(Domain &theDomain, std::string &message);

    // The shell hands over the pieces that replaced the ones linked so far.
    void setLinks(EquiSolnAlgo *theNewAlgorithm, SensitivityIntegrator *theNewIntegrator);
    EquiSolnAlgo *getAlgorithm() const { return theAlgorithm; }
    SensitivityIntegrator *getSensitivityIntegrator() const { return theSensitivityIntegrator; }

  private:
    void deactivateAll();
    // allDifferentiable, skipped while the parameters reach what they reached at the last check
    bool parametersDifferentiable();
    std::vector<long> checkedReach;

    // The batched computation: 0 done, -1 failed (message printed), 1 not applicable (nothing
    // changed; the one-parameter loop follows).
    int computeBatch(LinearSOE *theSOE, int numGrads);
    void deactivateBatch(int numActive);

    std::vector<Parameter *> batchParams;
    std::vector<int> batchGrads;
    std::vector<double> batchRHS;

    Domain *theDomain;
    EquiSolnAlgo *theAlgorithm;
    SensitivityIntegrator *theSensitivityIntegrator;
    int analysisType;  // 1: after every converged step, 2: on command only
};

#endif
