#ifndef YS_Evolution_h
#define YS_Evolution_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"
#include "core/Vector.h"

class Renderer;
class YieldSurface_BC;

// State by which a force-space yield surface has moved and grown: a translation (the back force,
// the centre of the surface) and an isotropic factor per coordinate. A point p of the undeformed
// normalised surface sits in the current force space at isotropicFactor * p + translate.
class YS_Evolution : public TaggedObject, public MovableObject {
  public:
    YS_Evolution(int tag, int classTag, double iso_ratio, double kin_ratio, int dimension, double shr_iso,
                 double shr_kin);
    ~YS_Evolution() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;
    virtual int update(int flag) { return 0; }
    virtual int commitState();
    virtual int revertToLastCommit();
    // The same parameters and the initial state.
    virtual YS_Evolution *getCopy() = 0;
    // The model's own picture in normalised force space, drawn under its surface's.
    virtual int displaySelf(Renderer &theRenderer, int displayMode, float fact) = 0;
    // Moves and scales ys for a plastic deformation increment of magnitude magPlasticDefo along G at
    // the surface point F_Surface (normalised deformed coordinates).
    virtual int evolveSurface(YieldSurface_BC *ys, double magPlasticDefo, Vector &G, Vector &F_Surface,
                              int flag) = 0;
    virtual const Vector &getEquiPlasticStiffness() = 0;
    virtual double getTrialPlasticStrains(int dir) = 0;
    virtual double getCommitPlasticStrains(int dir) = 0;
    virtual void setResidual(double res) {}

    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

    void setInitTranslation(const Vector &newTranslate);
    const Vector &getInitTranslation() const { return translate_init; }
    // v_i = iso_i v_i + t_i, and back, with the trial factors and translation.
    void toDeformedCoord(Vector &v);
    void toOriginalCoord(Vector &v);
    void toDeformedCoord(double &x, double &y);
    void toOriginalCoord(double &x, double &y);
    double getTrialIsotropicFactor(int dir) const { return isotropicFactor(dir); }
    double getCommitIsotropicFactor(int dir) const { return isotropicFactor_hist(dir); }
    double getTrialTranslation(int dir) const { return translate(dir); }
    double getCommitTranslation(int dir) const { return translate_hist(dir); }
    void setDeformable(bool v) { deformable = v; }
    bool getDeformable() const { return deformable; }
    bool getFreezeEvolution() const { return freezeEvolution; }
    int getDimension() const { return dimension; }

  protected:
    bool freezeEvolution = false;
    bool deformable = false;
    Vector isotropicFactor_hist;
    Vector isotropicFactor;
    Vector translate_hist;
    Vector translate;
    Vector translate_init;
    double isotropicRatio_orig, isotropicRatio, isotropicRatio_shrink;
    double kinematicRatio_orig, kinematicRatio, kinematicRatio_shrink;
    int dimension;
};

#endif
