#ifndef SoilFootingSection2d_h
#define SoilFootingSection2d_h

#include <vector>

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

// Rigid strip footing of length L on soil, deformations (settlement v, sliding h, rotation theta) ->
// resultants (V, H, M). A discretised contact interface under the base tracks settlement, deepest
// settlement, rebound surface and contact pressure; rotations pivot the footing until the pressure
// balances the vertical load, the moment follows from the pressure centroid, and the shear spring acts
// over the plastic contact length inside the moment-shear capacity ellipse
//   (h / 0.32 v^0.25 (1-v)^0.55)^2 + (m / 0.37 v^0.8 (1-v)^0.8)^2 <= 1.
class SoilFootingSection2d : public SectionForceDeformation {
  public:
    SoilFootingSection2d(int tag, double FS, double Vult, double L, double Kv, double Kh, double Rv, double deltaL);

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override { return e; }
    const Vector &getStressResultant() override { return s; }
    const Matrix &getSectionTangent() override { return ks; }
    const Matrix &getInitialTangent() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    SectionForceDeformation *getCopy() override;
    const ID &getType() override { return code; }
    int getOrder() const override { return 3; }

    const char *classTypeName() const override { return "SoilFootingSection2d"; }
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("section", getTag(), classTypeName(), "it has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }

    int getNumIntervals() const { return nIntervals; }
    double getContactPressure(int i) const { return q[i]; }
    double getSettlement(int i) const { return foot[i]; }
    int getMiddlePoint() const { return mid; }
    double getUpliftRotation() const { return upliftPlus; }

  private:
    void resetPoints();
    void contactUpdate(const double du[3], double applied[3]);
    double capH(double v) const;
    double capM(double v) const;

    double FS0, FS, Vult, L, Kv, Kh, Rv, deltaL;
    double V0, Kr;
    int nIntervals, mid;
    double dx;
    double upliftPlus, upliftMinus, rotationWindow;
    // per point: trial, committed and previous-committed values
    std::vector<double> foot, footC, footP, smax, smaxC, smaxP, reb, rebC, rebP, q, qC, qP;
    Vector e, eC, s, sC;
    Matrix ks, ksC;
    int plasticStart, plasticEnd, contactStart, contactEnd;
    int plasticStartC, plasticEndC, contactStartC, contactEndC;
    double dTheta, dThetaC;
    double msRatio, msRatioC;
    double ecc, eccC;
    double pressureCap;
    double capacityH, capacityM;
    double windowLow, windowHigh, windowLowSaved, windowHighSaved;
    double balanceTolerance;
    bool committedOnce;
    ID code;
};

#endif
