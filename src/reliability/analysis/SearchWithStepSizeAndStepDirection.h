#ifndef SearchWithStepSizeAndStepDirection_h
#define SearchWithStepSizeAndStepDirection_h

#include <memory>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"

class ReliabilityDomain;
class Domain;
class FunctionEvaluator;
class GradientEvaluator;
class StepSizeRule;
class SearchDirection;
class ProbabilityTransformation;
class HessianApproximation;
class ReliabilityConvergenceCheck;

// Design-point search u_{k+1} = u_k + s_k d_k in standard normal space: the direction d_k
// from a SearchDirection, the step s_k from a StepSizeRule, until a convergence check accepts
// u_k or the iteration limit is reached. At the end alpha = -G/|G| and the importance vector
// gamma = normalised (J_ux^T alpha) scaled by the rows of J_xu. The search shares ownership
// of its pieces, so replacing a piece in the script never frees one it still uses.
class SearchWithStepSizeAndStepDirection : public FindDesignPointAlgorithm {
  public:
    SearchWithStepSizeAndStepDirection(int maxNumberOfIterations, ReliabilityDomain *rd, Domain *domain,
                                       std::shared_ptr<FunctionEvaluator> gfun,
                                       std::shared_ptr<GradientEvaluator> grad,
                                       std::shared_ptr<StepSizeRule> step,
                                       std::shared_ptr<SearchDirection> direction,
                                       std::shared_ptr<ProbabilityTransformation> transformation,
                                       std::shared_ptr<HessianApproximation> hessian,
                                       std::shared_ptr<ReliabilityConvergenceCheck> convergence, int printFlag,
                                       const std::string &fileNamePrint);

    int findDesignPoint() override;
    const Vector &get_x() override { return x; }
    const Vector &get_u() override { return u; }
    const Vector &get_alpha() override { return alpha; }
    const Vector &get_gamma() override { return gamma; }
    int getNumberOfSteps() override { return steps - 1; }
    const Vector &getSecondLast_u() override { return uSecondLast; }
    const Vector &getSecondLast_alpha() override { return alphaSecondLast; }
    const Vector &getLastSearchDirection() override { return searchDirection; }
    double getFirstGFunValue() override { return Gfirst; }
    double getLastGFunValue() override { return Glast; }
    const Vector &getGradientInStandardNormalSpace() override { return gradientInStandardNormalSpace; }
    int getNumberOfEvaluations() override { return numberOfEvaluations; }
    int getLimitStateTag() override { return lastLimitState; }
    int getNumberOfSensAna() override { return numberOfGradients; }
    double get_check1_init() override { return check1Init; }
    double get_check2_init() override { return check2Init; }
    double get_check1_conv() override { return check1Conv; }
    double get_check2_conv() override { return check2Conv; }
    void set_u(const Vector &start) override;
    void set_x(const Vector &start) override;
    Matrix getJacobian_x_u() override { return Jxu; }

    ProbabilityTransformation *getTransformation() { return theTransformation.get(); }
    int getPrintFlag() const { return printFlag; }
    const std::string &getPrintFileName() const { return fileNamePrint; }

  private:
    int fail(const char *message);
    int updateRandomVariableParameters(const Vector &values);
    void finishAtPoint(const Matrix &Jxu);
    void resize(int n);

    int maxNumberOfIterations;
    ReliabilityDomain *theReliabilityDomain;
    Domain *theDomain;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::shared_ptr<StepSizeRule> theStepSizeRule;
    std::shared_ptr<SearchDirection> theSearchDirection;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
    std::shared_ptr<HessianApproximation> theHessianApproximation;
    std::shared_ptr<ReliabilityConvergenceCheck> theConvergenceCheck;
    int printFlag;
    std::string fileNamePrint;

    Vector x, u, alpha, gamma, gradientInStandardNormalSpace, uSecondLast, alphaSecondLast, searchDirection;
    Vector uOld, gradX, gradOld;
    Matrix Jxu, Jux;
    std::vector<int> parameterIndex;
    int steps = 1;
    double Gfirst = 0.0, Glast = 0.0;
    int numberOfEvaluations = 0;
    int lastLimitState = -1;
    int numberOfGradients = 0;
    double check1Init = 0.0, check2Init = 0.0, check1Conv = 0.0, check2Conv = 0.0;
    // A start point handed in by set_x or set_u serves the next search only.
    enum class Start { RandomVariables, GivenX, GivenU } nextStart = Start::RandomVariables;
    Vector givenStart;
};

#endif
