#ifndef BivariateDecomposition_h
#define BivariateDecomposition_h

#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/responsesurface/AxisPolynomials.h"
#include "reliability/responsesurface/SurfaceDesign.h"

// Bivariate dimension-reduction surface (Xu and Rahman 2004):
//   g(z) ~ sum_{planes ab} P_ab(t_a, t_b) - (M - 2) sum_i P_i(t_i) + (M - 1)(M - 2)/2 g0,
// P_ab the tensor-product Lagrange interpolant of the plane's grid,
//   P_ab(x, y) = sum_pq C(p, q) x^(na-1-p) y^(nb-1-q),
// P_i the axis interpolants and g0 the constant term of the last plane.
class BivariateDecomposition : public SurfaceDesign {
  public:
    BivariateDecomposition(int numAxes, PrincipalAxis **axes, GridPlane **planes, bool hasSecondFunction);

    const char *getType() const override { return "BivariateDecomposition"; }
    void setPrincipalAxes(PrincipalAxis **axes) override { thePrincipalAxes = axes; }
    void setGridPlanes(GridPlane **planes) override { theGridPlanes = planes; }
    int fitSurface() override;
    double getFunctionValue(const Vector &z) override;
    void getFunctionValues(const double *z, int n, int count, const unsigned char *needed, double *G) override;
    void evaluateBlock(const double *uStar, const double *z, int n, int count, double beta, double *uu, double *zz,
                       unsigned char *needed, double *G) override;
    double getFunctionValue2(const Vector &z, const Vector &h, const Vector &f) override;
    double checkFitOnGrid(const Vector &h, const Vector &f) override;

    const Matrix &getPlaneCoefficients(int k) const { return planeCoefficients[k]; }
    const AxisPolynomials &getAxisPolynomials() const { return axisPolynomials; }

  private:
    double decomposition(const Vector &z, bool second);
    // S2 - (M - 2) S1 + (M - 1)(M - 2)/2 g0 at the axis coordinates t
    double decompositionAt(const double *t, bool second) const;
    // the first function's decompositionAt at two points at once (the same values)
    void decompositionOfPair(const double *t0, const double *t1, double &g0, double &g1) const;
    // and at four points, four AVX lanes (only where BlockSums::hasAvx())
    void decompositionOfFour(const double *const *t, double *g) const;
    // S2 - (M - 2) S1 + (M - 1)(M - 2)/2 g0 from the two sums
    double combine(double S2, double S1, const double *planes) const;
    // G at the points of the block whose `needed` flag is set, from their coordinates in blockT
    void valuesFromCoordinates(int count, const unsigned char *needed, double *G);
    static double planeValue(const double *C, int na, int nb, double x, double y);

    bool hasSecondFunction;
    PrincipalAxis **thePrincipalAxes;
    GridPlane **theGridPlanes;
    int numAxes;
    int numPlanes;
    double crossTerm = 0.0;
    bool crossTermKnown = false;
    bool fitted = false;
    bool checked = false;
    AxisPolynomials axisPolynomials;
    std::vector<Matrix> planeCoefficients, planeCoefficients2;
    std::vector<int> firstAxis, secondAxis;  // axis index of each plane's two axes
    // the plane coefficients row by row, plane after plane (and those of G2), with each plane's
    // start and shape
    std::vector<double> flatPlanes, flatPlanes2;
    std::vector<double> pairedPlanes;  // flatPlanes with each entry twice, (c, c)
    std::vector<double> quadPlanes;    // and four times, where the processor has AVX
    bool useAvx = false;
    std::vector<int> planeOffset, planeRows, planeCols;
    Vector t, p;
    std::vector<double> blockT;      // axis coordinates of a block of points
    std::vector<int> neededPoints;   // and the indices of those evaluated
};

#endif
