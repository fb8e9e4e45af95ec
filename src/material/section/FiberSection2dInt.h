#ifndef FiberSection2dInt_h
#define FiberSection2dInt_h

#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

class Fiber;
class UniaxialMaterial;

// Plane cross-section of the shear-flexure interaction beam: deformations e = (e0, kappa, gamma), resultants
// (N, M, V). Vertical fibers of equal location form strips, each a thin membrane panel of thickness t_j
// with axial strain eY = e0 + kappa y_j (y_j = ybar - y), the section's shear strain gamma and a transverse
// strain eX that is solved for so that the strip carries no transverse force (Newton, bracketed and
// bisected where a step leaves the bracket or does not halve the force; a strip that finds no
// equilibrium within 200 evaluations fails the state determination). Concrete fibers (material tag up to 1000) work in the principal strain directions through
// two material copies, each softened in compression by tension in the other direction (Vecchio-Collins
// form, beta = 1 / (1 + 0.27 (-eps_perp / ec - 0.37))); steel fibers (tag above 1000) work axially;
// horizontal fibers are strained by eX. With sigma1 along theta + 90 deg and sigma2 along theta:
//   N_j = sum A (avg + cos 2theta half),  V_j = -sum A sin 2theta half,  Rx = sum A (avg - cos 2theta half) + H
// The tangent eliminates eX in closed form (no matrix work per strip). The element drives the section
// through the *Int operations, which also need the element length.
class FiberSection2dInt : public SectionForceDeformation {
  public:
    FiberSection2dInt(int tag, int numFibers, Fiber **fibers, int numHFibers, Fiber **hFibers, int NStrip1,
                      double t1, int NStrip2, double t2, int NStrip3, double t3);
    FiberSection2dInt();
    ~FiberSection2dInt() override;

    // False when the construction was refused (the message was written): strips inconsistent with the
    // fiber locations, limits of 100 strips, 1000 fibers or 998 fibers in a strip exceeded, bad strip data,
    // or a material that could not be copied.
    bool isValid() const { return valid; }

    void Print(TVL_Stream &s, int flag = 0) override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    int setTrialSectionDeformation(const Vector &deformation) override { return 0; }
    const Vector &getSectionDeformation() override { return e; }
    const Vector &getStressResultant() override { return sView; }
    const Matrix &getSectionTangent() override { return ksView; }
    const Matrix &getInitialTangent() override;
    double getRho() override { return 0.0; }

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }

    SectionForceDeformation *getCopy() override;
    const ID &getType() override { return code; }
    int getOrder() const override { return 3; }

    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    const Vector &getSectionDeformationSensitivity(int gradNumber) override;
    const Matrix &getSectionTangentSensitivity(int gradNumber) override;
    double getRhoSensitivity(int gradNumber) override { return 0.0; }
    int commitSensitivity(const Vector &deformationSensitivity, int gradNumber, int numGrads) override { return 0; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // State determination for deformations e and the element length L: 0, or -1 (with a message)
    // when a strip finds no transverse equilibrium.
    int setTrialSectionDeformationInt(const Vector &deformation, double L);
    int commitStateInt();
    int revertToLastCommitInt(double L);
    int revertToStartInt();

    int getNumStrips() const { return nStrips; }

    // Transverse-equilibrium solves of every interaction section of the process since the last
    // reset: all of them, their strip evaluations, those that ended without reaching the
    // tolerance, and the largest transverse force |Rx| such a strip was left with.
    struct StripSolveCounts {
        long solves = 0;
        long evaluations = 0;
        long unconverged = 0;
        double worstResidual = 0.0;
    };
    static StripSolveCounts &stripSolveCounts();

  private:
    // Scalar sums of one strip evaluation.
    struct StripSums {
        double N, V, Rx;
        double S1, S2, E1, E2, O1, O2;
        double Ac, As, Ks, Kh, Ah;
        double sx, sy, s1, s2;
        double theta, eps1, eps2;
        double tanTheta;    // tan(theta) of a general orientation whose arc tangent is not taken yet
        bool thetaPending;  // theta = atan(tanTheta) still to be formed
        // Mohr-circle geometry of the evaluation: R = sqrt(gamma^2 + Delta^2) (Delta = eY - eX),
        // q = sign(gamma) Delta / R, a = (1 - q) / 2, b = (1 + q) / 2, D3 = 1 / (2 R^3)
        double Delta, R, sg, q, a, b, D3;
    };

    // How a strip evaluation reaches its materials: trial strains for all of them, trial strains for
    // those that follow eX (the vertical steel keeps the answers of the strip's first evaluation, its
    // strain eY being the same), or the materials' current state (after a revert).
    enum class StripPass { Trial, RepeatTrial, Current };

    void evaluateStrip(int j, double eX, double eY, double gamma, StripPass pass, StripSums &out);
    void finishStrip(StripSums &z) const;
    void principal(double eX, double eY, double gamma, double gammaCommitted, double &theta, double &tanTheta,
                   bool &thetaPending, double &eps1, double &eps2, double &c2, double &s2) const;
    void prepareHorizontalShares(double L);
    void sizeWork();
    static void circleGeometry(double eX, double eY, double gamma, StripSums &z);
    static double transverseDerivative(double gamma, const StripSums &z);
    static void stripTangent(double gamma, const StripSums &z, double &kNE, double &dNg, double &dVe, double &kVG);
    void addInitialShare(int j, double *k) const;
    void assemble(int j, double kNE, double dNg, double dVe, double kVG);
    double thickness(int j) const;
    int nearestFiber(double y, int matTag, bool second) const;
    int nearestHFiber(double y, int matTag, int strip) const;

    int numFibers;
    std::vector<UniaxialMaterial *> theMaterials;   // first copies
    std::vector<UniaxialMaterial *> theMaterials2;  // second copies (used by concrete)
    std::vector<double> fiberY, fiberA;
    std::vector<char> concrete;
    std::vector<double> fiberEc;   // strain at peak compressive stress, cached
    std::vector<char> hasEc;
    int numHFibers;
    std::vector<UniaxialMaterial *> theHMaterials;  // horizontal fiber k, strip j at k * nStrips + j
    std::vector<double> hY, hA;
    std::vector<double> hShare;  // A_k A_j / (t_j L) of horizontal fiber k in strip j, for the length hShareL
    double hShareL = -1.0;
    std::vector<double> steelSig, steelTan;  // answers of the vertical steel at the strip's first evaluation
    std::vector<double> hSig, hTan;          // answers of the horizontal fibers in the current evaluation

    int nStrips, NStrip1, NStrip2, NStrip3;
    double t1, t2, t3;
    std::vector<int> stripStart;   // fibers of strip j: stripFibers[stripStart[j] .. stripStart[j + 1])
    std::vector<int> stripFibers;
    std::vector<int> fiberStrip;
    std::vector<double> stripY, stripArea;
    double yBar;

    // per-strip state (entries 0 .. nStrips - 1)
    std::vector<double> stripSigmaY, stripTau, stripAlpha, stripIter, stripIterCommitted, stripEx,
        stripExCommitted, stripEy, stripE1, stripE2, stripAlphaCommitted, stripSx, stripSy, stripS1, stripS2;

    Vector e, eCommit;
    double ks[9], s[3], ks0[9];
    Matrix ksView, ks0View;
    Vector sView;
    ID code;
    bool valid;
    // database tags of the record's parts beyond the vertical fibers: the second copies, the strip
    // layout with the horizontal fibers' tags, and the strip state
    std::vector<int> secondDbTags;
    int layoutDbTag = 0, stateDbTag = 0;
};

#endif
