/*
 * Space elastic section with six uncoupled components: axial force, two bending moments, two
 * shears and torsion. diagonal() derives the stiffnesses from seven properties, and
 * getStressResultantSensitivity() is its derivative by hand, multiplied by the trial deformation;
 * a change to one formula needs the matching change in the other. Property ids link
 * setParameter(), updateParameter() and activateParameter() to that derivative. sendSelf() and
 * recvSelf() exchange a fixed record of properties and committed deformation.
 */
#include "material/section/ElasticShearSection3d.h"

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

// These codes set the component order used throughout the class: axial, bending about z, shear
// along y, bending about y, shear along z, torsion. Reordering them means reordering diagonal(),
// the sensitivity cases and the stored deformation too.
static const ID &codeID() {
    static ID code = [] {
        ID c(6);
        c(0) = 2;
        c(1) = 1;
        c(2) = 3;
        c(3) = 4;
        c(4) = 5;
        c(5) = 6;
        return c;
    }();
    return code;
}

// Bad input does not stop construction: a non-positive modulus or section property is reported and
// becomes 1.0. For example G = 0 with J = 30 gives a torsional stiffness of 30, not 0.
ElasticShearSection3d::ElasticShearSection3d(int tag, double E_, double A_, double Iz_, double Iy_, double G_, double J_, double alpha_)
    : ElasticDiagonalSection<6>(tag, 34), E(E_), A(A_), Iz(Iz_), Iy(Iy_), G(G_), J(J_), alpha(alpha_),
      parameterID(0) {
    if (E <= 0.0) {
        errorStream << "ElasticShearSection3d::ElasticShearSection3d -- Input E <= 0.0 ... setting E to 1.0\n";
        E = 1.0;
    }
    if (A <= 0.0) {
        errorStream << "ElasticShearSection3d::ElasticShearSection3d -- Input A <= 0.0 ... setting A to 1.0\n";
        A = 1.0;
    }
    if (Iz <= 0.0) {
        errorStream << "ElasticShearSection3d::ElasticShearSection3d -- Input Iz <= 0.0 ... setting Iz to 1.0\n";
        Iz = 1.0;
    }
    if (Iy <= 0.0) {
        errorStream << "ElasticShearSection3d::ElasticShearSection3d -- Input Iy <= 0.0 ... setting Iy to 1.0\n";
        Iy = 1.0;
    }
    if (G <= 0.0) {
        errorStream << "ElasticShearSection3d::ElasticShearSection3d -- Input G <= 0.0 ... setting G to 1.0\n";
        G = 1.0;
    }
    if (J <= 0.0) {
        errorStream << "ElasticShearSection3d::ElasticShearSection3d -- Input J <= 0.0 ... setting J to 1.0\n";
        J = 1.0;
    }
}

// The zeros are placeholders until recvSelf() fills them; until then the stiffnesses are 0 and
// have no reciprocals.
ElasticShearSection3d::ElasticShearSection3d()
    : ElasticDiagonalSection<6>(0, 34), E(0.0), A(0.0), Iz(0.0), Iy(0.0), G(0.0), J(0.0), alpha(0.0),
      parameterID(0) {}

// Both shear directions use the same reduced area A*alpha, hence equal entries 2 and 4. With E =
// 200, A = 10, Iz = 50, Iy = 20, G = 80, J = 30 and alpha = 0.5 the diagonal is 2000, 10000, 400,
// 4000, 400, 2400.
void ElasticShearSection3d::diagonal(double *k) const {
    k[0] = E*A;
    k[1] = E*Iz;
    k[2] = G*A*alpha;
    k[3] = E*Iy;
    k[4] = G*A*alpha;
    k[5] = G*J;
}

// Hands ownership of a heap object to the caller. The constructor has no argument for the
// deformation, so the committed one is assigned separately.
SectionForceDeformation *ElasticShearSection3d::getCopy() {
    ElasticShearSection3d *c = new ElasticShearSection3d(getTag(), E, A, Iz, Iy, G, J, alpha);
    c->committedDeformation = committedDeformation;
    return c;
}

const ID &ElasticShearSection3d::getType() { return codeID(); }

// d(resultant)/d(active parameter) at the trial deformation, in its own vector so the resultant
// handed out earlier stays intact.
const Vector &ElasticShearSection3d::getStressResultantSensitivity(int, bool) {
    static Vector ds(6);
    // One static vector serves the sections of this class, and a case below writes only the
    // components its parameter affects, so the rest must be zeroed here. Callers have to use or
    // copy the result before the next call.
    ds.Zero();
    const Vector &e = trialDeformation;
    (void)e;
    switch (parameterID) {
    case 1:
        ds(0) = A*e(0);
        ds(1) = Iz*e(1);
        ds(3) = Iy*e(3);
        break;
    case 2:
        ds(0) = E*e(0);
        ds(2) = alpha*G*e(2);
        ds(4) = alpha*G*e(4);
        break;
    case 3:
        ds(1) = E*e(1);
        break;
    case 4:
        ds(3) = E*e(3);
        break;
    // G drives both shears and the torsion. With alpha = 0.5, A = 10, J = 30, e(2) = 0.002 and
    // e(5) = 0.001, entry 2 is 0.01 and entry 5 is 0.03.
    case 5:
        ds(2) = alpha*A*e(2);
        ds(4) = alpha*A*e(4);
        ds(5) = J*e(5);
        break;
    case 6:
        ds(5) = G*e(5);
        break;
    // alpha scales the two shear stiffnesses alone, so the axial, bending and torsion entries stay
    // zero.
    case 7:
        ds(2) = G*A*e(2);
        ds(4) = G*A*e(4);
        break;
    default: break;
    }
    return ds;
}

const Matrix &ElasticShearSection3d::getInitialTangentSensitivity(int) {
    static Matrix zero(6, 6);
    return zero;
}

// Only argv[0] is read, and it must match exactly. The parameter first receives the current value
// of the property, then this section is registered under the id that updateParameter() and the
// sensitivity switch expect.
int ElasticShearSection3d::setParameter(const char **argv, int argc, Parameter &param) {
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
    if (strcmp(argv[0], "Iz") == 0) {
        param.setValue(Iz);
        return param.addTarget(3, this);
    }
    if (strcmp(argv[0], "Iy") == 0) {
        param.setValue(Iy);
        return param.addTarget(4, this);
    }
    if (strcmp(argv[0], "G") == 0) {
        param.setValue(G);
        return param.addTarget(5, this);
    }
    if (strcmp(argv[0], "J") == 0) {
        param.setValue(J);
        return param.addTarget(6, this);
    }
    if (strcmp(argv[0], "alpha") == 0) {
        param.setValue(alpha);
        return param.addTarget(7, this);
    }
    return -1;
}

// diagonal() reads the fields, so a new value counts from its next call. An unknown id changes
// nothing and still returns 0.
int ElasticShearSection3d::updateParameter(int id, Information &info) {
    double v = info.getDouble();
    switch (id) {
    case 1: E = v; break;
    case 2: A = v; break;
    case 3: Iz = v; break;
    case 4: Iy = v; break;
    case 5: G = v; break;
    case 6: J = v; break;
    case 7: alpha = v; break;
    default: break;
    }
    return 0;
}

int ElasticShearSection3d::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void ElasticShearSection3d::Print(TVL_Stream &s, int flag) {
    // Flag 2 suppresses the output of this section altogether.
    if (flag == 2)
        return;
    s << "ElasticShearSection3d, tag: " << getTag() << "\n";
    s << "\t E: " << E << "\n";
    s << "\t A: " << A << "\n";
    s << "\tIz: " << Iz << "\n";
    s << "\tIy: " << Iy << "\n";
    s << "\t G: " << G << "\n";
    s << "\t J: " << J << "\n";
    s << "\talpha: " << alpha << "\n";
}

// Record: one Vector of 14 (tag, E, A, Iz, Iy, G, J, alpha, the committed deformation).
int ElasticShearSection3d::sendSelf(int commitTag, Channel &theChannel) {
    // The buffer is shared between sections, so the whole record is rewritten before it is sent.
    // Entries 0 to 7 hold the tag and properties, 8 to 13 the committed deformation.
    static Vector data(14);
    data(0) = getTag();
    data(1) = E;
    data(2) = A;
    data(3) = Iz;
    data(4) = Iy;
    data(5) = G;
    data(6) = J;
    data(7) = alpha;
    for (int i = 0; i < 6; i++)
        data(8 + i) = committedDeformation(i);
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticShearSection3d::sendSelf -- failed to send data\n";
    return res;
}

int ElasticShearSection3d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(14);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticShearSection3d::recvSelf -- failed to receive data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    // The tag travels as a double in the record and has to be turned back into an integer before
    // the later checks can name the section in their messages.
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticShearSection3d::recvSelf -- failed to receive data\n";
        return -1;
    }
    // Validation is finished before a field is written, so a failed receive cannot leave a mix of
    // old and new properties.
    if (!MaterialRecordChecks::stored(data, "ElasticShearSection3d", stored0,
                                      {{1, "E"}, {2, "A"}, {3, "Iz"}, {4, "Iy"}, {5, "G"}, {6, "J"},
                                       {7, "alpha", RecordChecks::positive}}) ||
        !RecordChecks::finiteEntries(data, "ElasticShearSection3d", stored0, "committed deformation", 8, 14))
        return -1;
    setTag(stored0);
    E = data(1);
    A = data(2);
    Iz = data(3);
    Iy = data(4);
    G = data(5);
    J = data(6);
    alpha = data(7);
    for (int i = 0; i < 6; i++)
        committedDeformation(i) = data(8 + i);
    return res;
}
