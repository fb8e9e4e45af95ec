/*
 * Computes the tractions of a frictional contact from the gap, two slip increments and the contact
 * pressure, with an elastic trial slip scaled back onto the friction cone when it exceeds it.
 * setTrialStrain first refreshes the coefficients from tables indexed by material and from a
 * global friction switch, so updateParameter takes effect at the next trial. It leaves the slip
 * state that getTangent needs, and commitState keeps the elastic slip as the start of the next
 * step. setSurfaceMetric has to supply the metric before a trial can give tractions.
 */
#include "material/nd/ContactMaterial3D.h"

#include <cmath>
#include <string>
#include <vector>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"

namespace {
// class-wide friction coefficients and stiffnesses, one entry per constructed material; they grow
std::vector<double> &muTable() {
    // A function-local table exists from its first use, even for materials constructed during
    // static initialisation. Materials keep an index, not a pointer, because growth can move the
    // entries.
    static std::vector<double> table;
    return table;
}
std::vector<double> &stiffnessTable() {
    static std::vector<double> table;
    return table;
}
// Returned by reference so that updateParameter can write the switch in place.
int &frictionOn() {
    static int value = 1;
    return value;
}
}  // namespace

int ContactMaterial3D::frictionSwitch() { return frictionOn(); }
void ContactMaterial3D::setFrictionSwitch(int value) { frictionOn() = value; }

ContactMaterial3D::ContactMaterial3D(int tag, double mu_, double G_, double c_, double t_)
    : NDMaterial(tag, 14002), tableIndex(static_cast<int>(muTable().size())), mu(mu_), G(G_), c(c_), t(t_),
      restorePending(1), savedMu(mu_), savedC(c_), savedT(t_), committedSlip(2), trialSlip(2), slipDirection(2),
      slipMultiplier(0.0), trialSlipNorm(0.0), slipping(false), g(2, 2), strain(4), stress(4), tangent(4, 4) {
    muTable().push_back(mu_);
    stiffnessTable().push_back(G_);
    revertToStart();
}

ContactMaterial3D::ContactMaterial3D() : ContactMaterial3D(0, 0.0, 0.0, 0.0, 0.0) {}

void ContactMaterial3D::setSurfaceMetric(const Matrix &metric) {
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            g(i, j) = metric(i, j);
}

int ContactMaterial3D::setTrialStrain(const Vector &v, const Vector &r) {
    errorStream << "YOU SHOULD NOT SEE THIS: ContactMaterial3D::setTrialStrain (const Vector &v, const Vector &r)"
                << "\n";
    return setTrialStrain(v);
}

int ContactMaterial3D::setTrialStrain(const Vector &v) {
    // Read at each trial because another copy sharing this entry may have changed it.
    mu = muTable()[tableIndex];
    G = stiffnessTable()[tableIndex];
    // With mu, c and t at zero, a tangential slip under pressure goes beyond the cone and is
    // scaled back to almost no traction. The pending flag makes the first trial with friction on
    // again restore the saved values.
    if (frictionOn() != 1) {
        restorePending = 1;
        mu = 0.0;
        c = 0.0;
        t = 0.0;
    } else if (restorePending == 1) {
        restorePending = 0;
        c = savedC;
        mu = savedMu;
        t = savedT;
        // the tension cut-off is kept within the apex c / mu of the friction cone, which a
        // frictionless contact does not have
        if (mu != 0.0 && t > c / mu)
            t = c / mu;
    }
    for (int i = 0; i < 4; i++)
        strain(i) = v(i);
    slipping = false;
    const double lambda = strain(3);
    // In contact the increments are added to the committed slip, so repeated trials do not
    // accumulate. Once separated the elastic slip is dropped, and a commit then lets the next
    // contact start without traction.
    if (lambda > -t) {
        trialSlip(0) = committedSlip(0) + strain(1);
        trialSlip(1) = committedSlip(1) + strain(2);
    } else {
        trialSlip.Zero();
    }
    const double s0 = trialSlip(0), s1 = trialSlip(1);
    double t0 = G * (g(0, 0) * s0 + g(0, 1) * s1);
    double t1 = G * (g(1, 0) * s0 + g(1, 1) * s1);
    // Length of the slip in the surface metric. The mixed term uses g(1, 0) twice and so relies on
    // a symmetric g.
    const double e = std::sqrt(g(0, 0) * s0 * s0 + 2.0 * g(1, 0) * s0 * s1 + g(1, 1) * s1 * s1);
    trialSlipNorm = e;
    const double phi = G * e - mu * lambda - c;
    // The contact test is needed besides phi, which can turn positive under enough tension with no
    // slip at all. The bound on e protects the divisions by it.
    if (phi > 0.0 && lambda > -t && e > 1e-12) {
        slipping = true;
        // The factor just under one keeps f above zero, so the slip does not vanish entirely when
        // the cone has no strength.
        slipMultiplier = (phi / G) * 0.999999999999;
        slipDirection(0) = s0 / e;
        slipDirection(1) = s1 / e;
        // With g the identity, G = 100, mu = 0.4, c = 0, lambda = 5 and slip (0.03, 0.04), e is
        // 0.05, phi 3, the multiplier 0.03 and f 0.4. The tractions drop from (3, 4) to (1.2,
        // 1.6), whose length 2 is mu lambda.
        const double f = 1.0 - slipMultiplier / e;
        trialSlip(0) = f * s0;
        trialSlip(1) = f * s1;
        t0 *= f;
        t1 *= f;
    }
    // Pressure and gap change places between strain and stress: entry 0 answers with the pressure
    // and entry 3 with the gap. The unit entries (0, 3) and (3, 0) of the tangent express this.
    stress(0) = lambda;
    stress(1) = t0;
    stress(2) = t1;
    stress(3) = strain(0);
    return 0;
}

const Matrix &ContactMaterial3D::getTangent() {
    double C[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    double v[2] = {0.0, 0.0};
    if (strain(3) < -t) {
        // separated
    } else if (slipping) {
        // While slipping, the traction is (mu lambda + c) n, with n the metric times the unit slip
        // direction. Its derivative by slip is the factor times g - n n, and by pressure mu n. In
        // the example of setTrialStrain the factor is 40, n is (0.6, 0.8) and C[0][0] is 25.6.
        const double n[2] = {g(0, 0) * slipDirection(0) + g(0, 1) * slipDirection(1),
                             g(1, 0) * slipDirection(0) + g(1, 1) * slipDirection(1)};
        // trialSlipNorm is the length before the slip was scaled back, so this is f G again.
        const double factor = (1.0 - slipMultiplier / trialSlipNorm) * G;
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 2; j++)
                C[i][j] = factor * (g(i, j) - n[i] * n[j]);
        v[0] = mu * n[0];
        v[1] = mu * n[1];
    } else {
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 2; j++)
                C[i][j] = G * g(i, j);
    }
    tangent(0, 3) = 1.0;
    tangent(3, 0) = 1.0;
    tangent(1, 1) = C[0][0];
    tangent(1, 2) = C[0][1];
    tangent(2, 1) = C[1][0];
    tangent(2, 2) = C[1][1];
    // These entries have no counterpart in row 3, so the tangent is unsymmetric while slipping
    // with friction. They are rewritten at each call, zero when sticking or separated, so no slip
    // terms stay behind.
    tangent(1, 3) = v[0];
    tangent(2, 3) = v[1];
    return tangent;
}

int ContactMaterial3D::commitState() {
    // Only the elastic slip is history; the rest is computed again from it by the next trial.
    committedSlip = trialSlip;
    return 0;
}

int ContactMaterial3D::revertToStart() {
    committedSlip.Zero();
    trialSlip.Zero();
    slipDirection.Zero();
    slipping = false;
    // Makes the next trial with friction on reload mu, c and t from the saved values. The
    // multiplier and the norm need no reset, since getTangent reads them only while slipping.
    restorePending = 1;
    strain.Zero();
    stress.Zero();
    tangent.Zero();
    return 0;
}

// The member-wise copy keeps tableIndex, so a parameter update through one copy reaches the
// others, while the slip state is separate from then on.
NDMaterial *ContactMaterial3D::getCopy() { return new ContactMaterial3D(*this); }

NDMaterial *ContactMaterial3D::getCopy(const char *type) {
    if (std::string(type) == "ContactMaterial3D")
        return getCopy();
    return nullptr;
}

int ContactMaterial3D::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    // Changes the table, not the mu member, which follows at the next trial.
    case 20: muTable()[tableIndex] = info.getDouble(); break;
    case 21: stiffnessTable()[tableIndex] = info.getDouble(); break;
    case 1:
        // the switch is the whole part of the value; one without (not finite, beyond the int range) is refused
        if (!IntegerConversion::truncate(info.getDouble(), frictionOn()))
            return -1;
        break;
    default: break;
    }
    return 0;
}

void ContactMaterial3D::Print(TVL_Stream &s, int flag) { s << "ContactMaterial3D" << "\n"; }

// Record: tag, mu, G, c, t, the committed elastic slip (2); then what the next trial needs beyond
// them: the saved mu, c, t and whether their restore is pending, the surface metric (4), and this
// material's entries of the class-wide tables, which the receiver writes into an entry of its own;
// then the last trial (its strain (4), the two tractions, whether it slipped, the slip direction
// (2), multiplier and norm), which a commit keeps as the committed stress and tangent: a received
// law answers them until its next trial.
namespace {
const int recordSize = 28;
}

int ContactMaterial3D::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(recordSize);
    const double values[11] = {double(getTag()), mu, G, c, t, committedSlip(0), committedSlip(1), savedMu, savedC,
                               savedT, double(restorePending)};
    for (int i = 0; i < 11; i++)
        data(i) = values[i];
    // The metric is written column by column, (1, 0) before (0, 1), and recvSelf reads it in that
    // order.
    data(11) = g(0, 0);
    data(12) = g(1, 0);
    data(13) = g(0, 1);
    data(14) = g(1, 1);
    data(15) = muTable()[tableIndex];
    data(16) = stiffnessTable()[tableIndex];
    for (int i = 0; i < 4; i++)
        data(17 + i) = strain(i);
    // Only the tractions are sent from the stress; its entries 0 and 3 equal strain(3) and
    // strain(0), from which the receiver fills them.
    data(21) = stress(1);
    data(22) = stress(2);
    data(23) = slipping ? 1.0 : 0.0;
    data(24) = slipDirection(0);
    data(25) = slipDirection(1);
    data(26) = slipMultiplier;
    data(27) = trialSlipNorm;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "ContactMaterial3D::sendSelf - failed to send vector to channel\n";
        return -1;
    }
    return 0;
}

int ContactMaterial3D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(recordSize);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "ContactMaterial3D::recvSelf - failed to recv vector from channel\n";
        return -1;
    }
    // the integers of the record, as the class writes them
    int stored0, stored10, stored23;
    // Both flags must be stored as exactly 0 or 1, and they are checked before a member or table
    // entry is changed.
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 10, stored10, 0, 1) || !RecordChecks::storedInt(data, 23, stored23, 0, 1)) {
        errorStream << "ContactMaterial3D::recvSelf - failed to recv vector from channel\n";
        return -1;
    }
    // G divides the slip multiplier: positive, as the command takes it (and so the stiffness the
    // material's stage holds, entry 16)
    if (!MaterialRecordChecks::stored(data, "ContactMaterial3D", stored0,
                                      {{1, "mu"}, {2, "G", RecordChecks::positive}, {3, "c"}, {4, "t"},
                                       {5, "committedSlip 0"}, {6, "committedSlip 1"}, {7, "savedMu"},
                                       {8, "savedC"}, {9, "savedT"}, {11, "g 0 0"}, {12, "g 1 0"}, {13, "g 0 1"},
                                       {14, "g 1 1"}, {15, "stage mu"}, {16, "stage G", RecordChecks::positive},
                                       {17, "gap"}, {18, "slip 1"}, {19, "slip 2"}, {20, "normal force"},
                                       {21, "traction 1"}, {22, "traction 2"}, {24, "slip direction 1"},
                                       {25, "slip direction 2"}, {26, "slip multiplier"}, {27, "slip norm"}}))
        return -1;
    setTag(stored0);
    mu = data(1);
    G = data(2);
    c = data(3);
    t = data(4);
    // The trial slip is set too, so that a commit before the next trial keeps the received slip.
    committedSlip(0) = trialSlip(0) = data(5);
    committedSlip(1) = trialSlip(1) = data(6);
    savedMu = data(7);
    savedC = data(8);
    savedT = data(9);
    restorePending = stored10;
    g(0, 0) = data(11);
    g(1, 0) = data(12);
    g(0, 1) = data(13);
    g(1, 1) = data(14);
    muTable()[tableIndex] = data(15);
    stiffnessTable()[tableIndex] = data(16);
    for (int i = 0; i < 4; i++)
        strain(i) = data(17 + i);
    stress(0) = strain(3);
    stress(1) = data(21);
    stress(2) = data(22);
    stress(3) = strain(0);
    slipping = stored23 == 1;
    slipDirection(0) = data(24);
    slipDirection(1) = data(25);
    slipMultiplier = data(26);
    trialSlipNorm = data(27);
    return 0;
}
