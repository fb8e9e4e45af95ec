/*
 * Finds the equilibrium of a shear, a rotational and an axial spring under two imposed top
 * displacements, and forms the matching forces and a condensed tangent. setTrialSectionDeformation
 * stores the displacements and runs solve, which calls residual for each Newton iterate; residual
 * also leaves the trial plastic state that commitState later promotes. The solution x is kept
 * between calls and starts the next solve. getStressResultant and getSectionTangent only hand back
 * what is stored. A default-built object must go through recvSelf before it is solved.
 */
#include "material/section/Isolator2spring.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

Isolator2spring::Isolator2spring(int tag, double tol_, double k1_, double Fy_, double k2_, double kv_, double h_,
                                 double Pe_, double Po_)
    : SectionForceDeformation(tag, 18), tol(tol_), k1(k1_), Fy(Fy_), k2(k2_), kv(kv_), h(h_), Pe(Pe_), Po(Po_),
      utrial{0, 0, 0}, upCommit(0), upTrial(0), qbCommit(0), qbTrial(0), x{0, 0, 0, 0, 0}, def(3), s(3),
      tangent(3, 3), code(3) {
    deriveHardening();
    code(0) = 2;
    code(1) = 3;
    code(2) = 1;
}

void Isolator2spring::deriveHardening() {
    // Hkin is the hardening that makes the yielded spring follow the slope k2, since k1 Hkin / (k1
    // + Hkin) = k2. With k1 = 10 and k2 = 1, Hkin is 10/9 and the slope after yield is 1. k1 and
    // k2 must differ, or the divisor is 0.
    Hkin = k1 * k2 / (k1 - k2);
    // a negative product (a softening shear spring, a negative height or buckling load) has no root
    const double product = k2 * Pe * h;
    derivedRoot = product >= 0.0 ? std::sqrt(product) : 0.0;
}

Isolator2spring::Isolator2spring()
    : SectionForceDeformation(0, 18), tol(0), k1(0), Fy(0), k2(0), kv(0), h(0), Pe(0), Po(0), utrial{0, 0, 0},
      upCommit(0), upTrial(0), qbCommit(0), qbTrial(0), Hkin(0), derivedRoot(0), x{0, 0, 0, 0, 0}, def(3), s(3),
      tangent(3, 3), code(3) {
    code(0) = 2;
    code(1) = 3;
    code(2) = 1;
}

int Isolator2spring::setTrialSectionDeformation(const Vector &d) {
    utrial[0] = d(0);
    utrial[1] = d(1);
    utrial[2] = d.Size() > 2 ? d(2) : 0.0;
    return solve();
}

const Vector &Isolator2spring::getSectionDeformation() {
    for (int i = 0; i < 3; i++)
        def(i) = utrial[i];
    return def;
}

// Shear-spring return mapping and the five residuals at x = (F, P, s, theta, v).
void Isolator2spring::residual(const double xx[5], double Fyeff, double R[5], double &kt) {
    double F = xx[0], P = xx[1], sd = xx[2], th = xx[3], v = xx[4];
    // The elastic predictor starts from the committed plastic deformation, so repeated iterates do
    // not pile up plastic flow. With k1 = 10, k2 = 1, Fyeff = 5, nothing committed and sd = 1, Fs
    // starts at 10 and f is 5; dg = 5 / 11.11 = 0.45 then brings Fs to 5.5, upTrial to 0.45 and
    // qbTrial to 0.5.
    double Fs = k1 * (sd - upCommit);
    double xi = Fs - qbCommit;
    double f = std::fabs(xi) - Fyeff;
    if (f > 0.0) {
        double dg = f / (Hkin + k1);
        double sg = xi >= 0.0 ? 1.0 : -1.0;
        Fs -= k1 * dg * sg;
        kt = k2;
        upTrial = upCommit + dg * sg;
        qbTrial = qbCommit + Hkin * dg * sg;
    } else {
        kt = k1;
        upTrial = upCommit;
        qbTrial = qbCommit;
    }
    // In order: shear equilibrium, moment equilibrium, the axial spring law, and compatibility of
    // the lateral and the axial top displacement. P and v are positive in compression but
    // utrial[1] in extension, hence its minus sign: utrial[1] = -0.01 with kv = 1000 and no
    // lateral displacement gives v = 0.01 and P = 10.
    R[0] = F + P * th - Fs;
    R[1] = P * (sd + h * th) + h * F - Pe * h * th;
    R[2] = P - kv * v;
    R[3] = utrial[0] - sd - h * th;
    R[4] = -utrial[1] - sd * th - 0.5 * h * th * th - v;
}

int Isolator2spring::solve() {
    // A Po below 1e-10 switches the dependence on compression off and gives Fy. Otherwise P = Po
    // gives about 0.632 Fy, while a zero or tensile P gives 0, so the elastic range vanishes.
    auto yieldForce = [this](double P) {
        if (Po < 1e-10)
            return Fy;
        double r = P / Po;
        return Fy * (1.0 - std::exp(-(r > 0.0 ? r : 0.0)));
    };
    double Fyeff = yieldForce(x[1]);
    double R[5], kt;
    residual(x, Fyeff, R, kt);
    auto norm = [](const double *r) {
        double n = 0.0;
        for (int i = 0; i < 5; i++)
            n += r[i] * r[i];
        return std::sqrt(n);
    };
    double N = norm(R);
    int status = 0;
    int iter = 0;
    static Matrix J(5, 5);
    static Vector rhs(5), dx(5);
    while (N > tol) {
        double P = x[1], sd = x[2], th = x[3];
        // J holds the derivatives of R with respect to x, in the order residual uses, with kt from
        // the latest return mapping. Fyeff is held fixed within an update and refreshed from the
        // new P afterwards.
        J.Zero();
        J(0, 0) = 1.0;
        J(0, 1) = th;
        J(0, 2) = -kt;
        J(0, 3) = P;
        J(1, 0) = h;
        J(1, 1) = h * th + sd;
        J(1, 2) = P;
        J(1, 3) = (P - Pe) * h;
        J(2, 1) = 1.0;
        J(2, 4) = -kv;
        J(3, 2) = -1.0;
        J(3, 3) = -h;
        J(4, 2) = -th;
        J(4, 3) = -(h * th + sd);
        J(4, 4) = -1.0;
        for (int i = 0; i < 5; i++)
            rhs(i) = R[i];
        if (J.Solve(rhs, dx) < 0) {
            errorStream << "WARNING! Iso2spring: singular Jacobian in the Newton iteration\n";
            status = -1;
            break;
        }
        for (int i = 0; i < 5; i++)
            x[i] -= dx(i);
        if (Po > 1e-10)
            Fyeff = yieldForce(x[1]);
        residual(x, Fyeff, R, kt);
        N = norm(R);
        // The norm is tested again after the twentieth update, so converging there still counts as
        // success. A failure does not return early: tangent and resultants are still formed from
        // the last iterate.
        if (++iter == 20) {
            if (N > tol) {
                errorStream << "WARNING! Iso2spring: Newton iteration failed. Norm Resid: " << N << "\n";
                status = -1;
            }
            break;
        }
    }
    // Condensed tangent fb^-1 with fb = Am^T Fm Am.
    double P = x[1], sd = x[2], th = x[3];
    // The upper block of Fm is the inverse of [[kt, -P], [-P, (Pe - P) h]], and D is that matrix's
    // determinant. With P, sd and th at 0, kt = 10, h = 2 and Pe = 20, the lateral flexibility is
    // 1/10 + 2/20 = 0.2, so tangent(0, 0) is 5 and tangent(1, 1) is kv.
    double D = (Pe - P) * kt * h - P * P;
    double Fm[3][3] = {{(Pe - P) * h / D, P / D, 0.0}, {P / D, kt / D, 0.0}, {0.0, 0.0, 1.0 / kv}};
    double Am[3][2] = {{1.0, -th}, {h, -(h * th + sd)}, {0.0, -1.0}};
    double fb[2][2] = {{0, 0}, {0, 0}};
    for (int a = 0; a < 2; a++)
        for (int b = 0; b < 2; b++)
            for (int i = 0; i < 3; i++)
                for (int j = 0; j < 3; j++)
                    fb[a][b] += Am[i][a] * Fm[i][j] * Am[j][b];
    double det = fb[0][0] * fb[1][1] - fb[0][1] * fb[1][0];
    tangent.Zero();
    // A singular or non-finite flexibility leaves the tangent all zero and marks the solve as
    // failed. The third row and column stay zero in either case.
    if (det != 0.0 && std::isfinite(det)) {
        tangent(0, 0) = fb[1][1] / det;
        tangent(1, 1) = fb[0][0] / det;
        tangent(0, 1) = -fb[0][1] / det;
        tangent(1, 0) = -fb[1][0] / det;
    } else
        status = -1;
    s(0) = x[0];
    s(1) = -x[1];
    s(2) = (x[1] * utrial[0] + h * x[0]) / 2.0;
    return status;
}

const Vector &Isolator2spring::getStressResultant() { return s; }

const Matrix &Isolator2spring::getInitialTangent() {
    tangent.Zero();
    tangent(0, 0) = k1;
    tangent(1, 1) = kv;
    return tangent;
}

int Isolator2spring::commitState() {
    upCommit = upTrial;
    qbCommit = qbTrial;
    return 0;
}

// Nothing to undo: every solve forms the trial plastic state afresh from the committed one.
int Isolator2spring::revertToLastCommit() { return 0; }

int Isolator2spring::revertToStart() {
    utrial[0] = utrial[1] = utrial[2] = 0.0;
    upCommit = upTrial = qbCommit = qbTrial = 0.0;
    for (double &v : x)
        v = 0.0;
    tangent.Zero();
    s.Zero();
    return 0;
}

SectionForceDeformation *Isolator2spring::getCopy() {
    // x is copied along with the plastic state so that the copy's next Newton solve starts from
    // the same point.
    Isolator2spring *c = new Isolator2spring(getTag(), tol, k1, Fy, k2, kv, h, Pe, Po);
    for (int i = 0; i < 3; i++)
        c->utrial[i] = utrial[i];
    c->upCommit = upCommit;
    c->upTrial = upTrial;
    c->qbCommit = qbCommit;
    c->qbTrial = qbTrial;
    for (int i = 0; i < 5; i++)
        c->x[i] = x[i];
    c->tangent = tangent;
    c->s = s;
    return c;
}

const ID &Isolator2spring::getType() { return code; }

void Isolator2spring::Print(TVL_Stream &out, int) {
    out << "Isolator2spring, tag: " << getTag() << "\n";
    out << "\tol:    " << tol << "\n";
    out << "\tk1:    " << k1 << "\n";
    out << "\tFy:    " << Fy << "\n";
    out << "\tk2:    " << k2 << "\n";
    out << "\tkv:    " << kv << "\n";
    out << "\th:     " << h << "\n";
    out << "\tPe:    " << Pe << "\n";
    out << "\tPo:    " << Po << "\n";
}


// Record: tag, tol, k1, Fy, k2, kv, h, Pe, Po, the committed plastic deformation and back force,
// Hkin and the derived root; then the last equilibrium solution x (5), from which the next
// Newton solve starts, the trial deformation (3), the resultant (3) and the tangent (9, column by
// column), so that a received section answers and goes on as the sender would.
int Isolator2spring::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(33);
    const double head[13] = {double(getTag()), tol, k1, Fy, k2, kv, h, Pe, Po, upCommit, qbCommit, Hkin, derivedRoot};
    for (int i = 0; i < 13; i++)
        data(i) = head[i];
    for (int i = 0; i < 5; i++)
        data(13 + i) = x[i];
    for (int i = 0; i < 3; i++) {
        data(18 + i) = utrial[i];
        data(21 + i) = s(i);
        // tangent(1, 0) goes to entry 25 and tangent(0, 1) to entry 27. recvSelf uses the same
        // index formula, so the two must change together.
        for (int j = 0; j < 3; j++)
            data(24 + 3 * j + i) = tangent(i, j);
    }
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Isolator2spring::sendSelf() - failed to send data\n";
    return res;
}

int Isolator2spring::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(33);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Isolator2spring::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "Isolator2spring::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // the post-yield stiffness below the elastic one and kv not zero, as the command takes them;
    // the kinematic hardening and the root sqrt(k2 Pe h) (entries 11, 12) are derived again
    const char *name = "Isolator2spring";
    if (!MaterialRecordChecks::stored(data, name, stored0,
                                      {{1, "tol"}, {2, "k1"}, {3, "Fy"}, {4, "k2"},
                                       MaterialRecordChecks::nonZero(5, "kv"),
                                       {6, "hb", RecordChecks::positive}, {7, "Pe", RecordChecks::positive}, {8, "Po"}, {9, "up"}, {10, "qb"}, {11, "Hkin"}}) ||
        !RecordChecks::checkedDouble(data(4), name, stored0, "k2",
                                     RecordChecks::ValueRange{-RecordChecks::inf, data(2), true, true}) ||
        !RecordChecks::finiteEntries(data, name, stored0, "state entry", 13, 33))
        return -1;
    // k1 + Hkin divides the plastic step in residual. For a nonzero k1 it equals k1 k1 / (k1 -
    // k2), which is not 0 on paper, but rounding can cancel it: k1 = 1 and k2 = -1e20 give 1 - 1 =
    // 0.
    if (!(data(2) + data(2) * data(4) / (data(2) - data(4)) != 0.0)) {
        errorStream << "WARNING Isolator2spring::recvSelf() - " << stored0 << ": stored k2 " << data(4)
                    << " rounds k1 + k1 k2/(k1 - k2) to 0; record refused\n";
        return -1;
    }
    setTag(stored0);
    double *fields[12] = {&tol, &k1, &Fy, &k2, &kv, &h, &Pe, &Po, &upCommit, &qbCommit, &Hkin, &derivedRoot};
    for (int i = 0; i < 12; i++)
        *fields[i] = data(1 + i);
    for (int i = 0; i < 5; i++)
        x[i] = data(13 + i);
    for (int i = 0; i < 3; i++) {
        utrial[i] = data(18 + i);
        s(i) = data(21 + i);
        for (int j = 0; j < 3; j++)
            tangent(i, j) = data(24 + 3 * j + i);
    }
    deriveHardening();
    revertToLastCommit();
    return res;
}
