// Byte-channel cases of the analysis objects.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include "analysis/AMD.h"
#include "analysis/AcceleratedNewton.h"
#include "analysis/Accelerator.h"
#include "analysis/KrylovAccelerator.h"
#include "analysis/KrylovNewton.h"
#include "analysis/PeriodicAccelerator.h"
#include "analysis/RaphsonAccelerator.h"
#include "analysis/BFGS.h"
#include "analysis/SecantAccelerator2.h"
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
#include "analysis/ConstraintHandler.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/EquiSolnAlgo.h"
#include "analysis/GraphNumberer.h"
#include "analysis/InitialInterpolatedLineSearch.h"
#include "analysis/LagrangeConstraintHandler.h"
#include "analysis/LineSearch.h"
#include "analysis/Linear.h"
#include "analysis/ModifiedNewton.h"
#include "analysis/MyRCM.h"
#include "analysis/NewtonLineSearch.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/NormDispAndUnbalance.h"
#include "analysis/NormDispOrUnbalance.h"
#include "analysis/PenaltyConstraintHandler.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/RCM.h"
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
#include "analysis/integrator/NewmarkHSFixedNumIter.h"
#include "analysis/integrator/HHTHSFixedNumIter.h"
#include "analysis/integrator/CollocationHSFixedNumIter.h"
#include "analysis/integrator/NewmarkHSIncrLimit.h"
#include "analysis/integrator/HHTHSIncrLimit.h"
#include "analysis/integrator/CollocationHSIncrLimit.h"
#include "analysis/integrator/NewmarkHSIncrReduct.h"
#include "analysis/integrator/HHTHSIncrReduct.h"
#include "analysis/integrator/CollocationHSIncrReduct.h"
#include "analysis/integrator/TRBDF2.h"
#include "analysis/integrator/WilsonTheta.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/Vector.h"

namespace {

// the received test has the sent one's limit and a history sized for it
void sameLimits(MovableObject &sent, MovableObject &received) {
    // The harness hands both objects over as MovableObject references, so they are cast back to
    // reach the convergence test interface. A static_cast checks nothing at run time. It holds
    // here because testCase is the only place that passes this function on, and both of its
    // lambdas produce a ConvergenceTest. Attaching sameLimits to a case of another family would
    // compile and then be undefined behaviour.
    ConvergenceTest &a = static_cast<ConvergenceTest &>(sent);
    // The received object started as whatever the broker built from the tag alone. It cannot know
    // the sender's constructor arguments except through the record, and that is what gives the two
    // comparisons below their force.
    ConvergenceTest &b = static_cast<ConvergenceTest &>(received);
    // The rows of the table give each test a different iteration limit, for example 17 for
    // CTestNormUnbalance and 33 for CTestNormDispIncr. A receiver that kept a built-in default
    // could therefore not pass in all of them by chance. EXPECT rather than ASSERT lets the
    // history check run even when this one fails.
    EXPECT_EQ(b.getMaxIterations(), a.getMaxIterations());
    // Sizes are compared, not contents. A test that takes over the limit but leaves its norm
    // history at the old length passes the line above and fails here. The sender's own size is the
    // reference, so no rule linking limit and length is written into the check.
    EXPECT_EQ(b.getNormHistory().Size(), a.getNormHistory().Size());
}

// Builds one convergence test row. A lambda returning a pointer to a concrete class fits the
// std::function parameter because that pointer converts to ConvergenceTest*. The tag is used
// twice, once to label the case and once inside the broker lambda, so the two cannot drift apart.
// Rows made here differ from those of objectCase in that they also hand over sameLimits as a
// further check.
RoundTripCase testCase(int tag, const char *name, std::function<ConvergenceTest *()> make) {
    // Both lambdas capture by value. The case is returned and used after this function has ended,
    // so a reference to make or tag would dangle. The casts turn each result into the
    // MovableObject* that all families share.
    return byteChannelCase(
        "convergence test", tag, name, [make] { return static_cast<MovableObject *>(make()); },
        [tag](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewConvergenceTest(tag)); }, sameLimits);
}

// The general form of testCase for the other families, without an extra check. Made is the
// family's base class and has to be written out at the call, as in objectCase<LineSearch>, because
// a compiler cannot deduce it from a lambda passed as a std::function. Once it is named, the
// lambda for make and the plain function for empty both convert. A maker of the wrong family then
// fails to compile instead of failing in a test.
template <class Made> RoundTripCase objectCase(const char *family, int tag, const char *name, std::function<Made *()> make,
                                               std::function<Made *(FEM_ObjectBroker &, int)> empty) {
    // The tag is bound here, so the harness needs to supply only a broker. For the row with tag 3
    // and lineSearch, the second lambda ends up as b.getLineSearch(3). A null from the broker
    // stays null through the static_cast, so the cast does not hide an unknown tag. As in
    // testCase, the captures are copies because they are used after the return.
    return byteChannelCase(
        family, tag, name, [make] { return static_cast<MovableObject *>(make()); },
        [tag, empty](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(empty(b, tag)); });
}

// The broker has a differently named member function for each family. These small functions give
// them all the one shape, broker and tag in and base pointer out, that objectCase takes as its
// last argument. The table uses this one for tags 1 to 4.
ConstraintHandler *handler(FEM_ObjectBroker &b, int tag) { return b.getNewConstraintHandler(tag); }
// Tags count within a family only: 1 means RCM here, PlainHandler for the constraint handlers and
// Linear for the algorithms. Pairing a row with the wrong function is caught at compile time,
// since the returned pointer type must match Made.
GraphNumberer *graphNumberer(FEM_ObjectBroker &b, int tag) { return b.getPtrNewGraphNumberer(tag); }
// Only the tag goes in, so what comes back for tag 1 knows nothing of the MyRCM that the sending
// DOF_Numberer was built with.
DOF_Numberer *numberer(FEM_ObjectBroker &b, int tag) { return b.getNewNumberer(tag); }
// Serves plain algorithms as well as those built around a helper object: tag 8 is NewtonLineSearch
// with its line search, and tag 11 is AcceleratedNewton with its accelerator.
EquiSolnAlgo *algorithm(FEM_ObjectBroker &b, int tag) { return b.getNewEquiSolnAlgo(tag); }
// The line searches have rows of their own besides the one nested in NewtonLineSearch. When only
// the algorithm row fails, the fault lies more likely in how the algorithm handles its part than
// in the part itself.
LineSearch *lineSearch(FEM_ObjectBroker &b, int tag) { return b.getLineSearch(tag); }
// As with the line searches, KrylovAccelerator is covered both alone, under tag 1, and inside
// AcceleratedNewton.
Accelerator *accelerator(FEM_ObjectBroker &b, int tag) { return b.getAccelerator(tag); }
// The static rows use tags 5, 6, 7, 11, 12 and 14. None of these appears among the transient rows,
// which matters for the lookup by incremental integrator below.
StaticIntegrator *staticIntegrator(FEM_ObjectBroker &b, int tag) { return b.getNewStaticIntegrator(tag); }
// Covers the largest group of rows. Their order in the table follows kinship of the schemes and
// not the tag, so look for a free or repeated tag by searching the whole table rather than its
// end.
TransientIntegrator *transientIntegrator(FEM_ObjectBroker &b, int tag) { return b.getNewTransientIntegrator(tag); }
// A second way to classes that the two functions above also reach. It is given a tag without being
// told static or transient, so one number must mean one class across both kinds: 1 gives Newmark,
// 5 gives LoadControl and 7 gives ArcLength. Reusing a static tag for a transient scheme would
// make this lookup ambiguous.
IncrementalIntegrator *incrementalIntegrator(FEM_ObjectBroker &b, int tag) { return b.getNewIncrementalIntegrator(tag); }

// Each row names a family, the class tag, the class name and a maker. The maker is a function, so
// a row describes how to build its object instead of holding one. Constructor arguments are mostly
// distinct within a row and chosen to be unusual: HHTGeneralized gets 0.95, 0.85, 0.31, 0.61 and
// then four damping values falling from 0.02 to 0.00005, so a value dropped or swapped on the way
// has a chance to show. BeamIntegrationRoundTripTest.cpp has an array of the same name, and the
// unnamed namespaces keep the two apart at link time.
RoundTripEntry entries[] = {
    RoundTripEntry(testCase(1, "CTestNormUnbalance", [] { return new CTestNormUnbalance(1.5e-7, 17, 1, 1); })),
    RoundTripEntry(testCase(2, "CTestNormDispIncr", [] { return new CTestNormDispIncr(2.5e-8, 33, 2, 0); })),
    RoundTripEntry(testCase(3, "CTestEnergyIncr", [] { return new CTestEnergyIncr(3.5e-9, 12, 0, 2); })),
    RoundTripEntry(testCase(4, "CTestRelativeNormUnbalance",
                            [] { return new CTestRelativeNormUnbalance(1.0e-5, 9, 1, 2); })),
    RoundTripEntry(testCase(5, "CTestRelativeNormDispIncr", [] { return new CTestRelativeNormDispIncr(2.0e-5, 8, 4, 1); })),
    RoundTripEntry(testCase(6, "CTestRelativeEnergyIncr", [] { return new CTestRelativeEnergyIncr(3.0e-5, 7, 0, 2); })),
    RoundTripEntry(testCase(7, "CTestRelativeTotalNormDispIncr",
                            [] { return new CTestRelativeTotalNormDispIncr(4.0e-5, 6, 1, 2); })),
    RoundTripEntry(testCase(8, "CTestFixedNumIter", [] { return new CTestFixedNumIter(5, 1, 0); })),
    RoundTripEntry(testCase(9, "NormDispAndUnbalance", [] { return new NormDispAndUnbalance(1.0e-6, 2.0e-4, 14, 1, 2); })),
    RoundTripEntry(testCase(10, "NormDispOrUnbalance", [] { return new NormDispOrUnbalance(3.0e-6, 4.0e-4, 15, 0, 1); })),

    RoundTripEntry(objectCase<ConstraintHandler>("constraint handler", 1, "PlainHandler", [] { return new PlainHandler(); },
                                                 handler)),
    RoundTripEntry(objectCase<ConstraintHandler>("constraint handler", 2, "LagrangeConstraintHandler",
                                                 [] { return new LagrangeConstraintHandler(3.5, 0.25); }, handler)),
    RoundTripEntry(objectCase<ConstraintHandler>("constraint handler", 3, "PenaltyConstraintHandler",
                                                 [] { return new PenaltyConstraintHandler(1.0e9, 2.0e10); }, handler)),
    RoundTripEntry(objectCase<ConstraintHandler>("constraint handler", 4, "TransformationConstraintHandler",
                                                 [] { return new TransformationConstraintHandler(); }, handler)),

    RoundTripEntry(objectCase<GraphNumberer>("graph numberer", 1, "RCM", [] { return new RCM(false); }, graphNumberer)),
    RoundTripEntry(objectCase<GraphNumberer>("graph numberer", 2, "SimpleNumberer", [] { return new SimpleNumberer(); },
                                             graphNumberer)),
    RoundTripEntry(objectCase<GraphNumberer>("graph numberer", 3, "MyRCM", [] { return new MyRCM(-1); }, graphNumberer)),
    RoundTripEntry(objectCase<GraphNumberer>("graph numberer", 5, "AMD", [] { return new AMD(); }, graphNumberer)),

    // the numberer carries its graph numberer along
    RoundTripEntry(objectCase<DOF_Numberer>("DOF numberer", 1, "DOF_Numberer",
                                            [] {
                                                // Allocated with new because the numberer takes it
                                                // by reference and is used after the lambda has
                                                // returned. A local MyRCM would be destroyed at that
                                                // point. The same MyRCM(-1) has its own row among
                                                // the graph numberers, which helps to tell a fault
                                                // in the inner object from one in the outer.
                                                GraphNumberer *g = new MyRCM(-1);
                                                // After this return the pointer g is gone, and the
                                                // numberer is the only thing through which the graph
                                                // numberer can still be reached.
                                                return new DOF_Numberer(*g);
                                            },
                                            numberer)),
    RoundTripEntry(objectCase<DOF_Numberer>("DOF numberer", 2, "PlainNumberer", [] { return new PlainNumberer(); },
                                            numberer)),

    RoundTripEntry(byteChannelCase(
        "analysis model", 1, "AnalysisModel", [] { return static_cast<MovableObject *>(new AnalysisModel()); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewAnalysisModel(1)); })),

    RoundTripEntry(objectCase<EquiSolnAlgo>("algorithm", 1, "Linear", [] { return new Linear(); }, algorithm)),
    RoundTripEntry(objectCase<EquiSolnAlgo>("algorithm", 2, "NewtonRaphson", [] { return new NewtonRaphson(2); },
                                            algorithm)),
    RoundTripEntry(objectCase<EquiSolnAlgo>("algorithm", 3, "ModifiedNewton", [] { return new ModifiedNewton(1); },
                                            algorithm)),
    RoundTripEntry(objectCase<EquiSolnAlgo>("algorithm", 4, "Broyden", [] { return new Broyden(1, 7); }, algorithm)),
    RoundTripEntry(objectCase<EquiSolnAlgo>("algorithm", 7, "KrylovNewton", [] { return new KrylovNewton(1, 5); },
                                            algorithm)),
    RoundTripEntry(objectCase<EquiSolnAlgo>("algorithm", 11, "AcceleratedNewton",
                                            [] {
                                                // The constructor asks for a convergence test, so a
                                                // local one is supplied to satisfy it. It ends with
                                                // the lambda, unlike the accelerator on the next
                                                // line, which is created with new and outlives the
                                                // call. The row concerns carrying the algorithm
                                                // through the channel, not solving with it.
                                                CTestNormUnbalance test(1.0e-6, 10, 0);
                                                // The inner accelerator is built with 5 where the
                                                // row for KrylovAccelerator alone uses 6. The two
                                                // rows thus put different contents into their
                                                // records, and a value left over from one could not
                                                // satisfy the other.
                                                return new AcceleratedNewton(test, new KrylovAccelerator(5, 1), 2);
                                            },
                                            algorithm)),
    RoundTripEntry(objectCase<Accelerator>("accelerator", 1, "KrylovAccelerator",
                                           [] { return new KrylovAccelerator(6, 1); }, accelerator)),
    RoundTripEntry(objectCase<Accelerator>("accelerator", 5, "RaphsonAccelerator", [] { return new RaphsonAccelerator(2); },
                                           accelerator)),
    RoundTripEntry(objectCase<Accelerator>("accelerator", 6, "PeriodicAccelerator",
                                           [] { return new PeriodicAccelerator(4, 1); }, accelerator)),
    RoundTripEntry(objectCase<EquiSolnAlgo>("algorithm", 8, "NewtonLineSearch",
                                            [] {
                                                // Same arrangement as for AcceleratedNewton: a local
                                                // test for the constructor call and a heap object
                                                // for the part that stays with the algorithm.
                                                CTestNormUnbalance test(1.0e-6, 10, 0);
                                                // Of the four line searches, RegulaFalsiLineSearch
                                                // has tag 3, so an algorithm that simply fell back
                                                // on the first kind, tag 1, would come back with a
                                                // different class. Its arguments 0.6, 7, 0.2 and 5.0
                                                // also differ from the 0.4, 5, 0.25 and 3.0 of its
                                                // own row below.
                                                return new NewtonLineSearch(
                                                    test, new RegulaFalsiLineSearch(0.6, 7, 0.2, 5.0, 0));
                                            },
                                            algorithm)),

    RoundTripEntry(objectCase<LineSearch>("line search", 1, "InitialInterpolatedLineSearch",
                                          [] { return new InitialInterpolatedLineSearch(0.6, 7, 0.2, 5.0, 0); },
                                          lineSearch)),
    RoundTripEntry(objectCase<LineSearch>("line search", 2, "BisectionLineSearch",
                                          [] { return new BisectionLineSearch(0.5, 6, 0.3, 4.0, 0); }, lineSearch)),
    RoundTripEntry(objectCase<LineSearch>("line search", 3, "RegulaFalsiLineSearch",
                                          [] { return new RegulaFalsiLineSearch(0.4, 5, 0.25, 3.0, 0); }, lineSearch)),
    RoundTripEntry(objectCase<LineSearch>("line search", 4, "SecantLineSearch",
                                          [] { return new SecantLineSearch(0.3, 4, 0.15, 2.0, 0); }, lineSearch)),

    RoundTripEntry(objectCase<StaticIntegrator>("static integrator", 5, "LoadControl",
                                                [] { return new LoadControl(0.05, 3, 0.01, 0.1); }, staticIntegrator)),
    RoundTripEntry(objectCase<StaticIntegrator>("static integrator", 7, "ArcLength", [] { return new ArcLength(0.3, 0.7); },
                                                staticIntegrator)),
    RoundTripEntry(objectCase<StaticIntegrator>("static integrator", 11, "MinUnbalDispNorm",
                                                [] { return new MinUnbalDispNorm(0.02, 4, 0.001, 0.2); },
                                                staticIntegrator)),
    RoundTripEntry(objectCase<StaticIntegrator>("static integrator", 12, "ArcLength1",
                                                [] { return new ArcLength1(0.4, 0.6); }, staticIntegrator)),
    RoundTripEntry(objectCase<StaticIntegrator>("static integrator", 14, "HSConstraint",
                                                [] { return new HSConstraint(0.5, 0.9, 1.1, 2.5); }, staticIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 1, "Newmark",
                                                   [] { return new Newmark(0.6, 0.3025, false); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 3, "WilsonTheta",
                                                   [] { return new WilsonTheta(1.4, 0.1, 0.002, 0.0, 0.001); },
                                                   transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 4, "CentralDifference",
                                                   [] { return new CentralDifference(); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 9, "Newmark1",
                                                   [] { return new Newmark1(0.55, 0.27, 0.2, 0.003, 0.0, 0.004); },
                                                   transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 34, "TRBDF2", [] { return new TRBDF2(); },
                                                   transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 10, "HHT1",
                                                   [] { return new HHT1(0.85, 0.02, 0.003, 0.0004, 0.00005); },
                                                   transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 2, "HHT",
                                                   [] { return new HHT(0.9, 0.3, 0.62); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>(
        "transient integrator", 23, "HHTGeneralized",
        [] { return new HHTGeneralized(0.95, 0.85, 0.31, 0.61, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 35, "GeneralizedAlpha",
                                                   [] { return new GeneralizedAlpha(0.9, 0.8, 0.33, 0.6); },
                                                   transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>(
        "transient integrator", 30, "Collocation",
        [] { return new Collocation(1.2, 0.26, 0.55, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    // the hybrid-simulation schemes, with the correction and Rayleigh parameters off their defaults
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 21, "NewmarkHSFixedNumIter",
                                                   [] { return new NewmarkHSFixedNumIter(0.6, 0.3025, 3, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 27, "HHTHSFixedNumIter",
                                                   [] { return new HHTHSFixedNumIter(0.95, 0.85, 0.31, 0.61, 3, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 33, "CollocationHSFixedNumIter",
                                                   [] { return new CollocationHSFixedNumIter(1.2, 0.26, 0.55, 1, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 20, "NewmarkHSIncrLimit",
                                                   [] { return new NewmarkHSIncrLimit(0.6, 0.3025, 0.05, 1, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 26, "HHTHSIncrLimit",
                                                   [] { return new HHTHSIncrLimit(0.95, 0.85, 0.31, 0.61, 0.05, 1, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 32, "CollocationHSIncrLimit",
                                                   [] { return new CollocationHSIncrLimit(1.2, 0.26, 0.55, 0.05, 1, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 19, "NewmarkHSIncrReduct",
                                                   [] { return new NewmarkHSIncrReduct(0.6, 0.3025, 0.7, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 25, "HHTHSIncrReduct",
                                                   [] { return new HHTHSIncrReduct(0.95, 0.85, 0.31, 0.61, 0.7, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 31, "CollocationHSIncrReduct",
                                                   [] { return new CollocationHSIncrReduct(1.2, 0.26, 0.55, 0.7, 0.02, 0.003, 0.0004, 0.00005); }, transientIntegrator)),
    // the update flag on in one scheme of each family, off in the others
    RoundTripEntry(objectCase<TransientIntegrator>(
        "transient integrator", 24, "HHTGeneralizedExplicit",
        [] { return new HHTGeneralizedExplicit(0.95, 0.85, 0.31, 0.61, 0.02, 0.003, 0.0004, 0.00005, true); },
        transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>(
        "transient integrator", 22, "HHTExplicit",
        [] { return new HHTExplicit(0.9, 0.55, 0.02, 0.003, 0.0004, 0.00005, false); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>(
        "transient integrator", 18, "NewmarkExplicit",
        [] { return new NewmarkExplicit(0.6, 0.02, 0.003, 0.0004, 0.00005, false); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>(
        "transient integrator", 29, "AlphaOSGeneralized",
        [] { return new AlphaOSGeneralized(0.95, 0.85, 0.31, 0.61, 0.02, 0.003, 0.0004, 0.00005, true); },
        transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>(
        "transient integrator", 28, "AlphaOS",
        [] { return new AlphaOS(0.9, 0.3, 0.6, 0.02, 0.003, 0.0004, 0.00005, false); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 16, "CentralDifferenceAlternative",
                                                   [] { return new CentralDifferenceAlternative(); }, transientIntegrator)),
    RoundTripEntry(objectCase<TransientIntegrator>("transient integrator", 17, "CentralDifferenceNoDamping",
                                                   [] { return new CentralDifferenceNoDamping(); }, transientIntegrator)),
    RoundTripEntry(objectCase<StaticIntegrator>(
        "static integrator", 6, "DisplacementControl",
        [] { return new DisplacementControl(4, 1, 0.02, nullptr, 3, 0.005, 0.04); }, staticIntegrator)),
    RoundTripEntry(objectCase<IncrementalIntegrator>("incremental integrator", 1, "Newmark",
                                                     [] { return new Newmark(0.6, 0.3025, true); },
                                                     incrementalIntegrator)),
    RoundTripEntry(objectCase<IncrementalIntegrator>("incremental integrator", 5, "LoadControl",
                                                     [] { return new LoadControl(0.05, 3, 0.01, 0.1); },
                                                     incrementalIntegrator)),
    RoundTripEntry(objectCase<IncrementalIntegrator>("incremental integrator", 7, "ArcLength",
                                                     [] { return new ArcLength(0.3, 0.7); }, incrementalIntegrator)),

    // refused: their records cannot rebuild them
    RoundTripEntry(RefusalCase{"algorithm", "BFGS", [] { return static_cast<MovableObject *>(new BFGS(0, 10)); }, "", ""}),
    RoundTripEntry(RefusalCase{"accelerator", "SecantAccelerator2",
                               [] { return static_cast<MovableObject *>(new SecantAccelerator2(5, 0)); }, "", ""}),
};

}  // namespace
