/*
 * Shared machinery for crude Monte Carlo runs: the derived class supplies the trial loops, while
 * this code supplies sampling, tables, convergence checks and the report. analyze() looks up the
 * parameters, decides whether samples may go straight into the pulse series, runs the
 * instantaneous variant and then the first-passage one, and finally brings the parameters up to
 * date with the last sample. A variant needs setUpRun() first, since thresholds and checks read
 * the evaluator and tables it creates, and finishRun() last, which detaches and frees that
 * evaluator.
 */
#include "reliability/randomvibration/RandomVibrationSimulation.h"

#include <typeinfo>

#include "core/StandardStream.h"
#include "domain/pattern/NewDiscretizedRandomProcessSeries.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/domain/RVParameter.h"
#include "reliability/randomvibration/Analyzer.h"
#include "reliability/randomvibration/AnalyzerGFunEvaluator.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/GeneralRandGenerator.h"
#include "reliability/randomvibration/FragilityStatistics.h"
#include "reliability/randomvibration/GFunEachStepEvaluator.h"
#include "reliability/randomvibration/RandomProcess.h"
#include "reliability/transformation/ProbabilityTransformation.h"

RandomVibrationSimulation::RandomVibrationSimulation(
    ReliabilityDomain *rd, Domain *domain, std::shared_ptr<FunctionEvaluator> gfun,
    std::shared_ptr<ProbabilityTransformation> transformation, double fragMin, double fragInc, int nFrag,
    bool two, bool sys, int maxSim, int interval, double e, int inst, int fp, const std::string &outName,
    const std::string &binName, ScriptHost &scriptHost, int seed)
    : theReliabilityDomain(rd), theDomain(domain), theGFunEvaluator(std::move(gfun)),
      theProbabilityTransformation(std::move(transformation)), host(scriptHost), twoSide(two), system(sys),
      MaxSim(maxSim), checkinterval(interval > 0 ? interval : 1), eps(e), instantaneous(inst), firstpassage(fp),
      numFragility(nFrag > 0 ? nFrag : 1), numRV(rd->getNumberOfRandomVariables()),
      numLsf(rd->getNumberOfLimitStateFunctions()), outputFileName(outName), binaryFileName(binName) {
    theRandomProcess = std::make_unique<RandomProcess>(theDomain, theReliabilityDomain, false);
    numTotalPulse = theRandomProcess->getNumTotalPulse();
    delta_Pulse = theRandomProcess->getPulseInterval();
    delta = theGFunEvaluator->getDt();
    theRandomNumberGenerator = std::make_unique<GeneralRandGenerator>(1, seed);
    u.resize(numRV);
    x.resize(numRV);
    fragility.resize(numFragility);
    // The levels are evenly spaced multipliers of the limit-state constants: fragMin 0.5 and
    // fragInc 0.25 with three levels give 0.5, 0.75 and 1.0.
    for (int i = 0; i < numFragility; i++)
        fragility(i) = fragMin + i * fragInc;
    if (!theRandomProcess->isValid()) {
        status = -1;
        return;
    }
    // The negated comparison also rejects a NaN step, which a test for delta <= 0 would let
    // through.
    if (!(delta > 0.0)) {
        errorStream << "RandomVibrationSimulation - the time step of the g-function evaluator is " << delta
                    << "; it must be positive (functionEvaluator Analyzer over a transient analyzer)\n";
        status = -1;
        return;
    }
    parameterIndex = rd->getParameterIndexesOfRandomVariables();
    for (int i = 0; i < numRV; i++) {
        if (parameterIndex[i] < 0) {
            errorStream << "RandomVibrationSimulation - random variable " << i + 1 << " has no parameter in the model\n";
            status = -1;
            return;
        }
    }
}

// The g-function evaluator is shared and may outlive this object, so it must let go of the
// per-step evaluator before that is destroyed. The pointer is still set here only when a run ended
// without finishRun().
RandomVibrationSimulation::~RandomVibrationSimulation() {
    if (theEachStepEvaluator)
        theGFunEvaluator->inactivatesetGFunEachStepEvaluator();
}

// The file is opened on first use and then stays open, so both variants write one after the other
// into the same report.
std::ostream &RandomVibrationSimulation::report() {
    if (!output.is_open())
        output.open(outputFileName.c_str());
    return output;
}

int RandomVibrationSimulation::analyze() {
    if (status < 0)
        return -1;
    if (theGFunEvaluator->prepareTrialAnalysis() < 0)
        return -1;
    // These pointers are borrowed from the Domain and looked up afresh on each call; they are
    // dropped again before returning, so none is kept while the model may change.
    parameters.assign(numRV, nullptr);
    for (int i = 0; i < numRV; i++) {
        parameters[i] = theDomain->getParameterFromIndex(parameterIndex[i]);
        if (parameters[i] == nullptr) {
            errorStream << "RandomVibrationSimulation - random variable " << i + 1
                        << " has no parameter in the model\n";
            parameters.clear();
            return -1;
        }
    }
    findDirectPulses();
    int rc = runVariants();
    // Settling happens even after a failed variant, because the series may already hold a sample
    // that the parameters do not. It needs the evaluator and the parameters, hence the clearing
    // comes after it.
    if (settleDirectSample() < 0)
        rc = -1;
    directEvaluator = nullptr;
    directSeries = nullptr;
    parameters.clear();
    return rc;
}

// Each random variable i must stand behind a plain RVParameter whose wrapped plain Parameter has
// one target, a pulse of one common filtered-pulse series: its update then only moves the
// variable, the two parameters' values and that pulse.
void RandomVibrationSimulation::findDirectPulses() {
    // Each early return below leaves directSeries and directEvaluator null, which keeps the trials
    // on the ordinary parameter route. The two are set together, and only after the last variable
    // has passed.
    directEvaluator = nullptr;
    directSeries = nullptr;
    directPending = false;
    auto *evaluator = dynamic_cast<AnalyzerGFunEvaluator *>(theGFunEvaluator.get());
    if (evaluator == nullptr || evaluator->getAnalyzer() == nullptr || evaluator->getAnalyzer()->readsPoint() ||
        numRV == 0)
        return;
    directPulse.assign(numRV, -1);
    NewDiscretizedRandomProcessSeries *series = nullptr;
    for (int i = 0; i < numRV; i++) {
        Parameter *p = parameters[i];
        // The exact type is compared, not just the base class, since a derived parameter could do
        // more in its update than move one pulse.
        if (typeid(*p) != typeid(RVParameter))
            return;
        Parameter *wrapped = static_cast<RVParameter *>(p)->getWrappedParameter();
        if (wrapped == nullptr || typeid(*wrapped) != typeid(Parameter) || wrapped->getNumTargets() != 1)
            return;
        auto *target = dynamic_cast<NewDiscretizedRandomProcessSeries *>(wrapped->getTarget(0));
        // Target IDs count pulses from 1 and directPulse counts from 0, so ID 1 becomes pulse 0.
        // An ID of 0 becomes -1 and is turned away by the range test below.
        int pulse = wrapped->getTargetID(0) - 1;
        if (target == nullptr || (series != nullptr && target != series) || pulse < 0 ||
            pulse >= target->getNumPulses())
            return;
        series = target;
        directPulse[i] = pulse;
    }
    appliedX.resize(numRV);
    directSeries = series;
    directEvaluator = evaluator;
}

int RandomVibrationSimulation::settleDirectSample() {
    if (!directPending)
        return 0;
    directPending = false;
    // Only the last sample has to be replayed, because each one overwrites the pulse values of the
    // sample before it.
    for (int i = 0; i < numRV; i++)
        parameters[i]->update(appliedX(i));
    return directEvaluator->publishParameters() < 0 ? -1 : 0;
}

// For both switches 0 skips the variant, 1 runs the crude one and any other value picks the
// sampling one. A negative code from the instantaneous variant ends the run; otherwise its result
// is dropped and the first-passage result is returned.
int RandomVibrationSimulation::runVariants() {
    int rc = 0;
    if (instantaneous == 1)
        rc = crudeInstantaneousSimulation();
    else if (instantaneous != 0)
        rc = samplingInstantaneousSimulation();
    if (rc < 0)
        return rc;
    if (firstpassage == 1)
        return crudeFisrtpassageSimulation();
    if (firstpassage != 0)
        return samplingFisrtpassageSimulation();
    return 0;
}

int RandomVibrationSimulation::generateSample() {
    // The guard avoids taking the address of element 0 in an empty vector.
    if (numRV > 0)
        theRandomNumberGenerator->fillStandardNormals(&u(0), numRV);
    int rc = theProbabilityTransformation->transform_u_to_x(u, x);
    if (rc < 0) {
        errorStream << "SamplingAnalysis::analyze() - could not " << "\n" << " transform u to x. " << "\n";
        return -1;
    }
    if (directSeries != nullptr) {
        // The parameters are left behind on this route; appliedX and directPending record what
        // settleDirectSample() must pass to them later.
        directSeries->setPulseValues(directPulse.data(), &x(0), numRV);
        appliedX = x;
        directPending = true;
        return rc;
    }
    // the sample drives the excitation through the random variables' parameters
    if (static_cast<int>(parameters.size()) == numRV) {
        // The cached pointers exist only while analyze() runs. A call from outside finds the list
        // empty and looks each parameter up by its index instead.
        for (int i = 0; i < numRV; i++)
            parameters[i]->update(x(i));
    } else {
        for (int i = 0; i < numRV; i++)
            theDomain->getParameterFromIndex(parameterIndex[i])->update(x(i));
    }
    return rc;
}

// A level of 0.75 on a limit state whose constant is 0.04 gives a threshold of 0.03. The constants
// come from the per-step evaluator, so this is valid only between setUpRun() and finishRun().
double RandomVibrationSimulation::thresholdOf(int lsf, int level) const {
    return fragility(level) * theEachStepEvaluator->getConstants()(lsf);
}

int RandomVibrationSimulation::setUpRun(int numRows, int numSteps, bool withSystem) {
    theEachStepEvaluator = std::make_unique<GFunEachStepEvaluator>(host, theReliabilityDomain, theDomain, numSteps,
                                                                   false);
    if (theEachStepEvaluator->getStatus() < 0) {
        theEachStepEvaluator.reset();
        return -1;
    }
    tables.clear();
    // The system table, when wanted, comes last: with three limit states they use tables 0 to 2
    // and the system uses table 3, which finishRun() reads as tables[numLsf].
    for (int i = 0; i < numLsf + (withSystem ? 1 : 0); i++)
        tables.push_back(std::make_unique<FragilityStatistics>(i, numRows, numFragility, eps));
    if (theGFunEvaluator->setGFunEachStepEvaluator(theEachStepEvaluator.get()) < 0) {
        theEachStepEvaluator.reset();
        return -1;
    }
    theGFunEvaluator->set_nsteps(numSteps);
    return 0;
}

void RandomVibrationSimulation::finishRun(bool withSystem) {
    report() << "\n" << "==== simulation results =====\n" << "\n";
    for (int i = 0; i < numLsf; i++)
        tables[i]->printConvergedTable(report());
    if (withSystem) {
        report() << "\n" << "==== simulation results (system) =====\n" << "\n";
        tables[numLsf]->printConvergedTable(report());
    }
    report().flush();
    // The evaluator is detached before it is freed, so that the shared g-function evaluator does
    // not keep a dangling pointer.
    theGFunEvaluator->inactivatesetGFunEachStepEvaluator();
    theEachStepEvaluator.reset();
}

// A code of -100 means the trial failed before its analysis began; other values come from the
// analysis itself. On the direct route setVariables() is skipped, since the sample already sits in
// the series.
int RandomVibrationSimulation::runTrial() {
    if (generateSample() < 0)
        return -100;
    if (directEvaluator != nullptr)
        return directEvaluator->runResponse();
    if (theGFunEvaluator->setVariables() < 0)
        return -100;
    return theGFunEvaluator->runAnalysis();
}

bool RandomVibrationSimulation::check(int n, bool printTables) {
    bool all = true;
    // The loops do not stop at the first unconverged cell, because update() must reach every cell
    // to bring its statistics to n trials. The system table counts towards convergence but is not
    // among the tables printed below.
    for (auto &t : tables)
        for (int r = 0; r < t->getNumRows(); r++)
            for (int c = 0; c < t->getNumColumns(); c++)
                if (t->update(r, c, n) == 0)
                    all = false;
    if (printTables) {
        report() << "\n" << "----- result at simulation" << n << " -----\n";
        for (int i = 0; i < numLsf; i++)
            tables[i]->printTable(report());
        report().flush();
    }
    return all;
}

// With checkinterval 100 and next at 100, trials 1 to 99 only count; trial 100 moves next to 200
// and checks the tables. The test is for equality, so n must not be advanced elsewhere past next.
bool RandomVibrationSimulation::countTrial(int &n, int &next) {
    n++;
    if (n != next)
        return false;
    next += checkinterval;
    return check(n, true);
}

void RandomVibrationSimulation::checkLast(int n, int next) {
    // The latest check took place at next - checkinterval. With an interval of 100, stopping at n
    // = 250 with next = 300 gives 200, so a check is still due; n = 300 with next = 400 gives 300
    // and is not checked twice.
    if (n > 0 && n != next - checkinterval)
        check(n, true);
}

// The message names the non-stationary class for either kind of process.
static int notImplemented(const char *which) {
    errorStream << "ERROR\n" << "NonStatRandomVibrationSimulation::" << which << "\n"
                << "This function is not implemented yet\n";
    return -1;
}

int RandomVibrationSimulation::samplingInstantaneousSimulation() {
    // The negative result also keeps runVariants() from going on to the first-passage variant.
    return notImplemented("samplingInstantaneousSimulation");
}

int RandomVibrationSimulation::samplingFisrtpassageSimulation() {
    return notImplemented("samplingFisrtpassageSimulation");
}
