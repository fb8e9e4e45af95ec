/*
 * Computes the forces and tangent of a two-component section that yields on a circle, with the
 * circle growing and shifting as plastic flow accumulates. A trial deformation is only stored when
 * set; asking for the resultant performs the return to the yield surface from the committed state
 * and records the trial plastic state. The tangent repeats that calculation without recording
 * anything. Committing copies whatever the last resultant request left, so the resultant must be
 * requested after the final trial deformation and before the commit.
 */
#include "material/section/Bidirectional.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

Bidirectional::Bidirectional(int tag, double e, double sy, double hi, double hk, int c1, int c2)
    : SectionForceDeformation(tag, 16), E(e), sigY(sy), Hiso(hi), Hkin(hk), eTrial{0, 0}, epCommit{0, 0},
      epTrial{0, 0}, qCommit{0, 0}, qTrial{0, 0}, aCommit(0.0), aTrial(0.0), code1(c1), code2(c2), def(2),
      force(2), k(2, 2), code(2) {}

// Builds a blank section with zero properties, which recvSelf can fill from a record.
Bidirectional::Bidirectional() : Bidirectional(0, 0.0, 0.0, 0.0, 0.0, 3, 2) {}

int Bidirectional::setTrialSectionDeformation(const Vector &d) {
    eTrial[0] = d(0);
    eTrial[1] = d(1);
    return 0;
}

const Vector &Bidirectional::getSectionDeformation() {
    def(0) = eTrial[0];
    def(1) = eTrial[1];
    return def;
}

// Works from committed values alone, so repeated trials within a step do not build on one another.
// A negative return value means the trial force lies inside the yield circle.
double Bidirectional::trialState(double s[2], double xi[2], double &r) const {
    for (int i = 0; i < 2; i++) {
        s[i] = E * (eTrial[i] - epCommit[i]);
        xi[i] = s[i] - qCommit[i];
    }
    r = std::sqrt(xi[0] * xi[0] + xi[1] * xi[1]);
    return r - (sigY + Hiso * aCommit);
}

const Vector &Bidirectional::getStressResultant() {
    double s[2], xi[2], r;
    double f = trialState(s, xi, r);
    // A yield radius of zero or less with no relative force has no flow direction: treat it as elastic.
    if (f < 0.0 || r == 0.0) {
        // The trial values must be reset even in an elastic step, since an earlier trial of the
        // same step may have left plastic flow that commitState would then take.
        for (int i = 0; i < 2; i++) {
            epTrial[i] = epCommit[i];
            qTrial[i] = qCommit[i];
        }
        aTrial = aCommit;
    } else {
        // This step length puts the force back on the enlarged, shifted circle. With E 100, sigY
        // 10, Hiso 15, Hkin 10 and a first trial force (22.5, 0), f is 12.5 and dlam 0.1; the
        // force becomes 12.5, the back force 1, and their distance 11.5 equals the new radius 10 +
        // 15 * 0.1.
        double dlam = f / (E + Hkin + Hiso);
        for (int i = 0; i < 2; i++) {
            double n = xi[i] / r;
            s[i] -= E * dlam * n;
            epTrial[i] = epCommit[i] + dlam * n;
            qTrial[i] = qCommit[i] + Hkin * dlam * n;
        }
        aTrial = aCommit + dlam;
    }
    force(0) = s[0];
    force(1) = s[1];
    return force;
}

const Matrix &Bidirectional::getSectionTangent() {
    double s[2], xi[2], r;
    double f = trialState(s, xi, r);
    k.Zero();
    // A state exactly on the surface (f = 0) takes the plastic branch: dlam is zero, so the force
    // is unchanged, but the stiffness along n already drops.
    if (f < 0.0 || r == 0.0) {
        k(0, 0) = k(1, 1) = E;
        return k;
    }
    double dlam = f / (E + Hkin + Hiso);
    double n[2] = {xi[0] / r, xi[1] / r};
    // c1 softens the direction across the flow and c2 the one along it. In the example of
    // getStressResultant, c1 is 44.4 and c2 is 80, so k(0,0) is 20 and k(1,1) is 55.6.
    double c1 = E * (E * dlam) / r;
    double c2 = E * E / (E + Hiso + Hkin);
    k(0, 0) = E - c1 + (c1 - c2) * n[0] * n[0];
    k(1, 1) = E - c1 + (c1 - c2) * n[1] * n[1];
    k(0, 1) = k(1, 0) = (c1 - c2) * n[0] * n[1];
    return k;
}

const Matrix &Bidirectional::getInitialTangent() {
    k.Zero();
    k(0, 0) = k(1, 1) = E;
    return k;
}

int Bidirectional::commitState() {
    for (int i = 0; i < 2; i++) {
        epCommit[i] = epTrial[i];
        qCommit[i] = qTrial[i];
    }
    aCommit = aTrial;
    return 0;
}

// The trial plastic state goes back to the committed one, so a commit after a revert commits nothing new.
// Nothing to undo: every getStressResultant forms the trial plastic state afresh from the committed one.
int Bidirectional::revertToLastCommit() { return 0; }

// Clears committed and trial plastic state together; the trial deformation keeps its value.
int Bidirectional::revertToStart() {
    for (int i = 0; i < 2; i++)
        epCommit[i] = epTrial[i] = qCommit[i] = qTrial[i] = 0.0;
    aCommit = aTrial = 0.0;
    return 0;
}

SectionForceDeformation *Bidirectional::getCopy() {
    // The constructor leaves the copy's trial deformation at zero, while both plastic states are
    // carried over below. The caller owns the new object.
    Bidirectional *c = new Bidirectional(getTag(), E, sigY, Hiso, Hkin, code1, code2);
    for (int i = 0; i < 2; i++) {
        c->epCommit[i] = epCommit[i];
        c->epTrial[i] = epTrial[i];
        c->qCommit[i] = qCommit[i];
        c->qTrial[i] = qTrial[i];
    }
    c->aCommit = aCommit;
    c->aTrial = aTrial;
    return c;
}

const ID &Bidirectional::getType() {
    code(0) = code1;
    code(1) = code2;
    return code;
}

void Bidirectional::Print(TVL_Stream &s, int) {
    s << "Bidirectional, tag: " << getTag() << "\n";
    s << "\tE:    " << E << "\n";
    s << "\tsigY: " << sigY << "\n";
    s << "\tHiso: " << Hiso << "\n";
    s << "\tHkin: " << Hkin << "\n";
}

// Record: one Vector of 12 (tag, the four properties, the committed plastic deformation, back force
// and hardening, the two codes).
int Bidirectional::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(12);
    const double v[12] = {double(getTag()), E, sigY, Hiso, Hkin, epCommit[0], epCommit[1], qCommit[0], qCommit[1],
                          aCommit, double(code1), double(code2)};
    for (int i = 0; i < 12; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Bidirectional::sendSelf() - failed to send data\n";
    return res;
}

int Bidirectional::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(12);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Bidirectional::recvSelf() - failed to receive data\n";
        E = 0.0;
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored10, stored11;
    // The tag and codes travel as doubles, so they are converted and checked before use.
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 10, stored10, 1, 6) ||
        !RecordChecks::storedInt(data, 11, stored11, 1, 6)) {
        errorStream << "Bidirectional::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    if (!MaterialRecordChecks::stored(data, "Bidirectional", stored0,
                                      {{1, "E"}, {2, "sigY", RecordChecks::nonNegative}, {3, "Hiso"}, {4, "Hkin"}}) ||
        !RecordChecks::finiteEntries(data, "Bidirectional", stored0, "committed state", 5, 10))
        return -1;
    // Properties and committed state are assigned only after the checks above pass, so a record
    // refused by them leaves both as they were.
    setTag(stored0);
    E = data(1), sigY = data(2), Hiso = data(3), Hkin = data(4);
    epCommit[0] = data(5), epCommit[1] = data(6), qCommit[0] = data(7), qCommit[1] = data(8), aCommit = data(9);
    code1 = stored10, code2 = stored11;
    code(0) = code1;
    code(1) = code2;
    revertToLastCommit();
    return res;
}
