#ifndef SurfaceDesign_h
#define SurfaceDesign_h

#include <cstddef>
#include <vector>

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

    // G[j] at the points of a block whose needed[j] is set, from their M coordinates each in
    // blockT: four points at a time through `four` (t[4], g[4]) where the processor has AVX, then
    // pairs through `two` (t0, t1, g0, g1), the last odd one through `one` (t) -> g. The indices of
    // the points evaluated go to neededPoints.
    template <class Four, class Two, class One>
    static void valuesOfNeededPoints(int count, const unsigned char *needed, int M, const std::vector<double> &blockT,
                                     bool useAvx, std::vector<int> &neededPoints, double *G, Four four, Two two,
                                     One one) {
        neededPoints.clear();
        for (int j = 0; j < count; j++)
            if (needed[j])
                neededPoints.push_back(j);
        const size_t size = neededPoints.size();
        const double *t = blockT.data();
        size_t k = 0;
        if (useAvx)
            for (; k + 4 <= size; k += 4) {
                const double *tq[4];
                double gq[4];
                for (int q = 0; q < 4; q++)
                    tq[q] = t + static_cast<size_t>(neededPoints[k + q]) * M;
                four(tq, gq);
                for (int q = 0; q < 4; q++)
                    G[neededPoints[k + q]] = gq[q];
            }
        for (; k + 2 <= size; k += 2) {
            const int j0 = neededPoints[k], j1 = neededPoints[k + 1];
            two(t + static_cast<size_t>(j0) * M, t + static_cast<size_t>(j1) * M, G[j0], G[j1]);
        }
        if (k < size)
            G[neededPoints[k]] = one(t + static_cast<size_t>(neededPoints[k]) * M);
    }

  private:
    BlockSums norms;  // the norms alone, for designs without axes
};

#endif
