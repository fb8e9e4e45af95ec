#ifndef RespSurfaceSimulation_h
#define RespSurfaceSimulation_h

#include <iosfwd>
#include <string>
#include <vector>

#include "core/Vector.h"

class ReliabilityDomain;
class SurfaceDesign;
class RandomNumberGenerator;

// Importance sampling on a fitted response surface around the design point u*, with the
// sampling density the standard normal shifted to u* (covariance I, so u = u* + z):
//   pf = (1/N) sum I(u_k) phi(u_k) / phi(z_k) = (1/N) sum I(u_k) exp(-(u.u - z.z)/2).
// Time-invariant: I = 1 when G(z) <= 0, where G = 1 inside the sphere |u| < beta (those points
// are safe for a surface through u*). A failing sample on the origin's side of the tangent
// plane (u*.z < 0, weight above exp(-beta^2/2)) is ignored and redrawn.
// Time-variant (out-crossing in a short interval): I = 1 when G > 0 and G2 <= 0, G2 being the
// second surface evaluated at z, with the offset h = s - u* of the shifted design point
// s_k = u*_k - f (u*_k - u*_{k-1}) and the linear term f = -|grad g| s / |s|; no sample is ignored.
// Sampling stops when the estimate's c.o.v. reaches the target or after numberOfSimulations
// accepted samples, never before two.
class RespSurfaceSimulation {
  public:
    RespSurfaceSimulation(ReliabilityDomain *domain, const Vector &designPointU, const char *outputFileName,
                          SurfaceDesign *design, RandomNumberGenerator *generator, double targetCOV,
                          int numberOfSimulations, bool isTimeVariant, double shiftFraction, double normOfGradient);
    virtual ~RespSurfaceSimulation() = default;

    void setNormOfGradient(double norm) { normOfGradient = norm; }
    // The per-sample lines go to this stream instead of the report file opened by the run.
    void setReportStream(std::ostream *stream) { reportStream = stream; }
    // 0, or -1 with a message when the generator fails; a time-variant run without a gradient
    // norm raises ResponseSurfaceError.
    int runSimulationAnalysis();
    double getFailureProbability() const { return failureProbability; }
    double getCOV() const { return cov; }
    int getNumberOfSamples() const { return numberOfSamples; }
    int getNumberOfIgnoredSamples() const { return numberOfIgnored; }

  private:
    double normOfGradient;
    double shiftFraction;
    bool isTimeVariant;
    double cov = 1.0;
    ReliabilityDomain *theReliabilityDomain;
    Vector designPointU;
    std::string outputFileName;
    SurfaceDesign *theSurfaceDesign;
    RandomNumberGenerator *theRandomNumberGenerator;
    double targetCOV;
    double failureProbability = 0.0;
    int numberOfSimulations;
    int numberOfSamples = 0;
    int numberOfIgnored = 0;
    std::ostream *reportStream = nullptr;

    Vector h, f, s;                // work vectors, sized once per run
    std::vector<char> reportBlock;  // the report lines not yet written
    std::vector<char> warningBlock, ignoredBlock;  // and the ignored samples' lines
    std::vector<double> draws;      // standard normals of a block of samples
    std::vector<double> blockUU, blockZZ, blockG;  // and their |u|^2, |z|^2 and G
    std::vector<unsigned char> blockNeeded;        // G is evaluated (outside |u| < beta)
    Vector zView;                   // the present sample's part of them
};

#endif
