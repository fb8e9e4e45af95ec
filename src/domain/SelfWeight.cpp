/*
 * Presents self-weight to an element as type 10 with a single zero, and does not travel: sendSelf
 * returns the channel's refusal and recvSelf fails with -1.
 */
#include "domain/SelfWeight.h"

#include "channel/Channel.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

Vector SelfWeight::data(1);

SelfWeight::SelfWeight(int tag, int theElementTag) : ElementalLoad(tag, 10, theElementTag) {}

SelfWeight::SelfWeight() : ElementalLoad(10) {}

SelfWeight::~SelfWeight() = default;

// The returned vector is shared by all instances, so callers should read it and not store values
// in it.
const Vector &SelfWeight::getData(int &type) {
    type = 10;
    data(0) = 0.0;
    return data;
}

// No record: the load cannot be sent, nor rebuilt on the other side.
int SelfWeight::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("elemental load", getTag(), "SelfWeight", "it has no record");
}

int SelfWeight::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void SelfWeight::Print(TVL_Stream &s, int) {
    s << "SelfWeight...";
    s << "  element acted on: " << eleTag << "\n";
}
