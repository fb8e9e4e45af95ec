/*
 * Declares the procedures Tcl calls for the reliability commands, all with its string-argument
 * signature, so that they can be registered without their bodies in sight. The macro spells that
 * signature once and is undefined after the list, so its name does not reach the files that
 * include this one. The procedures share no data of their own: what one command builds is left in
 * the command set, where later commands find it. The one function outside the list takes the set
 * itself instead of command words.
 */
#ifndef ReliabilityCommands_h
#define ReliabilityCommands_h

#include <tcl.h>

// Command procedures of the reliability command set; the client data is the set.
#define RELIABILITY_COMMAND(name) int name(ClientData, Tcl_Interp *, int, const char **)

// model definition and queries
RELIABILITY_COMMAND(randomVariableCommand);
RELIABILITY_COMMAND(correlateCommand);
RELIABILITY_COMMAND(correlateGroupCommand);
RELIABILITY_COMMAND(correlationStructureCommand);
RELIABILITY_COMMAND(cutsetCommand);
RELIABILITY_COMMAND(performanceFunctionCommand);
RELIABILITY_COMMAND(gradPerformanceFunctionCommand);
RELIABILITY_COMMAND(startPointCommand);
RELIABILITY_COMMAND(probabilityTransformationCommand);
RELIABILITY_COMMAND(printReliabilityCommand);
RELIABILITY_COMMAND(inputCheckCommand);
RELIABILITY_COMMAND(getMeanCommand);
RELIABILITY_COMMAND(getStdvCommand);
RELIABILITY_COMMAND(getPDFCommand);
RELIABILITY_COMMAND(getCDFCommand);
RELIABILITY_COMMAND(getInverseCDFCommand);
RELIABILITY_COMMAND(getRVTagsCommand);
RELIABILITY_COMMAND(getLSFTagsCommand);
RELIABILITY_COMMAND(updateParameterValueCommand);
RELIABILITY_COMMAND(transformXtoUCommand);
RELIABILITY_COMMAND(transformUtoXCommand);

// search tools
RELIABILITY_COMMAND(findDesignPointCommand);
RELIABILITY_COMMAND(rootFindingCommand);
RELIABILITY_COMMAND(functionEvaluatorCommand);
RELIABILITY_COMMAND(gradientEvaluatorCommand);
RELIABILITY_COMMAND(stepSizeRuleCommand);
RELIABILITY_COMMAND(searchDirectionCommand);
RELIABILITY_COMMAND(hessianApproximationCommand);
RELIABILITY_COMMAND(meritFunctionCheckCommand);
RELIABILITY_COMMAND(reliabilityConvergenceCheckCommand);
RELIABILITY_COMMAND(findCurvaturesCommand);

// analyses and FORM results
RELIABILITY_COMMAND(runFORMAnalysisCommand);
RELIABILITY_COMMAND(runFOSMAnalysisCommand);
RELIABILITY_COMMAND(runSORMAnalysisCommand);
RELIABILITY_COMMAND(runSystemAnalysisCommand);
RELIABILITY_COMMAND(betaFORMCommand);
RELIABILITY_COMMAND(gammaFORMCommand);
RELIABILITY_COMMAND(alphaFORMCommand);

// sampling analyses
RELIABILITY_COMMAND(runImportanceSamplingAnalysisCommand);
RELIABILITY_COMMAND(runOrthogonalPlaneSamplingAnalysisCommand);
RELIABILITY_COMMAND(runMonteCarloResponseAnalysisCommand);
RELIABILITY_COMMAND(runOutCrossingAnalysisCommand);
// response-surface simulations
RELIABILITY_COMMAND(runDP_RSM_SimTimeInvariantAnalysisCommand);
RELIABILITY_COMMAND(runDP_RSM_SimTimeVariantAnalysisCommand);

// process commands
RELIABILITY_COMMAND(filterCommand);
RELIABILITY_COMMAND(modulatingFunctionCommand);
RELIABILITY_COMMAND(spectrumCommand);
RELIABILITY_COMMAND(randomNumberGeneratorCommand);

// design-point surroundings: Hessian, principal planes, visualization
RELIABILITY_COMMAND(computeHessianCommand);
RELIABILITY_COMMAND(runMultiDimVisualPrinPlaneCommand);
RELIABILITY_COMMAND(runGFunVizAnalysisCommand);
// random vibration
RELIABILITY_COMMAND(analyzerCommand);
// With -initialstatic, analyzerCommand refuses to build until this command has left an initial
// static analysis in the set, so the script has to give this one first.
RELIABILITY_COMMAND(initialStaticAnalysisCommand);
RELIABILITY_COMMAND(initialPointCommand);
// Under -twosearches it needs the design-point algorithm, the evaluator and the gradient evaluator
// in the set; by default it needs none of them.
RELIABILITY_COMMAND(crossingRateAnalyzerCommand);
RELIABILITY_COMMAND(foSeriesCommand);
RELIABILITY_COMMAND(firstPassageCommand);
// This command and the next one build their object and run it in the same call, while the other
// random-vibration commands only leave a piece in the set.
RELIABILITY_COMMAND(randomVibrationSimulationCommand);
RELIABILITY_COMMAND(randomVibrationAnalysisCommand);

#undef RELIABILITY_COMMAND

#include <memory>
// A reference and a shared_ptr in a declaration need no complete type, so the forward declarations
// spare the includers both headers.
class ReliabilityCommandSet;
class FunctionEvaluator;
// `functionEvaluator Analyzer`: the evaluator over the current analyzer, or null after the message.
std::shared_ptr<FunctionEvaluator> makeAnalyzerGFunEvaluator(ReliabilityCommandSet &set);

#endif
