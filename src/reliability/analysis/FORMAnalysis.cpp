/*
 * Runs a first-order reliability analysis for every limit-state function of the domain, writing
 * one report block and a set of response variables for each. For each function the active tag is
 * set first, then the search runs, and beta, pf1 and the optional sensitivities are derived from
 * its last point. The variables are published only on success, while the report block is written
 * either way. A failed function does not stop the loop; its tag goes into failed, which decides
 * the return value.
 */
#include "reliability/analysis/FORMAnalysis.h"

#include <cmath>
#include <fstream>
#include <iomanip>

#include "core/StandardStream.h"
#include "core/TaggedObjectIter.h"
#include "core/Vector.h"
#include "reliability/ScriptHost.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/ReportFormat.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

FORMAnalysis::FORMAnalysis(ReliabilityDomain *rd, std::shared_ptr<FindDesignPointAlgorithm> search,
                           std::shared_ptr<FunctionEvaluator> gfun,
                           std::shared_ptr<ProbabilityTransformation> transformation, ScriptHost &h,
                           const std::string &name, int flag)
    : theReliabilityDomain(rd), theSearch(std::move(search)), theGFunEvaluator(std::move(gfun)),
      theTransformation(std::move(transformation)), host(h), fileName(name), relSensFlag(flag) {}

int FORMAnalysis::analyze() {
    // Without this, a failure from an earlier run would make a successful one return -1.
    failed.clear();
    // the reliability sensitivities (delta, eta) need every distribution's derivatives by its
    // mean and standard deviation: a variable whose distribution gives none is refused
    if (relSensFlag == 1) {
        int nrv = theReliabilityDomain->getNumberOfRandomVariables();
        for (int i = 0; i < nrv; i++) {
            RandomVariable *rv = theReliabilityDomain->getRandomVariablePtrFromIndex(i);
            if (rv != nullptr && !rv->givesSensitivities()) {
                errorStream << "WARNING FORMAnalysis -- random variable " << rv->getTag() << " (" << rv->getType()
                            << ") gives no derivatives of its distribution by its mean and standard deviation,"
                            << " which -relSens 1 needs; nothing is analysed\n";
                // Comes before the report file is opened, so a refused run leaves an existing
                // report as it was.
                return -1;
            }
        }
    }
    errorStream << "FORM Analysis is running ... " << "\n";
    // Truncates at once: from here the previous report is gone, even if every search fails.
    std::ofstream out(fileName, std::ios::out | std::ios::trunc);
    if (!out) {
        errorStream << "FORMAnalysis::analyze() - could not open the report file " << fileName.c_str() << "\n";
        return -1;
    }
    int nrv = theReliabilityDomain->getNumberOfRandomVariables();
    int nlsf = theReliabilityDomain->getNumberOfLimitStateFunctions();
    for (int k = 0; k < nlsf; k++) {
        int lsfTag = theReliabilityDomain->getLimitStateFunctionPtrFromIndex(k)->getTag();
        errorStream << "Limit-state function number: " << lsfTag << "\n";
        // findDesignPoint takes no arguments, so the choice of function is set beforehand, both
        // for scripts and in the domain.
        host.setScalar("RELIABILITY_lsf", lsfTag);
        theReliabilityDomain->setTagOfActiveLimitStateFunction(lsfTag);

        // The previous pass left the stream in scientific notation for pf1 and the table; this
        // returns it to the default format.
        out.setf(std::ios::fmtflags(0), std::ios::floatfield);
        out << ReportFormat::rule() << "\n";
        out << "#  FORM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER " << std::left << std::setw(4) << lsfTag
            << "            #" << "\n";
        out << ReportFormat::boxLine() << "\n";

        // The vectors are fetched after a failure too, because the report shows the last iterate.
        bool ok = theSearch->findDesignPoint() >= 0;
        Vector x = theSearch->get_x(), u = theSearch->get_u(), alpha = theSearch->get_alpha(),
               gamma = theSearch->get_gamma();
        // The signed distance of the point from the origin along alpha: alpha = (0.6, 0.8) and u =
        // (1.8, 2.4) give beta = 3 and pf1 of about 0.00135. When u points against alpha, beta is
        // negative and pf1 exceeds 0.5.
        double beta = alpha.dot(u);
        double pf1 = 1.0 - RandomVariable::standardNormalPhi(beta);
        // A search can report success and still hold NaN or infinite values; such a result is
        // treated as a failure, so it is never published as betaFORM.
        if (ok && !(std::isfinite(beta) && std::isfinite(pf1))) {
            errorStream << "FORMAnalysis::analyze() - the reliability index of limit-state function " << lsfTag
                        << " is not finite" << "\n";
            ok = false;
        }
        if (!ok) {
            errorStream << "FORMAnalysis::analyze() - failed while finding the" << "\n"
                        << " design point for limit-state function number " << lsfTag << "." << "\n";
            out << "#  No convergence!                                                    #" << "\n";
            out << "#  Results shown for last iteration of analysis                       #" << "\n";
            failed.push_back(lsfTag);
        }

        Vector delta(nrv), eta(nrv);
        // The size test keeps a search that left no full point from being passed to the
        // transformation.
        if (relSensFlag == 1 && x.Size() == nrv) {
            for (int i = 0; i < nrv; i++) {
                RandomVariable *rv = theReliabilityDomain->getRandomVariablePtrFromIndex(i);
                // Multiplying by the standard deviation frees the sensitivities of the variable's
                // unit, so that variables can be compared: sigma 2 and a product of -0.3 give
                // -0.6.
                double sigma = rv->getStdv();
                Vector dm = theTransformation->meanSensitivityOf_x_to_u(x, rv->getTag());
                Vector ds = theTransformation->stdvSensitivityOf_x_to_u(x, rv->getTag());
                // A result of another size cannot be combined with alpha and is entered as 0, so a
                // zero in the report may also stand for a derivative that was not delivered.
                delta(i) = dm.Size() == nrv ? sigma * alpha.dot(dm) : 0.0;
                eta(i) = ds.Size() == nrv ? sigma * alpha.dot(ds) : 0.0;
            }
        }
        // A search that found no design point leaves no result to read: the last iterate is no
        // design point, and a result of an earlier run would pass for this one's.
        for (int i = 0; i < nrv; i++) {
            int rvTag = theReliabilityDomain->getRandomVariablePtrFromIndex(i)->getTag();
            // The size of gamma decides for both variables: where gamma has no entry, alphaFORM is
            // forgotten as well.
            if (ok && i < gamma.Size()) {
                theGFunEvaluator->setResponseVariable("gammaFORM", lsfTag, rvTag, gamma(i));
                theGFunEvaluator->setResponseVariable("alphaFORM", lsfTag, rvTag, alpha(i));
            } else {
                theGFunEvaluator->forgetResponseVariable("gammaFORM", lsfTag, rvTag);
                theGFunEvaluator->forgetResponseVariable("alphaFORM", lsfTag, rvTag);
            }
        }
        if (ok)
            theGFunEvaluator->setResponseVariable("betaFORM", lsfTag, beta);
        else
            theGFunEvaluator->forgetResponseVariable("betaFORM", lsfTag);

        ReportFormat::valueLine(out, "#  Limit-state function value at start point: ......... ",
                                theSearch->getFirstGFunValue());
        ReportFormat::valueLine(out, "#  Limit-state function value at end point: ........... ",
                                theSearch->getLastGFunValue());
        ReportFormat::countLine(out, "#  Number of steps: ................................... ",
                                theSearch->getNumberOfSteps());
        ReportFormat::countLine(out, "#  Number of g-function evaluations: .................. ",
                                theSearch->getNumberOfEvaluations());
        ReportFormat::valueLine(out, "#  Reliability index beta: ............................ ", beta);
        // Small probabilities keep their significant digits this way; the setting also stays on
        // for the table below.
        out << std::scientific;
        ReportFormat::valueLine(out, "#  FO approx. probability of failure, pf1: ............ ", pf1);
        out << ReportFormat::boxLine() << "\n";
        out << "# rvtag   x*          u*         alpha    gamma    delta    eta       #" << "\n";
        TaggedObjectIter &rvs = theReliabilityDomain->getRandomVariables();
        while (TaggedObject *obj = rvs()) {
            // The iterator yields variables in the container's order, while x, u, alpha and gamma
            // are ordered by index, so the index is looked up from the tag instead of being
            // counted.
            int i = theReliabilityDomain->getRandomVariableIndex(obj->getTag());
            // Leaves out variables for which the search holds no value, as when it failed before
            // setting a point.
            if (i < 0 || i >= x.Size())
                continue;
            out << "#  " << std::left << std::setw(3) << obj->getTag() << " ";
            ReportFormat::signedField(out, x(i), 11, 3, true);
            ReportFormat::signedField(out, u(i), 11, 3, true);
            ReportFormat::signedField(out, alpha(i), 8, 5, false);
            ReportFormat::signedField(out, gamma(i), 8, 5, false);
            if (relSensFlag == 1) {
                ReportFormat::signedField(out, delta(i), 8, 5, false);
                ReportFormat::signedField(out, eta(i), 8, 5, false);
            } else {
                // Dashes fill the two sensitivity columns, so a row never shows zeros for values
                // that were not computed.
                out << "    -        -    ";
            }
            out << "   #" << "\n";
        }
        out << ReportFormat::boxLine() << "\n";
        out << ReportFormat::rule() << "\n\n\n";
        // Puts each finished block on disk before the next search starts, so it survives if a
        // later one ends the program.
        out.flush();
        if (ok)
            errorStream << "Done analyzing limit-state function " << lsfTag << ", beta=" << beta << "\n";
        else
            errorStream << "Done analyzing limit-state function " << lsfTag << ": no design point" << "\n";
    }
    out.close();
    errorStream << "FORMAnalysis completed." << "\n";
    // One failure is enough for -1, though the other results stand: if only the second of three
    // functions fails, betaFORM is set for the first and third.
    return failed.empty() ? 0 : -1;
}
