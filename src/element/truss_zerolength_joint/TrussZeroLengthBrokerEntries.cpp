#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/joint/ElasticTubularJoint.h"
#include "element/joint/Joint2D.h"
#include "element/joint/MP_Joint2D.h"
#include "element/truss_zerolength_joint/CorotTruss.h"
#include "element/truss_zerolength_joint/CoupledZeroLength.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "element/truss_zerolength_joint/TrussSection.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "element/truss_zerolength_joint/ZeroLengthND.h"
#include "element/truss_zerolength_joint/ZeroLengthSection.h"

namespace {
template <class T> Element *make() { return new T(); }
}  // namespace

// The trusses, zero-length elements and joints whose records can rebuild them.
void enterTrussZeroLengthClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.elements.add(4001, make<Truss>);
    broker.elements.add(4003, make<CorotTruss>);
    broker.elements.add(4005, make<TrussSection>);
    broker.elements.add(5000, make<ZeroLength>);
    broker.elements.add(5001, make<ZeroLengthSection>);
    broker.elements.add(5002, make<ZeroLengthND>);
    broker.elements.add(5007, make<CoupledZeroLength>);
    broker.elements.add(2519, make<ElasticTubularJoint>);
    broker.elements.add(9902, make<Joint2D>);
    // the constraints with which a plane joint ties its external nodes to its internal node
    broker.mpConstraints.add(5, [] { return static_cast<MP_Constraint *>(new MP_Joint2D()); });
    // the spatial joint has no record, nor its constraints
    broker.elements.nameClass(9903, "Joint3D");
    broker.mpConstraints.nameClass(7, "MP_Joint3D");
}
