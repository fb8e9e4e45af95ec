// Byte-channel cases of the analysis objects.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include "analysis/CTestEnergyIncr.h"
#include "analysis/CTestFixedNumIter.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/CTestRelativeEnergyIncr.h"
#include "analysis/CTestRelativeNormDispIncr.h"
#include "analysis/CTestRelativeNormUnbalance.h"
#include "analysis/CTestRelativeTotalNormDispIncr.h"
#include "analysis/NormDispAndUnbalance.h"
#include "analysis/NormDispOrUnbalance.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/Vector.h"

namespace {

// the received test has the sent one's limit and a history sized for it
void sameLimits(MovableObject &sent, MovableObject &received) {
    ConvergenceTest &a = static_cast<ConvergenceTest &>(sent);
    ConvergenceTest &b = static_cast<ConvergenceTest &>(received);
    EXPECT_EQ(b.getMaxIterations(), a.getMaxIterations());
    EXPECT_EQ(b.getNormHistory().Size(), a.getNormHistory().Size());
}

RoundTripCase testCase(int tag, const char *name, std::function<ConvergenceTest *()> make) {
    return byteChannelCase(
        "convergence test", tag, name, [make] { return static_cast<MovableObject *>(make()); },
        [tag](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewConvergenceTest(tag)); }, sameLimits);
}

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

};

}  // namespace
