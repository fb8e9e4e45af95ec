/*
 * Turns the FORM index and principal curvatures of a limit state into a second-order failure
 * probability and index, and writes a boxed block to a text file for each limit state that gives a
 * result. analyze() makes a limit state the active one, has the finder compute its curvatures, and
 * then reads its stored index through the function evaluator, so FORM results must be there by
 * that point. Tags of limit states without a result collect in a list that lasts until the next
 * run.
 */
#include "reliability/analysis/SORMAnalysis.h"

#include <cmath>
#include <fstream>
#include <iomanip>

#include "core/StandardStream.h"
#include "core/TaggedObjectIter.h"
#include "reliability/analysis/FindCurvatures.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/ReportFormat.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"

SORMAnalysis::SORMAnalysis(ReliabilityDomain *rd, std::shared_ptr<FindCurvatures> finder,
                           std::shared_ptr<FunctionEvaluator> gfun, const std::string &name)
    : theReliabilityDomain(rd), theFinder(std::move(finder)), theGFunEvaluator(std::move(gfun)), fileName(name) {}

int SORMAnalysis::analyze() {
    // Cleared so that a repeated run reports just its own failures. A return of -1 with this list
    // still empty means that the report could not be opened.
    failed.clear();
    errorStream << "SORM Analysis is running ... " << "\n";
    std::ofstream out(fileName, std::ios::out | std::ios::trunc);
    if (!out) {
        errorStream << "SORMAnalysis::analyze() - could not open the report file " << fileName.c_str() << "\n";
        return -1;
    }
    out << std::left;
    std::vector<int> tags;
    // The tags are copied out first, so the main loop does not depend on the domain's iterator
    // while the finder works on the same domain.
    TaggedObjectIter &it = theReliabilityDomain->getLimitStateFunctions();
    while (TaggedObject *obj = it())
        tags.push_back(obj->getTag());
    // A failure to find the curvatures or the index of a limit state, or a probability of 0, ends
    // the analysis with the blocks written so far; a curvature with no second-order result only
    // leaves out the block of its limit state.
    for (int t : tags) {
        errorStream << "Limit-state function number: " << t << "\n";
        theReliabilityDomain->setTagOfActiveLimitStateFunction(t);
        if (theFinder->computeCurvatures(theReliabilityDomain) < 0) {
            errorStream << "SORMAnalysis::analyze() - failed while finding " << "\n"
                        << " curvatures for limit-state function number " << t << "." << "\n";
            failed.push_back(t);
            return -1;
        }
        const Vector &kappa = theFinder->getCurvatures();
        double beta = theGFunEvaluator->getResponseVariable("betaFORM", t);
        if (theGFunEvaluator->failed()) {
            errorStream << "SORMAnalysis::analyze() - no FORM result for limit-state function " << t << "\n";
            failed.push_back(t);
            return -1;
        }
        double denominator = RandomVariable::standardNormalPhi(-beta);
        // For a very large beta, Phi(-beta) underflows to 0, and psi below would divide by it.
        if (denominator == 0.0) {
            errorStream << "SORMAnalysis::analyze() - denominator zero " << "\n"
                        << " due to too large reliability index value." << "\n";
            failed.push_back(t);
            return -1;
        }
        // pf2 = Phi(-beta) prod 1 / sqrt(1 + kappa_i psi): a curvature at or below -1/psi has no
        // second-order result, and the limit state gets no block in the report
        double psi = std::exp(-0.5 * beta * beta) / std::sqrt(2.0 * RandomVariable::pi) / denominator;
        // With beta = 3, Phi(-3) = 0.00135 and psi = 3.283, a single curvature of 0.1 gives root =
        // 1.328, product = 0.868, pf2 = 0.00117 and beta2 of about 3.04. With no curvatures the
        // product stays 1 and pf2 equals the FORM probability.
        double product = 1.0;
        bool real = true;
        for (int i = 0; i < kappa.Size() && real; i++) {
            const double root = kappa(i) * psi + 1.0;
            // Tested before the square root is taken. A NaN curvature fails this comparison too,
            // and the loop ends at the first such term.
            real = root > 0.0;
            if (real)
                product /= std::sqrt(root);
        }
        double pf2 = denominator * product;
        if (!real || !std::isfinite(pf2)) {
            errorStream << "SORMAnalysis::analyze() - the second-order result of limit-state function " << t
                        << " is not finite (a curvature at or below -1/psi = " << -1.0 / psi << ")\n";
            failed.push_back(t);
            continue;
        }
        double beta2 = -RandomVariable::standardNormalInversePhi(pf2);
        out << ReportFormat::rule() << "\n";
        out << "#  SORM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER " << std::setw(4) << t << "            #\n";
        out << "#  (Curvatures found from search algorithm.)                          #\n";
        out << ReportFormat::boxLine() << "\n";
        ReportFormat::countLine(out, "#  Number of principal curvatures used: ............... ", kappa.Size());
        ReportFormat::valueLine(out, "#  Reliability index beta (impr. Breitung's formula):.. ", beta2);
        ReportFormat::valueLine(out, "#  Corresponding estimated probability of failure pf2:..", pf2);
        out << ReportFormat::boxLine() << "\n";
        out << ReportFormat::rule() << "\n\n\n";
    }
    errorStream << "SORM analysis completed. " << "\n";
    // One skipped limit state is enough for -1, even though the blocks of the others were written.
    return failed.empty() ? 0 : -1;
}
