#ifndef YieldSurface_BC_h
#define YieldSurface_BC_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/MovableObject.h"
#include "core/TaggedObject.h"
#include "core/Vector.h"

class Renderer;
class YS_Evolution;

// A yield surface in force space. It watches up to three end-force components of its owner
// (dof and sign factor of each surface coordinate, set once by setTransformation), normalises
// them by its capacities, locates a force point (-1 inside, 0 on, 1 outside), returns an outside
// point onto the surface and lets its own copy of an evolution model translate and grow it.
class YieldSurface_BC : public TaggedObject, public MovableObject {
  public:
    static const int ReturnToCommitted = 0;
    static const int ReturnToOrigin = 1;
    static const int ReturnAtConstantX = 2;
    static const int ReturnAtConstantY = 3;
    static const int SurfaceOnlyMode = 5;
    static const int LoadingStateQuery = 6;

    YieldSurface_BC(int tag, int classTag, YS_Evolution &model, double capX, double capY);
    ~YieldSurface_BC() override;

    void Print(TVL_Stream &s, int flag = 0) override;

    virtual void setTransformation(int xDof, int yDof, int zDof, int xFact, int yFact, int zFact);
    virtual void setTransformation(int xDof, int yDof, int xFact, int yFact);
    virtual void setTransformation(int xDof, int xFact);

    virtual void getCommitGradient(Matrix &G) = 0;
    virtual void getTrialGradient(Matrix &G, Vector &force) = 0;
    virtual double getTrialDrift(Vector &force) = 0;
    virtual Vector &getExtent() = 0;
    virtual int update(int flag) { return 0; }
    virtual Vector &translationTo(Vector &f_new, Vector &f_dir) = 0;
    virtual int getState(int stateInfo) = 0;

    virtual double getDrift(double x, double y, double z);
    virtual double getDrift(double x, double y);
    virtual double getDrift(double x);
    virtual double interpolate(double xi, double yi, double zi, double xj, double yj, double zj);
    virtual double interpolate(double xi, double yi, double xj, double yj);
    virtual double interpolate(double xi, double xj);

    virtual int getTrialForceLocation(Vector &force) = 0;
    virtual int getCommitForceLocation() = 0;
    virtual void addPlasticStiffness(Matrix &K) = 0;
    // Returns the interpolation factor of the return, 0 when the point was already on the surface.
    virtual double setToSurface(Vector &force, int algoType, int colorFlag = 0) = 0;
    virtual int modifySurface(double magPlasticDefo, Vector &Fsurface, Matrix &G, int flag = 0) = 0;
    virtual int commitState(Vector &force);
    virtual int revertToLastCommit() = 0;
    virtual YieldSurface_BC *getCopy() = 0;

    // Drawing in normalised force space; a surface that does not draw answers -1.
    virtual int displaySelf(Renderer &theRenderer, int displayMode, float fact) { return -1; }
    // The renderer of the point pictures (not owned).
    virtual void setView(Renderer *theRenderer) { view = theRenderer; }
    virtual int displayForcePoint(Vector &force, int color) { return -1; }

    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

    int checkT();
    double getCap(int dir);
    void setEleInfo(int tag, int loc) {
        eleTag = tag;
        eleLoc = loc;
    }
    YS_Evolution &getEvolutionModel() { return *evolutionModel; }
    int getDimension() const { return dimension; }

    void toLocalSystem(const Vector &eleVector, double &x, double &y, bool nonDimensionalize, bool signMult);
    void toLocalSystem(const Matrix &eleMatrix, double &x, double &y, bool nonDimensionalize, bool signMult);
    void toElementSystem(Vector &eleVector, double x, double y, bool dimensionalize, bool signMult);
    void toElementSystem(Matrix &eleMatrix, double x, double y, bool dimensionalize, bool signMult);

  protected:
    // Replaces the capacities (and their original and committed copies) computed by a shape.
    void setCapacities(double x, double y);

    YS_Evolution *evolutionModel;
    Renderer *view = nullptr;
    ID *T = nullptr;
    ID *signs = nullptr;
    double capX_orig, capY_orig, capZ_orig;
    double capX, capY, capZ;
    double capX_hist, capY_hist, capZ_hist;
    int dimension = 2;
    bool isLoading = true;
    int eleTag = -1, eleLoc = -1;
};

#endif
