/*
 * Fills the broker's tables with functions that create an empty section or fiber from its class
 * tag. A receiving object asks for the tag found in a record, gets a default-constructed object
 * and then calls recvSelf on it to fill in the data. Sections and fibers are kept in separate
 * tables.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "material/section/Bidirectional.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/ElasticShearSection2d.h"
#include "material/section/ElasticShearSection3d.h"
#include "material/section/ElasticTubeSection3d.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/FiberSectionGJ.h"
#include "material/section/GenericSection1d.h"
#include "material/section/Isolator2spring.h"
#include "material/section/SectionAggregator.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/section/shell/ElasticMembranePlateSection.h"
#include "material/section/shell/ElasticPlateSection.h"
#include "material/section/shell/LayeredShellFiberSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"

namespace {
// Works for any section with a default constructor. It returns the base pointer, so one function
// type fits every entry, and ownership passes to the caller.
template <class T> SectionForceDeformation *make() { return new T(); }
}  // namespace

// The sections and fibers whose records can rebuild them.
void enterSectionClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.sections.add(3, make<ElasticSection2d>);
    broker.sections.add(4, make<ElasticSection3d>);
    broker.sections.add(5, make<GenericSection1d>);
    // The number must equal the class tag the object reports, since that is what gets written to
    // the record. SectionAggregator passes 7 to its base constructor and is therefore entered
    // under 7.
    broker.sections.add(7, make<SectionAggregator>);
    broker.sections.add(11, make<FiberSectionGJ>);
    broker.sections.add(16, make<Bidirectional>);
    broker.sections.add(18, make<Isolator2spring>);
    broker.sections.add(33, make<ElasticShearSection2d>);
    broker.sections.add(34, make<ElasticShearSection3d>);
    broker.sections.add(1976, make<ElasticTubeSection3d>);
    broker.sections.add(13, make<ElasticPlateSection>);
    broker.sections.add(14, make<ElasticMembranePlateSection>);
    broker.sections.add(15, make<MembranePlateFiberSection>);
    broker.sections.add(36, make<LayeredShellFiberSection>);
    broker.sections.add(9, []() -> SectionForceDeformation * { return new FiberSection2d(); });
    // Fibers need their own functions because make returns a section pointer.
    broker.fibers.add(1, []() -> Fiber * { return new UniaxialFiber2d(); });
    broker.fibers.add(2, []() -> Fiber * { return new UniaxialFiber3d(); });
    broker.sections.add(10, []() -> SectionForceDeformation * { return new FiberSection3d(); });
}
