/*
 * Carries a concentrated load on a 3-d beam (two transverse components, one axial, one relative
 * position) to whoever reads it and across a channel. getData packs the values in the order Py,
 * Pz, Px, x and reports type 6. The channel record starts with Px instead, so the two layouts must
 * not be mixed, and a change to the slots in sendSelf needs the same change in recvSelf.
 */
#include "domain/Beam3dPointLoad.h"
#include "core/StandardStream.h"
#include "channel/Channel.h"

#include "core/RecordChecks.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

// One buffer serves all objects of the class: the reference from getData holds its values only
// until getData runs on another point load.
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

// Record: a Vector of 6, (Px, Py, Pz, x, element tag, load tag). The load's own tag
// follows the element tag: without it the loads of a pattern would all come back as tag 0, and
// a pattern holds one load per tag.
int Beam3dPointLoad::sendSelf(int commitTag, Channel &theChannel) {
    static Vector record(6);
    record(0) = Px;
    record(1) = Py;
    record(2) = Pz;
    record(3) = x;
    record(4) = eleTag;
    record(5) = getTag();
    int res = theChannel.sendVector(getDbTag(), commitTag, record);
    if (res < 0) errorStream << "Beam3dPointLoad::sendSelf - failed to send data\n";
    return res;
}

int Beam3dPointLoad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector record(6);
    int res = theChannel.recvVector(getDbTag(), commitTag, record);
    if (res < 0) {
        errorStream << "Beam3dPointLoad::recvSelf - failed to receive data\n";
        return res;
    }
    int element, tag;
    // Both tags go to locals first, so a refused record leaves the load's own tags as they were.
    if (!RecordChecks::storedInts(record, 4, {&element, &tag})) {
        errorStream << "Beam3dPointLoad::recvSelf - failed to receive data\n";
        return -1;
    }
    // Only x carries a further limit, being a fraction of the beam length.
    if (!RecordChecks::storedDoubles(
            record, "Beam3dPointLoad", tag,
            {{0, &Px, "Px"}, {1, &Py, "Py"}, {2, &Pz, "Pz"}, {3, &x, "x", RecordChecks::unitClosed}}))
        return -1;
    eleTag = element;
    setTag(tag);
    return 0;
}

void Beam3dPointLoad::Print(TVL_Stream &s, int) {
    s << "Beam3dPointLoad - Reference load"
      << "\n";
    s << "  Transverse (y): " << Py << "\n";
    s << "  Transverse (z): " << Pz << "\n";
    s << "  Axial (x):      " << Px << "\n";
    s << "  Element: " << eleTag << "\n";
}
