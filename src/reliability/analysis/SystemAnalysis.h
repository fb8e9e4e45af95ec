#ifndef SystemAnalysis_h
#define SystemAnalysis_h

#include <memory>
#include <string>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

class ReliabilityDomain;
class FunctionEvaluator;

// Failure probability of a system of limit states F_i = {U_i <= -beta_i}: all in parallel
// (type 0), all in series (1) or a union of cutsets (2, by inclusion-exclusion over the cutsets,
// 2^c - 1 probability evaluations for c cutsets). The first-order data (beta_i and
// rho_ij = alpha_i . alpha_j) come from the FORM results or from a beta and a rho file. A
// subclass supplies the multivariate normal probability P(U <= s beta) for correlation R.
class SystemAnalysis : public ReliabilityAnalysis {
  public:
    SystemAnalysis(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun, const std::string &outputFile,
                   int analysisType, const std::string &betaFile, const std::string &rhoFile);

    // Gathers the first-order data; -1 with a message (files, missing FORM results). Called
    // by whoever builds the analysis, before analyze.
    int initialize();
    int analyze() override;

    int computeBounds(int type);
    int setCutsetData();
    // -1 in file mode, or when a component names no limit state.
    int setCombinations(int k, int n);
    int setComponentData(int k, int row);
    // The exact binomial coefficient; -1 when n < k or the value exceeds an int.
    static int nchoosek(int k, int n);

    double getLowerBound() const { return lowerBound; }
    double getUpperBound() const { return upperBound; }
    const Vector &getAllBeta() const { return allBeta; }
    const Matrix &getAllRho() const { return allRho; }
    const Matrix &getCombinations() const { return combinations; }
    const Vector &getComponentBeta() const { return componentBeta; }
    const Matrix &getComponentRho() const { return componentRho; }

    // Lower Cholesky factor of a positive semi-definite C: a pivot <= 1e-12 is taken as 0 (its
    // column stays 0); -1 with a message for a pivot below -1e-8.
    static int semidefiniteCholesky(const Matrix &C, Matrix &L);

  protected:
    // The probability routine: P(U_1 <= s beta_1, ...) for correlations R (diagonal ignored),
    // or its complement when complementsRoutine().
    virtual double probability(const Vector &beta, const Matrix &R, double s) = 0;
    virtual const char *methodName() const = 0;
    // The method's name in the report's estimate label (MVN's differs from its messages').
    virtual const char *reportName() const { return methodName(); }
    virtual bool complementsRoutine() const { return false; }
    virtual void beforeCutsetSum(double) {}

    double parallel(const Vector &beta, const Matrix &R);
    double series(const Vector &beta, const Matrix &R);
    bool fileMode() const { return betaFileName.size() >= 2 && rhoFileName.size() >= 2; }

    ReliabilityDomain *theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::string outputFileName, betaFileName, rhoFileName;
    int analysisType;
    int numLsf = 0;
    double lowerBound = 1.0, upperBound = 0.0;
    Vector allBeta, allPf1;
    Matrix allRho, allPf2;
    Matrix combinations{2, 2};
    Vector componentBeta{2};
    Matrix componentRho{2, 2};
};

#endif
