/*
 * Fills the broker's element table with one entry per contact class, pairing a class tag with a
 * function that builds an empty element of that class.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/contact/BeamContact2D.h"
#include "element/contact/BeamContact2Dp.h"
#include "element/contact/BeamContact3D.h"
#include "element/contact/BeamContact3Dp.h"
#include "element/contact/BeamEndContact3D.h"
#include "element/contact/BeamEndContact3Dp.h"
#include "element/contact/SimpleContact2D.h"
#include "element/contact/SimpleContact3D.h"
#include "element/contact/ZeroLengthContact2D.h"
#include "element/contact/ZeroLengthContact3D.h"
#include "element/contact/ZeroLengthContactNTS2D.h"
#include "element/contact/ZeroLengthInterface2D.h"

namespace {
// Each instantiation is a separate function with the same signature, so elements of different
// classes fit one table. T needs a default constructor, and every call allocates a new object.
template <class T> Element *make() { return new T(); }
}  // namespace

// The contact elements, as empty forms that a record fills.
void enterContactClasses(FEM_ObjectBrokerAllClasses &broker) {
    // The tags have gaps, 13 being followed by 15, so a tag cannot be worked out from its place in
    // the list.
    broker.elements.add(11, make<SimpleContact2D>);
    broker.elements.add(12, make<SimpleContact3D>);
    broker.elements.add(13, make<BeamContact3D>);
    broker.elements.add(15, make<BeamContact2D>);
    broker.elements.add(16, make<BeamEndContact3D>);
    broker.elements.add(24, make<BeamContact2Dp>);
    broker.elements.add(25, make<BeamContact3Dp>);
    broker.elements.add(26, make<BeamEndContact3Dp>);
    broker.elements.add(5003, make<ZeroLengthContact2D>);
    broker.elements.add(5004, make<ZeroLengthContact3D>);
    broker.elements.add(5005, make<ZeroLengthContactNTS2D>);
    broker.elements.add(5006, make<ZeroLengthInterface2D>);
    // Gives the tag a name but no make function.
    broker.elements.nameClass(2105, "PY_Macro2D");  // no record
}
