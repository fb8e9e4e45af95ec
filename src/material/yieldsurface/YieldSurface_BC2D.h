#ifndef YieldSurface_BC2D_h
#define YieldSurface_BC2D_h

#include "material/yieldsurface/YieldSurface_BC.h"

// A yield surface over two normalised force coordinates x and y. A shape supplies its hull
// phi(x, y) (negative inside), gradient and extents in undeformed coordinates; this class maps
// points through the evolution model, measures drift as the radial distance from the surface
// along the ray from the origin (the hull value itself for points well inside), returns outside
// points by regula falsi between an inside point and the point, and hands plastic increments to
// the evolution model.
class YieldSurface_BC2D : public YieldSurface_BC {
  public:
    YieldSurface_BC2D(int tag, int classTag, double xCap, double yCap, YS_Evolution &model);

    void Print(TVL_Stream &s, int flag = 0) override = 0;

    using YieldSurface_BC::setTransformation;
    void setTransformation(int xDof, int yDof, int xFact, int yFact) override;
    void getCommitGradient(Matrix &G) override;
    void getTrialGradient(Matrix &G, Vector &force) override;
    double getTrialDrift(Vector &force) override;
    Vector &getExtent() override;
    int update(int flag) override;
    Vector &translationTo(Vector &f_new, Vector &f_dir) override;
    int getState(int stateInfo) override;

    using YieldSurface_BC::getDrift;
    using YieldSurface_BC::interpolate;
    double getDrift(double x, double y) override;
    double interpolate(double xi, double yi, double xj, double yj) override;

    int getTrialForceLocation(Vector &force) override;
    int getCommitForceLocation() override { return status_hist; }
    void addPlasticStiffness(Matrix &K) override;
    double setToSurface(Vector &force, int algoType, int colorFlag = 0) override;
    int modifySurface(double magPlasticDefo, Vector &Fsurface, Matrix &G, int flag = 0) override;
    int commitState(Vector &force) override;
    int revertToLastCommit() override;

    // Mode SurfaceOnlyMode (5) draws nothing here; any other mode draws the evolution model's
    // picture, the grey axes with ticks every 0.5, the committed force point as a red cross and
    // the moved centre in black. The shapes trace their hull after it.
    int displaySelf(Renderer &theRenderer, int displayMode, float fact) override;
    int displayForcePoint(Vector &force, int color) override;

    // d(phi)/d(force) at an undeformed normalised point on the surface.
    virtual void getGradient(double &gx, double &gy, double x, double y) = 0;
    virtual double getSurfaceDrift(double x, double y) = 0;
    virtual void setExtent() = 0;
    virtual int forceLocation(double drift);
    virtual void customizeInterpolate(double &xi, double &yi, double &xj, double &yj);

    // Element force to undeformed normalised coordinates, and back.
    void toSurfaceCoord(const Vector &force, double &x, double &y);
    void fromSurfaceCoord(Vector &force, double x, double y);
    double interpolateClose(double xi, double yi, double xj, double yj);
    // Hull evaluations since the counter was last reset (for the benchmarks).
    static long hullEvaluations;

  protected:
    // A point of size 3 in the colour of the code (1 red, 2 green, 3 blue, else black) through the
    // view, mapped to deformed coordinates first when asked; -1 without a view.
    int drawPoint(bool toDeformed, double x, double y, int color);
    int displayCommitForcePoint(Renderer &theRenderer, int displayMode, float fact);
    // One hull segment between two undeformed points, both mapped to deformed coordinates.
    void drawHullSegment(Renderer &theRenderer, double x1, double y1, double x2, double y2, const Vector &rgb);
    // The same segment in the four quadrants (mirror 4), in x alone (2) or as given (1).
    void drawMirrored(Renderer &theRenderer, int mirror, double x1, double y1, double x2, double y2,
                      const Vector &rgb);
    // Colour of a code as drawPoint reads it.
    static const Vector &colorOf(int color);

    double hull(double x, double y) {
        ++hullEvaluations;
        return getSurfaceDrift(x, y);
    }

    double xPos = 0, xNeg = 0, yPos = 0, yNeg = 0;
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0, a3 = 0, b3 = 0, a4 = 0, b4 = 0;
    double offset = 0.01;
    double increment = 0.022;
    int status_hist = -1;
    int translationLocation = 0;
    double fx_hist = 0, fy_hist = 0;
    double gx_hist = 0, gy_hist = 0;
    double driftHist = 0;         // drift of (fx_hist, fy_hist), valid when driftHistKnown
    bool driftHistKnown = false;
    long driftMessages = 0;       // messages written by the drift and close-hull searches

    static Vector v6, v2, g2, f2, v4;
};

#endif
