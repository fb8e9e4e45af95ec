/*
 * Registers factories that turn the class tag found in a record into a new, empty beam-column
 * element, which its own recvSelf then fills.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/beamcolumn/DispBeamColumn2d.h"
#include "element/beamcolumn/DispBeamColumn2dInt.h"
#include "element/beamcolumn/DispBeamColumn3d.h"
#include "element/beamcolumn/DispBeamColumn2dWithSensitivity.h"
#include "element/beamcolumn/DispBeamColumn3dWithSensitivity.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/beamcolumn/ModElasticBeam2d.h"

// The beam-column elements whose records can rebuild them.
void enterBeamColumnClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    // The number must equal the class tag the made element reports, since that is what a sender
    // writes. A changed number would make existing records of that class unreadable or build the
    // wrong element.
    broker.elements.add(2000, []() -> Element * { return new ElasticBeam2d(); });
    broker.elements.add(3000, []() -> Element * { return new ElasticBeam3d(); });
    broker.elements.add(2005, []() -> Element * { return new ModElasticBeam2d(); });
    // DispBeamColumn2d's default constructor passes the same 9870 to Element. The element starts
    // with no sections and with valid false, so setDomain refuses it until it has been filled.
    broker.elements.add(9870, []() -> Element * { return new DispBeamColumn2d(); });
    broker.elements.add(9871, []() -> Element * { return new DispBeamColumn3d(); });
    broker.elements.add(102030, []() -> Element * { return new DispBeamColumn2dWithSensitivity(); });
    broker.elements.add(1110000, []() -> Element * { return new DispBeamColumn3dWithSensitivity(); });
    broker.elements.add(9878, []() -> Element * { return new ForceBeamColumn2d(); });
    broker.elements.add(9879, []() -> Element * { return new ForceBeamColumn3d(); });
    broker.elements.add(9880, []() -> Element * { return new DispBeamColumn2dInt(); });
}
