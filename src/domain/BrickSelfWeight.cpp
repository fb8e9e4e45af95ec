/*
 * Tells a brick element to apply its own weight, holding nothing beyond its tag and the element's.
 * getData answers type 7 with a single zero, and neither channel method moves a record: sendSelf
 * hands the refusal to the channel, recvSelf returns -1.
 */
#include "domain/BrickSelfWeight.h"

#include "channel/Channel.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

Vector BrickSelfWeight::data(1);

BrickSelfWeight::BrickSelfWeight(int tag, int theElementTag) : ElementalLoad(tag, 7, theElementTag) {}

BrickSelfWeight::BrickSelfWeight() : ElementalLoad(7) {}

BrickSelfWeight::~BrickSelfWeight() = default;

const Vector &BrickSelfWeight::getData(int &type) {
    type = 7;
    data(0) = 0.0;
    return data;
}

// No record: the load cannot be sent, nor rebuilt on the other side.
int BrickSelfWeight::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("elemental load", getTag(), "BrickSelfWeight", "it has no record");
}

int BrickSelfWeight::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void BrickSelfWeight::Print(TVL_Stream &s, int) {
    s << "BrickSelfWeight...";
    s << "  element acted on: " << eleTag << "\n";
}
