/*
 * Estimates the mean and standard deviation of each limit state from one model run at the means
 * and a first-order expansion there. analyze() puts the means into the model, evaluates the limit
 * states, builds the covariance matrix C, then takes one gradient per limit state and writes its
 * block to the report. The gradients are kept so that a last pass can pair them into response
 * correlations. The order matters: the mean values are the base passed to computeGradient, and
 * each variance needs C. A failed step returns -1, and blocks already written stay in the report.
 */
#include "reliability/analysis/FOSMAnalysis.h"

#include <cmath>
#include <fstream>
#include <iomanip>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TaggedObjectIter.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/analysis/ReportFormat.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/CorrelationCoefficient.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

// The two domains are held as raw pointers and never deleted here, so they must outlive the
// analysis; the evaluators are shared.
FOSMAnalysis::FOSMAnalysis(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<FunctionEvaluator> gfun,
                           std::shared_ptr<GradientEvaluator> grad, const std::string &name)
    : theReliabilityDomain(rd), theDomain(domain), theGFunEvaluator(std::move(gfun)),
      theGradientEvaluator(std::move(grad)), fileName(name) {}

int FOSMAnalysis::analyze() {
    errorStream << "FOSM Analysis is running ... " << "\n";
    // Opening comes before any model run, so a bad path fails early; an earlier report is
    // discarded even if a later step fails.
    std::ofstream out(fileName, std::ios::out | std::ios::trunc);
    if (!out) {
        errorStream << "FOSMAnalysis::analyze() - could not open the report file " << fileName.c_str() << "\n";
        return -1;
    }
    int nrv = theReliabilityDomain->getNumberOfRandomVariables();
    int nlsf = theReliabilityDomain->getNumberOfLimitStateFunctions();
    Vector meanVector(nrv), stdvVector(nrv), meanEstimates(nlsf), responseStdv(nlsf);
    // Maps a random variable's index to its parameter's index: means, deviations and C follow the
    // first order, the gradient the second.
    std::vector<int> parameterIndex(nrv);
    for (int i = 0; i < nrv; i++) {
        RandomVariable *rv = theReliabilityDomain->getRandomVariablePtrFromIndex(i);
        parameterIndex[i] = theReliabilityDomain->getParameterIndexFromRandomVariableIndex(i);
        if (parameterIndex[i] < 0) {
            errorStream << "random variable " << rv->getTag() << " has no parameter in the model" << "\n";
            return -1;
        }
        meanVector(i) = rv->getMean();
        stdvVector(i) = rv->getStdv();
    }
    // These updates start only after every index has been checked, so a variable without a
    // parameter ends the analysis before any mean is pushed into the model.
    for (int i = 0; i < nrv; i++)
        theDomain->getParameterFromIndex(parameterIndex[i])->update(meanVector(i));
    if (theGFunEvaluator->setVariables() < 0) {
        errorStream << "FOSMAnalysis::analyze() - " << "\n" << " could not set variables in namespace. " << "\n";
        return -1;
    }
    // One run serves all limit states: the loop below only swaps the expression and evaluates it
    // at the same point.
    if (theGFunEvaluator->runAnalysis() < 0) {
        errorStream << "FOSMAnalysis::analyze() - " << "\n"
                    << " could not run analysis to evaluate limit-state function. " << "\n";
        return -1;
    }
    for (int k = 0; k < nlsf; k++) {
        LimitStateFunction *lsf = theReliabilityDomain->getLimitStateFunctionPtrFromIndex(k);
        theReliabilityDomain->setTagOfActiveLimitStateFunction(lsf->getTag());
        theGFunEvaluator->setExpression(lsf->getExpression());
        meanEstimates(k) = theGFunEvaluator->evaluateExpression();
        // The returned double has no value reserved for an error, so failure has to be asked for
        // separately, after the evaluation.
        if (theGFunEvaluator->failed()) {
            errorStream << "FOSMAnalysis::analyze() - " << "\n"
                        << " could not evaluate limit-state function " << lsf->getTag() << ". " << "\n";
            return -1;
        }
    }
    Matrix C(nrv, nrv);
    for (int i = 0; i < nrv; i++)
        C(i, i) = stdvVector(i) * stdvVector(i);
    TaggedObjectIter &corrs = theReliabilityDomain->getCorrelationCoefficients();
    while (TaggedObject *obj = corrs()) {
        auto *c = static_cast<CorrelationCoefficient *>(obj);
        // Both tags are checked first because the indices looked up below address C and stdvVector
        // directly.
        for (int tag : {c->getRv1(), c->getRv2()})
            if (theReliabilityDomain->getRandomVariablePtr(tag) == nullptr) {
                errorStream << "FOSMAnalysis::analyze -- random variable with tag " << tag << " not found in domain"
                            << "\n";
                return -1;
            }
        int i = theReliabilityDomain->getRandomVariableIndex(c->getRv1());
        int j = theReliabilityDomain->getRandomVariableIndex(c->getRv2());
        // Correlation 0.5 with deviations 2 and 3 gives a covariance of 0.5 * 2 * 3 = 3, stored on
        // both sides to keep C symmetric. A pair listed twice is overwritten, not summed.
        C(i, j) = C(j, i) = c->getCorrelation() * stdvVector(i) * stdvVector(j);
    }

    Matrix allGradients(nrv, nlsf);
    out << std::left;
    bool first = true;
    for (int k = 0; k < nlsf; k++) {
        int tag = theReliabilityDomain->getLimitStateFunctionPtrFromIndex(k)->getTag();
        // computeGradient receives no limit state, only the base value, so the active tag must be
        // set before the call; FiniteDifferenceGradient looks its expressions up through it.
        theReliabilityDomain->setTagOfActiveLimitStateFunction(tag);
        if (theGradientEvaluator->computeGradient(meanEstimates(k)) < 0) {
            errorStream << "FOSMAnalysis:analyze() - " << "\n"
                        << " could not compute gradients of the limit-state function. " << "\n";
            return -1;
        }
        Vector gradient = theGradientEvaluator->getGradient();
        Vector dG(nrv);
        // Reorders from parameter order to random-variable order: indices {2, 0} and gradient (5,
        // 7, 9) give dG = (9, 5). An index past the end of the gradient counts as a zero
        // derivative.
        for (int i = 0; i < nrv; i++)
            dG(i) = parameterIndex[i] < gradient.Size() ? gradient(parameterIndex[i]) : 0.0;
        Vector CdG(nrv);
        // Sets CdG = C dG. With C = [4 3; 3 9] and dG = (1, 2), CdG is (10, 21), the variance 10 +
        // 42 = 52 and the deviation about 7.21.
        CdG.addMatrixVector(0.0, C, dG, 1.0);
        double variance = dG.dot(CdG);
        // A variance that is zero, negative or NaN takes the message branch, but the analysis goes
        // on and the block is still written.
        if (variance > 0.0)
            responseStdv(k) = std::sqrt(variance);
        else
            errorStream << "ERROR: Response variance of limit-state function number " << tag << " is zero! " << "\n";
        // importance gamma_i = stdv_i dg/dx_i / |stdv dg/dx|; a limit state that depends on no random
        // variable has no sensitivity to any, and each importance is 0
        Vector gamma(nrv);
        for (int i = 0; i < nrv; i++)
            gamma(i) = stdvVector(i) * dG(i);
        // Deviations (2, 3) and dG = (1, 2) give products (2, 6), a norm of about 6.32 and
        // importances of about (0.316, 0.949), whose squares add up to 1.
        double gammaNorm = gamma.Norm();
        if (gammaNorm > 0.0)
            gamma = gamma / gammaNorm;
        for (int i = 0; i < nrv; i++)
            allGradients(i, k) = dG(i);

        out << ReportFormat::rule() << "\n";
        out << "#  FOSM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER   " << std::setw(4) << tag << "          #"
            << "\n";
        out << ReportFormat::boxLine() << "\n";
        ReportFormat::valueLine(out, "#  Estimated mean: .................................... ", meanEstimates(k));
        ReportFormat::valueLine(out, "#  Estimated standard deviation: ...................... ", responseStdv(k));
        out << ReportFormat::boxLine() << "\n";
        out << "#      Rvtag        Importance measure (dgdx*stdv)                    #" << "\n";
        // The format stays set on the stream, so once is enough; the mean and deviation lines of
        // the first block are written before it.
        if (first)
            out << std::scientific;
        first = false;
        TaggedObjectIter &rvs = theReliabilityDomain->getRandomVariables();
        while (TaggedObject *obj = rvs()) {
            // Rows follow the iterator, whose order need not be the index order, so gamma is
            // looked up through the tag.
            int i = theReliabilityDomain->getRandomVariableIndex(obj->getTag());
            out << "#       " << std::setw(3) << obj->getTag() << "              ";
            ReportFormat::signedField(out, gamma(i), 11, 3, true);
            out << "                                 #" << "\n";
        }
        out << ReportFormat::boxLine() << "\n";
        out << ReportFormat::rule() << "\n\n\n";
        // Puts the finished block in the file before the next gradient, which may take many model
        // runs or fail.
        out.flush();
    }

    out << ReportFormat::rule() << "\n";
    out << "#  RESPONSE CORRELATION COEFFICIENTS                                  #" << "\n";
    out << ReportFormat::boxLine() << "\n";
    if (nlsf < 2) {
        out << "#  Only one limit-state function!                                     #" << "\n";
    } else {
        out << "#   gFun   gFun     Correlation                                       #" << "\n";
        for (int k = 0; k < nlsf; k++)
            for (int l = k + 1; l < nlsf; l++) {
                // The covariance of two responses is dG_k^T C dG_l. With the C above, gradients
                // (1, 2) and (1, 0) give 10; the variances are 52 and 4, so the correlation is 10
                // / (7.21 * 2), about 0.69.
                double cov = 0.0;
                for (int i = 0; i < nrv; i++)
                    for (int j = 0; j < nrv; j++)
                        cov += allGradients(i, k) * C(i, j) * allGradients(j, l);
                // a response of zero variance is a constant to first order: its covariance with every
                // other is 0 too (C dG = 0), and it is uncorrelated with them, not 0/0
                double corr = 0.0;
                if (responseStdv(l) > 0.0 && responseStdv(k) > 0.0)
                    corr = cov / responseStdv(l) / responseStdv(k);
                out << "#    " << std::setw(3) << theReliabilityDomain->getLimitStateFunctionPtrFromIndex(k)->getTag()
                    << "    " << std::setw(3) << theReliabilityDomain->getLimitStateFunctionPtrFromIndex(l)->getTag()
                    << "     ";
                ReportFormat::signedField(out, corr, 11, 7, false);
                out << "                                      #" << "\n";
            }
    }
    out << ReportFormat::boxLine() << "\n";
    out << ReportFormat::rule() << "\n\n\n";
    errorStream << "FOSMAnalysis completed." << "\n";
    return 0;
}
