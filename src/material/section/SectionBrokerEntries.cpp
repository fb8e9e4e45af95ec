#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "material/section/FiberSection2d.h"

// The sections and fibers whose records can rebuild them.
void enterSectionClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    broker.sections.add(9, []() -> SectionForceDeformation * { return new FiberSection2d(); });
}
