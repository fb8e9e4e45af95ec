/*
 * Differences the u-gradient of the limit-state function column by column into a Hessian, then
 * rotates and scales it into the reduced curvature matrix. The model is first set to the design
 * point, whose u image and Jacobian serve the later gradients, so gradientAt needs
 * designPointImage to have run. The gradient norm found on the way is kept in the object and in a
 * file, which lets a Hessian supplied by the caller be reduced without another analysis. Results
 * pass between the steps through members, and a negative return stops the chain.
 */
#include "reliability/responsesurface/Hessian.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <vector>

#include "core/StandardStream.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

Hessian::Hessian(int size, ReliabilityDomain *rd, ProbabilityTransformation *transformation,
                 FunctionEvaluator *gFunEvaluator, GradientEvaluator *gradGEvaluator, double pert)
    : theReliabilityDomain(rd), theProbabilityTransformation(transformation), theGFunEvaluator(gFunEvaluator),
      theGradGEvaluator(gradGEvaluator), theModel(rd, gFunEvaluator), perturbation(pert), sizeOfHessian(size) {
    // A size of zero or less means one row per random variable; without a domain it becomes 0 and
    // the matrices are empty.
    if (sizeOfHessian <= 0) {
        errorStream << " Hessian: size reset to number of RVs.\n";
        sizeOfHessian = rd != nullptr ? rd->getNumberOfRandomVariables() : 0;
    }
    int n = sizeOfHessian;
    theHessian = Matrix(n, n);
    theReducedHessian = Matrix(n > 1 ? n - 1 : 0, n > 1 ? n - 1 : 0);
}

int Hessian::setHessianToIdentity(int size) {
    if (size != sizeOfHessian) {
        errorStream << "Fatal: Hessian::setHessianToIdentity, size does not match!\n";
        return -1;
    }
    theHessian.Zero();
    for (int i = 0; i < size; i++)
        theHessian(i, i) = 1.0;
    return 0;
}

int Hessian::updateHessianApproximation(const Vector &, double, const Vector &, double, const Vector &, double,
                                        const Vector &) {
    errorStream << "Hessian::updateHessianApproximation() - Not yet implemented\n";
    return -1;
}

// The complete columns of the restart file go into theHessian; an incomplete trailing column
// is cut from the file so that new columns follow the complete ones. Returns their number.
int Hessian::readRestartFile() {
    int n = sizeOfHessian;
    std::ifstream in(restartFileName());
    if (!in)
        return 0;
    std::vector<double> numbers;
    double v;
    // The count is tested before the extraction, so at most n * n numbers are taken; reading also
    // ends at the first token that is not a number.
    while (static_cast<int>(numbers.size()) < n * n && in >> v)
        numbers.push_back(v);
    in.close();
    // Integer division drops a partial column: with n = 3 and 7 numbers, 2 columns are kept and
    // the file is rewritten with the first 6 numbers. The file holds entries alone, so resuming
    // presumes the same design point and perturbation.
    int columns = n > 0 ? static_cast<int>(numbers.size()) / n : 0;
    for (int k = 0; k < columns; k++)
        for (int i = 0; i < n; i++)
            theHessian(i, k) = numbers[k * n + i];
    if (columns < n && static_cast<int>(numbers.size()) > columns * n) {
        std::ofstream out(restartFileName(), std::ios::trunc);
        out << std::setprecision(16);
        for (int m = 0; m < columns * n; m++)
            out << numbers[m] << "\n";
    }
    return columns;
}

int Hessian::appendRestartColumn(int k) {
    // Opened anew for each column, so the file is closed before the next column's analysis starts
    // and an interruption there costs one column at most.
    std::ofstream out(restartFileName(), std::ios::app);
    if (!out)
        return -1;
    out << std::setprecision(16);
    for (int i = 0; i < sizeOfHessian; i++)
        out << theHessian(i, k) << "\n";
    return out ? 0 : -1;
}

// Sets the model to the design point and takes its image u* and the Jacobian dx/du there.
int Hessian::designPointImage(const Vector &designPoint_x) {
    int n = sizeOfHessian;
    if (theReliabilityDomain == nullptr || theProbabilityTransformation == nullptr || theGFunEvaluator == nullptr) {
        errorStream << "Hessian - the reliability domain, the transformation and the function evaluator are needed\n";
        return -1;
    }
    if (theReliabilityDomain->getNumberOfRandomVariables() != n || designPoint_x.Size() != n) {
        errorStream << "Hessian - a Hessian of size " << n << " for " << theReliabilityDomain->getNumberOfRandomVariables()
                    << " random variables and a design point of " << designPoint_x.Size() << " entries\n";
        return -1;
    }
    // The transformation calls below receive no point, just the output to fill, so the model has
    // to be at the design point before they run.
    if (theModel.setModelTo(designPoint_x) < 0)
        return -1;
    if (designPoint_u.Size() != n)
        designPoint_u = Vector(n);
    if (jacobian.noRows() != n || jacobian.noCols() != n)
        jacobian = Matrix(n, n);
    if (theProbabilityTransformation->transform_x_to_u(designPoint_u) < 0) {
        errorStream << "SHessian::formHessianByFDM - \n could not transform from x to u.\n";
        return -1;
    }
    if (theProbabilityTransformation->getJacobian_x_to_u(jacobian) < 0) {
        errorStream << "SHessian::formHessianByFDM - \n could not compute the Jacobian from x to u.\n";
        return -1;
    }
    return 0;
}

// grad_u g at x = J^T grad_x g, through one analysis and the gradient evaluator.
int Hessian::gradientAt(const Vector &x, Vector &gradU) {
    if (theGradGEvaluator == nullptr) {
        errorStream << "Hessian - no gradient evaluator\n";
        return -1;
    }
    double g = 0.0;
    switch (theModel.evaluate(x, g)) {
    case LimitStateAtPoint::Failure::None:
        break;
    case LimitStateAtPoint::Failure::Parameters:
        return -1;
    case LimitStateAtPoint::Failure::Variables:
        errorStream << "ERROR Hessian -- error setting variables in namespace\n";
        return -1;
    case LimitStateAtPoint::Failure::Analysis:
        errorStream << "Hessian - \n could not run analysis to evaluate limit-state function. \n";
        return -1;
    case LimitStateAtPoint::Failure::Expression:
        errorStream << "Hessian - \n could not evaluate the limit-state function. \n";
        return -1;
    }
    // The gradient evaluator works from the analysis just run and its g, hence evaluate comes
    // first and gradientInX, which collects the result, last.
    if (theGradGEvaluator->computeGradient(g) < 0) {
        errorStream << "Hessian - \n could not compute gradients of the limit-state function. \n";
        return -1;
    }
    if (theModel.gradientInX(theGradGEvaluator, gradX) < 0)
        return -1;
    if (gradU.Size() != sizeOfHessian)
        gradU = Vector(sizeOfHessian);
    // The factor 0.0 discards the old contents of gradU. The Jacobian is the one from the design
    // point even when x is a perturbed point.
    gradU.addMatrixTransposeVector(0.0, jacobian, gradX, 1.0);
    return 0;
}

// The gradient and its norm at the design point; the norm is also written to its file, where
// a later reduction of a given Hessian finds it.
int Hessian::gradientAtDesignPoint(const Vector &designPoint_x) {
    if (gradientAt(designPoint_x, gradient_u) < 0)
        return -1;
    normOfGradientInStandardNormalSpace = gradient_u.Norm();
    std::ofstream out(normFileName(), std::ios::trunc);
    if (out)
        out << std::setprecision(16) << normOfGradientInStandardNormalSpace << "\n";
    else
        errorStream << "Warning: can not write " << normFileName() << "\n";
    return 0;
}

int Hessian::formHessianByFDM(const Vector &designPoint_x) {
    int n = sizeOfHessian;
    if (designPointImage(designPoint_x) < 0)
        return -1;
    // The return value is also the first column still to be computed: with 2 complete columns,
    // differencing starts at k = 2.
    int done = readRestartFile();
    errorStream << "-- perturbation = " << perturbation << "\n";
    // Every path out leaves the model at the design point, not at the last perturbed point.
    auto finish = [&](int result) {
        theModel.setModelTo(designPoint_x);
        return result;
    };
    // Needed on a resumed run too, because the restart file does not hold the base gradient that
    // the remaining columns are differenced against.
    if (gradientAtDesignPoint(designPoint_x) < 0)
        return finish(-1);

    uWork = designPoint_u;
    if (xWork.Size() != n)
        xWork = Vector(n);
    bool warnedRestart = false;
    for (int k = done; k < n; k++) {
        errorStream << "perturbation to get hessian, ii:" << k << "\n";
        double uk = uWork(k);
        // A relative step would vanish at u_k = 0, so a fixed one replaces it: a perturbation of
        // 0.01 sets the component to 0.0001.
        if (std::fabs(uk) < 1e-10) {
            errorStream << "Warning: u(" << k << ") is " << uk << "!!!!" << "\n";
            uWork(k) = perturbation / 100.0;
        } else {
            uWork(k) = (1.0 + perturbation) * uk;
        }
        // The step carries the sign of u_k, since the scaling moves the component away from zero.
        // With a perturbation of 0.01, u_k = -2 becomes -2.02 and the step is -0.02; dividing by
        // the signed step keeps the derivative's sign right.
        double step = uWork(k) - uk;
        if (theProbabilityTransformation->transform_u_to_x(uWork, xWork) < 0) {
            errorStream << "Hessian::formHessianByFDM - \n could not transform from u to x.\n";
            return finish(-1);
        }
        // Restored at once, so that the next column again differs from the design point in a
        // single component.
        uWork(k) = uk;
        if (gradientAt(xWork, gradWork) < 0)
            return finish(-1);
        for (int i = 0; i < n; i++)
            theHessian(i, k) = (gradWork(i) - gradient_u(i)) / step;
        // A failed write does not end the run, because the column is already in theHessian; the
        // message is given once.
        if (appendRestartColumn(k) < 0 && !warnedRestart) {
            errorStream << "Fatal: can not alloc memory for " << restartFileName() << "\n";
            warnedRestart = true;
        }
    }
    // One-sided differences leave the two halves slightly unequal, for example 4.0 and 4.2, which
    // both become 4.1. This waits until the last column is done, so the restart file holds
    // unsymmetrised columns and a resumed run averages them just once.
    for (int i = 0; i < n; i++)
        for (int j = 0; j < i; j++) {
            double mean = 0.5 * (theHessian(i, j) + theHessian(j, i));
            theHessian(i, j) = mean;
            theHessian(j, i) = mean;
        }
    // Left in place, a complete file would make the next call take all n columns from it and
    // difference none. The failure exits above keep it for resuming.
    std::remove(restartFileName());
    return finish(0);
}

int Hessian::getRotationMatrix(const Vector &e, Matrix &R) {
    int n = e.Size();
    double norm = e.Norm();
    // Written as a negated comparison so that a NaN norm is refused along with zero.
    if (n == 0 || !(norm > 0.0) || !std::isfinite(norm))
        return -1;
    if (R.noRows() != n || R.noCols() != n)
        R = Matrix(n, n);
    R.Zero();
    for (int i = 0; i < n - 1; i++)
        R(i, i) = 1.0;
    for (int i = 0; i < n; i++)
        R(n - 1, i) = e(i) / norm;
    std::vector<double> r(n);
    // Each row starts as a unit vector and loses its projections on the finished rows below it; r
    // keeps the starting row, so the dot products are unaffected by the subtractions. For e = (3,
    // 4) the last row is (0.6, 0.8); row 0 starts as (1, 0), is reduced to (0.64, -0.48) and
    // normalised to (0.8, -0.6).
    for (int j = n - 2; j >= 0; j--) {
        for (int i = 0; i < n; i++)
            r[i] = R(j, i);
        for (int m = n - 1; m > j; m--) {
            double dot = 0.0;
            for (int i = 0; i < n; i++)
                dot += r[i] * R(m, i);
            for (int i = 0; i < n; i++)
                R(j, i) -= dot * R(m, i);
        }
        double rowNorm = 0.0;
        for (int i = 0; i < n; i++)
            rowNorm += R(j, i) * R(j, i);
        rowNorm = std::sqrt(rowNorm);
        // The remainder vanishes when e has no last component, as one starting row then depends on
        // the others. The finished rows have a zero last entry in that case, so the last unit
        // vector completes the set: e = (1, 0, 0) gives rows (0, 0, 1), (0, 1, 0), (1, 0, 0).
        if (rowNorm > 1e-12) {
            for (int i = 0; i < n; i++)
                R(j, i) /= rowNorm;
        } else {
            for (int i = 0; i < n; i++)
                R(j, i) = 0.0;
            R(j, n - 1) = 1.0;
        }
    }
    return 0;
}

// A = R H R^T / |grad_u g|, its leading (n-1) x (n-1) block.
int Hessian::formReducedFromHessian() {
    int n = sizeOfHessian;
    double uNorm = designPoint_u.Norm();
    if (!(uNorm > 0.0) || !std::isfinite(uNorm)) {
        errorStream << "Hessian - the design point is the origin of the standard normal space: "
                       "it gives no direction to reduce the Hessian along\n";
        return -1;
    }
    double gNorm = normOfGradientInStandardNormalSpace;
    if (!(gNorm > 0.0) || !std::isfinite(gNorm)) {
        errorStream << "Hessian - the gradient of the limit-state function at the design point is zero: "
                       "the curvatures are undefined\n";
        return -1;
    }
    // The result needs no test, since the norm of designPoint_u was found positive and finite
    // above.
    getRotationMatrix(designPoint_u, rotation);
    if (rotated.noRows() != n || rotated.noCols() != n)
        rotated = Matrix(n, n);
    // rotated = R H R^T
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            double s = 0.0;
            for (int k = 0; k < n; k++) {
                // hr is entry (k, j) of H R^T. With H = diag(2, 4), rows (0.8, -0.6) and (0.6,
                // 0.8) in R, and a gradient norm of 2, entry (0, 0) is (0.64 * 2 + 0.36 * 4) / 2 =
                // 1.36.
                double hr = 0.0;
                for (int l = 0; l < n; l++)
                    hr += theHessian(k, l) * rotation(j, l);
                s += rotation(i, k) * hr;
            }
            rotated(i, j) = s / gNorm;
        }
    // The last row and column belong to the direction of u* and are dropped; a single variable
    // leaves an empty matrix.
    int k = n > 1 ? n - 1 : 0;
    if (theReducedHessian.noRows() != k || theReducedHessian.noCols() != k)
        theReducedHessian = Matrix(k, k);
    for (int i = 0; i < k; i++)
        for (int j = 0; j < k; j++)
            theReducedHessian(i, j) = rotated(i, j);
    return 0;
}

int Hessian::formReducedHessian(const Vector &designPoint_x) {
    // A design point at the origin is refused before any column is differenced.
    if (designPointImage(designPoint_x) < 0)
        return -1;
    // formReducedFromHessian refuses such a point itself, so this call just gives its message and
    // -1.
    if (!(designPoint_u.Norm() > 0.0))
        return formReducedFromHessian();
    if (formHessianByFDM(designPoint_x) < 0)
        return -1;
    return formReducedFromHessian();
}

int Hessian::formReducedHessian(const Vector &designPoint_x, const Matrix &hessian) {
    int n = sizeOfHessian;
    if (hessian.noRows() != n || hessian.noCols() != n) {
        errorStream << "Hessian - the given Hessian is " << hessian.noRows() << " x " << hessian.noCols() << ", "
                    << n << " x " << n << " expected\n";
        return -1;
    }
    if (designPointImage(designPoint_x) < 0)
        return -1;
    theHessian = hessian;
    // Zero means that no norm has been found by this object yet. A norm from an earlier call is
    // used as it stands and takes precedence over the file.
    if (normOfGradientInStandardNormalSpace == 0.0) {
        std::ifstream in(normFileName());
        double v = 0.0;
        if (in && (in >> v) && v > 0.0 && std::isfinite(v)) {
            normOfGradientInStandardNormalSpace = v;
        } else {
            // No usable norm file: one gradient at the design point gives the norm.
            int r = gradientAtDesignPoint(designPoint_x);
            theModel.setModelTo(designPoint_x);
            if (r < 0)
                return -1;
        }
    }
    return formReducedFromHessian();
}
