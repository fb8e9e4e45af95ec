#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/ssp/SSPbrick.h"
#include "element/ssp/SSPbrickUP.h"
#include "element/ssp/SSPquad.h"
#include "element/ssp/SSPquadUP.h"
#include "element/surfaceload/SurfaceLoad.h"

namespace {
template <class T> Element *make() { return new T(); }
}  // namespace

// The stabilized single-point elements.
void enterSSPClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.elements.add(18, make<SSPquad>);
    broker.elements.add(19, make<SSPquadUP>);
    broker.elements.add(22, make<SSPbrick>);
    broker.elements.add(23, make<SSPbrickUP>);
    // the pressure on a face, which the same subsystem gives
    broker.elements.add(14, make<SurfaceLoad>);
}
