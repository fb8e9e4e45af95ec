/*
 * Places points at equal steps from the lower to the upper bound and finds the one nearest zero.
 * Coordinates are computed on demand from the count and bounds, so getPointCoordinates and
 * getOriginIndex both go through getPointCoord and follow a later change of the rule. The vector
 * handed out stays owned by the object.
 */
#include "reliability/responsesurface/UniformExperimentalPointRule1D.h"

#include <cmath>
#include <sstream>

#include "core/StandardStream.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"

UniformExperimentalPointRule1D::UniformExperimentalPointRule1D() { setRule(11, -1.0, 1.0); }

UniformExperimentalPointRule1D::UniformExperimentalPointRule1D(ExperimentalPointRule1D *other) {
    if (other == nullptr) {
        const char *msg = "Fatal: UniformExperimentalPointRule1D::UniformExperimentalPointRule1D"
                          "(ExperimentalPointRule1D * pExperimentalPointRule1D), pExperimentalPointRule1D=0.";
        errorStream << msg << "\n";
        throw ResponseSurfaceError(msg);
    }
    setRule(other->getNumberOfPoints(), other->getLowerBound(), other->getUpperBound());
}

double UniformExperimentalPointRule1D::getPointCoord(int i) {
    if (i >= numberOfPoints) {
        std::ostringstream msg;
        msg << "error in UniformExperimentalPointRule1D::getPointCoord, i is:" << i << "\n";
        errorStream << msg.str().c_str();
        throw ResponseSurfaceError(msg.str());
    }
    if (numberOfPoints < 2)
        return lowerBound;
    // With 11 points on [-1, 1] the step is 2 / 10 = 0.2, so i = 7 gives 0.4.
    return lowerBound + (upperBound - lowerBound) / static_cast<double>(numberOfPoints - 1) * i;
}

Vector *UniformExperimentalPointRule1D::getPointCoordinates() {
    // A new count replaces the vector and ends the life of the one returned earlier; the values
    // are refilled on each call because the bounds may have changed.
    if (!pointCoordinates || pointCoordinates->Size() != numberOfPoints)
        pointCoordinates = std::make_unique<Vector>(numberOfPoints);
    for (int i = 0; i < numberOfPoints; i++)
        (*pointCoordinates)(i) = getPointCoord(i);
    return pointCoordinates.get();
}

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
