/*
 * Holds a point load on a beam element and hands its values over as a vector, for the element to
 * read or for a channel to carry. Parameter codes 1 to 3 tie the rest together: setParameter()
 * turns a name into a code, updateParameter() changes that value, and activateParameter() selects
 * the one by which getSensitivityData() differentiates.
 */
#include "domain/Beam2dPointLoad.h"
#include "core/StandardStream.h"
#include "channel/Channel.h"

#include <cstring>
#include "core/RecordChecks.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

// Shared by all loads of this class: the reference from getData() shows the values of the latest
// call, so use or copy them before asking another load.
Vector Beam2dPointLoad::data(3);
Vector Beam2dPointLoad::sensitivityData(3);

Beam2dPointLoad::Beam2dPointLoad(int tag, double Pt, double dist, int theElementTag, double Pa)
    : ElementalLoad(tag, 4, theElementTag), Ptrans(Pt), Paxial(Pa), x(dist), parameterID(0) {}

Beam2dPointLoad::Beam2dPointLoad() : ElementalLoad(4), Ptrans(0.0), Paxial(0.0), x(0.0), parameterID(0) {}

Beam2dPointLoad::~Beam2dPointLoad() = default;

const Vector &Beam2dPointLoad::getData(int &type) {
    type = 4;
    data(0) = Ptrans;
    data(1) = Paxial;
    data(2) = x;
    return data;
}

// Record: a Vector of 5, (Ptrans, Paxial, x, element tag, load tag). The load's own tag
// follows the element tag: without it the loads of a pattern would all come back as tag 0, and
// a pattern holds one load per tag.
int Beam2dPointLoad::sendSelf(int commitTag, Channel &theChannel) {
    static Vector record(5);
    record(0) = Ptrans;
    record(1) = Paxial;
    record(2) = x;
    // Tags travel as doubles beside the load values and are turned back into integers on receipt.
    record(3) = eleTag;
    record(4) = getTag();
    int res = theChannel.sendVector(getDbTag(), commitTag, record);
    if (res < 0) errorStream << "Beam2dPointLoad::sendSelf - failed to send data\n";
    return res;
}

int Beam2dPointLoad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector record(5);
    int res = theChannel.recvVector(getDbTag(), commitTag, record);
    if (res < 0) {
        errorStream << "Beam2dPointLoad::recvSelf - failed to receive data\n";
        return res;
    }
    int element, tag;
    // The tags are read first because storedDoubles() is given the load's tag.
    if (!RecordChecks::storedInts(record, 3, {&element, &tag})) {
        errorStream << "Beam2dPointLoad::recvSelf - failed to receive data\n";
        return -1;
    }
    if (!RecordChecks::storedDoubles(
            record, "Beam2dPointLoad", tag,
            {{0, &Ptrans, "Ptrans"}, {1, &Paxial, "Paxial"}, {2, &x, "x", RecordChecks::unitClosed}}))
        return -1;
    // The tags are set only after both checks have passed.
    eleTag = element;
    setTag(tag);
    return 0;
}

void Beam2dPointLoad::Print(TVL_Stream &s, int) {
    s << "Beam2dPointLoad - reference load : (" << Ptrans << ", " << Paxial << ") acting at : " << x
      << " relative to length\n";
    s << "  element acted on: " << eleTag << "\n";
}

// An unknown word answers -1 (not recognised), so that a composite asking its parts in turn
// does not stop at this load.
int Beam2dPointLoad::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1) return -1;
    if (std::strcmp(argv[0], "Ptrans") == 0 || std::strcmp(argv[0], "P") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "Paxial") == 0 || std::strcmp(argv[0], "N") == 0)
        return param.addTarget(2, this);
    if (std::strcmp(argv[0], "x") == 0) return param.addTarget(3, this);
    return -1;
}

int Beam2dPointLoad::updateParameter(int code, Information &info) {
    switch (code) {
    case 1:
        Ptrans = info.theDouble;
        return 0;
    case 2:
        Paxial = info.theDouble;
        return 0;
    case 3:
        x = info.theDouble;
        return 0;
    default:
        return -1;
    }
}

// Any code is accepted; one outside 1 to 3, such as 0, makes the sensitivity vector zero.
int Beam2dPointLoad::activateParameter(int code) {
    parameterID = code;
    return 0;
}

const Vector &Beam2dPointLoad::getSensitivityData(int) {
    sensitivityData.Zero();
    // Each entry of data is itself a parameter, so its derivative is 1 and the others are 0. With
    // code 2 (Paxial) the result is (0, 1, 0).
    if (parameterID >= 1 && parameterID <= 3) sensitivityData(parameterID - 1) = 1.0;
    return sensitivityData;
}
