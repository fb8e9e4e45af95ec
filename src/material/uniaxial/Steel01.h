#ifndef Steel01_h
#define Steel01_h

#include <cmath>
#include <cstddef>

#include "material/uniaxial/GradientBatchMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"

// Bilinear steel with kinematic hardening: elastic with E0 between the two bounds
//   sigma = b E0 eps +/- shift fy (1 - b),
// optional isotropic hardening moving a bound after each reversal by
//   shift = 1 + a1 ((epsMax - epsMin) / (2 a2 fy/E0))^0.8   (a3, a4 for the upper bound).
// Direct-differentiation sensitivity with respect to fy, E0 and b.
class Steel01 final : public UniaxialMaterial, public GradientBatchMaterial {
  public:
    Steel01(int tag, double fy, double E0, double b, double a1 = 0.0, double a2 = 55.0, double a3 = 0.0,
            double a4 = 55.0);
    Steel01();
    ~Steel01() override;
    Steel01(const Steel01 &) = delete;
    Steel01 &operator=(const Steel01 &) = delete;

    const char *classTypeName() const override { return "Steel01"; }

    // The state of one Steel01 law is a set of numbers, the fields below: parameters with their
    // derived constants, the committed history (the loading direction as +1, -1 or 0) and the
    // trial strain, stress and tangent. The trial history (strain extremes, shifts and direction
    // after a reversal) is not kept: it follows from the committed one and the trial strain, and a
    // commit forms it. A material keeps its fields in its own storage until a fiber section binds
    // it to its place in the section's field-major arrays (field f of fiber i at
    // fields[f * stride + i]), which the section's loops run over; the material then answers every
    // call from there.
    struct F {
        enum : int {
            // what every trial update reads and writes
            Cstrain, Cstress, Ctangent, CshiftP, CshiftN,
            E0, Esh, fyOneMinusB,  // Esh = b E0, fyOneMinusB = fy (1 - b)
            Tstrain, Tstress, Ttangent,
            // what a commit, a reversal and the sensitivity passes read besides
            Cloading, fy, b, a1, a2, a3, a4, CminStrain, CmaxStrain,
            count
        };
    };
    // One law's fields: field f at p[f * stride].
    struct Fields {
        double *p;
        std::ptrdiff_t stride;
        double &operator[](int f) const { return p[f * stride]; }
    };

    // a strain change at most this large leaves the trial at the committed state
    static constexpr double roundOff = 2.220446049250313e-16;

    // The trial state follows from the committed one alone; a strain change beyond round-off moves
    // it: the elastic trial stress Cstress + E0 dStrain clipped to the bounds
    // b E0 eps +/- shift fy (1 - b), with the committed shifts, and the tangent of the branch it lies
    // on. The trial stress and tangent are handed back as well.
    static void trial(const Fields &s, double strain, double &stressOut, double &tangentOut) {
        const double dStrain = strain - s[F::Cstrain];
        double eps = s[F::Cstrain], sig = s[F::Cstress], Et = s[F::Ctangent];
        if (std::fabs(dStrain) > roundOff) {
            eps = strain;
            const double c1 = s[F::Esh] * eps;
            const double c = s[F::Cstress] + s[F::E0] * dStrain;
            const double upper = c1 + s[F::CshiftP] * s[F::fyOneMinusB];
            const double lower = c1 - s[F::CshiftN] * s[F::fyOneMinusB];
            sig = c > upper ? upper : c;
            sig = lower > sig ? lower : sig;
            Et = std::fabs(sig - c) < roundOff ? s[F::E0] : s[F::Esh];
        }
        s[F::Tstrain] = eps;
        s[F::Tstress] = sig;
        s[F::Ttangent] = Et;
        stressOut = sig;
        tangentOut = Et;
    }
    // The same trial for the n laws of field-major arrays with the given stride, from strain[i]; the
    // trial stress and tangent are in the arrays' Tstress and Ttangent rows. Results of trial() to the
    // last bit.
    static void setTrialStates(double *fields, std::ptrdiff_t stride, int n, const double *strain);
    // commitState of every law of such arrays.
    static void commitStates(double *fields, std::ptrdiff_t stride, int n);
    // commitState of one law's fields: trial to committed, after a reversal its history too.
    static void commitTrial(const Fields &s);
    // Copies the fields of every material of the group (all Steel01) to column i of the field-major
    // arrays and binds the material to it. The arrays must outlive the binding: their owner deletes
    // the materials, or binds them again elsewhere, before it frees them.
    static void bindGroup(UniaxialMaterial *const *group, int n, double *fields, std::ptrdiff_t stride);

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    int setTrialGroup(UniaxialMaterial *const *group, int n, const double *strain, double *stress,
                      double *tangent) override;
    int commitGroup(UniaxialMaterial *const *group, int n) override;
    double getStrain() override { return st[F::Tstrain]; }
    double getStress() override { return st[F::Tstress]; }
    double getTangent() override { return st[F::Ttangent]; }
    double getInitialTangent() override { return st[F::E0]; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    // fy, E and b; the isotropic-hardening factors a1-a4 are held constant in the derivative
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 3; }
    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGrads) override;
    void getStressSensitivityGroup(UniaxialMaterial *const *group, int n, int gradIndex, double *out) override;
    int commitSensitivityGroup(UniaxialMaterial *const *group, int n, const double *strainGradient, int gradIndex,
                               int numGrads) override;

    // Up to two gradients active at once (a fiber is rarely the target of more parameters).
    int activateParameterForGradient(int parameterID, int gradIndex) override;
    void getStressSensitivityBatch(UniaxialMaterial *const *group, int n, const int *grads, int numBatch,
                                   double *out) override;
    int commitSensitivityBatch(UniaxialMaterial *const *group, int n, const double *strainGradient,
                               const int *grads, int numBatch, int numGrads) override;

  private:
    static void deriveConstants(const Fields &s);
    // the history after a reversal from the committed direction
    static void reversedHistory(const Fields &s, double &minStrain, double &maxStrain, double &shiftP,
                                double &shiftN);
    // the shifts of the bounds in the trial state
    void trialShifts(double &shiftP, double &shiftN) const;
    // the committed history after a reversal to the given direction
    static void commitReversal(const Fields &s, int direction);
    // Derivative of the trial stress for one gradient; strainGradient 0 gives the conditional one.
    double stressSensitivity(double strainGradient, int gradIndex, bool withStrain);
    // the committed strain and stress derivatives Se, Ss of gradient g (0 and 0 outside the store)
    void committedSensitivity(int g, double &Se, double &Ss) const {
        Se = Ss = 0.0;
        if (g >= 0 && g < shvGrads) {
            Se = SHVs[2 * g];
            Ss = SHVs[2 * g + 1];
        }
    }
    // the history store, laid out for numGrads gradients at the first commit; false without one
    bool hasSensitivityStore(int numGrads);
    // The part of it that no gradient changes: the branch of the trial state and its constants,
    // formed once per fiber for a whole batch.
    struct SensitivityBranch {
        double K, Esh, dStrain;
        double TshiftP, TshiftN;  // the trial shifts of the bounds
        int branch;  // 0 the elastic line, 1 the upper bound, 2 the lower bound
        // the explicit terms of a gradient the fiber is not active for (code 0), formed as for any
        // code: dE (eps - eps_c), d(b E0) eps, and the shifts times d(fy (1 - b))
        double dEStrain0, dEshEps0, upperShift0, lowerShift0;
    };
    void sensitivityBranch(SensitivityBranch &br) const;
    // d(sigma)/d(theta) on that branch for code pid, strain derivative dEps and the committed
    // strain and stress derivatives Se, Ss of the gradient
    double stressSensitivityOn(const SensitivityBranch &br, int pid, double dEps, double Se, double Ss) const;
    int commitOneSensitivity(double strainGradient, int gradIndex, int numGrads);
    // the code of the parameter active for gradient g in a batch (0: none)
    int batchParameterOf(int g) const {
        return batchGrad[0] == g ? batchParam[0] : (batchGrad[1] == g ? batchParam[1] : 0);
    }

    // The members a sensitivity pass reads come first, next to the object's start, so that a
    // pass over thousands of fibers touches as few cache lines per fiber as possible.
    int parameterID;
    int batchGrad[2] = {-1, -1};  // gradients this fiber is active for in a batch, -1 free
    int batchParam[2] = {0, 0};   // and the parameter codes
    int shvGrads;  // gradients the history store holds
    double *SHVs;  // committed strain and stress sensitivity of each gradient, interleaved
    Fields st;  // the fields this material answers from: own, or a section's arrays it is bound to
    double own[F::count];  // the fields of a material no section has bound
};

#endif
