/*
 * Estimates a failure probability by fitting a surface to limit-state values near the design point
 * and sampling on that surface. The constructors check the input and build the axes, the surface
 * and the simulation; analyze then does the costly work in a fixed order: Hessian, rotation,
 * principal axes, planes, values on the axes, values on the grids if the surface is bivariate,
 * fit, sampling. Values travel through the axis and plane objects, where each stage stores what
 * the next one reads. The raw pointer arrays are views of objects held in ownedAxes and
 * ownedPlanes. Errors that stop the run are thrown as ResponseSurfaceError.
 */
#include "reliability/responsesurface/DP_RSM_Sim.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/MatrixOperations.h"
#include "reliability/responsesurface/BivariateDecomposition.h"
#include "reliability/responsesurface/GridPlane.h"
#include "reliability/responsesurface/Hessian.h"
#include "reliability/responsesurface/PrincipalAxis.h"
#include "reliability/responsesurface/RespSurfaceSimulation.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/responsesurface/UniformExperimentalPointRule1D.h"
#include "reliability/responsesurface/UnivariateDecomposition.h"
#include "reliability/transformation/ProbabilityTransformation.h"

namespace {

// Being noreturn, it may end a function that has to return a value, as in correct. The throw
// unwinds the stack, so open files and owned objects are released on the way out.
[[noreturn]] void fatal(const std::string &text) {
    errorStream << text.c_str() << "\n";
    throw ResponseSurfaceError(text);
}

// Linear extrapolation (or interpolation) through (x1, v1), (x2, v2) to x.
double linear(double x1, double v1, double x2, double v2, double x) { return v1 + (v2 - v1) * (x - x1) / (x2 - x1); }

// Tells real values from the -1.0e20 that evaluateGrids stores for a failed point. A NaN fails the
// comparison too and so counts as invalid.
bool valid(double v) { return std::fabs(v) < 1.0e19; }

// The diagnostic files have fixed names: one that cannot be opened is named once and the run goes on.
void warnIfClosed(const std::ofstream &file, const std::string &name) {
    if (!file)
        errorStream << "warning: DP_RSM_Sim - can not open " << name.c_str() << "; its lines are lost" << "\n";
}

}  // namespace

// The time-invariant form. It passes no dt and no interval, and the code below reads littleDt and
// impulseInterval only when timeVariant is set.
DP_RSM_Sim::DP_RSM_Sim(ReliabilityDomain *rd, FunctionEvaluator *gfe, ProbabilityTransformation *pt,
                       const char *outputName, GradientEvaluator *ge, const Vector *designPoint, int m,
                       const char *rule, std::function<void()> detach, const Matrix *hessian, const char *hessianName,
                       const char *surfaceDesign, const char *simulation, const Vector *gridInfo,
                       RandomNumberGenerator *rng, double target, int numSimulations)
    : timeVariant(false), detachSensitivities(std::move(detach)), theGradientEvaluator(ge), theGFunEvaluator(gfe),
      theProbabilityTransformation(pt), theReliabilityDomain(rd), hessianFileName(hessianName ? hessianName : ""),
      outputFileName(outputName ? outputName : ""), numPrincipalPlanes(m), theRandomNumberGenerator(rng),
      targetCOV(target), numberOfSimulations(numSimulations) {
    construct(designPoint, rule, hessian, surfaceDesign, simulation, gridInfo);
}

// The time-variant form. The step dt goes into each evaluation of the second function G2, and the
// simulation receives dt divided by interval, so interval must not be zero.
DP_RSM_Sim::DP_RSM_Sim(ReliabilityDomain *rd, FunctionEvaluator *gfe, ProbabilityTransformation *pt,
                       const char *outputName, GradientEvaluator *ge, const Vector *designPoint, int m,
                       const char *rule, std::function<void()> detach, const Matrix *hessian, const char *hessianName,
                       const char *surfaceDesign, const char *simulation, const Vector *gridInfo,
                       RandomNumberGenerator *rng, double target, int numSimulations, double dt, double interval)
    : timeVariant(true), impulseInterval(interval), littleDt(dt), detachSensitivities(std::move(detach)),
      theGradientEvaluator(ge), theGFunEvaluator(gfe), theProbabilityTransformation(pt), theReliabilityDomain(rd),
      hessianFileName(hessianName ? hessianName : ""), outputFileName(outputName ? outputName : ""),
      numPrincipalPlanes(m), theRandomNumberGenerator(rng), targetCOV(target), numberOfSimulations(numSimulations) {
    construct(designPoint, rule, hessian, surfaceDesign, simulation, gridInfo);
}

// Defaulted here, where the types held by the smart pointers are complete, as std::unique_ptr
// needs for deleting them.
DP_RSM_Sim::~DP_RSM_Sim() = default;

// Shared by both constructors and called from their bodies, because it reads members set in the
// initialiser lists, among them timeVariant and numPrincipalPlanes.
void DP_RSM_Sim::construct(const Vector *designPoint, const char *rule, const Matrix *hessian,
                           const char *surfaceDesign, const char *simulation, const Vector *gridInfo) {
    nrv = theReliabilityDomain->getNumberOfRandomVariables();
    const int m = numPrincipalPlanes;
    if (designPoint == nullptr)
        fatal("no designpt.");
    // The curvature matrix has nrv - 1 rows, so there are no more than nrv - 1 principal
    // directions to choose from: with 10 random variables m may be 1 to 9.
    if (m < 1 || m > nrv - 1)
        fatal("ERROR: invalid input: numPPlane \n");
    designPointX = *designPoint;
    designPointU.resize(nrv);
    if (theProbabilityTransformation->transform_x_to_u(designPointU) < 0)
        fatal("DP_RSM_Sim - could not transform the design point from x to u.");
    // analyze and selectPrincipalAxes divide by this norm to get the unit direction of the design
    // point.
    if (designPointU.Norm() <= 0.0)
        fatal("DP_RSM_Sim - the design point lies at the origin of the standard normal space; it has no direction.");

    if (rule == nullptr || std::strcmp(rule, "Uniform") != 0)
        fatal("ExperimentalPointRule not implemented yet");
    theExperimentalPointRule = std::make_unique<UniformExperimentalPointRule1D>();
    // One plane for each pair out of the m + 1 axes: m = 3 gives 4 axes and 6 planes. The entries
    // stay null until analyze builds the planes, which need the axis directions.
    theGridPlanes.assign(m * (m + 1) / 2, nullptr);
    ownedPlanes.resize(m * (m + 1) / 2);

    // A Hessian handed in is reduced at once, and analyze then finds theHessian set and skips the
    // finite differences.
    if (hessian != nullptr) {
        theHessian = std::make_unique<Hessian>(nrv, theReliabilityDomain, theProbabilityTransformation,
                                               theGFunEvaluator, theGradientEvaluator, 1.0e-5);
        if (theHessian->formReducedHessian(designPointX, *hessian) < 0)
            fatal("DP_RSM_Sim - could not form the reduced Hessian from the given Hessian.");
    }

    // A null name is read as an empty one, so strcmp is never given null and the name ends in the
    // error branch.
    const char *designText = surfaceDesign ? surfaceDesign : "";
    // The surface gets m + 1 axes, as the design-point direction counts as one. The axis and plane
    // pointers are still null here; analyze sets them before the fit.
    if (std::strcmp(designText, "UnivariateDecomposition") == 0)
        theSurfaceDesign = std::make_unique<UnivariateDecomposition>(m + 1, nullptr, timeVariant);
    else if (std::strcmp(designText, "BivariateDecomposition") == 0)
        theSurfaceDesign = std::make_unique<BivariateDecomposition>(m + 1, nullptr, nullptr, timeVariant);
    else if (timeVariant)
        fatal(std::string("typeSurfaceDesign not implemented yet ") + designText);
    else
        fatal(std::string("unknown typeSurfaceDesign ") + designText);

    const char *simulationText = simulation ? simulation : "";
    if (std::strcmp(simulationText, "ImportanceSampling") != 0)
        fatal(std::string("unknown sampling ") + simulationText);
    // The simulation receives a raw pointer to the surface, so the surface has to be created first
    // and must not be replaced on its own afterwards.
    theSimulation = std::make_unique<RespSurfaceSimulation>(
        theReliabilityDomain, designPointU, outputFileName.c_str(), theSurfaceDesign.get(), theRandomNumberGenerator,
        targetCOV, numberOfSimulations, timeVariant, timeVariant ? littleDt / impulseInterval : 0.05, 0.0);

    // The slots must exist before setGridInfo runs, since it fills them by index; it also needs
    // theExperimentalPointRule, created above.
    thePrincipalAxes.assign(m + 1, nullptr);
    ownedAxes.resize(m + 1);
    setGridInfo(gridInfo);
}

// Groups of four numbers (axis, lower, upper, number of points); axis -1 first sets every axis.
void DP_RSM_Sim::setGridInfo(const Vector *gridInfo) {
    const int m = numPrincipalPlanes;
    // Fresh axes are made on each call, so bounds from an earlier call do not survive. The view is
    // cleared before the old axis is destroyed, so it does not dangle if the allocation throws. An
    // axis is numbered from 1 but stored from 0.
    for (int j = 0; j <= m; j++) {
        thePrincipalAxes[j] = nullptr;
        ownedAxes[j] = std::make_unique<PrincipalAxis>(j + 1, theExperimentalPointRule.get());
        thePrincipalAxes[j] = ownedAxes[j].get();
    }
    if (gridInfo == nullptr)
        return;
    // Ten numbers make two groups, with the last two reported and ignored.
    const int groups = gridInfo->Size() / 4;
    if (gridInfo->Size() % 4 != 0)
        errorStream << "warning: DP_RSM_Sim::setGridInfo(), the last " << gridInfo->Size() % 4
                    << " numbers of the grid information make no complete group and are not read." << "\n";
    for (int g = 0; g < groups; g++) {
        double axis = (*gridInfo)(4 * g);
        double lower = (*gridInfo)(4 * g + 1), upper = (*gridInfo)(4 * g + 2);
        // one point has no spacing and equal bounds put every point on one coordinate: both would
        // make the Lagrange basis divide by zero; a count without a whole part (NaN, an infinity)
        // is no count, and more than a million points an axis (each an analysis) is no grid
        int numPoints = 0;
        // Writing the test as !(lower < upper) rejects NaN bounds as well as equal or reversed
        // ones.
        if (!IntegerConversion::truncate((*gridInfo)(4 * g + 3), numPoints, 2, 1000000) || !(lower < upper)) {
            std::ostringstream text;
            text << "ERROR: DP_RSM_Sim::setGridInfo(), a rule needs 2 to 1000000 points and lower < upper, got "
                 << (*gridInfo)(4 * g + 3) << " points on [" << lower << ", " << upper << "].";
            fatal(text.str());
        }
        // The -1 is honoured in the first group only, so that later groups can refine it. With
        // (-1, -3, 3, 7) and then (0, 2, 4, 5), each axis gets 7 points on [-3, 3], after which
        // axis 0 is changed to 5 points on [2, 4].
        if (g == 0 && std::fabs(axis + 1.0) < 1.0e-10) {
            for (int j = 0; j <= m; j++)
                thePrincipalAxes[j]->getExperimentalPointRule()->setRule(numPoints, lower, upper);
            continue;
        }
        int k = 0;
        // A -1 in a later group ends here as an error, as it would overwrite the axes set by the
        // groups before it.
        if (axis <= -1.0 || !IntegerConversion::truncate(axis, k)) {
            std::ostringstream text;
            text << "ERROR: DP_RSM_Sim::setGridInfo(), invalid axis number " << axis << " in the grid information.";
            fatal(text.str());
        }
        // Valid indices are 0 to m, with 0 the design-point direction. A group beyond them is
        // dropped with a warning, and the groups after it are still read.
        if (k > m) {
            errorStream << "warning:  DP_RSM_Sim::setGridInfo(), number of information more than number of "
                           "principalPlane."
                        << "\n";
            continue;
        }
        thePrincipalAxes[k]->getExperimentalPointRule()->setRule(numPoints, lower, upper);
    }
}

// Planes are numbered from 1, row by row over the pairs of axes. For m = 3 planes 1 to 3 are
// (0,1), (0,2), (0,3), planes 4 and 5 are (1,2), (1,3), and plane 6 is (2,3). Plane 5 is found by
// taking off the 3 planes of row 0, which leaves p = 2 in row r = 1 and so axes 1 and 3. The
// number must lie in 1 to m(m + 1)/2, for only then does the loop find its row.
int DP_RSM_Sim::getAxisIndexOfPlane(int which, int planeNumber) const {
    const int m = numPrincipalPlanes;
    int p = planeNumber, r = 0;
    while (p > m - r) {
        p -= m - r;
        r++;
    }
    if (which == 1)
        return r;
    if (which == 2)
        return r + p;
    return -1;
}

// The file of plane p: the report name's base, "-vis", p, and its extension ("out" without one),
// both taken from the last path component.
std::string DP_RSM_Sim::planeFileName(int planeNumber) const {
    // The directory is split off first, so that a dot in a directory name is not taken for the
    // start of the extension.
    std::string::size_type slash = outputFileName.find_last_of('/');
    std::string dir = slash == std::string::npos ? "" : outputFileName.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? outputFileName : outputFileName.substr(slash + 1);
    std::string::size_type dot = name.find('.');
    std::string base = name.substr(0, dot);
    std::string ext = "out";
    if (dot != std::string::npos) {
        // The extension ends at the second dot, if there is one: for plane 2, "res/run.a.txt"
        // gives "res/run-vis2.a" and "run" gives "run-vis2.out".
        std::string::size_type next = name.find('.', dot + 1);
        ext = name.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
    }
    return dir + base + "-vis" + std::to_string(planeNumber) + "." + ext;
}

// Puts the m curvatures of largest magnitude on axes 1 to m, and the design-point direction on
// axis 0. Candidates come from both ends of the spectrum, which relies on the modes being numbered
// in order of eigenvalue, so that large magnitudes of either sign sit at the ends. For eigenvalues
// -5, -3, 1, 4 and m = 2 the list starts as -5, -3; merging 4 makes it -5, 4, and 1 finds no
// place, which ends the search.
void DP_RSM_Sim::selectPrincipalAxes() {
    const int m = numPrincipalPlanes;
    const int nc = nrv - 1;
    MatrixOperations operations(reducedHessian);
    // The eigenvector has one entry fewer than the space. It is padded to nrv entries in the
    // rotated coordinates, and the transposed rotation turns it back into a direction in standard
    // normal space.
    auto give = [&](int mode, PrincipalAxis *axis) {
        Vector v = operations.getEigenVector(mode);
        Vector full(nrv);
        for (int i = 0; i < nc; i++)
            full(i) = v(i);
        Vector direction(nrv);
        direction.addMatrixTransposeVector(0.0, rotationMatrix, full, 1.0);
        axis->setCurvature(operations.getEigenvalue(mode));
        axis->setAxisDirection(direction);
    };
    auto eigen = [&](int first, int last) {
        if (operations.performEigenAnalysis(first, last) < 0)
            fatal("DP_RSM_Sim - the eigen analysis of the curvature matrix failed.");
    };
    // The cursor is kept between merges. As the candidates come in falling magnitude, a later one
    // cannot belong in front of an earlier one.
    int cursor = 0;
    // Merges eigenvalue `mode` into the list of axes 0..m-1 sorted by decreasing magnitude; false once full.
    auto merge = [&](int mode) {
        double value = std::fabs(operations.getEigenvalue(mode));
        // Equal magnitudes do not displace an axis, so a mode already in the list does not push
        // out its own entry when it is met again from the other end.
        while (cursor < m && !(value > std::fabs(thePrincipalAxes[cursor]->getCurvature())))
            cursor++;
        if (cursor >= m)
            return false;
        // Moves from the back, so that each axis is copied before it is overwritten; the last one
        // in the list drops out.
        for (int j = m - 1; j > cursor; j--)
            thePrincipalAxes[j]->copyFrom(*thePrincipalAxes[j - 1]);
        give(mode, thePrincipalAxes[cursor]);
        // Values stored on this axis belong to the direction it had before.
        thePrincipalAxes[cursor]->clearValuesOnAxis();
        cursor++;
        return true;
    };
    // Here the two ranges cannot overlap, and the modes in between need not be computed: nc = 9
    // and m = 2 need modes 1, 2, 8 and 9. The first modes are copied to the axes before the second
    // analysis is run.
    if (2 * m < nc) {
        eigen(1, m);
        for (int k = 1; k <= m; k++)
            give(k, thePrincipalAxes[k - 1]);
        eigen(nc - m + 1, nc);
        for (int k = nc; k >= nc - m + 1; k--)
            if (!merge(k))
                break;
    } else {
        eigen(1, nc);
        for (int k = 1; k <= m; k++)
            give(k, thePrincipalAxes[k - 1]);
        // Stops at mode 2, because mode 1 was already placed by the loop above and m is at least
        // 1.
        for (int k = nc; k >= 2; k--)
            if (!merge(k))
                break;
    }
    // The selection worked on slots 0 to m - 1. Shifting them up by one, from the back again,
    // frees slot 0 for the design-point direction.
    for (int j = m; j >= 1; j--)
        thePrincipalAxes[j]->copyFrom(*thePrincipalAxes[j - 1]);
    Vector alpha = designPointU / designPointU.Norm();
    // Set only after the merging, which ranks the axes by the size of this number.
    thePrincipalAxes[0]->setCurvature(1.0e20);
    thePrincipalAxes[0]->setAxisDirection(alpha);
    thePrincipalAxes[0]->clearValuesOnAxis();
}

// Evaluates the limit state along each axis and stores the values there. Later points lean on
// earlier ones, because a failed analysis is replaced by extrapolation from its two inner
// neighbours, so the order of evaluation matters.
void DP_RSM_Sim::evaluateAxes(std::ostream &recorder) {
    const int m = numPrincipalPlanes;
    for (int k = 0; k <= m; k++) {
        recorder << "========" << k << "th axis: =======\n";
        PrincipalAxis *axis = thePrincipalAxes[k];
        ExperimentalPointRule1D *rule = axis->getExperimentalPointRule();
        const int n = rule->getNumberOfPoints();
        // The first m planes pair axis 0 with axes 1 to m, so axis k is the second axis of plane
        // index k - 1. Axis 0 is the first axis of all of these and uses plane index 0.
        GridPlane *plane = theGridPlanes[k == 0 ? 0 : k - 1];
        const int o = rule->getOriginIndex();
        std::vector<int> order;
        // Axis 0 runs from its lowest point upwards. The other axes start at the origin and go
        // outwards, first up and then down: 5 points with origin index 2 are taken as 2, 3, 4, 1,
        // 0.
        if (k == 0) {
            for (int l = 0; l < n; l++)
                order.push_back(l);
        } else {
            for (int l = o; l < n; l++)
                order.push_back(l);
            for (int l = o - 1; l >= 0; l--)
                order.push_back(l);
        }
        for (int l : order) {
            recorder << "j is: " << l << " \n";
            double t = rule->getPointCoord(l);
            // Points on an axis have a zero coordinate along the other axis of the plane.
            double a = k == 0 ? t : 0.0, b = k == 0 ? 0.0 : t;
            double G = plane->getGFunValueOnGrid(a, b);
            double G2 = 0.0;
            bool ok = plane->getEvaluationOK();
            // G2 takes G as an argument and is formed right after it, at the same point.
            if (ok && timeVariant)
                G2 = plane->getValueG2OnGrid(a, b, G, littleDt);
            if (!ok) {
                bool upwards = k == 0 || l >= o;
                // These are the starting points of each run, which have to succeed: the first two
                // on axis 0, and on the others the origin and its neighbour on either side.
                bool impossible = k == 0 ? l <= 1 : (upwards ? (l == o || l == o + 1) : l == o - 1);
                if (impossible) {
                    if (k == 0)
                        fatal("Fatal: the range of simulation in design point direction is inside the failure domain, "
                              "you may decrease the grid bound..");
                    fatal("Fatal: the range of simulation in design point direction is inside the failure domain, "
                          "you may change the grid bound..");
                }
                // Both neighbours lie towards the origin, or towards the lower end on axis 0, and
                // already hold values. With origin index 2, a failure at 4 uses points 2 and 3,
                // and one at 0 uses points 2 and 1.
                int l1 = upwards ? l - 2 : l + 2, l2 = upwards ? l - 1 : l + 1;
                double x1 = rule->getPointCoord(l1), x2 = rule->getPointCoord(l2);
                G = linear(x1, axis->getValueOnAxis(l1), x2, axis->getValueOnAxis(l2), t);
                if (timeVariant) {
                    G2 = linear(x1, axis->getValueG2OnAxis(l1), x2, axis->getValueG2OnAxis(l2), t);
                    // A failed analysis counts as lying in the failure domain, so an extrapolated
                    // G that is not negative is set just below zero. G2 is shifted by the same
                    // amount, and before G is overwritten, so that G2 - G is kept: 0.3 and 0.5
                    // become about 0 and 0.2.
                    if (G >= 0.0) {
                        G2 -= G + 1.0e-14;
                        G = -1.0e-14;
                    }
                } else if (G >= 0.0) {
                    G = -1.0e-14;
                }
            }
            // Stored at once, since the next points may extrapolate from it and evaluateGrids
            // copies it into the planes.
            axis->setValueOnAxis(l, G);
            if (timeVariant) {
                axis->setValueG2OnAxis(l, G2);
                recorder << "jth value  is: " << G << ",   " << G2 << " \n";
            } else {
                recorder << "jth value  is: " << G << " \n";
            }
        }
    }
}

double DP_RSM_Sim::saved(int ii, int i, int j, bool second) {
    return second ? theGridPlanes[ii]->getSavedValueG2OnGrid(i, j) : theGridPlanes[ii]->getSavedValueOnGrid(i, j);
}

// Corrects the first function only; the last argument is ignored.
double DP_RSM_Sim::correctGridValue(int planeIndex, int origin1, int origin2, int offset1, int offset2, int limit1,
                                    int limit2, int) {
    return correct(planeIndex, origin1, origin2, offset1, offset2, limit1, limit2, false);
}

// Replacement for failed grid point (o1 + a, o2 + b), limit1/limit2 the numbers of points on
// the point's side of the origin along each axis: interpolation across the point along
// either axis when the outer neighbour holds a value, else the mean of the extrapolations
// from the two inner neighbours along each axis.
double DP_RSM_Sim::correct(int ii, int o1, int o2, int a, int b, int limit1, int limit2, bool second) {
    GridPlane *plane = theGridPlanes[ii];
    ExperimentalPointRule1D *r1 = plane->getAxisPtr(1)->getExperimentalPointRule();
    ExperimentalPointRule1D *r2 = plane->getAxisPtr(2)->getExperimentalPointRule();
    const int nA = r1->getNumberOfPoints(), nB = r2->getNumberOfPoints();
    // The signs point away from the origin, so i1 and i2 are the inner neighbours and io the outer
    // one, likewise for j.
    const int sa = a > 0 ? 1 : -1, sb = b > 0 ? 1 : -1;
    const int i = o1 + a, j = o2 + b;
    const int i1 = i - sa, i2 = i - 2 * sa, io = i + sa;
    const int j1 = j - sb, j2 = j - 2 * sb, jo = j + sb;
    const double x = r1->getPointCoord(i), y = r2->getPointCoord(j);
    // The range test must come first, as io lies outside the grid when the point is the last on
    // its side. Only the outer value is checked: the inner one lies on an axis or was corrected
    // before. With 4 at x = 1 and -2 at x = 3, the point at x = 2 becomes 1.
    if (std::abs(a) < limit1 && valid(saved(ii, io, j, second)))
        return linear(r1->getPointCoord(i1), saved(ii, i1, j, second), r1->getPointCoord(io), saved(ii, io, j, second),
                      x);
    if (std::abs(b) < limit2 && valid(saved(ii, i, jo, second)))
        return linear(r2->getPointCoord(j1), saved(ii, i, j1, second), r2->getPointCoord(jo), saved(ii, i, jo, second),
                      y);
    // For a point next to an axis, i2 lies on the far side of the origin. It may then be off the
    // grid, or a failed point not yet corrected, so both are tested.
    bool use1 = i2 >= 0 && i2 < nA && valid(saved(ii, i2, j, second));
    bool use2 = j2 >= 0 && j2 < nB && valid(saved(ii, i, j2, second));
    double e1 = use1 ? linear(r1->getPointCoord(i2), saved(ii, i2, j, second), r1->getPointCoord(i1),
                              saved(ii, i1, j, second), x)
                     : 0.0;
    double e2 = use2 ? linear(r2->getPointCoord(j2), saved(ii, i, j2, second), r2->getPointCoord(j1),
                              saved(ii, i, j1, second), y)
                     : 0.0;
    if (use1 && use2)
        return (e1 + e2) / 2.0;
    if (use1)
        return e1;
    if (use2)
        return e2;
    // Reached when neither direction offers two usable inner neighbours.
    fatal("Fatal: the range of points in axis " + std::to_string(ii) + " is too big.");
}

// Fills the grid of each plane in two passes, first evaluating and then repairing the failed
// points. It needs the axis values, so evaluateAxes must have run.
void DP_RSM_Sim::evaluateGrids() {
    std::ofstream gridFile("gridValues.out");
    warnIfClosed(gridFile, "gridValues.out");
    const int numPlanes = static_cast<int>(theGridPlanes.size());
    for (int ii = 0; ii < numPlanes; ii++) {
        GridPlane *plane = theGridPlanes[ii];
        PrincipalAxis *first = plane->getAxisPtr(1);
        PrincipalAxis *second = plane->getAxisPtr(2);
        ExperimentalPointRule1D *r1 = first->getExperimentalPointRule();
        ExperimentalPointRule1D *r2 = second->getExperimentalPointRule();
        const int nA = r1->getNumberOfPoints(), nB = r2->getNumberOfPoints();
        gridFile << "plane is ii=" << ii << "\n\n======";
        std::ofstream planeFile(planeFileName(ii + 1));
        warnIfClosed(planeFile, planeFileName(ii + 1));
        for (int l = 0; l < nA; l++)
            for (int mm = 0; mm < nB; mm++) {
                double x = r1->getPointCoord(l), y = r2->getPointCoord(mm);
                double G, G2 = 0.0;
                // Points on an axis reuse the stored axis values, which saves an analysis and
                // brings in values already extrapolated where one failed. The lines through the
                // origin thus hold values before the repair starts. The origin itself is taken
                // from the second axis.
                if (std::fabs(x) < 1.0e-14) {
                    G = second->getValueOnAxis(mm);
                    if (timeVariant)
                        G2 = second->getValueG2OnAxis(mm);
                } else if (std::fabs(y) < 1.0e-14) {
                    G = first->getValueOnAxis(l);
                    if (timeVariant)
                        G2 = first->getValueG2OnAxis(l);
                } else {
                    G = plane->getGFunValueOnGrid(x, y);
                    if (!plane->getEvaluationOK()) {
                        // Marks the point as failed: the magnitude is above the 1.0e19 limit used
                        // by valid and by the repair loop. G2 is marked too, so that it is not
                        // used for interpolation either.
                        G = -1.0e20;
                        G2 = -1.0e20;
                    } else if (timeVariant) {
                        G2 = plane->getValueG2OnGrid(x, y, G, littleDt);
                    }
                }
                plane->setValueOnGrid(l, mm, G);
                if (timeVariant) {
                    plane->setValueG2OnGrid(l, mm, G2);
                    gridFile << "G:  jj=" << l << ", kk=" << mm << ",x=" << x << ", y=" << y << ", value = " << G
                             << "\n";
                    gridFile << "G2: jj=" << l << ", kk=" << mm << ",x=" << x << ", y=" << y << ", value = " << G2
                             << "\n";
                } else {
                    gridFile << "jj=" << l << ", kk=" << mm << ",x=" << x << ", y=" << y << ", value = " << G << "\n";
                }
            }
        // Written before the repair, so the failed points show up in the plane file with their
        // marker.
        for (int l = 0; l < nA; l++)
            for (int mm = 0; mm < nB; mm++) {
                double x = r1->getPointCoord(l), y = r2->getPointCoord(mm);
                double G = plane->getSavedValueOnGrid(l, mm);
                if (timeVariant) {
                    double G2 = plane->getSavedValueG2OnGrid(l, mm);
                    planeFile << x << "   " << y << "   " << G << "   " << G2 << "\n";
                } else {
                    planeFile << x << "   " << y << "   " << G << "\n";
                }
            }

        // Quadrants 3, 4, 2, 1; within one, anti-diagonals |a| + |b| = 2, 3, ... outwards, each
        // from the largest |a| down, so that every correction can lean on corrected inner points.
        const int o1 = r1->getOriginIndex(), o2 = r2->getOriginIndex();
        // Numbers of grid points on either side of the origin along each axis; 7 points with
        // origin index 2 give 2 below and 4 above.
        const int Aminus = o1, Aplus = nA - o1 - 1, Bminus = o2, Bplus = nB - o2 - 1;
        // Each row holds the quadrant number and the signs of a and b. The number serves only to
        // choose the label in the output.
        const int quadrants[4][3] = {{3, -1, -1}, {4, 1, -1}, {2, -1, 1}, {1, 1, 1}};
        for (const auto &q : quadrants) {
            const int sa = q[1], sb = q[2];
            const int Amax = sa > 0 ? Aplus : Aminus, Bmax = sb > 0 ? Bplus : Bminus;
            for (int d = 2; d <= Amax + Bmax; d++) {
                // The bounds keep both offsets at 1 or more and inside the grid. With Amax = 2,
                // Bmax = 3 and d = 4, absA runs from 2 to 1, giving the offsets (2, 2) and (1, 3).
                // If one side has no points, the loop is empty.
                for (int absA = std::min(d - 1, Amax); absA >= std::max(1, d - Bmax); absA--) {
                    int a = sa * absA, b = sb * (d - absA);
                    int i = o1 + a, j = o2 + b;
                    // Written so that a NaN is not skipped but corrected like a marked point.
                    if (std::fabs(plane->getSavedValueOnGrid(i, j)) <= 1.0e19)
                        continue;
                    double value = correct(ii, o1, o2, a, b, Amax, Bmax, false);
                    plane->setValueOnGrid(i, j, value);
                    gridFile << "correction::::: jj=" << i << ", kk=" << j << ", value = " << value << "\n";
                    // G alone decides whether a point is repaired, and G2 is then replaced along
                    // with it, from G2 values of its own neighbours.
                    if (timeVariant) {
                        double value2 = correct(ii, o1, o2, a, b, Amax, Bmax, true);
                        plane->setValueG2OnGrid(i, j, value2);
                        const char *pad = q[0] >= 3 ? "G2 " : "G2  ";
                        gridFile << pad << "correction::::: jj=" << i << ", kk=" << j << ", value = " << value2
                                 << "\n";
                    }
                }
            }
        }

        planeFile << "===================================" << "\n"
                  << "===========After correction ===========" << "\n";
        // This second table lists G alone, in the time-variant case too.
        for (int l = 0; l < nA; l++)
            for (int mm = 0; mm < nB; mm++) {
                double x = r1->getPointCoord(l), y = r2->getPointCoord(mm);
                double G = plane->getSavedValueOnGrid(l, mm);
                planeFile << x << "   " << y << "   " << G << "\n";
            }
    }
}

// Runs the stages in order and returns 0; a failure leaves through fatal as an exception. The
// probability and its coefficient of variation are kept in members and also written to the report.
int DP_RSM_Sim::analyze() {
    const int m = numPrincipalPlanes;
    // The files the user names are opened before any analysis runs.
    std::ofstream report(outputFileName);
    if (!report)
        fatal("ERROR: DP_RSM_Sim - can not open the output file " + outputFileName);
    std::ofstream hessianFile;
    if (!hessianFileName.empty()) {
        hessianFile.open(hessianFileName);
        if (!hessianFile) {
            report.close();
            // The report was just created empty, so it is removed again before the error is
            // thrown. It is closed first, because some systems do not delete an open file.
            std::remove(outputFileName.c_str());
            fatal("ERROR: DP_RSM_Sim - can not open the Hessian file " + hessianFileName);
        }
    }

    // The Hessian is kept, so one given by the user, or formed by an earlier call, is used as it
    // is.
    if (!theHessian) {
        theHessian = std::make_unique<Hessian>(nrv, theReliabilityDomain, theProbabilityTransformation,
                                               theGFunEvaluator, theGradientEvaluator, 0.001);
        if (theHessian->formReducedHessian(designPointX) < 0)
            fatal("DP_RSM_Sim - the finite-difference Hessian at the design point could not be formed.");
    }
    if (hessianFile.is_open()) {
        const Matrix &H = theHessian->getHessianApproximation();
        hessianFile << std::setprecision(16);
        // One entry a line, column after column, nrv * nrv lines in all.
        for (int j = 0; j < nrv; j++)
            for (int i = 0; i < nrv; i++)
                hessianFile << H(i, j) << "\n";
        hessianFile.close();
    }
    if (timeVariant)
        theSimulation->setNormOfGradient(theHessian->getNormOfGradientU());

    reducedHessian = theHessian->getReducedHessian();
    Vector alpha = designPointU / designPointU.Norm();
    // The rotation must be ready before selectPrincipalAxes, which uses it to turn eigenvectors
    // back, and before the planes, which are given its address.
    if (Hessian::getRotationMatrix(alpha, rotationMatrix) < 0)
        fatal("DP_RSM_Sim - no rotation for the design-point direction.");
    selectPrincipalAxes();

    {
        // The enclosing block closes this file before the fit and the sampling begin.
        std::ofstream recorder("axis_recorder.out");
        warnIfClosed(recorder, "axis_recorder.out");
        for (int i = 0; i <= m; i++) {
            const Vector &d = *thePrincipalAxes[i]->getAxisDirection();
            recorder << "the " << i << "th curvature:" << thePrincipalAxes[i]->getCurvature() << "\n";
            recorder << "the " << i << "th direction:\n";
            for (int k = 0; k < d.Size(); k++) {
                recorder << d(k) << "\n";
            }
        }

        // The experimental points need g only: the analyses run without sensitivities.
        if (detachSensitivities)
            detachSensitivities();

        // The planes are built only now because they take the selected axes. Plane numbers start
        // at 1 and the arrays at 0, hence p - 1 throughout.
        for (int p = 1; p <= static_cast<int>(theGridPlanes.size()); p++) {
            int a = getAxisIndexOfPlane(1, p), b = getAxisIndexOfPlane(2, p);
            ownedPlanes[p - 1] =
                std::make_unique<GridPlane>(p, &designPointU, thePrincipalAxes[a], thePrincipalAxes[b], &rotationMatrix,
                                            theProbabilityTransformation, theGFunEvaluator, theReliabilityDomain);
            theGridPlanes[p - 1] = ownedPlanes[p - 1].get();
        }
        // Has to follow the loop above, since the axis points are evaluated through the planes.
        evaluateAxes(recorder);
    }

    std::string type = theSurfaceDesign->getType();
    theSurfaceDesign->setPrincipalAxes(thePrincipalAxes.data());
    // Other surfaces need the axis values alone, so the many analyses at grid points are spent on
    // the bivariate one only.
    if (type == "BivariateDecomposition") {
        theSurfaceDesign->setGridPlanes(theGridPlanes.data());
        evaluateGrids();
    }

    // The fit works from the stored values, so it comes after the axes and, where used, the grids
    // are complete, and before the sampling that evaluates the surface.
    theSurfaceDesign->fitSurface();
    // The stream is a local of this call and is therefore handed over anew on each run.
    theSimulation->setReportStream(&report);
    if (theSimulation->runSimulationAnalysis() < 0)
        fatal("DP_RSM_Sim - the sampling on the response surface failed.");
    failureProbability = theSimulation->getFailureProbability();
    cov = theSimulation->getCOV();
    report << "failure prob:" << failureProbability << "\n"
           << "COV:" << cov << "\n";
    return 0;
}
