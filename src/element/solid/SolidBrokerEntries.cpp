#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/solid/BbarBrick.h"
#include "element/solid/Brick.h"
#include "element/solid/FourNodeQuad.h"

namespace {
template <class T> Element *make() { return new T(); }
}  // namespace

// The solid elements whose records can rebuild them.
void enterSolidClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.elements.add(1010, make<FourNodeQuad>);
    broker.elements.add(3457, make<BbarBrick>);
    broker.elements.add(3458, make<Brick>);
}
