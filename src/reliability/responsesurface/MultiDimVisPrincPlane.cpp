/*
 * Turns a design point into tables of g over a set of principal planes. The first analyze call
 * runs prepare, which places the model, maps the point to u, limits the number of planes and
 * creates them; once that has succeeded, later calls skip it and keep the planes and the Hessian.
 * analyze then opens the result files, obtains the curvature matrix, assigns eigenpairs to planes
 * and fills the grids. The planes are constructed from the address of designPointU, which is
 * therefore filled in before they are created.
 */
#include "reliability/responsesurface/MultiDimVisPrincPlane.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/MatrixOperations.h"
#include "reliability/responsesurface/Hessian.h"
#include "reliability/responsesurface/LimitStateAtPoint.h"
#include "reliability/responsesurface/PrincipalPlane.h"
#include "reliability/responsesurface/SensitivitySwitch.h"
#include "reliability/transformation/ProbabilityTransformation.h"

// The design point, the grid and the Hessian are copied, so the caller's objects need not outlive
// this call. Two flags record whether a grid and a Hessian were given. The domain, evaluators and
// transformation are kept as plain pointers and must stay alive until the last analyze.
MultiDimVisPrincPlane::MultiDimVisPrincPlane(ReliabilityDomain *rd, FunctionEvaluator *gFunEvaluator,
                                             ProbabilityTransformation *transformation, const char *outputName,
                                             GradientEvaluator *gradientEvaluator, const Vector *designPoint,
                                             int numPlanes, int surf, const Vector *grid, const Matrix *hessian,
                                             const char *hessianName, int timeVariant, double dt)
    : theReliabilityDomain(rd), theGFunEvaluator(gFunEvaluator), theProbabilityTransformation(transformation),
      theGradientEvaluator(gradientEvaluator), outputFileName(outputName != nullptr ? outputName : ""),
      hessianFileName(hessianName != nullptr ? hessianName : ""), hasGridInfo(grid != nullptr),
      hasGivenHessian(hessian != nullptr), numPrincPlane(numPlanes), funSurf(surf), isTimeVariant(timeVariant),
      littleDt(dt) {
    if (designPoint != nullptr)
        designPointX = *designPoint;
    if (grid != nullptr)
        gridInfo = *grid;
    if (hessian != nullptr)
        givenHessian = *hessian;
}

MultiDimVisPrincPlane::~MultiDimVisPrincPlane() = default;

void MultiDimVisPrincPlane::createPlanes(int n) {
    // Tags count from 1 and array slots from 0. Filling a slot destroys the plane it held before,
    // and n may not exceed maxPlanes because the array has a fixed length.
    for (int i = 0; i < n; i++)
        thePrincipalPlanes[i] = std::make_unique<PrincipalPlane>(i + 1, &designPointU, nullptr, nullptr,
                                                                 theProbabilityTransformation, theGFunEvaluator, 0.0,
                                                                 theReliabilityDomain);
}

int MultiDimVisPrincPlane::setGridInfo(const Vector *grid, int n) {
    // A null grid counts as success but creates no planes, which is why prepare calls createPlanes
    // itself when it has no grid.
    if (grid == nullptr)
        return 0;
    if (n > maxPlanes) {
        errorStream << "warning: MultiDimVisPrincPlane, numOfPrincipalPlane limit =20, automatic reset to 20\n";
        n = maxPlanes;
    }
    // Check every record before anything is made.
    int records = grid->Size() / 4;
    // Ten numbers make 2 records; the last 2 numbers are reported and ignored, and this is not an
    // error.
    if (grid->Size() % 4 != 0)
        errorStream << "warning: MultiDimVisPrincPlane::setGridInfo(), the last " << grid->Size() % 4
                    << " numbers of the grid information do not make a record of four and are not read\n";
    for (int r = 0; r < records; r++) {
        double plane = (*grid)(4 * r), lower = (*grid)(4 * r + 1), upper = (*grid)(4 * r + 2);
        // plane numbers and counts without a whole part (NaN, infinities, beyond the int range) are
        // refused, and so are more than a million points an axis (each an analysis)
        int points = 0, p = 0;
        // Plane 0 is accepted in the first record only. The number arrives as a double, hence the
        // tolerance in place of an exact comparison.
        bool leadingZero = r == 0 && std::fabs(plane) < 1e-10;
        // Written as !(lower < upper), the bound test also refuses a NaN bound, which a test for
        // lower >= upper would let through.
        if ((!leadingZero && !IntegerConversion::truncate(plane, p, 1)) ||
            !IntegerConversion::truncate((*grid)(4 * r + 3), points, 2, 1000000) || !(lower < upper)) {
            errorStream << "ERROR: MultiDimVisPrincPlane::setGridInfo() - record " << r + 1 << " (" << plane << " "
                        << lower << " " << upper << " " << (*grid)(4 * r + 3)
                        << ") needs a plane number of at least 1, a lower bound below the upper one and 2 to "
                           "1000000 points\n";
            return -1;
        }
    }
    createPlanes(n);
    errorStream << "grid:";
    for (int i = 0; i < grid->Size(); i++)
        errorStream << " " << (*grid)(i);
    errorStream << "\n";
    for (int r = 0; r < records; r++) {
        double plane = (*grid)(4 * r), lower = (*grid)(4 * r + 1), upper = (*grid)(4 * r + 2);
        // The casts in this second pass stay within the int range because the first pass has
        // already refused numbers that do.not fit.
        int points = static_cast<int>((*grid)(4 * r + 3));
        // The grid (0, -3, 3, 7, 2, -1, 1, 5) gives every plane 7 points from -3 to 3 along the
        // design-point axis, and plane 2 alone 5 points from -1 to 1 along its own direction.
        if (r == 0 && std::fabs(plane) < 1e-10) {
            for (int i = 0; i < n; i++)
                thePrincipalPlanes[i]->setGridInfoAxis2(points, lower, upper);
            continue;
        }
        int p = static_cast<int>(plane);
        // A record for a plane beyond n is skipped with a warning and does not fail, since prepare
        // may have lowered the number of planes below what the user asked for.
        if (p > n) {
            errorStream << "warning:  MultiDimVisPrincPlane::setGridInfo(), number of information more than number of "
                           "principalPlane.\n";
            continue;
        }
        thePrincipalPlanes[p - 1]->setGridInfoAxis1(points, lower, upper);
    }
    return 0;
}

// Model at the design point, its image u*, the number of planes, the planes, a given Hessian.
int MultiDimVisPrincPlane::prepare() {
    int nrv = theReliabilityDomain->getNumberOfRandomVariables();
    if (designPointX.Size() != nrv) {
        errorStream << "no designpt.\n";
        return -1;
    }
    // The design-point axis takes one direction of u space, leaving nrv - 1 for the curvatures;
    // with a single variable there would be none.
    if (nrv < 2) {
        errorStream << "ERROR: MultiDimVisPrincPlane - a principal plane needs at least 2 random variables\n";
        return -1;
    }
    LimitStateAtPoint model(theReliabilityDomain, theGFunEvaluator);
    // No x is passed to transform_x_to_u below, so the model has to be at the design point before
    // that call.
    if (model.setModelTo(designPointX) < 0)
        return -1;
    designPointU = Vector(nrv);
    if (theProbabilityTransformation->transform_x_to_u(designPointU) < 0) {
        errorStream << "MultiDimVisPrincPlane - could not transform the design point from x to u.\n";
        return -1;
    }
    // With 5 random variables there are 4 principal directions, so a request for 6 planes becomes
    // 4. The limit of maxPlanes is applied to the result.
    if (numPrincPlane >= nrv) {
        errorStream << "warning: numOfPrinPlane can not be larger than" << nrv - 1 << ", and it is reset to "
                    << nrv - 1 << "\n";
        numPrincPlane = nrv - 1;
    }
    if (numPrincPlane > maxPlanes) {
        errorStream << "set numPrincPlane to 20.\n";
        numPrincPlane = maxPlanes;
    }
    if (numPrincPlane < 1) {
        errorStream << "ERROR: invalid input: numPPlane \n";
        return -1;
    }
    if (hasGridInfo) {
        if (setGridInfo(&gridInfo, numPrincPlane) < 0)
            return -1;
    } else {
        createPlanes(numPrincPlane);
    }
    // A given Hessian is reduced here, so a failure shows before analyze opens its files. Without
    // one, theHessian stays empty and analyze does the differencing later.
    if (hasGivenHessian) {
        theHessian = std::make_unique<Hessian>(nrv, theReliabilityDomain, theProbabilityTransformation,
                                               theGFunEvaluator, theGradientEvaluator, 1.0e-5);
        if (theHessian->formReducedHessian(designPointX, givenHessian) < 0)
            return -1;
    }
    // Set only after every step has succeeded, so a failed set-up is repeated in full by the next
    // analyze.
    prepared = true;
    return 0;
}

// The list starts with modes 1..m from the lower end, then modes from the upper end are inserted
// wherever their magnitude is larger. For eigenvalues (-5, -1, 2, 4) and m = 2 it starts as (1,
// 2); mode 4 passes 5, displaces mode 2, and the result is (1, 4). The eigenvalues must be in
// ascending order, otherwise the largest magnitudes need not lie at the two ends.
std::vector<int> MultiDimVisPrincPlane::selectModes(const std::vector<double> &eig, int m) {
    int k = static_cast<int>(eig.size());
    if (m > k)
        m = k;
    std::vector<int> planes;
    for (int i = 1; i <= m; i++)
        planes.push_back(i);
    // At most m modes are tried from the upper end, and mode 1 is left out because it is already
    // listed. For k = 10 and m = 3 the scan stops at mode 8, for k = 4 and m = 3 at mode 2.
    int lowest = 2 * m < k ? k - m + 1 : 2;
    int c = 1;
    for (int mode = k; mode >= lowest; mode--) {
        double value = std::fabs(eig[mode - 1]);
        // On a tie >= keeps the mode already listed: eigenvalues -2 and 2 with one plane give the
        // mode of -2.
        while (c <= m && std::fabs(eig[planes[c - 1] - 1]) >= value)
            c++;
        if (c > m)
            break;
        // The shift starts at the last place so that no entry is overwritten before it has been
        // copied; the mode in the last place drops out.
        for (int p = m; p > c; p--)
            planes[p - 1] = planes[p - 2];
        planes[c - 1] = mode;
        c++;
    }
    return planes;
}

std::string MultiDimVisPrincPlane::planeFileName(const std::string &name, int p, bool secondFunction) {
    size_t slash = name.find_last_of('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    // The search starts after the last slash, so a dot in a directory name is not taken for the
    // extension: "out.d/surf.txt" gives "out.d/surf2.txt" for plane 2, and "out.d/surf_dt2.txt"
    // for the second function.
    size_t dot = name.find('.', start);
    std::string base = name.substr(0, dot), ext = "out";
    if (dot != std::string::npos) {
        // Only the piece between the first and second dots is kept as the extension, so
        // "surf.a.txt" becomes "surf1.a" for plane 1.
        size_t next = name.find('.', dot + 1);
        ext = name.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
    }
    std::ostringstream out;
    out << base << (secondFunction ? "_dt" : "") << p << "." << ext;
    return out.str();
}

int MultiDimVisPrincPlane::analyze() {
    if (funSurf == 0) {
        errorStream << "not implemented yet.\n";
        return -1;
    }
    if (theReliabilityDomain == nullptr || theGFunEvaluator == nullptr || theProbabilityTransformation == nullptr ||
        theGradientEvaluator == nullptr) {
        errorStream << "MultiDimVisPrincPlane - the reliability tools are missing\n";
        return -1;
    }
    if (!prepared && prepare() < 0)
        return -1;
    int nrv = designPointU.Size();
    int m = numPrincPlane;

    // The files the user named open before any evaluation.
    std::vector<std::unique_ptr<std::ofstream>> planeFiles, planeFilesG2;
    for (int p = 1; p <= m; p++) {
        // A time-variant run passes twice for each plane, so entry p - 1 of either list belongs to
        // plane p.
        for (int second = 0; second <= (isTimeVariant ? 1 : 0); second++) {
            std::string name = planeFileName(outputFileName, p, second == 1);
            auto file = std::make_unique<std::ofstream>(name, std::ios::trunc);
            if (!*file) {
                errorStream << "File " << name.c_str() << " could not be opened. \n";
                return -1;
            }
            (second ? planeFilesG2 : planeFiles).push_back(std::move(file));
        }
    }
    std::ofstream hessianFile;
    if (!hessianFileName.empty()) {
        hessianFile.open(hessianFileName, std::ios::trunc);
        if (!hessianFile) {
            errorStream << "File " << hessianFileName.c_str() << " could not be opened. \n";
            return -1;
        }
    }
    std::ofstream debug("debug.out", std::ios::trunc);
    if (!debug)
        errorStream << "Warning: can not write debug.out\n";

    if (!theHessian) {
        theHessian = std::make_unique<Hessian>(nrv, theReliabilityDomain, theProbabilityTransformation,
                                               theGFunEvaluator, theGradientEvaluator, 1.0e-5);
        if (theHessian->formReducedHessian(designPointX) < 0) {
            // The failed object is dropped, because analyze takes a non-null theHessian as
            // complete and would skip the differencing on the next call.
            theHessian.reset();
            return -1;
        }
    }
    const Matrix &H = theHessian->getHessianApproximation();
    if (hessianFile.is_open()) {
        hessianFile << std::setprecision(16);
        // Written column by column, one number a line: for two variables H(0,0), H(1,0), H(0,1),
        // H(1,1). The rotation matrix below goes out row by row instead.
        for (int j = 0; j < nrv; j++)
            for (int i = 0; i < nrv; i++)
                hessianFile << H(i, j) << "\n";
        hessianFile.close();
    }
    reducedHessian = theHessian->getReducedHessian();
    Hessian::getRotationMatrix(designPointU, rotationMatrix);
    for (int i = 0; i < nrv; i++)
        for (int j = 0; j < nrv; j++)
            debug << rotationMatrix(i, j) << "\n";

    // Principal curvatures and directions d = R^T (v, 0).
    int k = nrv - 1;
    MatrixOperations ops(reducedHessian);
    if (ops.performEigenAnalysis(1, k) < 0)
        return -1;
    std::vector<double> eig(k);
    for (int q = 1; q <= k; q++)
        eig[q - 1] = ops.getEigenvalue(q);
    std::vector<int> modes = selectModes(eig, m);
    Vector padded(nrv), direction(nrv);
    for (int i = 0; i < m; i++) {
        int q = modes[i];
        Vector v = ops.getEigenVector(q);
        // An eigenvector has nrv - 1 entries, so the last entry of padded stays zero and the last
        // row of R adds nothing to the direction.
        padded.Zero();
        for (int j = 0; j < k; j++)
            padded(j) = v(j);
        // The factor 0.0 discards the direction left by the previous plane, which lets one vector
        // serve the whole loop.
        direction.addMatrixTransposeVector(0.0, rotationMatrix, padded, 1.0);
        thePrincipalPlanes[i]->setCurvature(eig[q - 1]);
        thePrincipalPlanes[i]->setEigenVector(direction);
        thePrincipalPlanes[i]->zeroValuesOnGrid();
    }
    std::ofstream axisRecorder("axis_recorder.out", std::ios::trunc);
    if (!axisRecorder)
        errorStream << "Warning: can not write axis_recorder.out\n";
    for (int i = 1; i <= m; i++) {
        PrincipalPlane &plane = *thePrincipalPlanes[i - 1];
        // The text is built once and sent to both outputs, so the curvatures still reach the error
        // stream when the file cannot be written.
        std::ostringstream block;
        block << "the " << i << "th curvature:" << plane.getCurvature() << "\n";
        block << "the " << i << "th direction:\n";
        const Vector &d = *plane.getEigenVector();
        for (int j = 0; j < d.Size(); j++)
            block << d(j) << "\n";
        axisRecorder << block.str();
        errorStream << block.str().c_str();
    }

    // The grids, without sensitivities; the centre line a = 0 is shared by every plane.
    struct Suspension {
        SensitivitySwitch *s;
        explicit Suspension(SensitivitySwitch *sw) : s(sw) {
            if (s != nullptr)
                s->suspend();
        }
        // Resuming in the destructor covers the normal return as well as an exception that leaves
        // the grid loops and is caught further up.
        ~Suspension() {
            if (s != nullptr)
                s->resume();
        }
    } suspension(theSensitivitySwitch);
    // At a = 0 the direction d_i drops out, so the point depends on b alone. Sharing the values
    // needs the same second axis in every plane; setGridInfo keeps to this by giving a leading
    // plane 0 record to all of them.
    bool centreDone = false;
    for (int p = 1; p <= m; p++) {
        PrincipalPlane &plane = *thePrincipalPlanes[p - 1];
        int n1 = plane.getNumPointsAxis1(), n2 = plane.getNumPointsAxis2();
        // n1 points enclose n1 - 1 intervals: 5 points from -1 to 1 are 0.5 apart. One point would
        // divide by zero, hence the minimum of 2 in setGridInfo.
        double delta1 = (plane.getUpperBound1() - plane.getLowerBound1()) / (n1 - 1);
        double delta2 = (plane.getUpperBound2() - plane.getLowerBound2()) / (n2 - 1);
        if (!centreDone) {
            axisValues = Vector(n2);
            if (isTimeVariant && axisValuesG2.Size() != n2)
                axisValuesG2 = Vector(n2);
            for (int j = 0; j < n2; j++) {
                double b = plane.getLowerBound2() + j * delta2;
                // b = 0 is the design point itself, where g is taken as 0 without an analysis. The
                // tolerance absorbs rounding in the lower bound plus j steps.
                double g = std::fabs(b) < 1e-14 ? 0.0 : plane.getGFunValueOnGrid(0.0, b);
                axisValues(j) = g;
                if (isTimeVariant)
                    axisValuesG2(j) = plane.getValueG2OnGrid(0.0, b, g, littleDt);
            }
            centreDone = true;
        }
        std::ofstream &file = *planeFiles[p - 1];
        for (int i = 0; i < n1; i++) {
            double a = plane.getLowerBound1() + i * delta1;
            for (int j = 0; j < n2; j++) {
                double b = plane.getLowerBound2() + j * delta2;
                double g, g2 = 0.0;
                // From -1 to 1 with 5 points, row i = 2 has a = 0 and is copied from the centre
                // line. A row that rounding leaves outside the tolerance is simply evaluated like
                // the others.
                if (std::fabs(a) >= 1e-14) {
                    g = plane.getGFunValueOnGrid(a, b);
                    if (isTimeVariant)
                        g2 = plane.getValueG2OnGrid(a, b, g, littleDt);
                } else {
                    g = axisValues(j);
                    if (isTimeVariant)
                        g2 = axisValuesG2(j);
                }
                plane.setValueOnGrid(i, j, g);
                file << a << "   " << b << "   " << g << "\n";
                errorStream << a << "," << b << "," << g << "\n";
                if (isTimeVariant) {
                    plane.setValueG2OnGrid(i, j, g2);
                    *planeFilesG2[p - 1] << a << "   " << b << "   " << g2 << "\n";
                    errorStream << a << "," << b << "," << g2 << "\n";
                }
            }
        }
    }
    // The model goes back to the design point.
    LimitStateAtPoint(theReliabilityDomain, theGFunEvaluator).setModelTo(designPointX);
    return 0;
}
