#include "material/uniaxial/hysteretic/FatigueMaterial.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "recorder/MaterialResponse.h"

FatigueMaterial::FatigueMaterial(int tag, UniaxialMaterial &comp, double dmax, double e0, double mm, double mn,
                                 double mx)
    : UniaxialMaterial(tag, 20), component(comp.getCopy()), Dmax(dmax), E0(e0), m(mm), minStrain(mn), maxStrain(mx),
      failed(false), trialStrain(0.0) {
    if (Dmax > 1.0 || Dmax < 0.0) {
        errorStream << "FatigueMaterial::FatigueMaterial " << "- Dmax must be between 0 and 1, assuming Dmax = 1\n";
        Dmax = 1.0;
    }
    clearCounting();
}

FatigueMaterial::~FatigueMaterial() { delete component; }

void FatigueMaterial::clearCounting() {
    DI = DL = 0.0;
    levelPending = false;
    rangeX = rangePrev = peakA = peakB = peakC = peakD = 0.0;
    peakCount = firstPeakFound = reserved = 0;
    slope = slopePrev = strainPrev = 0.0;
    started = 0;
    cycleRange = cycleWeight = pendingRange1 = pendingWeight1 = pendingRange2 = pendingWeight2 = 0.0;
}

inline double FatigueMaterial::life(double range) const { return std::fabs(std::pow(range / E0, 1.0 / m)); }

// weight / N(range), 0 below a range of 1e-10; the last two values are kept, since between two
// reversals one of the two open-cycle terms keeps its range.
inline double FatigueMaterial::termValue(double range, double weight) const {
    if (range < 1.0e-10)
        return 0.0;
    for (const TermMemo &t : memo)
        if (t.range == range && t.weight == weight)
            return t.value;
    TermMemo &t = memo[nextMemo];
    nextMemo ^= 1;
    t.range = range;
    t.weight = weight;
    t.value = weight / life(range);
    return t.value;
}

// True when (DI + t1) + t2 is surely at most Dmax without computing the term that is not kept.
// With m < 0 and E0 > 0 a term w (r/E0)^(-1/m) grows with r, so it stays below the rest
// Dmax - DI - t(other) while r is below r* = E0 (rest/w)^(-m); ranges within 1e-9 of r* (or a
// rest below 1e-6 Dmax, where rounding of the sums could matter) take the exact sum.
inline bool FatigueMaterial::belowLimit(double r1, double w1, double r2, double w2) const {
    if (!(m < 0.0 && E0 > 0.0))
        return false;
    const bool known1 = r1 < 1.0e-10 || isMemo(r1, w1), known2 = r2 < 1.0e-10 || isMemo(r2, w2);
    if (known1 == known2)
        return false;  // both known: the exact sum is cheap; neither: no bound kept for it
    const double rKnown = known1 ? r1 : r2, wKnown = known1 ? w1 : w2;
    const double rVar = known1 ? r2 : r1, wVar = known1 ? w2 : w1;
    if (!(wVar > 0.0))
        return false;
    const double tKnown = termValue(rKnown, wKnown);
    if (!(criticalDI == DI && criticalKnown == tKnown && criticalWeight == wVar)) {
        criticalDI = DI;
        criticalKnown = tKnown;
        criticalWeight = wVar;
        const double rest = Dmax - DI - tKnown;
        criticalRange = rest > 1.0e-6 * Dmax ? E0 * std::pow(rest / wVar, -m) : 0.0;
    }
    return rVar < criticalRange * (1.0 - 1.0e-9);
}

inline bool FatigueMaterial::isMemo(double range, double weight) const {
    for (const TermMemo &t : memo)
        if (t.range == range && t.weight == weight)
            return true;
    return false;
}

double FatigueMaterial::getDamageLevel() const { return damageLevel(); }

inline double FatigueMaterial::damageLevel() const {
    if (levelPending) {
        DL = DI + termValue(levelTerms[0], levelTerms[1]);
        DL += termValue(levelTerms[2], levelTerms[3]);
        levelPending = false;
    }
    return DL;
}

int FatigueMaterial::setTrialStrain(double strain, double rate) {
    trialStrain = strain;
    return component->setTrialStrain(strain, rate);
}

double FatigueMaterial::getStrain() { return component->getStrain(); }
double FatigueMaterial::getStrainRate() { return component->getStrainRate(); }
double FatigueMaterial::getStress() { return failed ? 1.0e-8 * component->getStress() : component->getStress(); }
double FatigueMaterial::getTangent() {
    return failed ? 1.0e-8 * component->getInitialTangent() : component->getTangent();
}
double FatigueMaterial::getInitialTangent() { return component->getInitialTangent(); }
double FatigueMaterial::getDampingTangent() { return failed ? 0.0 : component->getDampingTangent(); }

namespace {
int sign(double x) { return x < 0.0 ? -1 : (x > 0.0 ? 1 : 0); }
}  // namespace

int FatigueMaterial::commitState() {
    cycleRange = cycleWeight = 0.0;
    if (failed)
        return 0;
    if (trialStrain >= maxStrain || trialStrain <= minStrain) {
        failed = true;
        errorStream << "FatigueMaterial: material tag " << getTag() << " failed from excessive strain\n";
        DI = DL = Dmax;
        levelPending = false;
        return 0;
    }
    if (started == 0) {
        peakA = strainPrev = trialStrain;
        started = 1;
        peakCount = 0;
        peakB = peakC = peakD = 0.0;
    }
    slope = trialStrain - strainPrev;
    if (slope == 0.0)
        slope = slopePrev;

    // a reversal of the committed strain: strainPrev is a peak
    if (sign(slopePrev) != 0 && sign(slopePrev) != sign(slope)) {
        if (firstPeakFound == 0) {
            peakB = strainPrev;
            firstPeakFound = 1;
            rangePrev = std::fabs(strainPrev - peakA);
        } else {
            if (peakCount == 1) {
                peakD = strainPrev;
                rangeX = std::fabs(strainPrev - peakC);
            } else {
                peakC = strainPrev;
                rangeX = std::fabs(strainPrev - peakB);
            }
            if (rangeX < rangePrev) {
                peakCount += 1;
                if (peakCount == 1) {
                    rangePrev = std::fabs(peakC - peakB);
                } else if (peakCount == 2) {
                    DI += 1.0 / life(rangeX);
                    cycleRange = rangeX;
                    cycleWeight = 1.0;
                    peakC = peakD = 0.0;
                    peakCount = 0;
                    rangePrev = std::fabs(peakB - peakA);
                }
            } else if (peakCount == 1) {
                DI += 1.0 / life(rangePrev);
                cycleRange = rangePrev;
                cycleWeight = 1.0;
                peakB = peakD;
                peakC = peakD = 0.0;
                peakCount = 0;
                rangePrev = std::fabs(peakB - peakA);
            } else {
                DI += 0.5 / life(rangePrev);
                cycleRange = rangePrev;
                cycleWeight = 0.5;
                peakA = peakB;
                peakB = peakC;
                peakC = peakD = 0.0;
                rangePrev = rangeX;
                peakCount = 0;
            }
        }
        DL = DI;
        levelPending = false;
        if (DI >= Dmax) {
            failed = true;
            errorStream << "FatigueMaterial: material tag " << getTag() << " failed at peak\n";
        } else {
            failed = false;
        }
    }

    // the damage of the cycle still open at the committed strain: DL = (DI + first) + second
    if (!failed) {
        auto record = [](double range, double weight, double &recRange, double &recWeight) {
            recRange = range < 1.0e-10 ? 0.0 : range;
            recWeight = range < 1.0e-10 ? 0.0 : weight;
        };
        double r1 = 0.0, w1 = 0.0, r2 = 0.0, w2 = 0.0;
        bool open = true;
        if (peakB == 0.0 && peakC == 0.0 && peakD == 0.0) {
            rangeX = std::fabs(trialStrain - peakA);
            r1 = rangeX, w1 = 0.5;
            record(r1, w1, pendingRange1, pendingWeight1);
            pendingRange2 = pendingWeight2 = 0.0;
        } else if (peakB != 0.0 && peakC == 0.0 && peakD == 0.0) {
            rangeX = std::fabs(trialStrain - peakB);
            r1 = rangeX, w1 = 0.5, r2 = rangePrev, w2 = 0.5;
            record(r1, w1, pendingRange1, pendingWeight1);
            record(r2, w2, pendingRange2, pendingWeight2);
        } else if (peakB != 0.0 && peakC != 0.0 && peakD == 0.0) {
            if (std::fabs(peakA - trialStrain) <= std::fabs(peakA - peakB)) {
                r1 = std::fabs(peakC - trialStrain), w1 = 1.0, r2 = std::fabs(peakA - peakB), w2 = 0.5;
                record(r1, w1, pendingRange2, pendingWeight2);
                record(r2, w2, pendingRange1, pendingWeight1);
            } else {
                rangeX = std::fabs(trialStrain - peakA);
                r1 = rangePrev, w1 = 1.0, r2 = rangeX, w2 = 0.5;
                record(r1, w1, pendingRange2, pendingWeight2);
                record(r2, w2, pendingRange1, pendingWeight1);
            }
        } else {
            open = false;  // DL stays as it was
        }
        bool exceeds;
        if (open && belowLimit(r1, w1, r2, w2)) {
            // surely DL <= Dmax: the level is summed only when asked for
            levelPending = true;
            levelTerms[0] = r1, levelTerms[1] = w1, levelTerms[2] = r2, levelTerms[3] = w2;
            exceeds = false;
        } else {
            if (open) {
                DL = DI + termValue(r1, w1);
                DL += termValue(r2, w2);
                levelPending = false;
            }
            exceeds = damageLevel() > Dmax;
        }
        if (exceeds && component->getStress() > 0.0) {
            DI = DL;
            failed = true;
            errorStream << "FatigueMaterial: material tag " << getTag() << " failed at pseudo peak\n";
        } else {
            failed = false;
        }
    }
    slopePrev = slope;
    strainPrev = trialStrain;
    return failed ? 0 : component->commitState();
}

int FatigueMaterial::revertToLastCommit() { return failed ? 0 : component->revertToLastCommit(); }

int FatigueMaterial::revertToStart() {
    failed = false;
    clearCounting();
    return component->revertToStart();
}

UniaxialMaterial *FatigueMaterial::getCopy() {
    FatigueMaterial *copy = new FatigueMaterial(getTag(), *component, Dmax, E0, m, minStrain, maxStrain);
    copy->failed = failed;
    copy->trialStrain = trialStrain;
    return copy;
}

Response *FatigueMaterial::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc == 0)
        return nullptr;
    output.tag("UniaxialMaterialOutput");
    output.attr("matType", classTypeName());
    output.attr("matTag", getTag());
    const char *w = argv[0];
    Response *r = nullptr;
    if (std::strcmp(w, "stress") == 0) {
        output.tag("ResponseType", "sigma11");
        r = new MaterialResponse(this, 1, getStress());
    } else if (std::strcmp(w, "tangent") == 0) {
        output.tag("ResponseType", "C11");
        r = new MaterialResponse(this, 2, getTangent());
    } else if (std::strcmp(w, "strain") == 0) {
        output.tag("ResponseType", "eps11");
        r = new MaterialResponse(this, 3, getStrain());
    } else if (std::strcmp(w, "stressStrain") == 0 || std::strcmp(w, "stressANDstrain") == 0) {
        output.tag("ResponseType", "sig11");
        output.tag("ResponseType", "eps11");
        r = new MaterialResponse(this, 4, Vector(2));
    } else if (std::strcmp(w, "damage") == 0) {
        output.tag("ResponseType", "DI");
        r = new MaterialResponse(this, 5, DI);
    } else if (std::strcmp(w, "cyclesAndRange") == 0) {
        for (int i = 0; i < 6; i++)
            output.tag("ResponseType", "UnknownResponse");
        r = new MaterialResponse(this, 6, Vector(6));
    }
    output.endTag();
    return r;
}

int FatigueMaterial::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1: info.setDouble(getStress()); return 0;
    case 2: info.setDouble(getTangent()); return 0;
    case 3: info.setDouble(getStrain()); return 0;
    case 4:
        if (info.theVector != nullptr && info.theVector->Size() >= 2) {
            (*info.theVector)(0) = getStress();
            (*info.theVector)(1) = getStrain();
        }
        return 0;
    case 5: info.setDouble(DI); return 0;
    case 6:
        if (info.theVector != nullptr && info.theVector->Size() >= 6) {
            const double v[6] = {cycleWeight, cycleRange, pendingWeight1, pendingRange1, pendingWeight2,
                                 pendingRange2};
            for (int i = 0; i < 6; i++)
                (*info.theVector)(i) = v[i];
        }
        return 0;
    default: return -1;
    }
}

void FatigueMaterial::Print(TVL_Stream &s, int flag) {
    if (flag == 100) {
        s << damageLevel() << "\n";
        return;
    }
    s << "FatigueMaterial tag: " << getTag() << "\n";
    s << "\tMaterial: " << component->getTag() << "\n";
    s << "\tDI: " << DI << " Dmax: " << Dmax << "\n";
    s << "\tE0: " << E0 << " m: " << m << "\n";
    s << "\tDL: " << damageLevel() << "\n";
}
