/*
 * Estimates the failure probability of a system of limit states from their reliability indices and
 * correlations. initialize has to succeed first: it fills the shared beta, correlation and
 * failure-probability arrays, either from two files or from stored FORM results. analyze then
 * works by analysisType: 0 for a parallel system, 1 for a series system, 2 for a union of cutsets
 * summed by inclusion-exclusion. The joint normal probability comes from probability, and parallel
 * and series turn its answer into a system probability. Combinations of cutsets pass their data
 * through member matrices that are overwritten for each combination.
 */
#include "reliability/analysis/SystemAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <limits>
#include <vector>

#include "core/StandardStream.h"
#include "core/TaggedObjectIter.h"
#include "reliability/analysis/CorrelatedStandardNormal.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/ReportFormat.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/Cutset.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/CStdLibRandGenerator.h"

namespace {
double Phi(double x) { return RandomVariable::standardNormalPhi(x); }
}  // namespace

SystemAnalysis::SystemAnalysis(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun,
                               const std::string &outputFile, int type, const std::string &betaFile,
                               const std::string &rhoFile)
    : theReliabilityDomain(rd), theGFunEvaluator(std::move(gfun)), outputFileName(outputFile),
      betaFileName(betaFile), rhoFileName(rhoFile), analysisType(type) {}

int SystemAnalysis::initialize() {
    if (fileMode()) {
        std::ifstream betaIn(betaFileName), rhoIn(rhoFileName);
        if (!betaIn) {
            errorStream << "SystemAnalysis::initialize ERROR - could not open beta file " << betaFileName.c_str()
                        << "\n";
            return -1;
        }
        if (!rhoIn) {
            errorStream << "SystemAnalysis::initialize ERROR - could not open rho file " << rhoFileName.c_str() << "\n";
            return -1;
        }
        std::vector<double> betas;
        double v;
        // Reading stops at the first thing that is not a number, and the count so far fixes the
        // system size. With n betas the rho file must supply n * n numbers, row by row; any beyond
        // that are not read.
        while (betaIn >> v)
            betas.push_back(v);
        numLsf = static_cast<int>(betas.size());
        if (numLsf == 0) {
            errorStream << "SystemAnalysis::initialize ERROR - the beta file holds no numbers\n";
            return -1;
        }
        allBeta = Vector(numLsf);
        allPf1 = Vector(numLsf);
        allRho = Matrix(numLsf, numLsf);
        for (int i = 0; i < numLsf; i++) {
            allBeta(i) = betas[i];
            allPf1(i) = 1.0 - Phi(allBeta(i));
            for (int j = 0; j < numLsf; j++)
                if (!(rhoIn >> allRho(i, j))) {
                    errorStream << "SystemAnalysis::initialize ERROR - rho file does not contain the same data size "
                                   "as the beta file"
                                << "\n";
                    return -1;
                }
        }
    } else {
        numLsf = theReliabilityDomain->getNumberOfLimitStateFunctions();
        int nrv = theReliabilityDomain->getNumberOfRandomVariables();
        if (numLsf == 0) {
            errorStream << "SystemAnalysis::initialize ERROR - the reliability domain has no limit-state function\n";
            return -1;
        }
        allBeta = Vector(numLsf);
        allPf1 = Vector(numLsf);
        allRho = Matrix(numLsf, numLsf);
        Matrix alpha(nrv, numLsf);
        TaggedObjectIter &it = theReliabilityDomain->getLimitStateFunctions();
        std::vector<int> tags;
        while (TaggedObject *obj = it())
            tags.push_back(obj->getTag());
        for (int t : tags) {
            int i = theReliabilityDomain->getLimitStateFunctionIndex(t);
            // FORM results have to be stored for each limit state before this runs. failed() is
            // asked straight after each read, so one missing beta or alpha entry ends the
            // initialisation instead of feeding the later sums.
            allBeta(i) = theGFunEvaluator->getResponseVariable("betaFORM", t);
            if (theGFunEvaluator->failed()) {
                errorStream << "SystemAnalysis::initialize ERROR - no FORM result for limit-state function " << t
                            << "\n";
                return -1;
            }
            allPf1(i) = 1.0 - Phi(allBeta(i));
            for (int r = 0; r < nrv; r++) {
                int rvTag = theReliabilityDomain->getRandomVariablePtrFromIndex(r)->getTag();
                alpha(r, i) = theGFunEvaluator->getResponseVariable("alphaFORM", t, rvTag);
                if (theGFunEvaluator->failed()) {
                    errorStream << "SystemAnalysis::initialize ERROR - no FORM result for limit-state function " << t
                                << "\n";
                    return -1;
                }
            }
        }
        for (int i = 0; i < numLsf; i++)
            for (int j = i + 1; j < numLsf; j++) {
                // The correlation of two linearised limit states is the dot product of their alpha
                // vectors: (0.6, 0.8) and (1, 0) give 0.6.
                double s = 0.0;
                for (int r = 0; r < nrv; r++)
                    s += alpha(r, i) * alpha(r, j);
                allRho(i, j) = allRho(j, i) = s;
            }
    }
    // Every cutset component of a cutset system must name a limit state.
    TaggedObjectIter &cuts = theReliabilityDomain->getCutsets();
    // For the other analysis types the condition yields nullptr at once, so their cutsets are
    // neither walked nor checked.
    while (TaggedObject *obj = analysisType == 2 ? cuts() : nullptr) {
        const Vector &c = static_cast<Cutset *>(obj)->getComponents();
        for (int a = 0; a < c.Size(); a++) {
            int comp = static_cast<int>(c(a));
            // With files a component is a position from 1 to numLsf and may not be negative. With
            // a domain it is a limit-state tag whose minus sign marks the complementary event,
            // hence the lookup by absolute value. Checking here lets componentData index without
            // tests of its own.
            bool ok = fileMode() ? comp >= 1 && comp <= numLsf
                                 : theReliabilityDomain->getLimitStateFunctionPtr(std::abs(comp)) != nullptr;
            if (!ok) {
                errorStream << "SystemAnalysis::initialize ERROR - component " << comp << " of cutset "
                            << obj->getTag() << " names no limit state\n";
                return -1;
            }
        }
    }
    allPf2 = Matrix(numLsf, numLsf);
    CorrelatedStandardNormal phi2(0.0);
    for (int i = 0; i < numLsf; i++)
        for (int j = i + 1; j < numLsf; j++) {
            phi2.setCorrelation(allRho(i, j));
            // Probability that limit states i and j both fail, the joint normal distribution
            // function at (-beta_i, -beta_j). It is stored on both sides of the diagonal because
            // computeBounds looks pairs up in either order.
            allPf2(i, j) = allPf2(j, i) = phi2.getCDF(-allBeta(i), -allBeta(j));
        }
    return 0;
}

// Type 0 sets bounds for a parallel system and type 1 for a series system; another type leaves the
// bounds as they are. The arrays from initialize must be filled.
int SystemAnalysis::computeBounds(int type) {
    int n = numLsf;
    if (type == 0) {
        double sum = 0.0, smallest = 1.0;
        for (int i = 0; i < n; i++) {
            sum += allPf1(i);
            smallest = std::min(smallest, allPf1(i));
        }
        // These bounds need no correlations. Failure probabilities 0.9 and 0.8 give a lower bound
        // of 1.7 - 1 = 0.7 and an upper bound of 0.8.
        lowerBound = std::max(0.0, sum - (n - 1));
        upperBound = std::min(1.0, smallest);
    } else if (type == 1) {
        CStdLibRandGenerator generator;
        generator.setSeed(static_cast<int>(std::time(nullptr)));
        // The number of random orderings tried is (n + 1)!, but no more than 500 n: 24 for n = 3,
        // and 3000 for n = 6, where 7! = 5040 is cut. Leaving the loop once the cap is reached
        // also keeps the product from overflowing.
        long long orderings = 1;
        for (int f = 2; f <= n + 1 && orderings < 500LL * n; f++)
            orderings *= f;
        orderings = std::min(orderings, 500LL * n);
        std::vector<int> order(n);
        std::vector<bool> used(n);
        for (long long o = 0; o < orderings; o++) {
            std::fill(used.begin(), used.end(), false);
            for (int i = 0; i < n; i++) {
                // Adding 0.5 before truncation rounds the draw to an index from 0 to n - 1. An
                // index already taken is replaced by the first free one, so order always ends up a
                // permutation. The range tests stand before used[k] to keep that access within the
                // vector.
                int k = static_cast<int>(generator.getOneUniform(0.0, n - 1.0) + 0.5);
                if (k < 0 || k >= n || used[k])
                    k = static_cast<int>(std::find(used.begin(), used.end(), false) - used.begin());
                order[i] = k;
                used[k] = true;
            }
            // Second-order series bounds for this ordering: each further event adds its own
            // probability less its overlap with the earlier ones, using the sum of the overlaps
            // for L and the largest one for U. With probabilities 0.1 and 0.2 and a joint 0.05,
            // both come to 0.1 + 0.15 = 0.25.
            double L = allPf1(order[0]), U = allPf1(order[0]);
            for (int i = 1; i < n; i++) {
                double sumJ = 0.0, maxJ = 0.0;
                for (int j = 0; j < i; j++) {
                    sumJ += allPf2(order[i], order[j]);
                    maxJ = std::max(maxJ, allPf2(order[i], order[j]));
                }
                L += std::max(0.0, allPf1(order[i]) - sumJ);
                U += allPf1(order[i]) - maxJ;
            }
            if (L >= 0.0 && L < lowerBound)
                lowerBound = L;
            if (U > upperBound && U <= 1.0)
                upperBound = U;
        }
    }
    return 0;
}

namespace {

// beta and rho of a list of signed components (limit-state tags, or 1-based file positions).
void componentData(const std::vector<int> &comps, bool file, ReliabilityDomain *rd, const Vector &allBeta,
                   const Matrix &allRho, Vector &beta, Matrix &rho) {
    // A negative tag flips the sign of its beta and of its correlation with each component of the
    // other sign. Tags 3 and -5 with betas 2 and 1.5 and correlation 0.4 give beta (2, -1.5) and
    // correlation -0.4. File positions keep sign 1 and are shifted down to start at 0.
    int m = static_cast<int>(comps.size());
    beta = Vector(m);
    rho = Matrix(m, m);
    std::vector<int> idx(m);
    std::vector<double> sign(m);
    for (int a = 0; a < m; a++) {
        idx[a] = file ? comps[a] - 1 : rd->getLimitStateFunctionIndex(std::abs(comps[a]));
        sign[a] = file || comps[a] > 0 ? 1.0 : -1.0;
        beta(a) = sign[a] * allBeta(idx[a]);
    }
    for (int a = 0; a < m; a++)
        for (int b = 0; b < m; b++)
            rho(b, a) = sign[a] * sign[b] * allRho(idx[b], idx[a]);
}

std::vector<int> componentsOf(Cutset *c) {
    std::vector<int> out;
    const Vector &v = c->getComponents();
    for (int a = 0; a < v.Size(); a++)
        out.push_back(static_cast<int>(v(a)));
    return out;
}

}  // namespace

// Gives each cutset the beta vector and correlation matrix of its own components. analyze calls
// this before it reads them back for the single-cutset probabilities, and initialize must have
// filled the arrays they are taken from.
int SystemAnalysis::setCutsetData() {
    TaggedObjectIter &cuts = theReliabilityDomain->getCutsets();
    while (TaggedObject *obj = cuts()) {
        auto *c = static_cast<Cutset *>(obj);
        Vector beta;
        Matrix rho;
        componentData(componentsOf(c), fileMode(), theReliabilityDomain, allBeta, allRho, beta, rho);
        c->setBetaCutset(beta);
        c->setRhoCutset(rho);
    }
    return 0;
}

// Number of ways to choose k out of n; note that k comes first. The result is -1 when k is
// negative or larger than n, or when the count does not fit an int, so callers have to test for a
// negative value.
int SystemAnalysis::nchoosek(int k, int n) {
    if (n < k) {
        errorStream << "k must be less than n for n choose k permutations" << "\n";
        return -1;
    }
    if (k < 0)
        return -1;
    k = std::min(k, n - k);
    std::uint64_t c = 1;
    for (int i = 0; i < k; i++) {
        // Multiplying before dividing keeps each intermediate a whole binomial coefficient: for 3
        // out of 5, k becomes 2 and c runs 5, then 5 * 4 / 2 = 10. As c is held within the int
        // range after each step, the 64-bit product cannot overflow.
        c = c * static_cast<std::uint64_t>(n - i) / static_cast<std::uint64_t>(i + 1);
        if (c > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return -1;
    }
    return static_cast<int>(c);
}

// Fills combinations with one row for each choice of k cutsets, numbered from 1. In file mode it
// refuses, so analyze fails there for a cutset system of two or more cutsets.
int SystemAnalysis::setCombinations(int k, int n) {
    if (fileMode())
        return -1;
    int rows = nchoosek(k, n);
    if (rows < 0 || k < 1)
        return -1;
    combinations = Matrix(rows, k);
    std::vector<int> pick(k);
    for (int i = 0; i < k; i++)
        pick[i] = i + 1;
    for (int r = 0; r < rows; r++) {
        for (int i = 0; i < k; i++)
            combinations(r, i) = pick[i];
        // next subset in lexicographic order
        int i = k - 1;
        // Finds the rightmost entry that can still grow; entry i can reach n - k + i + 1. For k =
        // 2 and n = 4 the row (1, 4) has its last entry at the limit, so the first becomes 2 and
        // the next row is (2, 3).
        while (i >= 0 && pick[i] == n - k + i + 1)
            i--;
        if (i < 0)
            break;
        pick[i]++;
        for (int j = i + 1; j < k; j++)
            pick[j] = pick[j - 1] + 1;
    }
    return 0;
}

// Prepares componentBeta and componentRho for the event that all k cutsets of one row fail
// together. setCombinations must have run for the same k. The cutset numbers in the row start at
// 1, hence the shift before the lookup by index.
int SystemAnalysis::setComponentData(int k, int row) {
    std::vector<int> unionOf;
    for (int i = 0; i < k; i++) {
        int number = static_cast<int>(combinations(row, i));
        Cutset *c = theReliabilityDomain->getCutsetPtrFromIndex(number - 1);
        if (c == nullptr) {
            errorStream << "error getting theCutset" << "\n";
            return -1;
        }
        // All chosen cutsets fail exactly when each of their components does, so a shared
        // component enters once: {1, 2} and {2, 3} give {1, 2, 3}. The comparison includes the
        // sign, so a tag and its negative both stay in the list.
        for (int comp : componentsOf(c))
            if (std::find(unionOf.begin(), unionOf.end(), comp) == unionOf.end())
                unionOf.push_back(comp);
    }
    componentData(unionOf, false, theReliabilityDomain, allBeta, allRho, componentBeta, componentRho);
    return 0;
}

// Lower-triangular L with L L^T = C, built column by column from the lower triangle of C. Unlike a
// plain Cholesky factorisation it accepts perfectly correlated variables.
int SystemAnalysis::semidefiniteCholesky(const Matrix &C, Matrix &L) {
    int m = C.noRows();
    L = Matrix(m, m);
    for (int j = 0; j < m; j++) {
        double d = C(j, j);
        for (int k = 0; k < j; k++)
            d -= L(j, k) * L(j, k);
        // Rounding can push a zero pivot slightly below zero, so only a clearly negative one is an
        // error. For two fully correlated variables the second pivot is 1 - 1 * 1 = 0; it falls
        // under the next test, which also avoids dividing by a vanishing L(j, j).
        if (d < -1e-8) {
            errorStream << "SystemAnalysis -- the correlation matrix is not positive semi-definite (pivot " << d
                        << ")\n";
            return -1;
        }
        if (d <= 1e-12)
            continue;  // a dependent variable: its column stays 0
        L(j, j) = std::sqrt(d);
        for (int i = j + 1; i < m; i++) {
            double s = C(i, j);
            for (int k = 0; k < j; k++)
                s -= L(i, k) * L(j, k);
            L(i, j) = s / L(j, j);
        }
    }
    return 0;
}

// Probability that all components fail. Where complementsRoutine holds, the value from probability
// is the complement of the one wanted, so it is subtracted from 1.
double SystemAnalysis::parallel(const Vector &beta, const Matrix &R) {
    double p = probability(beta, R, -1.0);
    return complementsRoutine() ? 1.0 - p : p;
}

// Probability that at least one component fails. The sign argument is opposite to the one in
// parallel, and so is the branch that takes the complement; the two methods have to be changed
// together.
double SystemAnalysis::series(const Vector &beta, const Matrix &R) {
    double p = probability(beta, R, 1.0);
    return complementsRoutine() ? p : 1.0 - p;
}

// Runs the analysis chosen by analysisType and writes the report. The result is 0 on success and
// -1 when the report cannot be opened, a cutset combination cannot be set up or the probability is
// not finite.
int SystemAnalysis::analyze() {
    std::string name = methodName();
    errorStream << "System Reliability Analysis (" << name.c_str() << ") is running .." << (name == "PCM" ? "" : ". ")
                << "\n";
    // Opening the report before any computation exposes a bad path early, but it also empties an
    // existing report, which then stays empty if a cutset step below returns -1.
    std::ofstream out(outputFileName, std::ios::out | std::ios::trunc);
    if (!out) {
        errorStream << name.c_str() << "::analyze ERROR - could not open the report file " << outputFileName.c_str()
                    << "\n";
        return -1;
    }
    double lower = 0.0, upper = 1.0, pf = 0.0;
    int numCutsets = 1;
    if (analysisType == 0 || analysisType == 1) {
        computeBounds(analysisType);
        lower = lowerBound;
        upper = upperBound;
        pf = analysisType == 0 ? parallel(allBeta, allRho) : series(allBeta, allRho);
    } else if (analysisType == 2) {
        numCutsets = theReliabilityDomain->getNumberOfCutsets();
        if (numCutsets < 1)
            errorStream << name.c_str() << "::analyze WARNING - not enough cutsets available in domain" << "\n";
        setCutsetData();
        upper = 0.0;
        TaggedObjectIter &cuts = theReliabilityDomain->getCutsets();
        std::vector<Cutset *> list;
        while (TaggedObject *obj = cuts())
            list.push_back(static_cast<Cutset *>(obj));
        // The sum over single cutsets is both the reported upper bound and the first term of the
        // inclusion-exclusion series. beforeCutsetSum receives it before any combination is
        // evaluated.
        for (Cutset *c : list)
            upper += parallel(c->getBetaCutset(), c->getRhoCutset());
        beforeCutsetSum(upper);
        pf = upper;
        // The work doubles with each added cutset: n cutsets need 2^n - 1 calls of parallel in
        // all, which is 1023 for ten.
        for (int k = 2; k <= numCutsets; k++) {
            if (setCombinations(k, numCutsets) != 0) {
                errorStream << name.c_str() << "::analyze WARNING - failed to set permutations of cut sets" << "\n";
                return -1;
            }
            // Even-sized combinations are subtracted and odd-sized ones added. Two cutsets of 0.01
            // and 0.02 with a joint probability of 0.001 give 0.03 - 0.001 = 0.029.
            double sign = (k - 1) % 2 == 0 ? 1.0 : -1.0;
            for (int r = 0; r < combinations.noRows(); r++) {
                if (setComponentData(k, r) != 0) {
                    errorStream << name.c_str() << "::analyze WARNING - failed to set permuted beta and rho" << "\n";
                    return -1;
                }
                pf += sign * parallel(componentBeta, componentRho);
            }
        }
    }
    // Dots fill the label up to 55 characters, so the value starts in the same column for method
    // names of different length; a longer label is left uncut.
    auto label = [&](const char *kind) {
        std::string s = std::string("#  ") + kind + " probability failure estimate (" + reportName() + "): ";
        while (s.size() < 55)
            s += '.';
        return s + " ";
    };
    out << ReportFormat::rule() << "\n" << ReportFormat::boxLine() << "\n";
    out << "#  SYSTEM ANALYSIS RESULTS                                            #" << "\n";
    out << ReportFormat::boxLine() << "\n";
    out << std::scientific;
    if (analysisType == 0) {
        ReportFormat::valueLine(out, label("Parallel").c_str(), pf);
        ReportFormat::valueLine(out, "#  Lower parallel probability bound: .................. ", lower);
        ReportFormat::valueLine(out, "#  Upper parallel probability bound: .................. ", upper);
    } else if (analysisType == 1) {
        ReportFormat::valueLine(out, label("Series").c_str(), pf);
        ReportFormat::valueLine(out, "#  Lower series probability bound: .................... ", lower);
        ReportFormat::valueLine(out, "#  Upper series probability bound: .................... ", upper);
    } else if (analysisType == 2) {
        ReportFormat::valueLine(out, label("General").c_str(), pf);
        ReportFormat::valueLine(out, "#  General upper probability bound: ................... ", upper);
    }
    out << ReportFormat::boxLine() << "\n" << ReportFormat::rule() << "\n\n\n";
    out.close();
    errorStream << "System reliability analysis completed." << "\n";
    // Tested after the report is closed, so a NaN or infinite estimate still appears in the file
    // while the caller gets an error.
    if (!std::isfinite(pf)) {
        errorStream << name.c_str() << "::analyze ERROR - the system failure probability is not finite\n";
        return -1;
    }
    return 0;
}
