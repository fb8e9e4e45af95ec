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
    countingEpoch++;
    rangeX = rangePrev = peakA = peakB = peakC = peakD = 0.0;
    peakCount = firstPeakFound = reserved = 0;
    slope = slopePrev = strainPrev = 0.0;
    started = 0;
    cycleRange = cycleWeight = pendingRange1 = pendingWeight1 = pendingRange2 = pendingWeight2 = 0.0;
}

inline double FatigueMaterial::life(double range) const { return std::fabs(std::pow(range / E0, 1.0 / m)); }

// weight / N(range), 0 below a range of 1e-10
inline double FatigueMaterial::termValue(double range, double weight) const {
    return range < 1.0e-10 ? 0.0 : weight / life(range);
}

// The fixed term of an open-cycle case and the bound r* on the moving range below which DL stays
// at most Dmax. With m < 0 and E0 > 0 a term w (r/E0)^(-1/m) grows with r, so it stays below the
// rest Dmax - DI - fixed while r < r* = E0 (rest/w)^(-m); ranges within 1e-9 of r* (or a rest
// below 1e-6 Dmax, where rounding of the sums could matter) take the exact sum.
inline void FatigueMaterial::setBound(int openCase, double rFixed, double wFixed, double wMoving) {
    boundCase = openCase;
    boundEpoch = countingEpoch;
    levelFixed = termValue(rFixed, wFixed);
    const double rest = Dmax - DI - levelFixed;
    boundRange = (m < 0.0 && E0 > 0.0 && wMoving > 0.0 && rest > 1.0e-6 * Dmax) ? E0 * std::pow(rest / wMoving, -m) : 0.0;
}

double FatigueMaterial::getDamageLevel() const { return damageLevel(); }

inline double FatigueMaterial::damageLevel() const {
    if (levelPending) {
        const double moving = termValue(levelMoving, levelWeight);
        DL = DI + (levelMovingFirst ? moving : levelFixed);
        DL += levelMovingFirst ? levelFixed : moving;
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
        countingEpoch++;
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
        countingEpoch++;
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

    // the damage of the cycle still open at the committed strain: DL = (DI + first) + second, one
    // of the two terms following the committed strain, the other fixed until the next reversal
    if (!failed) {
        auto record = [](double range, double weight, double &recRange, double &recWeight) {
            recRange = range < 1.0e-10 ? 0.0 : range;
            recWeight = range < 1.0e-10 ? 0.0 : weight;
        };
        int openCase = 0;
        bool movingFirst = true;
        double rMoving = 0.0, wMoving = 0.0, rFixed = 0.0, wFixed = 0.0;
        if (peakB == 0.0 && peakC == 0.0 && peakD == 0.0) {
            rangeX = std::fabs(trialStrain - peakA);
            openCase = 1, rMoving = rangeX, wMoving = 0.5;
            record(rMoving, wMoving, pendingRange1, pendingWeight1);
            pendingRange2 = pendingWeight2 = 0.0;
        } else if (peakB != 0.0 && peakC == 0.0 && peakD == 0.0) {
            rangeX = std::fabs(trialStrain - peakB);
            openCase = 2, rMoving = rangeX, wMoving = 0.5, rFixed = rangePrev, wFixed = 0.5;
            record(rMoving, wMoving, pendingRange1, pendingWeight1);
            record(rFixed, wFixed, pendingRange2, pendingWeight2);
        } else if (peakB != 0.0 && peakC != 0.0 && peakD == 0.0) {
            if (std::fabs(peakA - trialStrain) <= std::fabs(peakA - peakB)) {
                openCase = 3, rMoving = std::fabs(peakC - trialStrain), wMoving = 1.0;
                rFixed = std::fabs(peakA - peakB), wFixed = 0.5;
                record(rMoving, wMoving, pendingRange2, pendingWeight2);
                record(rFixed, wFixed, pendingRange1, pendingWeight1);
            } else {
                rangeX = std::fabs(trialStrain - peakA);
                openCase = 4, movingFirst = false, rFixed = rangePrev, wFixed = 1.0, rMoving = rangeX, wMoving = 0.5;
                record(rFixed, wFixed, pendingRange2, pendingWeight2);
                record(rMoving, wMoving, pendingRange1, pendingWeight1);
            }
        }
        bool exceeds;
        if (openCase != 0) {
            if (boundCase != openCase || boundEpoch != countingEpoch)
                setBound(openCase, rFixed, wFixed, wMoving);
            levelMoving = rMoving;
            levelWeight = wMoving;
            levelMovingFirst = movingFirst;
            if (rMoving < boundRange * (1.0 - 1.0e-9)) {
                levelPending = true;  // surely DL <= Dmax: summed only when asked for
                exceeds = false;
            } else {
                levelPending = true;
                exceeds = damageLevel() > Dmax;
            }
        } else {
            exceeds = damageLevel() > Dmax;  // DL stays as it was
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
