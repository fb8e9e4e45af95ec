/*
 * Computes concrete stress and tangent in compression and softening tension from the committed
 * state and a new strain. Two history values steer it: ecmin, the lowest strain reached, and dept,
 * the largest tensile excursion measured from the current zero-stress strain. setTrialStrain
 * resets both to their committed values, then uses Compr_Envlp for a new minimum, a bounded
 * elastic step inside the compression loop, or Tens_Envlp beyond the zero-stress strain. The group
 * methods run the same update and commit over an array of materials, and commitState fixes the
 * trial result as the next starting point.
 */
#include "material/uniaxial/Concrete02.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"

Concrete02::Concrete02(int tag, double FC, double EPSC0, double FCU, double EPSCU, double RAT, double FT,
                       double ETS)
    : UniaxialMaterial(tag, 25), fc(FC), epsc0(EPSC0), fcu(FCU), epscu(EPSCU), rat(RAT), ft(FT), Ets(ETS) {
    // The guard serves the default constructor, which passes epsc0 = 0 and so gets a zero tangent
    // in place of 0/0.
    const double Ec0 = epsc0 != 0.0 ? 2.0 * fc / epsc0 : 0.0;
    ecminP = deptP = epsP = sigP = 0.0;
    eP = Ec0;
    ecmin = dept = eps = sig = 0.0;
    e = Ec0;
}

Concrete02::Concrete02() : Concrete02(0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0) {}

int Concrete02::setTrialStrain(double trialStrain, double strainRate) {
    const double ec0 = 2.0 * fc / epsc0;

    eps = trialStrain;
    ecmin = ecminP;
    dept = deptP;

    const double deps = eps - epsP;
    if (std::fabs(deps) < 2.220446049250313e-16) {
        // back at the committed strain: the committed state, whatever an earlier trial left
        sig = sigP;
        e = eP;
        return 0;
    }

    if (eps < ecmin) {
        Compr_Envlp(eps, sig, e);
        ecmin = eps;
        return 0;
    }

    // (epsr, sigmr) is where the line of slope rat * ec0 through (epscu, fcu) meets the line of
    // slope ec0 through the origin; reloading lines from different minimum strains all aim at it.
    // With fc = -30, epsc0 = -0.002, fcu = -6, epscu = -0.01 and rat = 0.1, ec0 is 30000, epsr =
    // 24 / 27000 = 0.000889 and sigmr = 26.7. rat = 1 would make the divisor zero.
    const double epsr = (fcu - rat * ec0 * epscu) / (ec0 * (1.0 - rat));
    const double sigmr = ec0 * epsr;

    double sigmm, dumm;
    Compr_Envlp(ecmin, sigmm, dumm);

    // For ecmin = -0.002 the same numbers give er = -56.67 / -0.002889 = 19615 and ept = -0.002 +
    // 30 / 19615 = -0.00047. Before any compression sigmm is 0, so er equals ec0 and ept is 0.
    const double er = (sigmm - sigmr) / (ecmin - epsr);
    const double ept = ecmin - sigmm / er;

    if (eps <= ept) {
        const double sigmin = sigmm + er * (eps - ecmin);
        const double sigmax = er * 0.5 * (eps - ept);
        // An elastic step from the committed stress, then held between two lines that meet at ept.
        // Unloading from (-0.002, -30) to -0.001 gives 0 elastically, but sigmax is 9808 * (-0.001
        // + 0.00047) = -5.2, so the result is -5.2 with tangent 9808.
        sig = sigP + ec0 * deps;
        e = ec0;
        if (sig <= sigmin) {
            sig = sigmin;
            e = er;
        }
        if (sig >= sigmax) {
            sig = sigmax;
            e = 0.5 * er;
        }
    } else {
        // dept is counted from ept, so the tensile history shifts along when further compression
        // moves ept.
        const double epn = ept + dept;
        if (eps <= epn) {
            double sicn;
            Tens_Envlp(dept, sicn, e);
            // Replaces the envelope tangent by the secant, as the stress now runs between ept and
            // the largest excursion.
            e = dept != 0.0 ? sicn / dept : ec0;
            sig = e * (eps - ept);
        } else {
            const double epstmp = eps - ept;
            Tens_Envlp(epstmp, sig, e);
            dept = eps - ept;
        }
    }
    return 0;
}

// epsc is the distance from ept, not the total strain. With ft = 3, Ec0 = 30000 and Ets = 15000,
// eps0 is 0.0001 and epsu 0.0003; at 0.0002 the stress is 3 - 15000 * 0.0001 = 1.5.
void Concrete02::Tens_Envlp(double epsc, double &sigc, double &Ect) const {
    const double Ec0 = 2.0 * fc / epsc0;
    const double eps0 = ft / Ec0;
    const double epsu = ft * (1.0 / Ets + 1.0 / Ec0);
    if (epsc <= eps0) {
        sigc = epsc * Ec0;
        Ect = Ec0;
    } else if (epsc <= epsu) {
        Ect = -Ets;
        sigc = ft - Ets * (epsc - eps0);
    } else {
        sigc = 0.0;
        Ect = 1.0e-10;
    }
}

void Concrete02::Compr_Envlp(double epsc, double &sigc, double &Ect) const {
    const double Ec0 = 2.0 * fc / epsc0;
    const double ratLocal = epsc / epsc0;
    if (epsc >= epsc0) {
        sigc = fc * ratLocal * (2.0 - ratLocal);
        Ect = Ec0 * (1.0 - ratLocal);
    } else if (epsc > epscu) {
        sigc = (epsc - epsc0) * (fcu - fc) / (epscu - epsc0) + fc;
        Ect = (fcu - fc) / (epscu - epsc0);
    } else {
        // The plateau returns a tiny positive tangent so that it is not exactly zero.
        sigc = fcu;
        Ect = 1.0e-10;
    }
}

// The group's own update, without a virtual call per material (see UniaxialMaterial::setTrialGroup).
int Concrete02::setTrialGroup(UniaxialMaterial *const *group, int n, const double *strain, double *stress,
                      double *tangent) {
    int res = 0;
    for (int i = 0; i < n; i++) {
        // The cast is unchecked, so each entry of the group must really be a Concrete02.
        Concrete02 *m = static_cast<Concrete02 *>(group[i]);
        const int r = m->Concrete02::setTrialStrain(strain[i]);
        if (r != 0) {
            errorStream << "UniaxialMaterial::setTrial() - material failed in setTrialStrain()\n";
            res += r;
            // A failed entry leaves its stress and tangent slots unwritten, and the loop goes on
            // with the rest.
            continue;
        }
        stress[i] = m->sig;
        tangent[i] = m->e;
    }
    return res;
}

int Concrete02::commitGroup(UniaxialMaterial *const *group, int n) {
    int res = 0;
    for (int i = 0; i < n; i++)
        res += static_cast<Concrete02 *>(group[i])->Concrete02::commitState();
    return res;
}

int Concrete02::commitState() {
    ecminP = ecmin;
    deptP = dept;
    eP = e;
    sigP = sig;
    epsP = eps;
    return 0;
}

int Concrete02::revertToLastCommit() {
    ecmin = ecminP;
    dept = deptP;
    e = eP;
    sig = sigP;
    eps = epsP;
    return 0;
}

int Concrete02::revertToStart() {
    ecminP = deptP = epsP = sigP = 0.0;
    eps = sig = 0.0;
    ecmin = dept = 0.0;
    eP = e = 2.0 * fc / epsc0;
    return 0;
}

// Passes on the tag and the seven parameters; the constructor gives the copy the unstrained
// initial state.
UniaxialMaterial *Concrete02::getCopy() {
    return new Concrete02(getTag(), fc, epsc0, fcu, epscu, rat, ft, Ets);
}

void Concrete02::Print(TVL_Stream &s, int flag) {
    s << "Concrete02:(strain, stress, tangent) " << eps << " " << sig << " " << e << "\n";
}

int Concrete02::getNamedVariable(const char *name, Information &info) {
    if (std::strcmp(name, "ec") == 0) {
        info.theDouble = epsc0;
        return 0;
    }
    return -1;
}

// Record: a Vector of 13, the seven parameters, the committed minimum strain, tensile
// excursion, strain, stress and tangent, and the tag.
int Concrete02::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(13);
    const double values[13] = {fc, epsc0, fcu, epscu, rat, ft, Ets, ecminP, deptP, epsP, sigP, eP,
                               static_cast<double>(getTag())};
    for (int i = 0; i < 13; i++) data(i) = values[i];
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "Concrete02::sendSelf() - failed to sendSelf\n";
        return -1;
    }
    return 0;
}

int Concrete02::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(13);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "Concrete02::recvSelf() - failed to recvSelf\n";
        return -1;
    }
    // the integers of the record, as the class writes them
    int stored12;
    if (!RecordChecks::storedInt(data, 12, stored12)) {
        errorStream << "Concrete02::recvSelf() - failed to recvSelf\n";
        return -1;
    }
    using RecordChecks::negative;
    using RecordChecks::nonPositive;
    if (!MaterialRecordChecks::stored(data, "Concrete02", stored12,
                                      {{0, "fpc", negative}, {1, "epsc0", negative}, {2, "fpcu", nonPositive},
                                       {3, "epscu", nonPositive}, MaterialRecordChecks::except(4, "rat", 1.0),
                                       MaterialRecordChecks::nonZero(4, "rat"),
                                       {5, "ft", RecordChecks::nonNegative}, {6, "Ets", RecordChecks::positive},
                                       {7, "ecminP"}, {8, "deptP"}, {9, "epsP"}, {10, "sigP"}, {11, "eP"}}))
        return -1;
    // Must list the members in the same order as values in sendSelf, since the position alone says
    // which number goes where.
    double *fields[12] = {&fc, &epsc0, &fcu, &epscu, &rat, &ft, &Ets, &ecminP, &deptP, &epsP, &sigP, &eP};
    for (int i = 0; i < 12; i++) *fields[i] = data(i);
    setTag(stored12);
    // Trial values are set to the received commit so the getters answer from it at once.
    ecmin = ecminP;
    dept = deptP;
    eps = epsP;
    sig = sigP;
    e = eP;
    return 0;
}
