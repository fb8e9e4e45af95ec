/*
 * Fills the broker's element table with one factory function per integer key, so that a key can be
 * turned into an empty element whose data is set afterwards, as by its recvSelf.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/solid/BbarBrick.h"
#include "element/solid/BbarBrickWithSensitivity.h"
#include "element/solid/Brick.h"
#include "element/solid/ConstantPressureVolumeQuad.h"
#include "element/solid/EnhancedQuad.h"
#include "element/solid/FourNodeQuad.h"
#include "element/solid/FourNodeQuad3d.h"
#include "element/solid/FourNodeQuadWithSensitivity.h"
#include "element/solid/NineNodeMixedQuad.h"
#include "element/solid/Tri31.h"
#include "element/solid/Twenty_Node_Brick.h"

namespace {
// Every instantiation has the same signature whatever T is, so one table can hold them all. T
// needs a default constructor, and whoever calls the function takes over the new object.
template <class T> Element *make() { return new T(); }
}  // namespace

// The solid elements whose records can rebuild them.
void enterSolidClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.elements.add(1010, make<FourNodeQuad>);
    broker.elements.add(1011, make<FourNodeQuad3d>);
    broker.elements.add(3457, make<BbarBrick>);
    broker.elements.add(3458, make<Brick>);
    broker.elements.add(1012, make<Tri31>);
    broker.elements.add(3459, make<EnhancedQuad>);
    broker.elements.add(3456, make<ConstantPressureVolumeQuad>);
    broker.elements.add(3359, make<NineNodeMixedQuad>);
    broker.elements.add(7014, make<Twenty_Node_Brick>);
    broker.elements.add(100000011, make<FourNodeQuadWithSensitivity>);
    broker.elements.add(1984587234, make<BbarBrickWithSensitivity>);
}
