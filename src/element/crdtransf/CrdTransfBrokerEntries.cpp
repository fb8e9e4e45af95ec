#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"

// The coordinate transformations whose records can rebuild them.
void enterCrdTransfClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.crdTransfs.add(7, [] { return static_cast<CrdTransf *>(new LinearCrdTransf2dInt()); });
}
