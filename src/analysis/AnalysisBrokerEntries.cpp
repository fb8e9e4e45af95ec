#include "channel/broker/BrokerEntries.h"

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
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

namespace {
template <class T> ConvergenceTest *makeTest() { return new T(); }
}  // namespace

// The convergence tests, handlers, numberers, analysis models, algorithms, accelerators, line searches, integrators whose records can rebuild them.
void enterAnalysisClasses(FEM_ObjectBrokerAllClasses &broker) {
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
}
