/*
 * Enters each u-p element class in the broker's element table under its class tag, with a function
 * that makes an empty element, so that a receiver can build one from the tag alone.
 */
#include "channel/broker/BrokerEntries.h"

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "element/up/BBarBrickUP.h"
#include "element/up/BBarFourNodeQuadUP.h"
#include "element/up/BrickUP.h"
#include "element/up/FourNodeQuadUP.h"
#include "element/up/NineFourNodeQuadUP.h"
#include "element/up/TwentyEightNodeBrickUP.h"

namespace {
template <class T> Element *make() { return new T(); }
}  // namespace

// The porous-media (u-p) elements.
void enterPorousClasses(FEM_ObjectBrokerAllClasses &broker) {
    broker.elements.add(7005, make<FourNodeQuadUP>);
    broker.elements.add(7011, make<BrickUP>);
    broker.elements.add(7012, make<NineFourNodeQuadUP>);
    // Must stay equal to the 7013 that both TwentyEightNodeBrickUP constructors pass to Element.
    broker.elements.add(7013, make<TwentyEightNodeBrickUP>);
    broker.elements.add(7015, make<BBarFourNodeQuadUP>);
    broker.elements.add(7016, make<BBarBrickUP>);
}
