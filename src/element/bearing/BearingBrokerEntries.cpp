/*
 * Registers a factory function with the broker under a class tag for each friction model and
 * bearing that a record can restore. Such an object is created empty and gets its values
 * afterwards from its own recvSelf.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/ElastomericBearing2d.h"
#include "element/bearing/ElastomericBearing3d.h"
#include "element/bearing/FlatSliderSimple2d.h"
#include "element/bearing/FlatSliderSimple3d.h"
#include "element/bearing/SingleFPSimple2d.h"
#include "element/bearing/SingleFPSimple3d.h"
#include "element/bearing/TwoNodeLink.h"
#include "element/bearing/VDependentFriction.h"
#include "element/bearing/VPDependentFriction.h"

namespace {
// T needs a default constructor. The return type is the base pointer, so the instances for
// different models share one function type.
template <class T> FrictionModel *make() { return new T(); }
template <class T> Element *makeElement() { return new T(); }
}  // namespace

// The bearing elements and friction models whose records can rebuild them.
void enterBearingClasses(FEM_ObjectBrokerAllClasses &broker) {
    // The number has to equal the class tag that the class passes to its base, as CoulombFriction
    // does with 1.
    broker.frictionModels.add(1, make<CoulombFriction>);
    broker.frictionModels.add(2, make<VDependentFriction>);
    broker.frictionModels.add(3, make<VPDependentFriction>);
    broker.elements.add(5100, makeElement<FlatSliderSimple2d>);
    broker.elements.add(5101, makeElement<FlatSliderSimple3d>);
    broker.elements.add(5104, makeElement<SingleFPSimple2d>);
    broker.elements.add(5105, makeElement<SingleFPSimple3d>);
    // Here the 3d bearing has the lower tag, unlike the slider pairs above; both match the
    // constructors of the two classes.
    broker.elements.add(9904, makeElement<ElastomericBearing3d>);
    broker.elements.add(9905, makeElement<ElastomericBearing2d>);
    broker.elements.add(9906, makeElement<TwoNodeLink>);
    // the triple pendulum bearings have no record
    broker.elements.nameClass(20, "TFP_Bearing");
    broker.elements.nameClass(21, "TFP_Bearing2d");
}
