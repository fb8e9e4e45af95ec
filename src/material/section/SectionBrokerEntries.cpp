#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/UniaxialFiber3d.h"

// The sections and fibers whose records can rebuild them.
void enterSectionClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    broker.sections.add(9, []() -> SectionForceDeformation * { return new FiberSection2d(); });
    broker.fibers.add(1, []() -> Fiber * { return new UniaxialFiber2d(); });
    broker.fibers.add(2, []() -> Fiber * { return new UniaxialFiber3d(); });
    broker.sections.add(10, []() -> SectionForceDeformation * { return new FiberSection3d(); });
}
