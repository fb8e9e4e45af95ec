#include "domain/SurfaceLoader.h"

#include "core/TVL_Stream.h"
#include "core/Vector.h"

Vector SurfaceLoader::data(1);

SurfaceLoader::SurfaceLoader(int tag, int theElementTag) : ElementalLoad(tag, 9, theElementTag) {}

SurfaceLoader::SurfaceLoader() : ElementalLoad(9) {}

SurfaceLoader::~SurfaceLoader() = default;

const Vector &SurfaceLoader::getData(int &type) {
    type = 9;
    data(0) = 0.0;
    return data;
}

int SurfaceLoader::sendSelf(int, Channel &) { return -1; }

int SurfaceLoader::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void SurfaceLoader::Print(TVL_Stream &s, int) {
    s << "SurfaceLoader...";
    s << "  element acted on: " << eleTag << "\n";
}
