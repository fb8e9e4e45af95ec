/*
 * Holds a uniform beam load with a transverse and an axial part, passed to the element as a vector
 * and sent through a channel with its tags. setParameter() maps names to code 1 (transverse) or 2
 * (axial); updateParameter() changes the value by that code, and the code given to
 * activateParameter() decides what getSensitivityData() returns.
 */
#include "domain/Beam2dUniformLoad.h"
#include "core/StandardStream.h"
#include "channel/Channel.h"

#include <cstring>
#include "core/RecordChecks.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

// Shared by all loads of this class: a returned reference holds only until getData() is called on
// another load.
Vector Beam2dUniformLoad::data(2);
Vector Beam2dUniformLoad::sensitivityData(2);

Beam2dUniformLoad::Beam2dUniformLoad(int tag, double wt, double wa, int theElementTag)
    : ElementalLoad(tag, 3, theElementTag), wTrans(wt), wAxial(wa), parameterID(0) {}

Beam2dUniformLoad::Beam2dUniformLoad() : ElementalLoad(3), wTrans(0.0), wAxial(0.0), parameterID(0) {}

Beam2dUniformLoad::~Beam2dUniformLoad() = default;

const Vector &Beam2dUniformLoad::getData(int &type) {
    type = 3;
    data(0) = wTrans;
    data(1) = wAxial;
    return data;
}

// Record: a Vector of 4, (wTrans, wAxial, element tag, load tag). The load's own tag
// follows the element tag: without it the loads of a pattern would all come back as tag 0, and
// a pattern holds one load per tag.
int Beam2dUniformLoad::sendSelf(int commitTag, Channel &theChannel) {
    static Vector record(4);
    record(0) = wTrans;
    record(1) = wAxial;
    record(2) = eleTag;
    record(3) = getTag();
    int res = theChannel.sendVector(getDbTag(), commitTag, record);
    if (res < 0) errorStream << "Beam2dUniformLoad::sendSelf - failed to send data\n";
    return res;
}

int Beam2dUniformLoad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector record(4);
    int res = theChannel.recvVector(getDbTag(), commitTag, record);
    if (res < 0) {
        errorStream << "Beam2dUniformLoad::recvSelf - failed to receive data\n";
        return res;
    }
    int element, tag;
    // The two tags start at index 2, behind the load values. They are read first because the next
    // check is given the load's tag.
    if (!RecordChecks::storedInts(record, 2, {&element, &tag})) {
        errorStream << "Beam2dUniformLoad::recvSelf - failed to receive data\n";
        return -1;
    }
    if (!RecordChecks::storedDoubles(record, "Beam2dUniformLoad", tag,
                                     {{0, &wTrans, "wTrans"}, {1, &wAxial, "wAxial"}}))
        return -1;
    // Reached only when the whole record has passed, so a refused record leaves the tags as they
    // were.
    eleTag = element;
    setTag(tag);
    return 0;
}

void Beam2dUniformLoad::Print(TVL_Stream &s, int) {
    s << "Beam2dUniformLoad - Reference load"
      << "\n";
    s << "  Transverse: " << wTrans << "\n";
    s << "  Axial:      " << wAxial << "\n";
    s << "  Element acted on: " << eleTag << "\n";
}

int Beam2dUniformLoad::setParameter(const char **argv, int argc, Parameter &param) {
    // Tested first, since argv[0] may be read only when there is a word.
    if (argc < 1) return -1;
    if (std::strcmp(argv[0], "wTrans") == 0 || std::strcmp(argv[0], "wy") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "wAxial") == 0 || std::strcmp(argv[0], "wx") == 0)
        return param.addTarget(2, this);
    // An unknown name registers no target.
    return -1;
}

int Beam2dUniformLoad::updateParameter(int code, Information &info) {
    switch (code) {
    case 1:
        wTrans = info.theDouble;
        return 0;
    case 2:
        wAxial = info.theDouble;
        return 0;
    default:
        return -1;
    }
}

int Beam2dUniformLoad::activateParameter(int code) {
    // Stored unchecked: a code other than 1 or 2 gives a zero sensitivity vector.
    parameterID = code;
    return 0;
}

const Vector &Beam2dUniformLoad::getSensitivityData(int) {
    // The vector is shared, so entries left by an earlier call must be cleared. With code 2 the
    // result is (0, 1).
    sensitivityData.Zero();
    if (parameterID == 1) sensitivityData(0) = 1.0;
    if (parameterID == 2) sensitivityData(1) = 1.0;
    return sensitivityData;
}
