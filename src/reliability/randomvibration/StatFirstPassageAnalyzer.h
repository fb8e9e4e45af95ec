#ifndef StatFirstPassageAnalyzer_h
#define StatFirstPassageAnalyzer_h

#include <fstream>
#include <vector>

#include "reliability/randomvibration/FirstPassageAnalyzer.h"

// First passage under a stationary excitation: the design point of a crossing at a later
// time t0 + s is the design point at t0 with its pulses shifted by s (interpolated onto the
// pulse grid), scaled back to norm beta0. The components of the series system are the
// crossings at every step from t0 to t0 + t, and the first-passage probability up to t is
// their union, estimated by the first-order series simulation.
class StatFirstPassageAnalyzer : public FirstPassageAnalyzer {
  public:
    StatFirstPassageAnalyzer(ReliabilityDomain *rd, std::shared_ptr<FindDesignPointAlgorithm> search,
                             std::shared_ptr<FunctionEvaluator> gfun, std::shared_ptr<FOSeriesSimulation> simulation,
                             int analysisType, bool twoside, bool print, int defaultSeed = 0);

    Vector componentFisrtPassage(Vector *u, Vector *x, Vector *alpha, Vector *hfunc, double beta, double pf,
                                 double analysisTime, int analysisStep, TimePoints *timePoints, int lsf,
                                 int idThreshold, std::ostream &output) override;
    void systemFisrtPassage() override;
    bool isStationary() override { return true; }

    // The pulses Pulse0 (kick-in times Tpulse0, step dp) shifted by timeNew - time0 onto the
    // pulse grid of nShift entries: entry k is the shifted train at (k + 1) dp, on the line
    // through the neighbouring shifted pulses (through (shift, 0) before the first), 0 past the
    // last; a shift of whole steps moves every pulse, the last included. An empty vector for a
    // negative shift.
    static Vector shiftPulse(double time0, const Vector &Pulse0, const Vector &Tpulse0, int nShift, double timeNew,
                             double dp);
    // The components c = 0 .. numComp - 1 at t0 + c delta: uDes(c) = (uOthers, K shifted) with
    // |uDes(c)| = beta0, alpha(c) = uDes(c) / beta0. 0, or -1 after the message.
    static int buildComponents(const Vector &uOthers, const Vector &Pulse0, const Vector &Tpulse0, int nShift,
                               double time0, double delta, double dp, int numComp, double beta0,
                               std::vector<Vector> &uDes, std::vector<Vector> &alpha);

    const Vector &getFPprob() const { return FPprob; }
    const Vector &getCov() const { return covres; }

  private:
    int componentFisrtPassage2();

    bool print;
    std::ofstream log;
    Vector FPprob, covres, betares;
    std::vector<int> numSim;
};

#endif
