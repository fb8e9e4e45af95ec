#ifndef FOSeriesSimulation_h
#define FOSeriesSimulation_h

#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

#include "core/Vector.h"

class RandomNumberGenerator;

// Failure probability of a series system of linear limit states in standard normal space,
//   g_c(u) = beta_c - alpha_c . u   (two-sided: |alpha_c . u| >= beta_c fails),
// by simulation: crude Monte Carlo (type 0), importance sampling about the component design
// points with the mixture density sum_c w_c phi(u - uDes_c) (type 1), or sampling
// conditioned on the failure of one component c chosen with weight pf_c / sum pf (type 2):
// u = z - (alpha_c . z) alpha_c + t alpha_c with t drawn from the tail beyond beta_c, and the
// estimate sum pf / (number of failed components) per sample (Au and Beck, 2001).
// The components are kept as one contiguous matrix so that every sample costs one dgemv.
class FOSeriesSimulation {
  public:
    FOSeriesSimulation(int maxSim, int checkInterval, double eps, bool twoSide, int analysisType, bool print,
                       std::unique_ptr<RandomNumberGenerator> generator);
    ~FOSeriesSimulation();

    void setNrv(int n);
    void setNcomp(int n);
    void setBetaVec(const Vector &beta);
    // alpha[c] and uDes[c] for c < Ncomp, each of at least Nrv entries: a run takes the
    // first Ncomp components and their first Nrv entries. The alpha vectors are packed into
    // the component matrix here, once for every run that follows.
    void setAlphaVec(const std::vector<Vector> &alpha);
    void setuDesVec(const std::vector<Vector> &uDes);
    void setTwoSide(bool twoSide);

    // 0, or -1 with the message when the data are missing or inconsistent.
    int analyze1();

    double getProbEstimate() const { return probEstimate; }
    double getCov() const { return cov; }
    double getRelIndex() const { return relIndex; }
    // The number of samples at which the target was met, or -MaxSim.
    int getNsim() const { return nsim; }
    int getAnalysisType() const { return analysisType; }
    bool getTwoSide() const { return twoSide; }
    RandomNumberGenerator *getGenerator() { return theRandomNumberGenerator.get(); }

  private:
    int checkData();
    int makeWeights();
    int selectComp();
    int countFailures();
    void heading(const char *banner);
    bool converged(int i, double S, double Q, double extra1 = NAN, double extra2 = NAN);
    void analyzeCrude();
    void analyzeImportanceSampling();
    void analyzeConditionalSampling();

    int Nrv = 0, Ncomp = 0;
    Vector beta;
    int pack();

    std::vector<Vector> uDesVectors;
    // every alpha vector given, row by row: A[alphaStride c + j] = alpha_c(j), rows padded with
    // zeros to the longest; a run reads its leading Ncomp x Nrv block in place
    std::vector<double> A;
    int alphaStride = 0;
    std::vector<int> alphaLengths;
    std::vector<double> D;     // the design points of an importance-sampling run, Ncomp x Nrv row by row
    std::vector<double> s;     // A u of the sample
    std::vector<double> Du;    // D u of the sample
    bool alphaSet = false, uDesSet = false, betaSet = false;
    int MaxSim, CheckInterVal;
    double Eps;
    bool twoSide;
    int analysisType;
    bool print;
    std::ofstream log;
    std::unique_ptr<RandomNumberGenerator> theRandomNumberGenerator;

    Vector u, pf, weights, wlim, isConstants;
    double sumPf = 0.0;
    double probEstimate = 0.0, cov = 0.0, relIndex = 0.0;
    int nsim = 0;
};

#endif
