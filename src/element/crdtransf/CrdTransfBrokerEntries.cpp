#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/crdtransf/PDeltaCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"

// The coordinate transformations whose records can rebuild them.
void enterCrdTransfClasses(FEM_ObjectBrokerAllClasses &broker) {
    (void)broker;
    broker.crdTransfs.add(1, []() -> CrdTransf * { return new LinearCrdTransf2d(); });
    broker.crdTransfs.add(2, []() -> CrdTransf * { return new PDeltaCrdTransf2d(); });
}
