#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "domain/pattern/UniformExcitation.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/ConstantSeries.h"

// The load patterns, ground motions, time series and their integrators whose records can rebuild them.
void enterPatternClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    broker.loadPatterns.add(1, [] { return new LoadPattern(); });
    broker.loadPatterns.add(2, []() -> LoadPattern * { return new UniformExcitation(); });
    broker.groundMotions.add(3, [] { return new GroundMotion(3); });
    broker.groundMotions.add(4, [] { return new GroundMotion(4); });
    broker.timeSeries.add(1, []() -> TimeSeries * { return new LinearSeries(); });
    broker.timeSeries.add(4, []() -> TimeSeries * { return new PathSeries(); });
    broker.timeSeries.add(5, []() -> TimeSeries * { return new ConstantSeries(); });
}
