#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/VDependentFriction.h"
#include "element/bearing/VPDependentFriction.h"

namespace {
template <class T> FrictionModel *make() { return new T(); }
}  // namespace

// The bearing elements and friction models whose records can rebuild them.
void enterBearingClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.frictionModels.add(1, make<CoulombFriction>);
    broker.frictionModels.add(2, make<VDependentFriction>);
    broker.frictionModels.add(3, make<VPDependentFriction>);
}
