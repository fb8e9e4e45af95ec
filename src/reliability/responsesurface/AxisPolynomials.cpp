#include "reliability/responsesurface/AxisPolynomials.h"

#include <ostream>

#include "reliability/responsesurface/ExperimentalPointRule1D.h"
#include "reliability/responsesurface/PrincipalAxis.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"

void AxisPolynomials::fit(PrincipalAxis **axes, int numAxes, bool secondFunction, std::ostream &shapeFile,
                          bool withAxisHeader) {
    coefficients.assign(numAxes, Vector());
    coefficients2.assign(secondFunction ? numAxes : 0, Vector());
    unitDirections.assign(numAxes, Vector());
    for (int i = 0; i < numAxes; i++) {
        PrincipalAxis *axis = axes[i];
        const Vector *direction = axis->getAxisDirection();
        if (direction == nullptr || direction->Norm() <= 0.0)
            throw ResponseSurfaceError("a principal axis has no direction");
        unitDirections[i] = *direction / direction->Norm();
        if (withAxisHeader)
            shapeFile << "ii=" << i << "\n";
        int n = axis->getExperimentalPointRule()->getNumberOfPoints();
        coefficients[i].resize(n);
        coefficients[i].Zero();
        if (secondFunction) {
            coefficients2[i].resize(n);
            coefficients2[i].Zero();
        }
        for (int j = 0; j < n; j++) {
            const Vector &shape = *axis->getShapeFuncCoeff(j);
            coefficients[i].addVector(1.0, shape, axis->getValueOnAxis(j));
            if (secondFunction)
                coefficients2[i].addVector(1.0, shape, axis->getValueG2OnAxis(j));
            shapeFile << "point num=" << j << ", shape_coeff:" << "\n";
            for (int k = 0; k < shape.Size(); k++)
                shapeFile << shape(k) << "\n";
        }
    }
}

void AxisPolynomials::coordinates(const Vector &z, Vector &t) const {
    const int n = z.Size();
    for (int i = 0; i < size(); i++) {
        const Vector &e = unitDirections[i];
        double sum = 0.0;
        for (int k = 0; k < n; k++)
            sum += z(k) * e(k);
        t(i) = sum;
    }
}

namespace {

// work -= (work.e) e for every unit direction, then work.f.
double projectOut(const std::vector<Vector> &directions, const Vector &f, Vector &work) {
    const int n = work.Size();
    for (const Vector &e : directions) {
        double along = 0.0;
        for (int k = 0; k < n; k++)
            along += work(k) * e(k);
        for (int k = 0; k < n; k++)
            work(k) -= along * e(k);
    }
    double value = 0.0;
    for (int k = 0; k < n; k++)
        value += work(k) * f(k);
    return value;
}

}  // namespace

double AxisPolynomials::orthogonalPart(const Vector &z, const Vector &h, const Vector &f, Vector &work) const {
    for (int k = 0; k < z.Size(); k++)
        work(k) = z(k) - h(k);
    return projectOut(unitDirections, f, work);
}

double AxisPolynomials::crossTerm(const Vector &h, const Vector &f, Vector &work) const {
    const int n = h.Size();
    for (int k = 0; k < n; k++)
        work(k) = h(k);
    for (const Vector &e : unitDirections) {
        double along = 0.0;
        for (int k = 0; k < n; k++)
            along += h(k) * e(k);
        for (int k = 0; k < n; k++)
            work(k) -= along * e(k);
    }
    double value = 0.0;
    for (int k = 0; k < n; k++)
        value += work(k) * f(k);
    return value;
}
