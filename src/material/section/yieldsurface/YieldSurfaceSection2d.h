#ifndef YieldSurfaceSection2d_h
#define YieldSurfaceSection2d_h

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

class YieldSurface_BC;

// Axial force - moment section bounded by a force-space yield surface. Elastic inside; a trial
// point outside is corrected by a plastic multiplier lambda = g.(s_trial - s_surf) / (g^T Kp g)
// along the surface gradient g (Kp the elastic stiffness plus the surface's plastic stiffness), the
// increment is handed to the surface's evolution model, and the force is put back on the surface at
// constant axial force. With the elasto-plastic tangent K - K g g^T K / (g^T Kp g).
class YieldSurfaceSection2d : public SectionForceDeformation {
  public:
    YieldSurfaceSection2d(int tag, int classTag, YieldSurface_BC *surface, bool useElastoPlasticTangent);
    ~YieldSurfaceSection2d() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialSectionDeformation(const Vector &e) override;
    const Vector &getSectionDeformation() override { return trialDeformation; }
    const Vector &getStressResultant() override { return trialForce; }
    const Matrix &getSectionTangent() override { return tangent; }
    double getRho() override { return 0.0; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    const ID &getType() override { return code; }
    int getOrder() const override { return 2; }

    int sendSelf(int, Channel &theChannel) override {
        return theChannel.refuseRecord("section", getTag(), classTypeName(), "a yield-surface section has no record");
    }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

    YieldSurface_BC *getYieldSurface() { return ys; }

  protected:
    // The current elastic stiffness [EA 0; 0 EI].
    virtual void getSectionStiffness(Matrix &k) = 0;
    void copyCommittedFrom(const YieldSurfaceSection2d &other);

    bool useElastoPlasticTangent;
    YieldSurface_BC *ys = nullptr;
    Vector trialDeformation, trialForce, committedDeformation, committedForce;
    Matrix tangent;
    bool elastoPlasticTangentActive;
    bool splitStep = false;

    static ID code;
    static Vector dDef, surfaceForce;
    static Matrix G, kWork;
};

#endif
