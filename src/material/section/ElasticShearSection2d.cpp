/*
 * Plane elastic section with axial, bending and shear response, uncoupled so that a resultant is
 * one stiffness times one deformation. diagonal() supplies the three stiffnesses from the current
 * properties, in the order that getType() reports. For sensitivity work, setParameter() turns a
 * property name into an id, activateParameter() stores that id, and
 * getStressResultantSensitivity() differentiates for it. sendSelf() and recvSelf() move the
 * properties and the committed deformation through a Channel as one flat record, so both must keep
 * the same layout.
 */
#include "material/section/ElasticShearSection2d.h"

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

// Built once, on the first call, then shared by reference. The position of a code fixes the
// meaning of that index in the deformation, the resultant and diagonal(): index 0 is axial, 1
// bending, 2 shear.
static const ID &codeID() {
    static ID code = [] {
        ID c(3);
        c(0) = 2;
        c(1) = 1;
        c(2) = 3;
        return c;
    }();
    return code;
}

ElasticShearSection2d::ElasticShearSection2d(int tag, double E_, double A_, double I_, double G_, double alpha_)
    : ElasticDiagonalSection<3>(tag, 33), E(E_), A(A_), I(I_), G(G_), alpha(alpha_), parameterID(0) {
    if (E <= 0.0) {
        errorStream << "ElasticShearSection2d::ElasticShearSection2d -- Input E <= 0.0 ... setting E to 1.0\n";
        E = 1.0;
    }
    if (A <= 0.0) {
        errorStream << "ElasticShearSection2d::ElasticShearSection2d -- Input A <= 0.0 ... setting A to 1.0\n";
        A = 1.0;
    }
    if (I <= 0.0) {
        errorStream << "ElasticShearSection2d::ElasticShearSection2d -- Input I <= 0.0 ... setting I to 1.0\n";
        I = 1.0;
    }
}

// Starts with zero stiffness; recvSelf() has to fill the properties before the reciprocals in the
// flexibility mean anything.
ElasticShearSection2d::ElasticShearSection2d()
    : ElasticDiagonalSection<3>(0, 33), E(0.0), A(0.0), I(0.0), G(0.0), alpha(0.0), parameterID(0) {}

// Computed from the fields on each call. E = 200, A = 10, I = 50, G = 80, alpha = 0.5 give 2000,
// 10000 and 400.
void ElasticShearSection2d::diagonal(double *k) const {
    k[0] = E*A;
    k[1] = E*I;
    k[2] = G*A*alpha;
}

// The caller owns the new section. The constructor takes only tag and properties, so the committed
// state and the active parameter are set afterwards.
SectionForceDeformation *ElasticShearSection2d::getCopy() {
    ElasticShearSection2d *c = new ElasticShearSection2d(getTag(), E, A, I, G, alpha);
    c->committedDeformation = committedDeformation;
    c->parameterID = parameterID;
    return c;
}

const ID &ElasticShearSection2d::getType() { return codeID(); }

// d(resultant)/d(active parameter) at the trial deformation, in its own vector so the resultant
// handed out earlier stays intact.
const Vector &ElasticShearSection2d::getStressResultantSensitivity(int, bool) {
    static Vector ds(3);
    // The buffer is shared by the sections of this class: a result lasts until the next call, and
    // entries left by another parameter must be cleared first.
    ds.Zero();
    const Vector &e = trialDeformation;
    (void)e;
    switch (parameterID) {
    case 1:
        ds(0) = A*e(0);
        ds(1) = I*e(1);
        break;
    // The area enters both the axial and the shear stiffness. With E = 200, G = 80, alpha = 0.5,
    // e(0) = 0.001 and e(2) = 0.002, the entries are 0.2 and 0.08.
    case 2:
        ds(0) = E*e(0);
        ds(2) = alpha*G*e(2);
        break;
    case 3:
        ds(1) = E*e(1);
        break;
    case 4:
        ds(2) = alpha*A*e(2);
        break;
    case 5:
        ds(2) = G*A*e(2);
        break;
    default: break;
    }
    return ds;
}

const Matrix &ElasticShearSection2d::getInitialTangentSensitivity(int) {
    static Matrix zero(3, 3);
    return zero;
}

// The ids handed out here must match the switches in updateParameter() and
// getStressResultantSensitivity() and the range in givesSensitivity(). Names are compared exactly,
// case included; an unknown one gives -1.
int ElasticShearSection2d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "E") == 0) {
        param.setValue(E);
        return param.addTarget(1, this);
    }
    if (strcmp(argv[0], "A") == 0) {
        param.setValue(A);
        return param.addTarget(2, this);
    }
    if (strcmp(argv[0], "I") == 0) {
        param.setValue(I);
        return param.addTarget(3, this);
    }
    if (strcmp(argv[0], "G") == 0) {
        param.setValue(G);
        return param.addTarget(4, this);
    }
    if (strcmp(argv[0], "alpha") == 0) {
        param.setValue(alpha);
        return param.addTarget(5, this);
    }
    return -1;
}

int ElasticShearSection2d::updateParameter(int id, Information &info) {
    double v = info.getDouble();
    switch (id) {
    case 1: E = v; break;
    case 2: A = v; break;
    case 3: I = v; break;
    case 4: G = v; break;
    case 5: alpha = v; break;
    default: break;
    }
    return 0;
}

// An id without a case in the sensitivity switch, such as the initial 0, yields a zero vector.
int ElasticShearSection2d::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void ElasticShearSection2d::Print(TVL_Stream &s, int flag) {
    s << "ElasticShearSection2d, tag: " << getTag() << "\n";
    s << "\tE: " << E << "\n";
    s << "\tA: " << A << "\n";
    s << "\tI: " << I << "\n";
    s << "\tG: " << G << "\n";
    s << "\talpha: " << alpha << "\n";
}

// Record: one Vector of 9 (tag, E, A, I, G, alpha, the committed deformation).
int ElasticShearSection2d::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(9);
    data(0) = getTag();
    data(1) = E;
    data(2) = A;
    data(3) = I;
    data(4) = G;
    data(5) = alpha;
    for (int i = 0; i < 3; i++)
        data(6 + i) = committedDeformation(i);
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticShearSection2d::sendSelf -- failed to send data\n";
    return res;
}

int ElasticShearSection2d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(9);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticShearSection2d::recvSelf -- failed to receive data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticShearSection2d::recvSelf -- failed to receive data\n";
        return -1;
    }
    // The checks come before the first assignment, so a rejected record leaves tag, properties and
    // committed deformation as they were.
    if (!MaterialRecordChecks::stored(data, "ElasticShearSection2d", stored0,
                                      {{1, "E"}, {2, "A"}, {3, "Iz"}, {4, "G", RecordChecks::positive},
                                       {5, "alpha", RecordChecks::positive}}) ||
        !RecordChecks::finiteEntries(data, "ElasticShearSection2d", stored0, "committed deformation", 6, 9))
        return -1;
    setTag(stored0);
    E = data(1);
    A = data(2);
    I = data(3);
    G = data(4);
    alpha = data(5);
    for (int i = 0; i < 3; i++)
        committedDeformation(i) = data(6 + i);
    return res;
}
