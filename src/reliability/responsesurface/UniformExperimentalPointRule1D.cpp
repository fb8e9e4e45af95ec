#include "reliability/responsesurface/UniformExperimentalPointRule1D.h"

#include <cmath>
#include <sstream>

#include "core/StandardStream.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"

UniformExperimentalPointRule1D::UniformExperimentalPointRule1D() {
    numberOfPoints = 11;
    lowerBound = -1.0;
    upperBound = 1.0;
}

UniformExperimentalPointRule1D::UniformExperimentalPointRule1D(const ExperimentalPointRule1D *other) {
    if (other == nullptr) {
        const char *text = "Fatal: UniformExperimentalPointRule1D::UniformExperimentalPointRule1D"
                           "(ExperimentalPointRule1D * pExperimentalPointRule1D), pExperimentalPointRule1D=0.";
        errorStream << text << "\n";
        throw ResponseSurfaceError(text);
    }
    numberOfPoints = other->getNumberOfPoints();
    lowerBound = other->getLowerBound();
    upperBound = other->getUpperBound();
}

void UniformExperimentalPointRule1D::setRule(int numPoints, double lower, double upper) {
    // One point has no spacing and equal bounds put every point on one coordinate: both would
    // make the Lagrange basis divide by zero.
    if (numPoints < 2 || !(lower < upper)) {
        std::ostringstream text;
        text << "ERROR: an experimental-point rule needs at least 2 points and lower < upper, got " << numPoints
             << " points on [" << lower << ", " << upper << "]";
        errorStream << text.str().c_str() << "\n";
        throw ResponseSurfaceError(text.str());
    }
    ExperimentalPointRule1D::setRule(numPoints, lower, upper);
}

double UniformExperimentalPointRule1D::getPointCoord(int i) {
    if (i >= numberOfPoints) {
        errorStream << "error in UniformExperimentalPointRule1D::getPointCoord, i is:" << i << "\n";
        throw ResponseSurfaceError("experimental point index out of range");
    }
    return lowerBound + (upperBound - lowerBound) / static_cast<double>(numberOfPoints - 1) * i;
}

const Vector *UniformExperimentalPointRule1D::getPointCoordinates() {
    if (!pointCoordinates || pointCoordinates->Size() != numberOfPoints)
        pointCoordinates = std::make_unique<Vector>(numberOfPoints);
    for (int i = 0; i < numberOfPoints; i++)
        (*pointCoordinates)(i) = getPointCoord(i);
    return pointCoordinates.get();
}

// The first point of smallest magnitude below 1; 0 when none lies within (-1, 1).
int UniformExperimentalPointRule1D::getOriginIndex() {
    int origin = 0;
    double smallest = 1.0;
    for (int i = 0; i < numberOfPoints; i++) {
        double t = std::fabs(getPointCoord(i));
        if (t < smallest) {
            smallest = t;
            origin = i;
        }
    }
    return origin;
}
