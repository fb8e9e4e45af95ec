/*
 * Carries a load spread evenly along a 3-d beam, given per unit length along its two transverse
 * directions and its axis. getData hands out the values as wy, wz, wx with type 5, while the
 * channel record holds wx first and then the tags. sendSelf and recvSelf share that record layout,
 * so neither can change alone.
 */
#include "domain/Beam3dUniformLoad.h"
#include "core/StandardStream.h"
#include "channel/Channel.h"

#include "core/RecordChecks.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

// Shared by all uniform loads: copy what getData returns before asking another load for its data.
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

// Record: a Vector of 5, (wx, wy, wz, element tag, load tag). The load's own tag
// follows the element tag: without it the loads of a pattern would all come back as tag 0, and
// a pattern holds one load per tag.
int Beam3dUniformLoad::sendSelf(int commitTag, Channel &theChannel) {
    static Vector record(5);
    record(0) = wx;
    record(1) = wy;
    record(2) = wz;
    record(3) = eleTag;
    record(4) = getTag();
    int res = theChannel.sendVector(getDbTag(), commitTag, record);
    if (res < 0) errorStream << "Beam3dUniformLoad::sendSelf - failed to send data\n";
    return res;
}

int Beam3dUniformLoad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector record(5);
    int res = theChannel.recvVector(getDbTag(), commitTag, record);
    if (res < 0) {
        errorStream << "Beam3dUniformLoad::recvSelf - failed to receive data\n";
        return res;
    }
    int element, tag;
    // The element tag is read from slot 3 and the load tag from slot 4, into locals. The members
    // eleTag and tag are set only after the three load values have passed too, so a refused record
    // changes neither.
    if (!RecordChecks::storedInts(record, 3, {&element, &tag})) {
        errorStream << "Beam3dUniformLoad::recvSelf - failed to receive data\n";
        return -1;
    }
    if (!RecordChecks::storedDoubles(record, "Beam3dUniformLoad", tag,
                                     {{0, &wx, "wx"}, {1, &wy, "wy"}, {2, &wz, "wz"}}))
        return -1;
    eleTag = element;
    setTag(tag);
    return 0;
}

void Beam3dUniformLoad::Print(TVL_Stream &s, int) {
    s << "Beam3dUniformLoad - Reference load"
      << "\n";
    s << "  Transverse (y): " << wy << "\n";
    s << "  Transverse (z): " << wz << "\n";
    s << "  Axial (x):      " << wx << "\n";
    s << "  Element  : " << eleTag << "\n";
}
