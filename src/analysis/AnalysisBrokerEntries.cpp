/*
 * Fills the broker's tables with factories for the analysis classes, so that a receiving process
 * can build an object from the class tag in a record. Each entry pairs a tag with a function that
 * returns a new, empty object through its base pointer; the object's own recvSelf then replaces
 * the placeholder settings. Every kind of object has its own table, so tag 1 can stand for a test,
 * a handler and an algorithm at once. A new class needs its include here and an entry under the
 * tag that its constructor gives to the base class.
 */
#include "channel/broker/BrokerEntries.h"

#include "analysis/AMD.h"
#include "analysis/AcceleratedNewton.h"
#include "analysis/AnalysisModel.h"
#include "analysis/BisectionLineSearch.h"
#include "analysis/Broyden.h"
#include "analysis/CTestEnergyIncr.h"
#include "analysis/CTestFixedNumIter.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/CTestRelativeEnergyIncr.h"
#include "analysis/CTestRelativeNormDispIncr.h"
#include "analysis/CTestRelativeNormUnbalance.h"
#include "analysis/CTestRelativeTotalNormDispIncr.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/InitialInterpolatedLineSearch.h"
#include "analysis/KrylovAccelerator.h"
#include "analysis/KrylovNewton.h"
#include "analysis/LagrangeConstraintHandler.h"
#include "analysis/Linear.h"
#include "analysis/ModifiedNewton.h"
#include "analysis/MyRCM.h"
#include "analysis/NewtonLineSearch.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/NormDispAndUnbalance.h"
#include "analysis/NormDispOrUnbalance.h"
#include "analysis/PenaltyConstraintHandler.h"
#include "analysis/PeriodicAccelerator.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/RCM.h"
#include "analysis/RaphsonAccelerator.h"
#include "analysis/RegulaFalsiLineSearch.h"
#include "analysis/SecantLineSearch.h"
#include "analysis/SimpleNumberer.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/integrator/AlphaOS.h"
#include "analysis/integrator/AlphaOSGeneralized.h"
#include "analysis/integrator/ArcLength.h"
#include "analysis/integrator/ArcLength1.h"
#include "analysis/integrator/CentralDifference.h"
#include "analysis/integrator/Collocation.h"
#include "analysis/integrator/CentralDifferenceAlternative.h"
#include "analysis/integrator/CentralDifferenceNoDamping.h"
#include "analysis/integrator/DisplacementControl.h"
#include "analysis/integrator/GeneralizedAlpha.h"
#include "analysis/integrator/HHT.h"
#include "analysis/integrator/HHT1.h"
#include "analysis/integrator/HHTExplicit.h"
#include "analysis/integrator/HHTGeneralized.h"
#include "analysis/integrator/HHTGeneralizedExplicit.h"
#include "analysis/integrator/HSConstraint.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/integrator/MinUnbalDispNorm.h"
#include "analysis/integrator/Newmark.h"
#include "analysis/integrator/Newmark1.h"
#include "analysis/integrator/NewmarkExplicit.h"
#include "analysis/integrator/TRBDF2.h"
#include "analysis/integrator/WilsonTheta.h"
#include "analysis/integrator/NewmarkHSFixedNumIter.h"
#include "analysis/integrator/HHTHSFixedNumIter.h"
#include "analysis/integrator/CollocationHSFixedNumIter.h"
#include "analysis/integrator/NewmarkHSIncrLimit.h"
#include "analysis/integrator/HHTHSIncrLimit.h"
#include "analysis/integrator/CollocationHSIncrLimit.h"
#include "analysis/integrator/NewmarkHSIncrReduct.h"
#include "analysis/integrator/HHTHSIncrReduct.h"
#include "analysis/integrator/CollocationHSIncrReduct.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

namespace {
// These templates give every class of a kind the same function signature, so one table can hold
// them all. T must have a constructor callable without arguments and must derive from the returned
// base. The new object belongs to whoever asks the broker for it.
template <class T> ConvergenceTest *makeTest() { return new T(); }
template <class T> ConstraintHandler *makeHandler() { return new T(); }
// Default arguments count as empty forms too: RCM is built here without the flag that AMD::number
// passes to it.
template <class T> GraphNumberer *makeGraphNumberer() { return new T(); }
template <class T> DOF_Numberer *makeNumberer() { return new T(); }
// AcceleratedNewton, for example, starts with tangent option 0 and no accelerator, and its
// recvSelf fills in both.
template <class T> EquiSolnAlgo *makeAlgorithm() { return new T(); }
// the line searches' empty forms carry the default settings until their record arrives
template <class T> LineSearch *makeLineSearch() { return new T(0.8, 10, 0.1, 10.0, 1); }
}  // namespace

// The convergence tests, handlers, numberers, analysis models, algorithms, accelerators, line searches, integrators whose records can rebuild them.
void enterAnalysisClasses(FEM_ObjectBrokerAllClasses &broker) {
    // The tag must be the one the class itself sends. If the two differ, the receiver builds an
    // object of another class, which then misreads the record, or finds no entry at all.
    broker.convergenceTests.add(1, makeTest<CTestNormUnbalance>);
    broker.convergenceTests.add(2, makeTest<CTestNormDispIncr>);
    broker.convergenceTests.add(3, makeTest<CTestEnergyIncr>);
    broker.convergenceTests.add(4, makeTest<CTestRelativeNormUnbalance>);
    broker.convergenceTests.add(5, makeTest<CTestRelativeNormDispIncr>);
    broker.convergenceTests.add(6, makeTest<CTestRelativeEnergyIncr>);
    broker.convergenceTests.add(7, makeTest<CTestRelativeTotalNormDispIncr>);
    broker.convergenceTests.add(8, makeTest<CTestFixedNumIter>);
    broker.convergenceTests.add(9, makeTest<NormDispAndUnbalance>);
    broker.convergenceTests.add(10, makeTest<NormDispOrUnbalance>);

    broker.constraintHandlers.add(1, makeHandler<PlainHandler>);
    broker.constraintHandlers.add(2, makeHandler<LagrangeConstraintHandler>);
    // The penalty handler is built with two arguments, so it gets a lambda instead of makeHandler.
    // The cast gives the lambda the same return type as the template's functions.
    broker.constraintHandlers.add(3, [] { return static_cast<ConstraintHandler *>(new PenaltyConstraintHandler(1.0e12, 1.0e12)); });
    broker.constraintHandlers.add(4, makeHandler<TransformationConstraintHandler>);

    broker.graphNumberers.add(1, makeGraphNumberer<RCM>);
    broker.graphNumberers.add(2, makeGraphNumberer<SimpleNumberer>);
    broker.graphNumberers.add(3, makeGraphNumberer<MyRCM>);
    // Tag 5 is the value that AMD's constructor hands to GraphNumberer. Tag 4 has no entry in this
    // table.
    broker.graphNumberers.add(5, makeGraphNumberer<AMD>);

    broker.numberers.add(1, makeNumberer<DOF_Numberer>);
    broker.numberers.add(2, makeNumberer<PlainNumberer>);

    // Only one model class is entered, and the lambda returns its own type, so no cast is needed.
    broker.analysisModels.add(1, [] { return new AnalysisModel(); });

    broker.algorithms.add(1, makeAlgorithm<Linear>);
    broker.algorithms.add(2, makeAlgorithm<NewtonRaphson>);
    broker.algorithms.add(3, makeAlgorithm<ModifiedNewton>);
    broker.algorithms.add(4, makeAlgorithm<Broyden>);
    broker.algorithms.add(7, makeAlgorithm<KrylovNewton>);
    broker.algorithms.add(8, makeAlgorithm<NewtonLineSearch>);
    // Tag 11 matches the value that both AcceleratedNewton constructors pass to EquiSolnAlgo.
    // Rebuilding this algorithm can lead to a second lookup, in the accelerator table below.
    broker.algorithms.add(11, makeAlgorithm<AcceleratedNewton>);

    // AcceleratedNewton::recvSelf asks the broker for these by the tag in its record. An
    // accelerator class without an entry here can be sent, but the receiving side cannot rebuild
    // it.
    broker.accelerators.add(1, [] { return static_cast<Accelerator *>(new KrylovAccelerator(3, 0)); });
    broker.accelerators.add(5, [] { return static_cast<Accelerator *>(new RaphsonAccelerator(0)); });
    broker.accelerators.add(6, [] { return static_cast<Accelerator *>(new PeriodicAccelerator(1, 0)); });

    // The four line searches share one constructor form, so one template with fixed arguments
    // serves them all. A line search with other parameters would need its own lambda.
    broker.lineSearches.add(1, makeLineSearch<InitialInterpolatedLineSearch>);
    broker.lineSearches.add(2, makeLineSearch<BisectionLineSearch>);
    broker.lineSearches.add(3, makeLineSearch<RegulaFalsiLineSearch>);
    broker.lineSearches.add(4, makeLineSearch<SecantLineSearch>);

    // integrators: their empty forms take placeholder settings that the record replaces
    broker.staticIntegrators.add(5, [] { return static_cast<StaticIntegrator *>(new LoadControl(0.0, 1, 0.0, 0.0)); });
    broker.staticIntegrators.add(7, [] { return static_cast<StaticIntegrator *>(new ArcLength(0.0)); });
    // Static and transient integrators have separate tables, yet no tag occurs in both. Keep it
    // so, because the incremental table at the end takes entries from both kinds under the same
    // tags.
    broker.staticIntegrators.add(11, [] {
        return static_cast<StaticIntegrator *>(new MinUnbalDispNorm(0.0, 1, 0.0, 0.0));
    });
    broker.staticIntegrators.add(12, [] { return static_cast<StaticIntegrator *>(new ArcLength1(0.0)); });
    broker.staticIntegrators.add(14, [] { return static_cast<StaticIntegrator *>(new HSConstraint(0.0)); });
    // The entries do not stand in tag order: 6 follows 14 here, and the transient tags jump about
    // as well. Look through the whole table before choosing a tag for a new class.
    broker.staticIntegrators.add(6, [] {
        return static_cast<StaticIntegrator *>(new DisplacementControl(0, 0, 0.0, nullptr, 1, 0.0, 0.0));
    });
    // Newmark can be built without arguments. Classes such as WilsonTheta below are given explicit
    // placeholders instead.
    broker.transientIntegrators.add(1, [] { return static_cast<TransientIntegrator *>(new Newmark()); });
    broker.transientIntegrators.add(3, [] {
        return static_cast<TransientIntegrator *>(new WilsonTheta(1.0, 0.0, 0.0, 0.0, 0.0));
    });
    broker.transientIntegrators.add(4, [] { return static_cast<TransientIntegrator *>(new CentralDifference()); });
    broker.transientIntegrators.add(9, [] { return static_cast<TransientIntegrator *>(new Newmark1(0.5, 0.25)); });
    // TRBDF2, like HHT and CentralDifference, uses its empty constructor and needs no placeholder
    // values.
    broker.transientIntegrators.add(34, [] { return static_cast<TransientIntegrator *>(new TRBDF2()); });
    broker.transientIntegrators.add(10, [] { return static_cast<TransientIntegrator *>(new HHT1(1.0)); });
    broker.transientIntegrators.add(2, [] { return static_cast<TransientIntegrator *>(new HHT()); });
    broker.transientIntegrators.add(23, [] {
        return static_cast<TransientIntegrator *>(new HHTGeneralized(1.0, 1.0, 0.0, 0.0));
    });
    broker.transientIntegrators.add(35, [] {
        return static_cast<TransientIntegrator *>(new GeneralizedAlpha(1.0, 1.0, 0.0, 0.0));
    });
    // The explicit schemes and the AlphaOS pair also take a flag as their last argument. It is
    // false here, and like the numbers it is only a placeholder.
    broker.transientIntegrators.add(24, [] {
        return static_cast<TransientIntegrator *>(new HHTGeneralizedExplicit(1.0, 1.0, 0.0, 0.5, false));
    });
    broker.transientIntegrators.add(22, [] { return static_cast<TransientIntegrator *>(new HHTExplicit(1.0, false)); });
    broker.transientIntegrators.add(18, [] { return static_cast<TransientIntegrator *>(new NewmarkExplicit(0.5, false)); });
    broker.transientIntegrators.add(29, [] {
        return static_cast<TransientIntegrator *>(new AlphaOSGeneralized(1.0, 1.0, 0.0, 0.5, false));
    });
    broker.transientIntegrators.add(28, [] { return static_cast<TransientIntegrator *>(new AlphaOS(1.0, false)); });
    broker.transientIntegrators.add(30, [] { return static_cast<TransientIntegrator *>(new Collocation(1.0)); });
    // the hybrid-simulation schemes
    broker.transientIntegrators.add(21, [] { return static_cast<TransientIntegrator *>(new NewmarkHSFixedNumIter(0.5, 0.25, 2)); });
    // The hybrid-simulation classes come in three groups, FixedNumIter, IncrLimit and IncrReduct,
    // each with a Newmark, an HHT and a Collocation form. The arguments go by position and differ
    // between the forms: the Newmark one takes three here, the HHT one five and the Collocation
    // one four.
    broker.transientIntegrators.add(27, [] { return static_cast<TransientIntegrator *>(new HHTHSFixedNumIter(1.0, 1.0, 0.25, 0.5, 2)); });
    broker.transientIntegrators.add(33, [] { return static_cast<TransientIntegrator *>(new CollocationHSFixedNumIter(1.0, 0.25, 0.5, 2)); });
    // The IncrLimit forms take one more value than the FixedNumIter forms, placed before the final
    // integer.
    broker.transientIntegrators.add(20, [] { return static_cast<TransientIntegrator *>(new NewmarkHSIncrLimit(0.5, 0.25, 0.1, 2)); });
    broker.transientIntegrators.add(26, [] { return static_cast<TransientIntegrator *>(new HHTHSIncrLimit(1.0, 1.0, 0.25, 0.5, 0.1, 2)); });
    broker.transientIntegrators.add(32, [] { return static_cast<TransientIntegrator *>(new CollocationHSIncrLimit(1.0, 0.25, 0.5, 0.1, 2)); });
    // The IncrReduct forms end in a floating-point value and have no integer argument.
    broker.transientIntegrators.add(19, [] { return static_cast<TransientIntegrator *>(new NewmarkHSIncrReduct(0.5, 0.25, 1.0)); });
    broker.transientIntegrators.add(25, [] { return static_cast<TransientIntegrator *>(new HHTHSIncrReduct(1.0, 1.0, 0.25, 0.5, 1.0)); });
    broker.transientIntegrators.add(31, [] { return static_cast<TransientIntegrator *>(new CollocationHSIncrReduct(1.0, 0.25, 0.5, 1.0)); });
    // The two remaining central-difference variants are separate classes with their own tags,
    // apart from CentralDifference under 4.
    broker.transientIntegrators.add(16, [] { return static_cast<TransientIntegrator *>(new CentralDifferenceAlternative()); });
    broker.transientIntegrators.add(17, [] { return static_cast<TransientIntegrator *>(new CentralDifferenceNoDamping()); });
    // This table serves callers that ask for an IncrementalIntegrator without knowing whether it
    // is static or transient. It repeats Newmark, LoadControl and ArcLength under the tags 1, 5
    // and 7 they have above; the other integrators can be built only through their own table. If
    // one of these three changes its tag, both entries must change.
    broker.incrementalIntegrators.add(1, [] { return static_cast<IncrementalIntegrator *>(new Newmark()); });
    broker.incrementalIntegrators.add(5, [] {
        return static_cast<IncrementalIntegrator *>(new LoadControl(0.0, 1, 0.0, 0.0));
    });
    broker.incrementalIntegrators.add(7, [] { return static_cast<IncrementalIntegrator *>(new ArcLength(0.0)); });
}
