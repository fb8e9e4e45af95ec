/*
 * Presents a surface load to an element as type 9 with a single zero; the pressure itself is not
 * held here. It does not travel: sendSelf returns the channel's refusal and recvSelf fails with
 * -1.
 */
#include "domain/SurfaceLoader.h"

#include "channel/Channel.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

Vector SurfaceLoader::data(1);

SurfaceLoader::SurfaceLoader(int tag, int theElementTag) : ElementalLoad(tag, 9, theElementTag) {}

SurfaceLoader::SurfaceLoader() : ElementalLoad(9) {}

SurfaceLoader::~SurfaceLoader() = default;

// The returned vector is shared by all instances, so callers should read it and not store values
// in it.
const Vector &SurfaceLoader::getData(int &type) {
    type = 9;
    data(0) = 0.0;
    return data;
}

// No record: the load cannot be sent, nor rebuilt on the other side.
int SurfaceLoader::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("elemental load", getTag(), "SurfaceLoader", "it has no record");
}

int SurfaceLoader::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void SurfaceLoader::Print(TVL_Stream &s, int) {
    s << "SurfaceLoader...";
    s << "  element acted on: " << eleTag << "\n";
}
