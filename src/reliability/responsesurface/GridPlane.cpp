/*
 * Turns plane coordinates (a, b) into points and g values through the evaluator, and keeps two
 * separate grids of results that callers fill and read by index. Computing and storing are
 * separate steps: a computed value reaches a grid when the caller passes it to a setter. Each grid
 * takes its size from the axes' experimental point rules at its first store. The evaluation flag
 * links the two computations, so g at a point has to be evaluated before the second value there.
 */
#include "reliability/responsesurface/GridPlane.h"

#include <cmath>
#include <sstream>

#include "core/StandardStream.h"
#include "reliability/responsesurface/ExperimentalPointRule1D.h"
#include "reliability/responsesurface/PrincipalAxis.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"

// The design point is copied, while the axes are kept as plain pointers and must stay valid as
// long as the plane uses them.
GridPlane::GridPlane(int tag, Vector *designPt, PrincipalAxis *first, PrincipalAxis *second, Matrix *rotation,
                     ProbabilityTransformation *transformation, FunctionEvaluator *gFunEvaluator,
                     ReliabilityDomain *domain)
    : theEvaluator(transformation, gFunEvaluator, domain), theRotationMatrix(rotation), planeTag(tag),
      theFirstAxis(first), theSecondAxis(second) {
    if (designPt != nullptr)
        theDesignPt = std::make_unique<Vector>(*designPt);
}

GridPlane::~GridPlane() = default;

namespace {
int pointsOf(PrincipalAxis *axis) {
    if (axis == nullptr || axis->getExperimentalPointRule() == nullptr)
        return 0;
    return axis->getExperimentalPointRule()->getNumberOfPoints();
}
}  // namespace

int GridPlane::getNumPointsAxis1() { return pointsOf(theFirstAxis); }
int GridPlane::getNumPointsAxis2() { return pointsOf(theSecondAxis); }

PrincipalAxis *GridPlane::getAxisPtr(int i) {
    if (i == 1)
        return theFirstAxis;
    if (i == 2)
        return theSecondAxis;
    std::ostringstream msg;
    msg << "Fatal: GridPlane::getAxisPtr(i) , i is : " << i;
    errorStream << msg.str().c_str() << "\n";
    throw ResponseSurfaceError(msg.str());
}

// Rows follow the first axis and columns the second. The size is fixed at the first store, so the
// point rules must be in place by then: with 5 and 3 points the last valid entry is (4, 2), and
// (5, 0) throws. An axis without a rule counts as 0 points, which puts every entry outside.
int GridPlane::store(std::unique_ptr<Matrix> &m, int i, int j, double value) {
    if (!m) {
        int k1 = getNumPointsAxis1(), k2 = getNumPointsAxis2();
        m = std::make_unique<Matrix>(k1 > 0 ? k1 : 0, k2 > 0 ? k2 : 0);
    }
    if (i < 0 || j < 0 || i >= m->noRows() || j >= m->noCols()) {
        std::ostringstream msg;
        msg << "GridPlane::setValueOnGrid - entry (" << i << ", " << j << ") outside the grid of " << m->noRows()
            << " x " << m->noCols() << " points";
        errorStream << msg.str().c_str() << "\n";
        throw ResponseSurfaceError(msg.str());
    }
    (*m)(i, j) = value;
    return 0;
}

int GridPlane::setValueOnGrid(int i, int j, double value) { return store(gridValues, i, j, value); }
int GridPlane::setValueG2OnGrid(int i, int j, double value) { return store(gridValuesG2, i, j, value); }

namespace {
double savedEntry(const std::unique_ptr<Matrix> &m, int i, int j, const char *missing) {
    if (!m) {
        errorStream << missing << "\n";
        throw ResponseSurfaceError(missing);
    }
    if (i < 0 || j < 0 || i >= m->noRows() || j >= m->noCols()) {
        std::ostringstream msg;
        msg << "GridPlane - entry (" << i << ", " << j << ") outside the grid of " << m->noRows() << " x "
            << m->noCols() << " points";
        errorStream << msg.str().c_str() << "\n";
        throw ResponseSurfaceError(msg.str());
    }
    return (*m)(i, j);
}
}  // namespace

double GridPlane::getSavedValueOnGrid(int i, int j) {
    return savedEntry(gridValues, i, j, "GridPlane::getSavedValueOnGrid(), gridValues matrix not exist \n");
}

double GridPlane::getSavedValueG2OnGrid(int i, int j) {
    return savedEntry(gridValuesG2, i, j, "GridPlane::getSavedValueG2OnGrid(), gridValues matrix not exist \n");
}

Vector GridPlane::getValueOnGrid(double a, double b) {
    Vector *d1 = theFirstAxis != nullptr ? theFirstAxis->getAxisDirection() : nullptr;
    Vector *d2 = theSecondAxis != nullptr ? theSecondAxis->getAxisDirection() : nullptr;
    return theEvaluator.pointAt(theDesignPt.get(), d1, d2, a, b,
                                "PrincipalPlane::getValueOnGrid wrong. theSecondAxis or theFirstAxis is zero");
}

double GridPlane::getGFunValueOnGrid(double a, double b) {
    evaluationOK = true;
    // The origin of the plane is the design point, taken to lie on g = 0, so 0 is returned without
    // an evaluation and the flag stays true.
    if (std::fabs(a) < 1e-14 && std::fabs(b) < 1e-14)
        return 0.0;
    Vector u = getValueOnGrid(a, b);
    bool ok = false;
    double g = theEvaluator.gAt(u, ok);
    evaluationOK = ok;
    return g;
}

// Relies on the flag left by the last getGFunValueOnGrid call: after a failed one the result is
// -1. Away from the origin gValue comes back unchanged; at the origin, where g was not evaluated,
// the design point is evaluated here.
double GridPlane::getValueG2OnGrid(double a, double b, double gValue, double) {
    if (!evaluationOK)
        return -1.0;
    double result = gValue;
    if (std::fabs(a) < 1e-14 && std::fabs(b) < 1e-14)
        result = theEvaluator.gAtDesignPoint(getValueOnGrid(a, b), false);
    evaluationOK = true;
    return result;
}
