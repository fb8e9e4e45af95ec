/*
 * Holds four temperature changes of a beam element and returns them with the load type as a
 * vector. The shorter constructors fill in the repeated values, and transfer through a channel is
 * declined in both directions.
 */
#include "domain/Beam2dTempLoad.h"

#include "channel/Channel.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

// One vector serves all loads of this class, so the next getData() call on any of them overwrites
// the values returned before.
Vector Beam2dTempLoad::data(4);

Beam2dTempLoad::Beam2dTempLoad(int tag, double Ttop1, double Tbot1, double Ttop2, double Tbot2,
                               int theElementTag)
    : ElementalLoad(tag, 8, theElementTag), ThermalT1(Ttop1), ThermalB1(Tbot1), ThermalT2(Ttop2),
      ThermalB2(Tbot2) {}

// Both ends get the same pair: (10, 4) is stored as (10, 4, 10, 4).
Beam2dTempLoad::Beam2dTempLoad(int tag, double Ttop, double Tbot, int theElementTag)
    : Beam2dTempLoad(tag, Ttop, Tbot, Ttop, Tbot, theElementTag) {}

// One change for the whole beam, with no difference between top and bottom or between the ends.
Beam2dTempLoad::Beam2dTempLoad(int tag, double T, int theElementTag)
    : Beam2dTempLoad(tag, T, T, T, T, theElementTag) {}

Beam2dTempLoad::Beam2dTempLoad()
    : ElementalLoad(8), ThermalT1(0.0), ThermalB1(0.0), ThermalT2(0.0), ThermalB2(0.0) {}

Beam2dTempLoad::~Beam2dTempLoad() = default;

const Vector &Beam2dTempLoad::getData(int &type) {
    type = 8;
    data(0) = ThermalT1;
    data(1) = ThermalB1;
    data(2) = ThermalT2;
    data(3) = ThermalB2;
    return data;
}

// No record: the load cannot be sent, nor rebuilt on the other side.
int Beam2dTempLoad::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("elemental load", getTag(), "Beam2dTempLoad", "it has no record");
}

// Fails without touching the channel or the load.
int Beam2dTempLoad::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void Beam2dTempLoad::Print(TVL_Stream &s, int) {
    s << "Beam2dTempLoad - reference load : " << ThermalT1
      << " change in temp at top of node 1 : " << ThermalB1 << " change in temp at bottom of node 1\n";
    s << ThermalT2 << " change in temp at top of node 2 : " << ThermalB2
      << " change in temp at bottom of node 2\n";
    s << "  element acted on: " << eleTag << "\n";
}
