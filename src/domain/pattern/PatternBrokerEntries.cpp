#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "domain/pattern/MultiSupportPattern.h"
#include "domain/pattern/UniformExcitation.h"
#include "domain/pattern/drm/DRMLoadPatternWrapper.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/PathTimeSeries.h"
#include "domain/pattern/PulseSeries.h"
#include "domain/pattern/RectangularSeries.h"
#include "domain/pattern/TrapezoidalTimeSeriesIntegrator.h"
#include "domain/pattern/TriangleSeries.h"
#include "domain/pattern/TrigSeries.h"
#include "domain/pattern/VeskMotion.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/GroundMotionRecord.h"
#include "domain/pattern/ConstantSeries.h"

// The load patterns, ground motions, time series and their integrators whose records can rebuild them.
void enterPatternClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    broker.loadPatterns.add(1, [] { return new LoadPattern(); });
    broker.loadPatterns.add(2, []() -> LoadPattern * { return new UniformExcitation(); });
    broker.loadPatterns.add(3, []() -> LoadPattern * { return new MultiSupportPattern(); });
    // a DRM pattern travels as its set-up values, and is built again where it is received
    broker.loadPatterns.add(11, []() -> LoadPattern * { return new DRMLoadPatternWrapper(); });
    broker.groundMotions.add(2, []() -> GroundMotion * { return new GroundMotionRecord(); });
    // 3 and 4 both name a motion of series, received into a plain GroundMotion of that class tag
    // (3 is also the interpolated motion's class tag, whose record refuses, so none arrives)
    broker.groundMotions.add(3, [] { return new GroundMotion(3); });
    broker.groundMotions.add(4, [] { return new GroundMotion(4); });
    broker.timeSeries.add(1, []() -> TimeSeries * { return new LinearSeries(); });
    broker.timeSeries.add(2, []() -> TimeSeries * { return new RectangularSeries(0, 0.0, 0.0); });
    broker.timeSeries.add(3, []() -> TimeSeries * { return new PathTimeSeries(); });
    broker.timeSeries.add(4, []() -> TimeSeries * { return new PathSeries(); });
    broker.timeSeries.add(5, []() -> TimeSeries * { return new ConstantSeries(); });
    broker.timeSeries.add(6, []() -> TimeSeries * { return new TrigSeries(); });
    broker.timeSeries.add(9, []() -> TimeSeries * { return new PulseSeries(0, 0.0, 0.0, 1.0); });
    broker.timeSeries.add(10, []() -> TimeSeries * { return new TriangleSeries(0, 0.0, 0.0, 1.0); });
    // a record of the record database (VeskMotion and VeskHVTMotion share the class tag and the
    // record, and differ only in how they fetch their values): a series of the received values
    broker.timeSeries.add(11, []() -> TimeSeries * { return new VeskMotion(0, nullptr, 0.0, 1.0); });
    broker.timeSeriesIntegrators.add(1, []() -> TimeSeriesIntegrator * { return new TrapezoidalTimeSeriesIntegrator(); });
    // the patterns by name, and the series and patterns without a record of their own
    broker.loadPatterns.nameClass(1, "LoadPattern");
    broker.loadPatterns.nameClass(2, "UniformExcitation");
    broker.loadPatterns.nameClass(3, "MultiSupportPattern");
    broker.timeSeries.nameClass(7, "DiscretizedRandomProcessSeries or NewDiscretizedRandomProcessSeries");
    broker.timeSeries.nameClass(8, "SimulatedRandomProcessSeries");
    broker.loadPatterns.nameClass(11, "DRMLoadPatternWrapper");
}
