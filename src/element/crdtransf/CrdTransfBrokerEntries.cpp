/*
 * Fills the broker's table of transformations with one factory per concrete class, so that a class
 * number can be turned into an empty object whose recvSelf then reads the record.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/crdtransf/CorotCrdTransf2d.h"
#include "element/crdtransf/CorotCrdTransf3d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/crdtransf/PDeltaCrdTransf2d.h"
#include "element/crdtransf/PDeltaCrdTransf3d.h"

// The coordinate transformations whose records can rebuild them.
void enterCrdTransfClasses(FEM_ObjectBrokerAllClasses &broker) {
    // The cast gives this lambda the return type CrdTransf *, which the others state themselves.
    broker.crdTransfs.add(7, [] { return static_cast<CrdTransf *>(new LinearCrdTransf2dInt()); });
    // Key 1 is also the class tag that the LinearCrdTransf2d constructor passes to CrdTransf; keep
    // the two equal.
    broker.crdTransfs.add(1, []() -> CrdTransf * { return new LinearCrdTransf2d(); });
    broker.crdTransfs.add(2, []() -> CrdTransf * { return new PDeltaCrdTransf2d(); });
    broker.crdTransfs.add(3, []() -> CrdTransf * { return new CorotCrdTransf2d(); });
    broker.crdTransfs.add(4, []() -> CrdTransf * { return new LinearCrdTransf3d(); });
    broker.crdTransfs.add(5, []() -> CrdTransf * { return new PDeltaCrdTransf3d(); });
    broker.crdTransfs.add(6, []() -> CrdTransf * { return new CorotCrdTransf3d(); });
}
