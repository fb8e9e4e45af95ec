#include "domain/Beam3dPointLoad.h"

#include "core/TVL_Stream.h"
#include "core/Vector.h"

Vector Beam3dPointLoad::data(4);

Beam3dPointLoad::Beam3dPointLoad(int tag, double py, double pz, double dist, int theElementTag, double px)
    : ElementalLoad(tag, 6, theElementTag), Py(py), Pz(pz), Px(px), x(dist) {}

Beam3dPointLoad::Beam3dPointLoad() : ElementalLoad(6), Py(0.0), Pz(0.0), Px(0.0), x(0.0) {}

Beam3dPointLoad::~Beam3dPointLoad() = default;

const Vector &Beam3dPointLoad::getData(int &type) {
    type = 6;
    data(0) = Py;
    data(1) = Pz;
    data(2) = Px;
    data(3) = x;
    return data;
}

int Beam3dPointLoad::sendSelf(int, Channel &) { return -1; }

int Beam3dPointLoad::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void Beam3dPointLoad::Print(TVL_Stream &s, int) {
    s << "Beam3dPointLoad - Reference load"
      << "\n";
    s << "  Transverse (y): " << Py << "\n";
    s << "  Transverse (z): " << Pz << "\n";
    s << "  Axial (x):      " << Px << "\n";
    s << "  Element: " << eleTag << "\n";
}
