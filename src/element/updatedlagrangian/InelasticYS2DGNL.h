#ifndef InelasticYS2DGNL_h
#define InelasticYS2DGNL_h

#include "channel/Channel.h"
#include "element/updatedlagrangian/UpdatedLagrangianBeam2D.h"

class YieldSurface_BC;

// Plane beam with a force-space plastic hinge at each end. Trial end forces f = F_hist + K d
// (d the natural deformation increments) are classified against each end's surface; a flowing end
// takes the plastic multiplier lambda = G^T (f - f_s) / (G^T Kp G) along its surface gradient G
// (Kp: K plus the surface's plastic stiffness), the force becomes f - K lambda G, the surfaces evolve
// and take the force back, the end axial forces are balanced and the shears follow from the end
// moments. A drifting end gives the tangent K - K G G^T K / (G^T Kp G); a step in which one end
// drifts and the other reaches its surface is split where it does. Surface x is the end moment,
// y the end axial force, compression positive.
class InelasticYS2DGNL : public UpdatedLagrangianBeam2D {
  public:
    InelasticYS2DGNL(int tag, int nd1, int nd2, YieldSurface_BC *ys1, YieldSurface_BC *ys2, int algo,
                     bool isLinear);
    ~InelasticYS2DGNL() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    // Mode 2745 hands the renderer to both surfaces and draws their pictures; any other mode the
    // beam's line and, in mode 1, a mark near each hinge: green where it was plastic at a commit and
    // is not now, red where it flows.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;
    const char *classTypeName() const override { return "InelasticYS2DGNL"; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;
    const Matrix &getTangentStiff() override;
    const Vector &getResistingForce() override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;
    // No record: the element cannot be sent, nor rebuilt on the other side.
    int sendSelf(int, Channel &theChannel) override {
        return theChannel.refuseRecord("element", getTag(), classTypeName(), "a yield-surface beam has no record, nor have its surfaces, evolution models and hardening laws");
    }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

    YieldSurface_BC *getSurface(int end) { return end == 1 ? ys1 : ys2; }

  protected:
    void getLocalMass(Matrix &M) override;

    void checkEndStatus(bool &d1, bool &d2, const Vector &f);
    void forceBalance(Vector &F, int algo);
    int predictor(const Vector &ftrial);
    void plastifyOneEnd(int end, YieldSurface_BC *ys, const Vector &f);
    void plastifyBothEnds(const Vector &f);
    void plastifySplitStep(int end, YieldSurface_BC *yss, YieldSurface_BC *ysd, const Vector &f);
    void plastifyDriftingEnd(YieldSurface_BC *ys, const Vector &A, const Vector &B, Vector &result);
    void plastifyBothEndsSplit(const Vector &A, const Vector &B);
    void predictorCorrector(const Vector &ftrial);
    void checkAxialBalance();

    YieldSurface_BC *ys1 = nullptr, *ys2 = nullptr;
    bool end1Plastify = false, end2Plastify = false;
    bool end1IsPlastic = false, end2IsPlastic = false;
    Matrix K;
    int currentAlgo, forceBalanceAlgo;
    // the local tangent, force-balance choice and end flags of the last commit, so that a
    // reverted step starts again from the tangent a converged step would have left
    Matrix K_hist;
    int currentAlgo_hist;
    bool end1Plastify_hist = false, end2Plastify_hist = false;
    bool hasCommitted = false;  // before the first commit a revert leaves the element as built
    bool splitStep = false;
    bool isUpdated = false;
    bool unlocated = false;  // a trial force point that is not a number

  private:
    void attachSurfaces(YieldSurface_BC *a, YieldSurface_BC *b);
    // Solves the 2 x 2 system of both hinges; false when it is singular.
    void twoHingeMultipliers(const Vector &df, const Matrix &Kp, double &l1, double &l2, double H[2][2]);
    void subtractPlasticForce(const Vector &f, Vector &out, double l1, double l2);
    void setCurrentAlgo(int modifyResult);
    void plasticStiffness(Matrix &Kp, bool withEnd1, bool withEnd2);

    static Matrix G1, G2, Kp;
    static Vector fs, df, ftrial, fwork1, fwork2, dwork;
};

#endif
