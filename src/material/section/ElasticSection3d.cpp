/*
 * Supplies the stiffnesses, parameter handling and record transfer of a linear elastic section
 * with axial force, bending about two axes and torsion. The four responses are uncoupled, so the
 * base class needs only the stiffness list from diagonal() to form forces, tangent and
 * flexibility. One index order runs through the type codes, the stiffnesses, the deformations and
 * the derivatives. Parameter numbers 1 to 6 stand for E, A, Iz, Iy, G and J and have to agree
 * between registration, update and differentiation.
 */
#include "material/section/ElasticSection3d.h"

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

// The list is filled by a lambda on the first call and then reused. Callers get a reference to
// this one shared object.
static const ID &codeID() {
    static ID code = [] {
        ID c(4);
        c(0) = 2;
        c(1) = 1;
        c(2) = 4;
        c(3) = 6;
        return c;
    }();
    return code;
}

ElasticSection3d::ElasticSection3d(int tag, double E_, double A_, double Iz_, double Iy_, double G_, double J_)
    : ElasticDiagonalSection<4>(tag, 4), E(E_), A(A_), Iz(Iz_), Iy(Iy_), G(G_), J(J_), parameterID(0) {
    // Each property is tested separately, so one bad value does not disturb the others. The
    // replacement by 1.0 keeps every stiffness product above zero for ordinary input, which the
    // reciprocals in the flexibility need.
    if (E <= 0.0) {
        errorStream << "ElasticSection3d::ElasticSection3d -- Input E <= 0.0 ... setting E to 1.0\n";
        E = 1.0;
    }
    if (A <= 0.0) {
        errorStream << "ElasticSection3d::ElasticSection3d -- Input A <= 0.0 ... setting A to 1.0\n";
        A = 1.0;
    }
    if (Iz <= 0.0) {
        errorStream << "ElasticSection3d::ElasticSection3d -- Input Iz <= 0.0 ... setting Iz to 1.0\n";
        Iz = 1.0;
    }
    if (Iy <= 0.0) {
        errorStream << "ElasticSection3d::ElasticSection3d -- Input Iy <= 0.0 ... setting Iy to 1.0\n";
        Iy = 1.0;
    }
    if (G <= 0.0) {
        errorStream << "ElasticSection3d::ElasticSection3d -- Input G <= 0.0 ... setting G to 1.0\n";
        G = 1.0;
    }
    if (J <= 0.0) {
        errorStream << "ElasticSection3d::ElasticSection3d -- Input J <= 0.0 ... setting J to 1.0\n";
        J = 1.0;
    }
}

// Leaves all properties at zero, without the substitution made above; recvSelf can then fill the
// object.
ElasticSection3d::ElasticSection3d()
    : ElasticDiagonalSection<4>(0, 4), E(0.0), A(0.0), Iz(0.0), Iy(0.0), G(0.0), J(0.0), parameterID(0) {}

// Entry i multiplies deformation i, so reordering these lines would also require changing codeID()
// and the derivative switch.
void ElasticSection3d::diagonal(double *k) const {
    k[0] = E*A;
    k[1] = E*Iz;
    k[2] = E*Iy;
    k[3] = G*J;
}

SectionForceDeformation *ElasticSection3d::getCopy() {
    ElasticSection3d *c = new ElasticSection3d(getTag(), E, A, Iz, Iy, G, J);
    // The constructor has already carried the properties; the trial deformation and the active
    // parameter start again at zero in the copy. Ownership passes to the caller.
    c->committedDeformation = committedDeformation;
    return c;
}

const ID &ElasticSection3d::getType() { return codeID(); }

// d(resultant)/d(active parameter) at the trial deformation, in its own vector so the resultant
// handed out earlier stays intact.
const Vector &ElasticSection3d::getStressResultantSensitivity(int, bool) {
    static Vector ds(4);
    // The vector is static and still holds the previous call's result, while each case below
    // writes only the entries it affects.
    ds.Zero();
    const Vector &e = trialDeformation;
    (void)e;
    // E enters three stiffnesses and so fills three entries; each other parameter touches one. For
    // Iz active with E = 200 and a curvature of 0.01, entry 1 is 2 and the rest are zero.
    switch (parameterID) {
    case 1:
        ds(0) = A*e(0);
        ds(1) = Iz*e(1);
        ds(2) = Iy*e(2);
        break;
    case 2:
        ds(0) = E*e(0);
        break;
    case 3:
        ds(1) = E*e(1);
        break;
    case 4:
        ds(2) = E*e(2);
        break;
    case 5:
        ds(3) = J*e(3);
        break;
    case 6:
        ds(3) = G*e(3);
        break;
    default: break;
    }
    return ds;
}

const Matrix &ElasticSection3d::getInitialTangentSensitivity(int) {
    static Matrix zero(4, 4);
    return zero;
}

int ElasticSection3d::setParameter(const char **argv, int argc, Parameter &param) {
    // Only the first word is compared, exactly and with case; an empty list or an unknown name
    // returns -1 and registers nothing.
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "E") == 0) {
        return param.addTarget(1, this);
    }
    if (strcmp(argv[0], "A") == 0) {
        return param.addTarget(2, this);
    }
    if (strcmp(argv[0], "Iz") == 0) {
        return param.addTarget(3, this);
    }
    if (strcmp(argv[0], "Iy") == 0) {
        return param.addTarget(4, this);
    }
    if (strcmp(argv[0], "G") == 0) {
        return param.addTarget(5, this);
    }
    if (strcmp(argv[0], "J") == 0) {
        return param.addTarget(6, this);
    }
    return -1;
}

int ElasticSection3d::updateParameter(int id, Information &info) {
    // The value is read before the number is examined, and a number outside 1 to 6 is ignored with
    // a return of 0.
    double v = info.getDouble();
    switch (id) {
    case 1: E = v; break;
    case 2: A = v; break;
    case 3: Iz = v; break;
    case 4: Iy = v; break;
    case 5: G = v; break;
    case 6: J = v; break;
    default: break;
    }
    return 0;
}

// A number with no case in getStressResultantSensitivity, such as 0, switches the derivatives off.
int ElasticSection3d::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void ElasticSection3d::Print(TVL_Stream &s, int flag) {
    // Flag 2 suppresses the output altogether.
    if (flag == 2)
        return;
    s << "ElasticSection3d, tag: " << getTag() << "\n";
    s << "\t E: " << E << "\n";
    s << "\t A: " << A << "\n";
    s << "\tIz: " << Iz << "\n";
    s << "\tIy: " << Iy << "\n";
    s << "\t G: " << G << "\n";
    s << "\t J: " << J << "\n";
}

// Record: one Vector of 11 (tag, E, A, Iz, Iy, G, J, the committed deformation).
int ElasticSection3d::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(11);
    data(0) = getTag();
    data(1) = E;
    data(2) = A;
    data(3) = Iz;
    data(4) = Iy;
    data(5) = G;
    data(6) = J;
    // Only the committed deformation is sent, in entries 7 to 10; a trial in progress is not
    // transferred.
    for (int i = 0; i < 4; i++)
        data(7 + i) = committedDeformation(i);
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticSection3d::sendSelf -- failed to send data\n";
    return res;
}

int ElasticSection3d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(11);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticSection3d::recvSelf -- failed to receive data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticSection3d::recvSelf -- failed to receive data\n";
        return -1;
    }
    // The checks run on the buffer before any member is written, so a refused record cannot leave
    // the section half updated.
    if (!MaterialRecordChecks::stored(data, "ElasticSection3d", stored0,
                                      {{1, "E"}, {2, "A"}, {3, "Iz"}, {4, "Iy"}, {5, "G"}, {6, "J"}}) ||
        !RecordChecks::finiteEntries(data, "ElasticSection3d", stored0, "committed deformation", 7, 11))
        return -1;
    setTag(stored0);
    E = data(1);
    A = data(2);
    Iz = data(3);
    Iy = data(4);
    G = data(5);
    J = data(6);
    for (int i = 0; i < 4; i++)
        committedDeformation(i) = data(7 + i);
    return res;
}
