#ifndef SurfaceDesign_h
#define SurfaceDesign_h

#include <cstddef>

#include "core/Vector.h"
#include "reliability/responsesurface/BlockSums.h"

class PrincipalAxis;
class GridPlane;

// An explicit approximation of the limit-state function g around the design point, fitted
// through the values stored on the principal axes (and planes), evaluated at z = u - u*.
// A design may carry a second function G2 (the out-crossing event), evaluated by
// getFunctionValue2 with a linear term for the directions outside the axes' span.
class SurfaceDesign {
  public:
    SurfaceDesign() = default;
    virtual ~SurfaceDesign() = default;
    SurfaceDesign(const SurfaceDesign &) = delete;
    SurfaceDesign &operator=(const SurfaceDesign &) = delete;

    virtual const char *getType() const = 0;
    virtual void setPrincipalAxes(PrincipalAxis **) {}
    virtual void setGridPlanes(GridPlane **) {}
    virtual int fitSurface() { return 0; }
    virtual double getFunctionValue(const Vector &) { return 0.0; }
    // getFunctionValue at `count` points z_j of n entries each, stored one after another, into
    // G[j] wherever needed[j] is set (the other entries are left alone). A design may evaluate
    // them together, so that the work of consecutive points overlaps; the values are the same.
    virtual void getFunctionValues(const double *z, int n, int count, const unsigned char *needed, double *G) {
        Vector point;
        for (int j = 0; j < count; j++)
            if (needed[j]) {
                point.setData(const_cast<double *>(z) + static_cast<size_t>(j) * n, n);
                G[j] = getFunctionValue(point);
            }
    }
    // For `count` points z_j (n entries each, one after another) around the design point u*:
    // uu[j] = |u* + z_j|^2 and zz[j] = |z_j|^2, each summed in entry order, needed[j] set outside
    // the sphere |u| < beta, and G[j] there (the others' G left alone). A design with axes forms
    // their coordinates in the same pass over the points.
    virtual void evaluateBlock(const double *uStar, const double *z, int n, int count, double beta, double *uu,
                               double *zz, unsigned char *needed, double *G);
    virtual double getFunctionValue2(const Vector &, const Vector &, const Vector &) { return 0.0; }
    virtual double checkFitOnGrid(const Vector &, const Vector &) { return 0.0; }

  protected:
    // needed[j] = !(sqrt(uu[j]) < beta) for the `count` points
    static void markOutsideSphere(const double *uu, int count, double beta, unsigned char *needed);

  private:
    BlockSums norms;  // the norms alone, for designs without axes
};

#endif
