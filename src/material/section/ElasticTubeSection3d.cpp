/*
 * Elastic circular tube whose stiffnesses follow from outer diameter and wall thickness instead of
 * given areas and inertias. tubeA() and tubeI() recompute the geometry from d and tw when called,
 * so diagonal() follows a parameter update without a cached value to refresh. The sensitivity
 * applies the chain rule through the same geometry, using the parameter chosen by
 * activateParameter(). sendSelf() stores d and tw, not the derived quantities, and recvSelf()
 * checks them against each other before accepting the record.
 */
#include "material/section/ElasticTubeSection3d.h"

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

// Four components: axial, bending about z, bending about y, torsion. Torsion sits at index 3
// although its code is 6, so codes must not be used as indices.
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

// Non-positive inputs are reported and replaced by 1.0 one at a time, so the fallback for one
// dimension takes no account of the other.
ElasticTubeSection3d::ElasticTubeSection3d(int tag, double E_, double d_, double tw_, double G_)
    : ElasticDiagonalSection<4>(tag, 1976), E(E_), d(d_), tw(tw_), G(G_), parameterID(0) {
    if (E <= 0.0) {
        errorStream << "ElasticTubeSection3d::ElasticTubeSection3d -- Input E <= 0.0 ... setting E to 1.0\n";
        E = 1.0;
    }
    if (G <= 0.0) {
        errorStream << "ElasticTubeSection3d::ElasticTubeSection3d -- Input G <= 0.0 ... setting G to 1.0\n";
        G = 1.0;
    }
    if (d <= 0.0) {
        errorStream << "ElasticTubeSection3d::ElasticTubeSection3d -- Input d <= 0.0 ... setting d to 1.0\n";
        d = 1.0;
    }
    if (tw <= 0.0) {
        errorStream << "ElasticTubeSection3d::ElasticTubeSection3d -- Input tw <= 0.0 ... setting tw to 1.0\n";
        tw = 1.0;
    }
}

ElasticTubeSection3d::ElasticTubeSection3d()
    : ElasticDiagonalSection<4>(0, 1976), E(0.0), d(0.0), tw(0.0), G(0.0), parameterID(0) {}

// Symmetry gives both bending axes the same inertia, and the polar inertia is twice that. For d =
// 10 and tw = 1, ro = 5 and ri = 4, so A = 3.14159 * 9 = 28.27 and I = 0.7853975 * (625 - 256) =
// 289.81; torsion then uses 579.62.
void ElasticTubeSection3d::diagonal(double *k) const {
    k[0] = E*tubeA();
    k[1] = E*tubeI();
    k[2] = E*tubeI();
    k[3] = G*2.0*tubeI();
}

// The copy is built from the dimensions and derives its own stiffness; the caller must delete it.
SectionForceDeformation *ElasticTubeSection3d::getCopy() {
    ElasticTubeSection3d *c = new ElasticTubeSection3d(getTag(), E, d, tw, G);
    c->committedDeformation = committedDeformation;
    return c;
}

const ID &ElasticTubeSection3d::getType() { return codeID(); }

// d(resultant)/d(active parameter) at the trial deformation, in its own vector so the resultant
// handed out earlier stays intact.
// ds/dh = dk/dh e at fixed deformation, with k = (E A, E I, E I, 2 G I) and, for the wall tw and
// the diameter d, dA/dtw = pi (d - 2 tw), dA/dd = pi tw, dI/dtw = pi ri^3, dI/dd = pi/2 (ro^3 - ri^3).
const Vector &ElasticTubeSection3d::getStressResultantSensitivity(int, bool) {
    static Vector ds(4);
    // The static vector still holds the last result, and the default branch returns it as it
    // stands, so it is cleared before the switch.
    ds.Zero();
    const Vector &e = trialDeformation;
    const double A = tubeA(), I = tubeI();
    const double ro = 0.5 * d, ri = ro - tw;
    double dE = 0.0, dG = 0.0, dA = 0.0, dI = 0.0;
    switch (parameterID) {
    case 1: dE = 1.0; break;
    // Id 2 is the wall thickness. The outer radius stays fixed and the inner one shrinks as the
    // wall grows: d = 10, tw = 1 give dA = 3.14159 * 8 = 25.13 and dI = 0.7853975 * 4 * 64 =
    // 201.06.
    case 2:
        dA = 3.14159 * (d - 2.0 * tw);
        dI = 0.7853975 * 4.0 * ri * ri * ri;
        break;
    // Id 3 is the diameter. Both radii grow by half its change at a fixed wall: d = 10, tw = 1
    // give dA = 3.14 and dI = 0.7853975 * 2 * (125 - 64) = 95.82.
    case 3:
        dA = 3.14159 * tw;
        dI = 0.7853975 * 2.0 * (ro * ro * ro - ri * ri * ri);
        break;
    case 4: dG = 1.0; break;
    default: return ds;
    }
    ds(0) = (dE * A + E * dA) * e(0);
    ds(1) = (dE * I + E * dI) * e(1);
    ds(2) = (dE * I + E * dI) * e(2);
    ds(3) = 2.0 * (dG * I + G * dI) * e(3);
    return ds;
}

const Matrix &ElasticTubeSection3d::getInitialTangentSensitivity(int) {
    static Matrix zero(4, 4);
    return zero;
}

// The ids run E, tw, d, G, while the constructor and the record run E, d, tw, G. Keep the two
// orders apart: the switches go by id, the record by position.
int ElasticTubeSection3d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "E") == 0) {
        return param.addTarget(1, this);
    }
    if (strcmp(argv[0], "tw") == 0) {
        return param.addTarget(2, this);
    }
    if (strcmp(argv[0], "d") == 0) {
        return param.addTarget(3, this);
    }
    if (strcmp(argv[0], "G") == 0) {
        return param.addTarget(4, this);
    }
    return -1;
}

int ElasticTubeSection3d::updateParameter(int id, Information &info) {
    double v = info.getDouble();
    switch (id) {
    case 1: E = v; break;
    case 2: tw = v; break;
    case 3: d = v; break;
    case 4: G = v; break;
    default: break;
    }
    return 0;
}

// Takes effect at the next sensitivity call; 0 or another id without a case switches the
// derivative off.
int ElasticTubeSection3d::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void ElasticTubeSection3d::Print(TVL_Stream &s, int flag) {
    s << "ElasticTubeSection3d, tag: " << getTag() << "\n";
    s << "\tE: " << E << "\n";
    s << "\td: " << d << "\n";
    s << "\ttw: " << tw << "\n";
    s << "\tG: " << G << "\n";
}

// Record: one Vector of 9 (tag, E, d, tw, G, the committed deformation).
int ElasticTubeSection3d::sendSelf(int commitTag, Channel &theChannel) {
    // Shared scratch record, filled completely on each call. Position 2 is d and 3 is tw, followed
    // by the deformation in 5 to 8.
    static Vector data(9);
    data(0) = getTag();
    data(1) = E;
    data(2) = d;
    data(3) = tw;
    data(4) = G;
    for (int i = 0; i < 4; i++)
        data(5 + i) = committedDeformation(i);
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticTubeSection3d::sendSelf -- failed to send data\n";
    return res;
}

int ElasticTubeSection3d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(9);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticTubeSection3d::recvSelf -- failed to receive data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticTubeSection3d::recvSelf -- failed to receive data\n";
        return -1;
    }
    // The upper limit on tw depends on the received d: with d = 10 a wall of 5 is the largest
    // accepted, which makes the inner radius 0 and the tube a solid bar. Beyond it ri would turn
    // negative. Fields are assigned only after this test.
    if (!MaterialRecordChecks::stored(data, "ElasticTubeSection3d", stored0,
                                      {{1, "E"}, {2, "d"}, {3, "tw"}, {4, "G"}}) ||
        !RecordChecks::finiteEntries(data, "ElasticTubeSection3d", stored0, "committed deformation", 5, 9) ||
        // the wall no thicker than the radius
        (data(2) > 0.0 &&
         !RecordChecks::checkedDouble(data(3), "ElasticTubeSection3d", stored0, "tw",
                                      RecordChecks::ValueRange{-RecordChecks::inf, 0.5 * data(2), true, false})))
        return -1;
    setTag(stored0);
    E = data(1);
    d = data(2);
    tw = data(3);
    G = data(4);
    for (int i = 0; i < 4; i++)
        committedDeformation(i) = data(5 + i);
    return res;
}
