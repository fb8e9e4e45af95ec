/*
 * Supplies the stiffnesses, parameter handling and record transfer of a linear elastic section
 * with axial and bending response. The base class does the mechanics: it asks diagonal() for the
 * stiffnesses each time a resultant, tangent or flexibility is requested, so a changed property
 * takes effect on the next request. Parameters are known by the numbers 1, 2 and 3 for E, A and I,
 * and the same numbers select the property to update and the derivative to form.
 */
#include "material/section/ElasticSection2d.h"

#include <cstring>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "channel/Channel.h"
#include "core/Vector.h"

// Built once, on first use, and shared by all sections of this class. The order of the codes has
// to follow the order of the stiffnesses in diagonal().
static const ID &codeID() {
    static ID code = [] {
        ID c(2);
        c(0) = 2;
        c(1) = 1;
        return c;
    }();
    return code;
}

ElasticSection2d::ElasticSection2d(int tag, double E_, double A_, double I_)
    : ElasticDiagonalSection<2>(tag, 3), E(E_), A(A_), I(I_), parameterID(0) {
    if (E <= 0.0) {
        errorStream << "ElasticSection2d::ElasticSection2d -- Input E <= 0.0 ... setting E to 1.0\n";
        E = 1.0;
    }
    if (A <= 0.0) {
        errorStream << "ElasticSection2d::ElasticSection2d -- Input A <= 0.0 ... setting A to 1.0\n";
        A = 1.0;
    }
    if (I <= 0.0) {
        errorStream << "ElasticSection2d::ElasticSection2d -- Input I <= 0.0 ... setting I to 1.0\n";
        I = 1.0;
    }
}

// Skips the replacement of zeros done by the other constructor, so the stiffnesses are zero until
// recvSelf or updateParameter sets the properties.
ElasticSection2d::ElasticSection2d()
    : ElasticDiagonalSection<2>(0, 3), E(0.0), A(0.0), I(0.0), parameterID(0) {}

void ElasticSection2d::diagonal(double *k) const {
    k[0] = E*A;
    k[1] = E*I;
}

SectionForceDeformation *ElasticSection2d::getCopy() {
    ElasticSection2d *c = new ElasticSection2d(getTag(), E, A, I);
    // Only the committed deformation is carried over. The copy's trial deformation is zero until
    // it is set or revertToLastCommit is called, and no parameter is active in it.
    c->committedDeformation = committedDeformation;
    return c;
}

const ID &ElasticSection2d::getType() { return codeID(); }

// d(resultant)/d(active parameter) at the trial deformation, in its own vector so the resultant
// handed out earlier stays intact.
const Vector &ElasticSection2d::getStressResultantSensitivity(int, bool) {
    static Vector ds(2);
    ds.Zero();
    const Vector &e = trialDeformation;
    (void)e;
    // The trial deformation is held fixed, so this is the direct derivative only. With E active, A
    // = 2 and an axial strain of 0.001, the first entry is 0.002. With no active parameter the
    // result stays zero.
    switch (parameterID) {
    case 1:
        ds(0) = A*e(0);
        ds(1) = I*e(1);
        break;
    case 2:
        ds(0) = E*e(0);
        break;
    case 3:
        ds(1) = E*e(1);
        break;
    default: break;
    }
    return ds;
}

const Matrix &ElasticSection2d::getInitialTangentSensitivity(int) {
    static Matrix zero(2, 2);
    return zero;
}

int ElasticSection2d::setParameter(const char **argv, int argc, Parameter &param) {
    // An empty argument list must be caught before argv[0] is read.
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "E") == 0) {
        return param.addTarget(1, this);
    }
    if (strcmp(argv[0], "A") == 0) {
        return param.addTarget(2, this);
    }
    if (strcmp(argv[0], "I") == 0) {
        return param.addTarget(3, this);
    }
    return -1;
}

// An unknown number changes nothing and still returns 0.
int ElasticSection2d::updateParameter(int id, Information &info) {
    double v = info.getDouble();
    switch (id) {
    case 1: E = v; break;
    case 2: A = v; break;
    case 3: I = v; break;
    default: break;
    }
    return 0;
}

int ElasticSection2d::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void ElasticSection2d::Print(TVL_Stream &s, int flag) {
    s << "ElasticSection2d, tag: " << getTag() << "\n";
    s << "\tE: " << E << "\n";
    s << "\tA: " << A << "\n";
    s << "\tI: " << I << "\n";
}

// Record: one Vector of 6 (tag, E, A, I, the committed deformation).
int ElasticSection2d::sendSelf(int commitTag, Channel &theChannel) {
    // The buffer is shared by all objects of the class, so every entry is refilled before each
    // send.
    static Vector data(6);
    data(0) = getTag();
    data(1) = E;
    data(2) = A;
    data(3) = I;
    for (int i = 0; i < 2; i++)
        data(4 + i) = committedDeformation(i);
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticSection2d::sendSelf -- failed to send data\n";
    return res;
}

int ElasticSection2d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(6);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticSection2d::recvSelf -- failed to receive data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticSection2d::recvSelf -- failed to receive data\n";
        return -1;
    }
    if (!MaterialRecordChecks::stored(data, "ElasticSection2d", stored0,
                                      {{1, "E"}, {2, "A"}, {3, "Iz"}, {4, "committed deformation 0"},
                                       {5, "committed deformation 1"}}))
        return -1;
    // Reached only with an accepted record; every earlier return leaves the section unchanged. The
    // trial deformation is not part of the record and keeps its value until the next trial or
    // revertToLastCommit.
    setTag(stored0);
    E = data(1);
    A = data(2);
    I = data(3);
    for (int i = 0; i < 2; i++)
        committedDeformation(i) = data(4 + i);
    return res;
}
