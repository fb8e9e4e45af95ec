#ifndef AxisPolynomials_h
#define AxisPolynomials_h

#include <iosfwd>
#include <vector>

#include "core/Vector.h"
#include "reliability/responsesurface/BlockSums.h"

class PrincipalAxis;

// The one-dimensional interpolating polynomials of the decomposition designs: along axis i,
// P_i(t) = sum_j v_ij L_ij(t), L_ij the Lagrange basis of the axis's experimental points
// (coefficients highest power first), with t_i = z.d_i / |d_i| the coordinate of z along the
// axis. Also keeps the unit directions e_i, so that a sample needs M dot products only.
class AxisPolynomials {
  public:
    // Builds the coefficients from the axes' stored values (and the second values when asked
    // for), writing "point num=" blocks to `shapeFile` ("ii=" headers when `withAxisHeader`).
    void fit(PrincipalAxis **axes, int numAxes, bool secondFunction, std::ostream &shapeFile, bool withAxisHeader);

    int size() const { return static_cast<int>(coefficients.size()); }
    int getDimension() const { return dimension; }
    const Vector &getCoefficients(int i) const { return coefficients[i]; }
    const Vector &getCoefficients2(int i) const { return coefficients2[i]; }
    const Vector &getUnitDirection(int i) const { return unitDirections[i]; }

    // t_i of every axis into `t` (sized by the caller to size()).
    void coordinates(const Vector &z, Vector &t) const;
    // The same on plain arrays: z of n entries, t of size() entries. Each t_i is summed in the
    // order of the entries; four axes are summed side by side in one pass over z.
    void coordinates(const double *z, int n, double *t) const;
    // The coordinates of a block of `count` points (point j at z + j n) whose `needed` flag is
    // set, point j's at t[j size()]; t is resized to hold them. Throws for points of another
    // dimension than the axes'.
    void coordinatesOfBlock(const double *z, int n, int count, const unsigned char *needed,
                            std::vector<double> &t) const;
    // |u* + z_j|^2, |z_j|^2 and the coordinates of every one of `count` points (point j's at
    // t[j size()]), in one pass over each point (see BlockSums); t is resized to hold them.
    // Throws for points of another dimension than the axes'.
    void sumsOfBlock(const double *uStar, const double *z, int n, int count, double *uu, double *zz,
                     std::vector<double> &t);
    // sum_i P_i(t_i) (the second function's polynomials when `second`), in axis order.
    double sumOfPolynomials(const double *t, bool second) const;
    // The first function's sum at two points at once (coordinates t0, t1), each the value of
    // sumOfPolynomials(t, false) (the two points share SSE2 registers, one a lane).
    void sumOfPolynomials(const double *t0, const double *t1, double &s0, double &s1) const;
    // And at four points (coordinates t[0..4)) into s[0..4), four AVX lanes; only where
    // BlockSums::hasAvx().
    void sumOfPolynomialsOfFour(const double *const *t, double *s) const;

    // (r - sum_i (r.e_i) e_i).f for r = z - h (sequential projections, one axis after another),
    // the linear term of the part of z outside the axes' span; `work` sized by the caller.
    double orthogonalPart(const Vector &z, const Vector &h, const Vector &f, Vector &work) const;
    // (h - sum_i (h.e_i) e_i).f: the constant term of the shift.
    double crossTerm(const Vector &h, const Vector &f, Vector &work) const;

    // c(0) t^k + ... + c(k) by Horner's rule.
    static double evaluate(const Vector &c, double t) {
        double value = 0.0;
        for (int k = 0; k < c.Size(); k++)
            value = value * t + c(k);
        return value;
    }

    // c(0) t^k + ... + c(k) by Horner's rule on a plain array of `count` coefficients.
    static double evaluate(const double *c, int count, double t) {
        double value = 0.0;
        for (int k = 0; k < count; k++)
            value = value * t + c[k];
        return value;
    }

  private:
    std::vector<Vector> coefficients, coefficients2, unitDirections;
    // the same, contiguous: directions row by row (size() x n), coefficients axis after axis
    std::vector<double> flatDirections, flatCoefficients, flatCoefficients2;
    std::vector<double> pairedCoefficients;  // flatCoefficients with each entry twice, (c, c)
    std::vector<double> quadCoefficients;    // and four times, where the processor has AVX
    std::vector<int> offsets, counts;
    int dimension = 0;
    BlockSums blockSums;  // the same directions, for blocks of points
};

#endif
