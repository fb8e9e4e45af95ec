/*
 * Computes stress and tangent of a cementitious composite under cyclic strain by a numbered branch
 * rule. setTrialStrain restores T from C, widens the strain extremes, then picks a branch number
 * from the sign of the strain, the extremes and the committed branch; branch() turns that number
 * into stress and tangent, using envelope() for the virgin curves. The reversal point in the state
 * moves only when the path enters an unloading or reloading branch, so the committed index has to
 * stay consistent with it. sendSelf and recvSelf exchange the parameters and committed history in
 * one fixed slot order.
 */
#include "material/uniaxial/ECC01.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

namespace {
const double machineEps = 2.220446049250313e-16;
}

ECC01::ECC01(int tag, double SIGT0, double EPST0, double SIGT1, double EPST1, double EPST2, double SIGC0,
             double EPSC0, double EPSC1, double ALPHAT1, double ALPHAT2, double ALPHAC, double ALPHACU,
             double BETAT, double BETAC)
    : UniaxialMaterial(tag, 3010), sigt0(SIGT0), epst0(EPST0), sigt1(SIGT1), epst1(EPST1), epst2(EPST2),
      sigc0(SIGC0), epsc0(EPSC0), epsc1(EPSC1), alphaT1(ALPHAT1), alphaT2(ALPHAT2), alphaC(ALPHAC),
      alphaCU(ALPHACU), betaT(BETAT), betaC(BETAC) {
    // Compressive inputs may come with either sign. They are made negative before revertToStart,
    // which forms the initial tangent sigc0 / epsc0, and before the strain comparisons, which rely
    // on negative limits.
    if (sigc0 > 0.0)
        sigc0 = -sigc0;
    if (epsc0 > 0.0)
        epsc0 = -epsc0;
    if (epsc1 > 0.0)
        epsc1 = -epsc1;
    revertToStart();
}

// Evaluates the virgin curve at T.strain and writes T.stress and T.tangent; the history is not
// touched. Zero strain takes the compression side and gives zero stress.
void ECC01::envelope() {
    const double x = T.strain;
    if (x > 0.0) {
        if (x < epst0) {
            T.tangent = sigt0 / epst0;
            T.stress = x * sigt0 / epst0;
        } else if (x < epst1) {
            T.tangent = (sigt1 - sigt0) / (epst1 - epst0);
            T.stress = sigt0 + T.tangent * (x - epst0);
        } else if (x < epst2) {
            T.tangent = -sigt1 / (epst2 - epst1);
            T.stress = sigt1 + T.tangent * (x - epst1);
        } else {
            T.stress = 0.0;
            T.tangent = 0.0;
        }
    } else if (x > epsc0) {
        // c runs from 0 at the origin to 1 at the peak, where 5/(4 + 1) gives exactly sigc0; at c
        // = 0.5 the stress is about 0.62 sigc0.
        const double c = x / epsc0;
        T.stress = 5.0 * sigc0 * c / (4.0 + std::pow(c, 5.0));
        T.tangent = sigc0 / epsc0;
    } else if (x > epsc1) {
        // q falls from 1 at the peak to 0 at epsc1, so with alphaCU = 2 the stress halfway down is
        // 0.25 sigc0.
        const double q = (x - epsc1) / (epsc0 - epsc1);
        T.stress = sigc0 * std::pow(q, alphaCU);
        T.tangent = alphaCU * sigc0 * std::pow(q, alphaCU - 1.0) / (epsc0 - epsc1);
    } else {
        T.stress = 0.0;
        T.tangent = 0.0;
    }
}

// Evaluates the branch chosen in T.index. Indices 1 to 4 and -1 to -3 lie on the envelope; 5, 6
// and -4 unload, 7, 8 and -5 reload, 9 and -6 carry no stress. ct and fc are the envelope stresses
// at the largest tensile and compressive excursions, bt and ec the matching plastic strains; the
// caller leaves them at zero where the branch does not use them.
void ECC01::branch(double ct, double bt, double fc, double ec) {
    const double x = T.strain, sr = T.revStress, er = T.revStrain;
    switch (T.index) {
    case -3: case -2: case -1: case 0: case 1: case 2: case 3: case 4:
        envelope();
        break;
    case 5:
    case 6: {
        const double a = T.index == 5 ? alphaT1 : alphaT2;
        // p is 1 at the reversal point, giving sr, and 0 at the plastic strain bt, giving zero
        // stress. If the two strains coincide, the stress and tangent copied from C stay as they
        // are.
        const double h = er - bt;
        if (h != 0.0) {
            const double p = (x - bt) / h;
            T.stress = sr * std::pow(p, a);
            T.tangent = a * sr * std::pow(p, a - 1.0) / h;
        }
        break;
    }
    case 7:
    case 8:
        // Reloads along the straight line from the reversal point to (maxStrain, ct), so the path
        // meets the envelope where it left it. Equal strains leave no line to follow, and the
        // committed values stay.
        if (T.maxStrain != er) {
            T.tangent = (ct - sr) / (T.maxStrain - er);
            T.stress = sr + T.tangent * (x - er);
        }
        break;
    case 9:
    case -6:
        T.stress = 0.0;
        T.tangent = 0.0;
        break;
    case -4: {
        const double h = er - ec;
        if (h != 0.0) {
            const double p = (x - ec) / h;
            T.stress = sr * std::pow(p, alphaC);
            T.tangent = alphaC * sr * std::pow(p, alphaC - 1.0) / h;
        }
        break;
    }
    case -5:
        if (T.minStrain != er) {
            T.tangent = (fc - sr) / (T.minStrain - er);
            T.stress = sr + T.tangent * (x - er);
        }
        break;
    default:
        break;
    }
}

int ECC01::setTrialStrain(double x, double strainRate) {
    // every trial starts from the committed state: the extremes and the reversal point move
    // only when a trial reaching them is committed
    T = C;
    // For a negligible change the whole committed state is the answer, including its strain, and
    // the reversal logic does not run.
    if (std::fabs(x - C.strain) < machineEps)
        return 0;
    T.strain = x;
    // The extremes are widened before the branch is chosen, so x >= m below means that the trial
    // is on the envelope, at or past its largest excursion.
    if (x > T.maxStrain)
        T.maxStrain = x;
    if (x < T.minStrain)
        T.minStrain = x;
    const int Ci = C.index;
    const double Cs = C.strain, Csig = C.stress;
    double ct = 0.0, bt = 0.0, fc = 0.0, ec = 0.0;

    if (x > 0.0) {
        const double m = T.maxStrain;
        if (x >= m) {
            T.index = x <= epst0 ? 1 : (x <= epst1 ? 2 : (x <= epst2 ? 3 : 4));
        } else if (m <= epst0) {
            // The largest strain never passed first cracking, so loading and unloading share the
            // elastic line and leave no plastic strain.
            T.index = 1;
        } else if (m <= epst2) {
            const bool hardening = m <= epst1;
            const int envelopeIndex = hardening ? 2 : 3, unloadIndex = hardening ? 5 : 6,
                      reloadIndex = hardening ? 7 : 8;
            if (hardening) {
                // The plastic strain grows with the excursion past cracking. With betaT = 0.4,
                // epst0 = 0.0002 and m = 0.0102, bt is 0.004.
                bt = betaT * (m - epst0);
                ct = sigt0 + (sigt1 - sigt0) * (m - epst0) / (epst1 - epst0);
            } else {
                // In softening the plastic strain stays at the value reached at epst1, while ct
                // drops linearly: with m halfway between epst1 and epst2, ct is half of sigt1.
                bt = betaT * (epst1 - epst0);
                ct = sigt1 * (1.0 - (m - epst1) / (epst2 - epst1));
            }
            if (x <= Cs) {
                if (x <= bt) {
                    T.index = 9;
                } else {
                    T.index = unloadIndex;
                    // The reversal point is set only on entry to unloading: from the envelope it
                    // is the largest excursion, from reloading the last committed point. A step
                    // that continues unloading keeps the old point, so the curve does not change
                    // shape from step to step.
                    if (Ci == envelopeIndex) {
                        T.revStrain = m;
                        T.revStress = ct;
                    } else if (Ci == reloadIndex) {
                        T.revStrain = Cs;
                        T.revStress = Csig;
                    }
                }
            } else {
                if (x <= bt) {
                    T.index = 9;
                } else {
                    T.index = reloadIndex;
                    // A reload that interrupts unloading starts at the last committed point; one
                    // that comes up from the zero-stress range starts at (bt, 0).
                    if (Ci == unloadIndex) {
                        T.revStrain = Cs;
                        T.revStress = Csig;
                    } else if (Ci == 9 || (hardening && Ci < 0)) {
                        T.revStrain = bt;
                        T.revStress = 0.0;
                    }
                }
            }
        } else {
            // Once the strain has passed epst2 the tensile strength is gone; both indices give
            // zero stress.
            T.index = x <= epst2 ? 9 : 4;
        }
    } else {
        const double n = T.minStrain;
        if (x <= n) {
            T.index = x >= epsc0 ? -1 : (x >= epsc1 ? -2 : -3);
        } else if (n >= epsc0) {
            // Before the compressive peak is passed, unloading goes back down the loading curve,
            // with no plastic strain.
            T.index = -1;
        } else if (n >= epsc1) {
            // Compression mirrors the tensile loop. With epsc0 = -0.004, epsc1 = -0.012, betaC =
            // 0.3 and n = -0.008, ec is -0.0012 and the base of the power is 0.5. Strains are
            // negative here, so x >= Cs means unloading.
            ec = betaC * (n - epsc0);
            fc = sigc0 * std::pow((n - epsc1) / (epsc0 - epsc1), alphaCU);
            if (x >= Cs) {
                if (x >= ec) {
                    T.index = -6;
                } else {
                    T.index = -4;
                    // As in tension, the start point is renewed only on entry: the envelope point
                    // (n, fc) after softening, or the last committed point after an interrupted
                    // reload.
                    if (Ci == -2) {
                        T.revStrain = n;
                        T.revStress = fc;
                    } else if (Ci == -5) {
                        T.revStrain = Cs;
                        T.revStress = Csig;
                    }
                }
            } else {
                if (x >= ec) {
                    T.index = -6;
                } else {
                    T.index = -5;
                    if (Ci == -4) {
                        T.revStrain = Cs;
                        // Start of a reload from partly unloaded compression; coming from zero
                        // stress or from tension, it starts at (ec, 0) instead.
                        T.revStress = Csig;
                    } else if (Ci == -6 || Ci >= 1) {
                        T.revStrain = ec;
                        T.revStress = 0.0;
                    }
                }
            }
        } else {
            // The compressive strain has been past epsc1, so both indices carry no stress.
            T.index = x >= epsc1 ? -6 : -3;
        }
    }
    branch(ct, bt, fc, ec);
    return 0;
}

int ECC01::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = T.stress;
    tangent = T.tangent;
    return 0;
}

int ECC01::commitState() {
    C = T;
    return 0;
}

int ECC01::revertToLastCommit() {
    T = C;
    return 0;
}

int ECC01::revertToStart() {
    C.minStrain = C.maxStrain = C.revStress = C.revStrain = 0.0;
    // Index 0 marks the unloaded start; branch() treats it as part of the envelope.
    C.index = 0;
    C.strain = C.stress = 0.0;
    C.tangent = sigc0 / epsc0;
    T = C;
    return 0;
}

UniaxialMaterial *ECC01::getCopy() {
    auto *theCopy = new ECC01(getTag(), sigt0, epst0, sigt1, epst1, epst2, sigc0, epsc0, epsc1, alphaT1, alphaT2,
                              alphaC, alphaCU, betaT, betaC);
    // The constructor resets the history, so the committed state is copied after it; the next
    // setTrialStrain on the copy starts from there.
    theCopy->C = C;
    return theCopy;
}

void ECC01::Print(TVL_Stream &s, int flag) {
    s << "ECC01, tag: " << getTag() << "\n";
    s << "  sigt0: " << sigt0 << "\n";
    s << "  epst0: " << epst0 << "\n";
    s << "  sigt1: " << sigt1 << "\n";
    s << "  epst1: " << epst1 << "\n";
    s << "  epst2: " << epst2 << "\n";
    s << "  sigc0: " << sigc0 << "\n";
    s << "  epsc0: " << epsc0 << "\n";
    s << "  epsc1: " << epsc1 << "\n";
    s << "  alphaT1: " << alphaT1 << "\n";
    s << "  alphaT2: " << alphaT2 << "\n";
    s << "  alphaC: " << alphaC << "\n";
    s << "  alphaCU: " << alphaCU << "\n";
    s << "  betaT: " << betaT << "\n";
    s << "  betaC: " << betaC << "\n";
}

// Does not call revertToStart, which would divide zero by zero here; the parameters stay zero
// until recvSelf fills them.
ECC01::ECC01()
    : UniaxialMaterial(0, 3010), sigt0(0.0), epst0(0.0), sigt1(0.0), epst1(0.0), epst2(0.0), sigc0(0.0),
      epsc0(0.0), epsc1(0.0), alphaT1(0.0), alphaT2(0.0), alphaC(0.0), alphaCU(0.0), betaT(0.0), betaC(0.0), C{},
      T{} {}

// Record: one Vector of 23 (tag, the fourteen parameters, the committed history).
int ECC01::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(23);
    // The slot order is a contract with recvSelf, which reads by position. The index travels as a
    // double in slot 19, and the trial state is not sent.
    const double v[23] = {double(getTag()), sigt0, epst0, sigt1, epst1, epst2, sigc0, epsc0, epsc1, alphaT1,
                          alphaT2, alphaC, alphaCU, betaT, betaC, C.minStrain, C.maxStrain, C.revStress,
                          C.revStrain, double(C.index), C.strain, C.stress, C.tangent};
    for (int i = 0; i < 23; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ECC01::sendSelf() - failed to send data\n";
    return res;
}

int ECC01::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(23);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ECC01::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored19;
    // The tag and the branch index must be read back as integers; the index steers the switch in
    // branch(), and the tag is passed on to the checks below.
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 19, stored19)) {
        errorStream << "ECC01::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    using RecordChecks::negative;
    // The checks run before any member is assigned, so a rejected record leaves the parameters and
    // history unchanged. The ordering of strains matters because envelope() divides by epst0,
    // epst1 - epst0, epst2 - epst1 and epsc0 - epsc1.
    if (!MaterialRecordChecks::stored(data, "ECC01", stored0,
                                      {{1, "SIGT0"}, {2, "EPST0", RecordChecks::positive}, {3, "SIGT1"}, {4, "EPST1"},
                                       {5, "EPST2"}, {6, "SIGC0", negative}, {7, "EPSC0", negative}, {8, "EPSC1"},
                                       {9, "ALPHAT1"}, {10, "ALPHAT2"}, {11, "ALPHAC"}, {12, "ALPHACU"},
                                       {13, "BETAT"}, {14, "BETAC"}, {15, "minStrain"}, {16, "maxStrain"},
                                       {17, "revStress"}, {18, "revStrain"}, {20, "strain"}, {21, "stress"},
                                       {22, "tangent"}}) ||
        // the tensile strains increase from zero; the compressive zero-stress strain lies beyond the peak
        !RecordChecks::checkedDouble(data(4), "ECC01", stored0, "EPST1", RecordChecks::above(data(2))) ||
        !RecordChecks::checkedDouble(data(5), "ECC01", stored0, "EPST2", RecordChecks::above(data(4))) ||
        !RecordChecks::checkedDouble(data(8), "ECC01", stored0, "EPSC1",
                                     RecordChecks::ValueRange{-RecordChecks::inf, data(7), true, true}))
        return -1;
    setTag(stored0);
    sigt0 = data(1), epst0 = data(2), sigt1 = data(3), epst1 = data(4), epst2 = data(5), sigc0 = data(6);
    epsc0 = data(7), epsc1 = data(8), alphaT1 = data(9), alphaT2 = data(10), alphaC = data(11);
    alphaCU = data(12), betaT = data(13), betaC = data(14);
    C.minStrain = data(15), C.maxStrain = data(16), C.revStress = data(17), C.revStrain = data(18);
    C.index = stored19;
    C.strain = data(20), C.stress = data(21), C.tangent = data(22);
    // The getters read T, so strain, stress and tangent are available before the first trial;
    // setTrialStrain takes the rest of the history from C.
    T.strain = C.strain, T.stress = C.stress, T.tangent = C.tangent;
    return res;
}
