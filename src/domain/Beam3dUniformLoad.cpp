#include "domain/Beam3dUniformLoad.h"

#include "core/TVL_Stream.h"
#include "core/Vector.h"

Vector Beam3dUniformLoad::data(3);

Beam3dUniformLoad::Beam3dUniformLoad(int tag, double wY, double wZ, double wX, int theElementTag)
    : ElementalLoad(tag, 5, theElementTag), wy(wY), wz(wZ), wx(wX) {}

Beam3dUniformLoad::Beam3dUniformLoad() : ElementalLoad(5), wy(0.0), wz(0.0), wx(0.0) {}

Beam3dUniformLoad::~Beam3dUniformLoad() = default;

const Vector &Beam3dUniformLoad::getData(int &type) {
    type = 5;
    data(0) = wy;
    data(1) = wz;
    data(2) = wx;
    return data;
}

int Beam3dUniformLoad::sendSelf(int, Channel &) { return -1; }

int Beam3dUniformLoad::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void Beam3dUniformLoad::Print(TVL_Stream &s, int) {
    s << "Beam3dUniformLoad - Reference load"
      << "\n";
    s << "  Transverse (y): " << wy << "\n";
    s << "  Transverse (z): " << wz << "\n";
    s << "  Axial (x):      " << wx << "\n";
    s << "  Element  : " << eleTag << "\n";
}
