/*
 * Works from the design point of a completed threshold towards a start point for a higher one,
 * checking each scaled trial with an analysis. setPreviousResults must supply the completed
 * threshold and its point before buildInitialPoint is called with a step of zero or more. The loop
 * then scales that point, writes it into the domain's parameters, runs the evaluator, and either
 * shortens the increment, restarts from a design point found on the way, or returns the trial. The
 * evaluator's threshold is shared state that the loop changes for both trials and searches.
 */
#include "reliability/randomvibration/ThresholdIncInitialPointBuilder.h"

#include <cmath>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/domain/ReliabilityDomain.h"

ThresholdIncInitialPointBuilder::ThresholdIncInitialPointBuilder(ReliabilityDomain *rd, Domain *domain,
                                                                 std::shared_ptr<FunctionEvaluator> gfun,
                                                                 std::shared_ptr<FindDesignPointAlgorithm> search,
                                                                 int divide, double e, bool start, int searches,
                                                                 bool printFlag)
    : InitialPointBuilder(rd, std::move(gfun)), theDomain(domain), theSearch(std::move(search)), print(printFlag),
      eps(e), maxDivide(divide), maxSearches(searches) {
    // startPoint is a base class member, so it is assigned here and not in the initializer list.
    startPoint = start;
    if (print) {
        log.open("ThresholdIncInitialPointBuilder.txt");
        log << "\n" << "ThresholdIncInitialPointBuilder::ThresholdIncInitialPointBuilder\n" << "\n" << "eps  " << eps
            << "\n" << "maxDivide " << maxDivide << "\n" << std::flush;
    }
}

void ThresholdIncInitialPointBuilder::setPreviousResults(int steps, double time, double completed, Vector point) {
    previousDesignPoint = point;
    previousSteps = steps;
    previousTime = time;
    completedThreshold = completed;
}

// An empty point fails the size test in buildInitialPoint, so a build is refused until
// setPreviousResults supplies a new one.
void ThresholdIncInitialPointBuilder::clearResults() { previousDesignPoint = Vector(); }

void ThresholdIncInitialPointBuilder::setMirrorImageExcitation(int, Vector) {
    errorStream << "ThresholdIncInitialPointBuilder::setMirrorImageExcitation" << "\n"
                << "This function should not be called" << "\n";
}

// The trial point reaches the excitation through the random variables' parameters.
int ThresholdIncInitialPointBuilder::putIntoModel(const Vector &point) {
    for (int i = 0; i < numRV; i++) {
        int index = theReliabilityDomain->getParameterIndexFromRandomVariableIndex(i);
        // A random variable without a parameter stops the transfer; the parameters before it
        // already hold the new values.
        if (index < 0)
            return -1;
        theDomain->getParameterFromIndex(index)->update(point(i));
    }
    return 0;
}

Vector ThresholdIncInitialPointBuilder::buildInitialPoint(int nstep) {
    if (!x)
        x = std::make_unique<Vector>(xmean);
    *x = xmean;
    if (print)
        log << "\n" << "ThresholdIncInitialPointBuilder::buildInitialPoint\n" << "nstep  " << nstep << "\n" << std::flush;
    // A negative step asks for the mean point, which needs neither earlier results nor a trial
    // analysis.
    if (nstep < 0)
        return *x;
    // The completed threshold is a divisor in the loop, so zero is refused along with a point of
    // the wrong size.
    if (completedThreshold == 0.0 || previousDesignPoint.Size() != numRV) {
        errorStream << "ThresholdIncInitialPointBuilder::buildInitialPoint - no completed threshold to start from\n";
        return Vector();
    }
    numLineSearches = 0;
    theGFunEvaluator->set_nsteps(nstep);
    Vector trial = xmean, working = previousDesignPoint;
    // c is the threshold that the working point belongs to, e the distance left and f the fraction
    // of e to try. From c = 2 to a threshold of 3, e = 1: the first trial has g = 1 and h = 1.5,
    // and after one halving g = 0.5 and h = 1.25.
    double c = completedThreshold, e = threshold - c, f = 1.0;
    int i = 0, j = 0, searches = 0;
    if (print)
        log << "\n" << "before loop\n" << "threshold  " << threshold << "\n" << "completedThreshold  "
            << completedThreshold << "\n" << "tmpcompletedThreshold  " << c << "\n" << "drespremain  " << e << "\n"
            << "ampdresp  " << 1 << "\n" << "lower  " << 1 - eps << "\n" << "upper  " << 1 + eps << "\n" << std::flush;
    while (true) {
        double g = f * e, h = (g + c) / c;
        trial = working * h;
        if (putIntoModel(trial) < 0 || theGFunEvaluator->prepareTrialAnalysis() < 0)
            return Vector();
        // The expression is evaluated against a threshold of zero, so that its negative can be
        // read below as the response reached.
        theGFunEvaluator->setThreshold(0.0);
        theGFunEvaluator->setVariables();
        int rc = theGFunEvaluator->runAnalysis();
        numLineSearches++;
        if (rc < 0) {
            errorStream << "GFuncError OutCrossingAnalysis::MakeInitialPoint" << rc << "\n";
            theGFunEvaluator->setThreshold(threshold);
            return Vector();
        }
        double xresp = -theGFunEvaluator->evaluateExpression(), ampresp = xresp / c;
        j++;
        if (print)
            log << "\n" << "loop " << j << "\n" << "dresptrial  " << g << "\n" << "thresholdtrial  " << g + c << "\n"
                << "ampf  " << h << "\n" << "xresp  " << xresp << "\n" << "ampresp  " << ampresp << "\n" << std::flush;
        // Halved at once for the next pass; g and h still describe the trial just run.
        f *= 0.5;
        // The response fell below even the completed threshold c, so the trial is dropped without
        // looking at its ratio.
        if (i <= maxDivide && ampresp < 1.0) {
            i++;
            if (print)
                log << "\n" << "idivide<=maxDivide&&ampresp<1.0\n" << "ampdresp  " << f << "\n" << "idivide  " << i
                    << "\n" << std::flush;
            continue;
        }
        // This equals xresp / (c + g). With c = 2, g = 1 and a response of 2.7 it is 1.35 / 1.5 =
        // 0.9, which passes for eps = 0.15 but not for 0.05.
        double ampratio = ampresp / h;
        if (print)
            log << "\n" << "ampratio  " << ampratio << "\n" << std::flush;
        // Once i reaches maxDivide the ratio no longer matters, which bounds the number of
        // halvings.
        if ((1.0 - eps <= ampratio && ampratio <= 1.0 + eps) || i >= maxDivide) {
            double ddd = std::fabs(e - g);
            if (print)
                log << "\n" << "idivide  " << i << "\n" << "drespremain  " << e << "\n" << "dresptrial  " << g << "\n"
                    << "ddd  " << ddd << "\n" << std::flush;
            // A trial over the full distance has g = e and passes; after a single halving the
            // quotient is already 0.5, so a shortened trial goes on to a search instead.
            if (ddd / std::fabs(e) <= 0.001) {
                *x = trial;
                if (print)
                    log << "\n" << "ddd/drespremain  " << ddd / e << "\n" << "return\n" << std::flush;
                theGFunEvaluator->setThreshold(threshold);
                break;
            }
            // With a limit of 20, twenty searches may run and the request for another one gives
            // up.
            if (++searches > maxSearches) {
                errorStream << "ThresholdIncInitialPointBuilder::buildInitialPoint - " << maxSearches
                            << " intermediate design-point searches did not reach the threshold " << threshold << "\n";
                theGFunEvaluator->setThreshold(threshold);
                return Vector();
            }
            if (print)
                log << "\n" << "try to find des point\n" << "threshold  " << xresp << "\n" << std::flush;
            // The search aims at the response really reached, not at c + g, because xresp becomes
            // the completed threshold of the next round.
            theGFunEvaluator->setThreshold(xresp);
            theSearch->set_x(trial);
            int found = theSearch->findDesignPoint();
            // Restarting the count makes getNumLineSearches report the trials made since the
            // latest search.
            numLineSearches = 0;
            if (found < 0)
                errorStream << "Warning!! FORMAnalysis::analyze() - failed while finding the" << "\n";
            working = theSearch->get_x();
            c = xresp;
            e = threshold - xresp;
            f = 1.0;
            i = 0;
            if (print)
                log << "\n" << "try to find des point\n" << "threshold " << xresp << "\n" << "iresult " << found << "\n"
                    << "tmpcompletedThreshold " << xresp << "\n" << "ampdresp " << 1 << "\n" << "drespremain " << e
                    << "\n" << std::flush;
            continue;
        }
        if (print)
            log << "\n" << "divide\n" << "ampdresp " << f << "\n" << std::flush;
        i++;
    }
    return *x;
}
