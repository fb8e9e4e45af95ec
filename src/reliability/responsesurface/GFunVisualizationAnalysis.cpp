/*
 * Tabulates either the limit-state function g or the signed distance to its zero surface over a
 * set of points in x or u space, and writes the values to a text file as rows and columns. The
 * setters store the grid, the direction and the helper objects; analyze() then fixes a base point,
 * and for each cell builds a point with gridPoint() and passes it to evaluateGFunction() or
 * distanceToSurface(). The setters for the chosen mode must therefore run before analyze(). With
 * convResults equal to 1, each g evaluation also adds convergence data to a second file, which
 * stays open for the lifetime of the object.
 */
#include "reliability/responsesurface/GFunVisualizationAnalysis.h"

#include <cmath>

#include "core/StandardStream.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/analysis/MeritFunctionCheck.h"
#include "reliability/analysis/ReliabilityConvergenceCheck.h"
#include "reliability/analysis/RootFinding.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

GFunVisualizationAnalysis::GFunVisualizationAnalysis(ReliabilityDomain *rd, FunctionEvaluator *gFunEvaluator,
                                                     ProbabilityTransformation *transformation, const char *output,
                                                     const char *convName, int conv, int sp, int fs, int ax, int d)
    : theReliabilityDomain(rd), theGFunEvaluator(gFunEvaluator), theProbabilityTransformation(transformation),
      theModel(rd, gFunEvaluator), outputFileName(output != nullptr ? output : ""),
      convResultsFileName(convName != nullptr ? convName : ""), convResults(conv), space(sp), funSurf(fs), axes(ax),
      dir(d), nrv(rd->getNumberOfRandomVariables()) {
    // Opening with "w" empties an existing file at construction. A failed open is not reported
    // here: the handle stays null and analyze() returns -1 for it.
    if (convResults == 1)
        convResultsFile = std::fopen(convResultsFileName.c_str(), "w");
}

GFunVisualizationAnalysis::~GFunVisualizationAnalysis() {
    if (convResultsFile != nullptr)
        std::fclose(convResultsFile);
}

// rvNumber counts from 1; distanceToSurface() subtracts 1 and reads it only when dir is 1.
int GFunVisualizationAnalysis::setDirectionRV(int rvNumber) {
    rvDir = rvNumber;
    return 0;
}

int GFunVisualizationAnalysis::setDirectionVector(const Vector &direction) {
    dirVector = direction;
    return 0;
}

// interval = (to - from) / (numPts - 1); with four entries the second axis stays empty.
int GFunVisualizationAnalysis::setGridAxes(const Vector &coords) {
    // Each axis takes four entries: variable number (from 1), start, end, number of points. For
    // example (1, 0, 10, 5) gives an interval of 10 / 4 = 2.5 and the points 0, 2.5, 5, 7.5, 10.
    rv1 = static_cast<int>(coords(0));
    from1 = coords(1);
    numPts1 = static_cast<int>(coords(3));
    // A single point would divide by zero; the zero interval keeps it at the start value.
    interval1 = numPts1 > 1 ? (coords(2) - from1) / (numPts1 - 1) : 0.0;
    if (coords.Size() >= 8) {
        rv2 = static_cast<int>(coords(4));
        from2 = coords(5);
        numPts2 = static_cast<int>(coords(7));
        interval2 = numPts2 > 1 ? (coords(6) - from2) / (numPts2 - 1) : 0.0;
    }
    return 0;
}

int GFunVisualizationAnalysis::setGridPoints(const Matrix &points) {
    // Each column is one vertex of a path and each row one random variable, so n columns describe
    // n - 1 segments.
    gridCoordinates = points;
    return 0;
}

int GFunVisualizationAnalysis::setNumPoints(int n) {
    numPts = n;
    return 0;
}

// Needed only when convergence results are requested, as are the merit function and convergence
// checks below. The pointer is kept and not deleted by the destructor, so the object must outlive
// analyze().
int GFunVisualizationAnalysis::setGradientEvaluator(GradientEvaluator *g) {
    theGradGEvaluator = g;
    return 0;
}
int GFunVisualizationAnalysis::setMeritFunctionCheck(MeritFunctionCheck *m) {
    theMeritFunctionCheck = m;
    return 0;
}
int GFunVisualizationAnalysis::setReliabilityConvergenceCheck(ReliabilityConvergenceCheck *c) {
    theReliabilityConvergenceCheck = c;
    return 0;
}
// Used only by distanceToSurface(), that is when funSurf is not 1.
int GFunVisualizationAnalysis::setRootFindingAlgorithm(RootFinding *r) {
    theRootFindingAlgorithm = r;
    return 0;
}

// Axes 1, 2: the base point with coordinate rv1 (and rv2) moved; axes 3: position j of
// segment i, P(i-1) + (P(i) - P(i-1)) (j - 1) / (numPts - 1).
Vector GFunVisualizationAnalysis::gridPoint(int i, int j) {
    if (axes == 3) {
        Vector p(nrv);
        // With numPts = 5, j = 2 gives t = 0.25. Since j = numPts reaches the end vertex, an inner
        // vertex appears twice: last in one row and first in the next.
        double t = numPts > 1 ? static_cast<double>(j - 1) / (numPts - 1) : 0.0;
        for (int k = 0; k < nrv; k++)
            p(k) = gridCoordinates(k, i - 1) + (gridCoordinates(k, i) - gridCoordinates(k, i - 1)) * t;
        return p;
    }
    // Working on a copy keeps basePoint intact, so the coordinates that are not moved are the same
    // for every cell.
    Vector p(basePoint);
    p(rv1 - 1) = from1 + (i - 1) * interval1;
    if (axes == 2)
        p(rv2 - 1) = from2 + (j - 1) * interval2;
    return p;
}

bool GFunVisualizationAnalysis::toX(const Vector &p, Vector &x) {
    if (space == 1) {
        x = p;
        return true;
    }
    if (theProbabilityTransformation->transform_u_to_x(p, x) < 0) {
        errorStream << "GFunVisualizationAnalysis::analyze() - \n"
                    << " could not transform from u to x and compute Jacobian.\n";
        return false;
    }
    return true;
}

// On failure the return value is -1.0, which goes into the table like any other value, and the run
// continues with the next cell.
double GFunVisualizationAnalysis::evaluateGFunction(const Vector &x, bool firstOfRow) {
    double g = -1.0;
    if (theModel.evaluate(x, g) != LimitStateAtPoint::Failure::None) {
        errorStream << "GFunVisualizationAnalysis::analyze() - \n"
                    << " could not run analysis to evaluate limit-state function. \n";
        return -1.0;
    }
    if (convResults != 1)
        return g;
    int c = theReliabilityConvergenceCheck->getNumberOfCriteria();
    FILE *f = convResultsFile;
    // A line of zeros marks the start of each grid row. It has 3 + c columns, matching the data
    // lines: g, norm of u, merit value and c criteria.
    if (firstOfRow && f != nullptr) {
        std::fprintf(f, "%20.14e  %20.14e  ", 0.0, 0.0);
        std::fprintf(f, "%20.14e  ", 0.0);
        for (int k = 0; k < c; k++)
            std::fprintf(f, "%20.14e  ", 0.0);
        std::fprintf(f, "\n");
    }
    // The value 1.0 marks the scale as not yet set; the g found then becomes the scale of the
    // convergence criteria.
    if (firstGFunValue == 1.0) {
        firstGFunValue = g;
        theReliabilityConvergenceCheck->setScaleValue(g);
    }
    if (u.Size() != nrv)
        u = Vector(nrv);
    if (jacobian.noRows() != nrv)
        jacobian = Matrix(nrv, nrv);
    if (theProbabilityTransformation->transform_x_to_u(u) < 0 ||
        theProbabilityTransformation->getJacobian_x_to_u(jacobian) < 0) {
        errorStream << "SearchWithStepSizeAndStepDirection::doTheActualSearch() - \n"
                    << " could not transform from x to u.\n";
        return -1.0;
    }
    // Starts a line that is completed after the merit value is known; if the gradient fails, the
    // newline below ends it short so the next point begins on its own line.
    if (f != nullptr)
        std::fprintf(f, "%20.14e  %20.14e  ", g, u.Norm());
    if (theGradGEvaluator->computeGradient(g) < 0 || theModel.gradientInX(theGradGEvaluator, gradX) < 0) {
        errorStream << "SearchWithStepSizeAndStepDirection::doTheActualSearch() - \n"
                    << " could not compute gradients of the limit-state function. \n";
        if (f != nullptr)
            std::fprintf(f, "\n");
        return -1.0;
    }
    if (gradU.Size() != nrv)
        gradU = Vector(nrv);
    // The factor 0.0 discards the old content, leaving gradU = J^T gradX, the chain rule from x to
    // u space.
    gradU.addMatrixTransposeVector(0.0, jacobian, gradX, 1.0);
    // Parameters are renewed at the first point of a row, before the merit value is asked for, and
    // then held for the rest of that row.
    if (firstOfRow)
        theMeritFunctionCheck->updateMeritParameters(u, g, gradU, 0);
    double merit = theMeritFunctionCheck->getMeritFunctionValue(u, g, gradU);
    // The result is not used here; the call must precede getCriteriaValue(), whose criteria are
    // numbered from 1.
    theReliabilityConvergenceCheck->check(u, g, gradU);
    if (f != nullptr) {
        std::fprintf(f, "%20.14e  ", merit);
        for (int k = 1; k <= c; k++)
            std::fprintf(f, "%20.14e  ", theReliabilityConvergenceCheck->getCriteriaValue(k));
        std::fprintf(f, "\n");
    }
    return g;
}

// |s - p| signed by the side of p along d on which the surface point s lies.
double GFunVisualizationAnalysis::distanceToSurface(const Vector &p) {
    Vector d(nrv);
    if (dir == 1) {
        d(rvDir - 1) = 1.0;
    } else {
        if (dirVector.Size() != nrv)
            errorStream << "ERROR: There is something wrong with the size of the direction\n"
                        << " vector of the visualization analysis object.\n";
        d = dirVector;
    }
    Vector x(nrv);
    if (!toX(p, x))
        return -1.0;
    double g = -1.0;
    if (theModel.evaluate(x, g) != LimitStateAtPoint::Failure::None) {
        errorStream << "GFunVisualizationAnalysis::analyze() - \n"
                    << " could not run analysis to evaluate limit-state function. \n";
        return -1.0;
    }
    // The search gets p in the chosen space, not x, together with the g already computed at p.
    Vector s = theRootFindingAlgorithm->findLimitStateSurface(space, g, d, p);
    if (s.Size() != p.Size()) {
        errorStream << "GFunVisualizationAnalysis::analyze() - the limit-state surface was not found from this point\n";
        return -1.0;
    }
    // The first nonzero component of d gives the sign without dividing by zero. For p = (0, 0), d
    // = (0, 2), s = (0, -3): m = 1, t = -1.5 and the result is -3. The length of d does not affect
    // the distance.
    int m = 0;
    while (m < d.Size() && d(m) == 0.0)
        m++;
    if (m == d.Size())
        return -1.0;
    double t = (s(m) - p(m)) / d(m);
    double distance = (s - p).Norm();
    return t < 0.0 ? -distance : distance;
}

int GFunVisualizationAnalysis::analyze() {
    errorStream << "Visualization Analysis is running ... \n";
    std::ofstream out(outputFileName, std::ios::trunc);
    if (!out) {
        errorStream << "File " << outputFileName.c_str() << " could not be opened. \n";
        return -1;
    }
    if (convResults == 1 && convResultsFile == nullptr) {
        errorStream << "File " << convResultsFileName.c_str() << " could not be opened. \n";
        return -1;
    }
    // The base point, taken once: the start values in x space, the image of the current values
    // in u space.
    basePoint = Vector(nrv);
    if (space == 1) {
        for (int k = 0; k < nrv; k++)
            basePoint(k) = theReliabilityDomain->getRandomVariablePtrFromIndex(k)->getStartValue();
    } else if (theProbabilityTransformation->transform_x_to_u(basePoint) < 0) {
        errorStream << "SearchWithStepSizeAndStepDirection::doTheActualSearch() - \n"
                    << " could not transform from x to u.\n";
        return -1;
    }
    // Other values of axes leave a single cell. For axes 3, four vertices and numPts = 5 give 3
    // rows of 5 values.
    int rows = 1, columns = 1;
    if (axes == 1) {
        rows = numPts1;
    } else if (axes == 2) {
        rows = numPts1;
        columns = numPts2;
    } else if (axes == 3) {
        rows = gridCoordinates.noCols() - 1;
        columns = numPts;
    }
    int counter = 0;
    Vector x(nrv);
    for (int i = 1; i <= rows; i++) {
        for (int j = 1; j <= columns; j++) {
            errorStream << ++counter << " ";
            Vector p = gridPoint(i, j);
            double value;
            if (funSurf == 1) {
                // A failed transformation here ends the run with the cells so far already written,
                // whereas distanceToSurface() returns -1 for the cell and the loop goes on.
                if (!toX(p, x))
                    return -1;
                value = evaluateGFunction(x, j == 1);
            } else {
                value = distanceToSurface(p);
            }
            out << value << " ";
        }
        out << "\n";
    }
    // The file is closed only by the destructor, so flushing makes the results readable as soon as
    // analyze() returns; a second run adds its lines after these.
    if (convResultsFile != nullptr)
        std::fflush(convResultsFile);
    errorStream << "\nGFunVisualizationAnalysis completed.\n";
    return 0;
}
