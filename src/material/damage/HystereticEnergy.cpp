#include "material/damage/HystereticEnergy.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/damage/DamageResponse.h"

HystereticEnergy::HystereticEnergy(int tag, double et, double cp)
    : DamageModel(tag, 1), Etotal(et), Cpower(cp), lazyShare(et > 0.0 && cp > 0.0) {
    revertToStart();
}

bool HystereticEnergy::checkArguments(double et, double cp) {
    if (!(et > 0.0)) {
        errorStream << "WARNING invalid Etotal - the total energy must be positive (the index divides by it)\n";
        return false;
    }
    if (!(cp > 0.0)) {
        errorStream << "WARNING invalid Cpower - the exponent of the energy share must be positive\n";
        return false;
    }
    return true;
}

inline double HystereticEnergy::share(double H, double remaining) const {
    double ratio = remaining > 0.0 ? H / remaining : 1.0;
    if (!(ratio > 0.0))
        ratio = 0.0;
    else if (ratio > 1.0)
        ratio = 1.0;
    return Cpower == 1.0 ? ratio : std::pow(ratio, Cpower);
}

// Step 5 of setTrial on a stored record: the elastic energy F^2/2K is taken off H and E unless
// either would fall below 0.
//
// On an elastic half cycle (K the loading stiffness) H, a sum of trapezoid works, equals F^2/2K
// in real arithmetic, and so does E when no energy was dissipated before. In floating point each
// addition rounds by up to half an ulp of its partial sum, so H - Ee lands some ulps of the half
// cycle's largest |H| either side of 0, and E - Ee some ulps of the largest |E| the history went
// through. Below 0 the rule above would drop Ee and charge the whole recoverable energy as
// dissipated (d = H / (Etotal - E) instead of 0): a jump decided by the sign of a rounding error.
// A shortfall within roundingShortfall x those sizes is therefore read as no shortfall (H = Ee
// gives d = 0, or 1 with the capacity spent). 1e-12 is about 4500 ulps, more than the rounding
// of thousands of steps, while a real loss of unloading stiffness by the fraction r makes Ee
// exceed H by about r Ee, so any measurable one keeps the rule wherever the half cycle holds more
// than a trace of its energy. (E below Ee by more than rounding needs a zero crossing whose
// closing work was positive, which E leaves out.)
inline double HystereticEnergy::shareOf(const double *r) const {
    constexpr double roundingShortfall = 1.0e-12;
    const double F = r[Force], K = r[Stiff], H = r[HalfEnergy], E = r[Energy];
    if (F == 0.0 && H == 0.0 && K == K)
        return Etotal - E > 0.0 ? 0.0 : 1.0;  // a half cycle closed at zero force: nothing or spent
    double Ee = 0.0;
    if (K != 0.0) {
        Ee = 0.5 * F * F / K;
        if (H - Ee < 0.0)
            Ee = H - Ee >= -roundingShortfall * r[HalfPeak] ? H : 0.0;
        if (E - Ee < -roundingShortfall * r[EnergyPeak])
            Ee = 0.0;
    }
    return share(H - Ee, (Etotal - Ee) - (E - Ee));
}

inline double HystereticEnergy::shareIn(const double *r) const { return lazyShare ? shareOf(r) : r[Share]; }

template <bool commit>
inline int HystereticEnergy::step(const Vector &v) {
    if (v.Size() < 3) {
        errorStream << "WARNING: HystereticEnergy::setTrial Wrong vector size for trial data" << "\n";
        return -1;
    }
    const double u = v(0), F = v(1), K = v(2);
    if (K < 0.0) {
        errorStream << "WARNING: HystereticEnergy::setTrial negative unloading stiffness specified" << "\n";
        return -1;
    }
    const double uc = committed[Defo], Fc = committed[Force];
    double E, H, Dc, peak;
    if (F == 0.0) {
        // the half cycle closes exactly at zero force
        const double dc = shareIn(committed);
        Dc = committed[CycleDamage] + dc - committed[CycleDamage] * dc;
        H = 0.0;
        E = committed[Energy];
        peak = 0.0;
    } else if (F * Fc < 0.0) {
        // the force changed sign: close the old half cycle at the zero-force point u0
        const double u0 = std::fabs(F + Fc) < 1.0e-6 ? 0.5 * (u + uc)
                                                     : (std::fabs(Fc) * u + std::fabs(F) * uc) / (std::fabs(Fc) + std::fabs(F));
        const double W1 = 0.5 * Fc * (u0 - uc);
        const double s = share(committed[HalfEnergy] + W1, Etotal - (committed[Energy] + W1));
        Dc = s + committed[CycleDamage] - s * committed[CycleDamage];
        H = 0.5 * F * (u - u0);
        E = committed[Energy] + H;
        peak = std::fabs(H);
    } else {
        const double W = 0.5 * (F + Fc) * (u - uc);
        H = committed[HalfEnergy] + W;
        E = committed[Energy] + W;
        Dc = committed[CycleDamage];
        peak = std::fabs(H) > committed[HalfPeak] ? std::fabs(H) : committed[HalfPeak];
    }
    const double energyPeak = std::fabs(E) > committed[EnergyPeak] ? std::fabs(E) : committed[EnergyPeak];
    auto store = [&](double *t) {
        t[Defo] = u;
        t[Force] = F;
        t[Stiff] = K;
        t[Energy] = E;
        t[HalfEnergy] = H;
        t[CycleDamage] = Dc;
        t[HalfPeak] = peak;
        t[EnergyPeak] = energyPeak;
    };
    store(trial);
    if (commit) {
        // the index goes on as the last getDamage left it in the trial record
        store(committed);
        committed[Damage] = trial[Damage];
    }
    if (!lazyShare) {
        trial[Share] = shareOf(trial);
        if (commit)
            committed[Share] = trial[Share];
    }
    return 0;
}

// The half cycle closed in this trial step enters only after it is committed.
inline double HystereticEnergy::damage() {
    const double d = shareIn(trial), Dc = committed[CycleDamage];
    double D = d + Dc - d * Dc;
    if (committed[Damage] > D)
        D = committed[Damage];
    trial[Damage] = D;
    return D;
}

double HystereticEnergy::getPosDamage() { return getDamage(); }
double HystereticEnergy::getNegDamage() { return getDamage(); }

inline void HystereticEnergy::shift() {
    std::memcpy(committed, trial, sizeof trial);
}

int HystereticEnergy::setTrial(const Vector &v) { return step<false>(v); }
double HystereticEnergy::getDamage() { return damage(); }

int HystereticEnergy::commitState() {
    shift();
    return 0;
}

int HystereticEnergy::revertToLastCommit() {
    std::memcpy(trial, committed, sizeof trial);
    return 0;
}

int HystereticEnergy::revertToStart() {
    for (int i = 0; i < N; i++)
        trial[i] = committed[i] = 0.0;
    return 0;
}

DamageModel *HystereticEnergy::getCopy() {
    HystereticEnergy *copy = new HystereticEnergy(getTag(), Etotal, Cpower);
    std::memcpy(copy->trial, trial, sizeof trial);
    std::memcpy(copy->committed, committed, sizeof committed);
    return copy;
}

Response *HystereticEnergy::setResponse(const char **argv, int argc) {
    if (argc < 1)
        return nullptr;
    if (std::strcmp(argv[0], "damage") == 0 || std::strcmp(argv[0], "damageindex") == 0)
        return new DamageResponse(this, 1, 0.0);
    if (std::strcmp(argv[0], "trial") == 0 || std::strcmp(argv[0], "trialinfo") == 0)
        return new DamageResponse(this, 2, Vector(Reported));
    return nullptr;
}

int HystereticEnergy::getResponse(int responseID, Information &info) {
    if (responseID == 1)
        return info.setDouble(getDamage());
    if (responseID == 2) {
        if (info.theVector != nullptr && info.theVector->Size() >= Reported) {
            for (int i = 0; i < Reported; i++)
                (*info.theVector)(i) = trial[i];
            (*info.theVector)(Share) = shareIn(trial);
        }
        return 0;
    }
    return -1;
}

// No record: the model cannot be sent, nor rebuilt on the other side.
int HystereticEnergy::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("damageModel", getTag(), classTypeName(), "a damage model has no record");
}
int HystereticEnergy::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void HystereticEnergy::Print(TVL_Stream &s, int) {
    s << "HystereticEnergy tag: " << getTag() << "\n";
    s << "  Etotal: " << Etotal << " Cpower: " << Cpower << "\n";
}

int HystereticEnergy::commitTrial(const Vector &v) {
    const int r = step<true>(v);
    if (r < 0)
        shift();
    return r;
}
