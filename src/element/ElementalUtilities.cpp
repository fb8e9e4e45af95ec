#include "element/ElementalUtilities.h"

#include "core/Matrix.h"
#include "core/StandardStream.h"

void getCBDIinfluenceMatrix(int n, const double *xi, double L, Matrix &ls) {
    Matrix G(n, n), l(n, n), I(n, n), Ginv(n, n);
    for (int i = 0; i < n; i++) {
        const double x = xi[i];
        double power = 1.0; // x^j
        for (int j = 0; j < n; j++) {
            G(i, j) = power;
            l(i, j) = (power * x * x - x) / ((j + 1.0) * (j + 2.0));
            power *= x;
        }
        I(i, i) = 1.0;
    }
    if (G.Solve(I, Ginv) < 0)
        errorStream << "LargeDispBeamCol3d::getCBDIinfluenceMatrix() - could not invert G\n";
    ls.addMatrixProduct(0.0, l, Ginv, L * L);
}
