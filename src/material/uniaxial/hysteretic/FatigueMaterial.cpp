#include "material/uniaxial/hysteretic/FatigueMaterial.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstring>
#include <memory>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/MaterialRecordChecks.h"
#include "material/WrappedMaterialRecord.h"
#include "recorder/MaterialResponse.h"

// GCC guesses that a call passed on to the component may reach this same function again (a
// wrapper around a wrapper) and inlines that guess behind a check; a forwarder that only passes
// the call on is shorter without it, as a plain jump to the component's function.
#if defined(__GNUC__) && !defined(__clang__)
#define TVL_PLAIN_FORWARD __attribute__((optimize("no-devirtualize-speculatively")))
#else
#define TVL_PLAIN_FORWARD
#endif

FatigueMaterial::FatigueMaterial(int tag, UniaxialMaterial &comp, double dmax, double e0, double mm, double mn,
                                 double mx)
    : UniaxialMaterial(tag, 20), component(comp.getCopy()), Dmax(dmax), E0(e0), m(mm), minStrain(mn), maxStrain(mx),
      invM(1.0 / mm), failed(false), trialStrain(0.0) {
    if (Dmax > 1.0 || Dmax < 0.0) {
        errorStream << "FatigueMaterial::FatigueMaterial " << "- Dmax must be between 0 and 1, assuming Dmax = 1\n";
        Dmax = 1.0;
    }
    clearCounting();
}

FatigueMaterial::FatigueMaterial()
    : UniaxialMaterial(0, 20), component(nullptr), Dmax(1.0), E0(0.191), m(-0.458), minStrain(-1.0e16),
      maxStrain(1.0e16), invM(1.0 / -0.458), failed(false), trialStrain(0.0) {
    clearCounting();
}

FatigueMaterial::~FatigueMaterial() { delete component; }

void FatigueMaterial::clearCounting() {
    DI = DL = 0.0;
    levelPending = false;
    clearFastWindow();
    levelCase = 0;
    levelMoving = levelFixedRange = 0.0;
    countingEpoch++;
    rangeX = rangePrev = peakA = peakB = peakC = peakD = 0.0;
    peakCount = firstPeakFound = reserved = 0;
    slope = slopePrev = strainPrev = 0.0;
    started = 0;
    cycleRange = cycleWeight = 0.0;
}

inline double FatigueMaterial::life(double range) const { return std::fabs(std::pow(range / E0, invM)); }

// weight / N(range), 0 below a range of 1e-10
inline double FatigueMaterial::termValue(double range, double weight) const {
    return range < 1.0e-10 ? 0.0 : weight / life(range);
}

namespace {
// weights of the moving and of the fixed term of each open-cycle case, and whether the moving
// term is added first
const double movingWeight[5] = {0.0, 0.5, 0.5, 1.0, 0.5};
const double fixedWeight[5] = {0.0, 0.0, 0.5, 0.5, 1.0};
inline bool movingFirst(int openCase) { return openCase != 4; }
}  // namespace

// The fixed term of an open-cycle case and the bound r* on the moving range below which DL stays
// at most Dmax. With m < 0 and E0 > 0 a term w (r/E0)^(-1/m) grows with r, so it stays below the
// rest Dmax - DI - fixed while r < r* = E0 (rest/w)^(-m); ranges within 1e-9 of r* (or a rest
// below 1e-6 Dmax, where rounding of the sums could matter) take the exact sum.
void FatigueMaterial::setBound(int openCase) {
    boundEpoch[openCase] = countingEpoch;
    const double rFixed = openCase == 3 ? std::fabs(peakA - peakB) : (openCase == 1 ? 0.0 : rangePrev);
    const double wMoving = movingWeight[openCase];
    fixedRange[openCase] = rFixed;
    fixedTerm[openCase] = termValue(rFixed, fixedWeight[openCase]);
    const double rest = Dmax - DI - fixedTerm[openCase];
    const double boundRange =
        (m < 0.0 && E0 > 0.0 && wMoving > 0.0 && rest > 1.0e-6 * Dmax) ? E0 * std::pow(rest / wMoving, -m) : 0.0;
    // a bound beyond the range of a double (a steep exponent m) bounds nothing: the largest double
    boundLimit[openCase] = std::fmin(boundRange, std::numeric_limits<double>::max()) * (1.0 - 1.0e-9);
}

double FatigueMaterial::getDamageLevel() const { return damageLevel(); }

inline double FatigueMaterial::damageLevel() const {
    if (levelPending) {
        const double moving = termValue(levelMoving, movingWeight[levelCase]);
        const bool first = movingFirst(levelCase);
        DL = DI + (first ? moving : levelFixed);
        DL += first ? levelFixed : moving;
        levelPending = false;
    }
    return DL;
}

// The unfinished-cycle records (pendingRange1, pendingWeight1, pendingRange2, pendingWeight2) of
// the last open cycle: record 1 holds the half-cycle term of the moving range (of the fixed one
// in case 3), record 2 the other term; a range below 1e-10 is recorded as (0, 0).
void FatigueMaterial::pendingRecords(double r[4]) const {
    auto record = [](double range, double weight, double *rec) {
        rec[0] = range < 1.0e-10 ? 0.0 : range;
        rec[1] = range < 1.0e-10 ? 0.0 : weight;
    };
    r[0] = r[1] = r[2] = r[3] = 0.0;
    switch (levelCase) {
    case 1: record(levelMoving, 0.5, r); break;
    case 2:
        record(levelMoving, 0.5, r);
        record(levelFixedRange, 0.5, r + 2);
        break;
    case 3:
        record(levelMoving, 1.0, r + 2);
        record(levelFixedRange, 0.5, r);
        break;
    case 4:
        record(levelFixedRange, 1.0, r + 2);
        record(levelMoving, 0.5, r);
        break;
    default: break;
    }
}

TVL_PLAIN_FORWARD int FatigueMaterial::setTrialStrain(double strain, double rate) {
    trialStrain = strain;
    return component->setTrialStrain(strain, rate);
}

// The trial strain with its stress and tangent from one call to the component (a fiber section
// asks for all three at once); after failure both are scaled as getStress and getTangent scale them.
int FatigueMaterial::setTrial(double strain, double &stress, double &tangent, double rate) {
    trialStrain = strain;
    const int res = component->setTrial(strain, stress, tangent, rate);
    if (failed && res == 0) {
        stress *= 1.0e-8;
        tangent = 1.0e-8 * component->getInitialTangent();
    }
    return res;
}

double FatigueMaterial::getStrain() { return component->getStrain(); }
double FatigueMaterial::getStrainRate() { return component->getStrainRate(); }
TVL_PLAIN_FORWARD double FatigueMaterial::getStress() {
    if (!failed)
        return component->getStress();
    return 1.0e-8 * component->getStress();
}
TVL_PLAIN_FORWARD double FatigueMaterial::getTangent() {
    if (!failed)
        return component->getTangent();
    return 1.0e-8 * component->getInitialTangent();
}
double FatigueMaterial::getInitialTangent() { return component->getInitialTangent(); }
double FatigueMaterial::getDampingTangent() { return failed ? 0.0 : component->getDampingTangent(); }

// strainPrev is a peak: the four-peak rainflow step closes a full or a half cycle, or holds the
// peak, and the damage counted so far is checked against Dmax.
void FatigueMaterial::countReversal() {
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

// Between two reversals the peaks, DI and the open-cycle case stay as they are, and while the
// moving range stays below the case's bound the commit only follows the strain. The last full
// count leaves the strain window (fastLow, fastHigh) inside which that holds (the bound, the
// split of case 3 from 4 and [min, max] all in it, less a margin that covers the rounding of
// |strain - peak|) and the peak the moving range is measured from; a commit outside it or at a
// reversal takes the full count.
TVL_PLAIN_FORWARD int FatigueMaterial::commitState() {
    cycleRange = cycleWeight = 0.0;
    const double eps = trialStrain;
    if (eps > fastLow && eps < fastHigh) {
        // the strain keeps moving the way it did (fastSign is the sign of slopePrev); a held
        // strain or a turn takes the full count
        const double s = eps - strainPrev;
        if (s * fastSign > 0.0) {
            const double r = std::fabs(eps - fastPeak);
            slope = s;
            *fastRange = r;  // rangeX follows the moving range except in case 3
            levelMoving = r;
            levelPending = true;
            slopePrev = s;
            strainPrev = eps;
            return component->commitState();
        }
    }
    return countCommit();
}

// The strain window of the fast commit for an open-cycle case below its bound at strain eps,
// reached with the (nonzero) slope.
void FatigueMaterial::setFastWindow(int openCase, double eps, double slopeNow) {
    fastCase = openCase;
    fastSign = slopeNow > 0.0 ? 1.0 : -1.0;
    fastRange = openCase == 3 ? &levelMoving : &rangeX;
    fastPeak = openCase == 2 ? peakB : (openCase == 3 ? peakC : peakA);
    const double bound = boundLimit[openCase];
    double margin = 1.0e-10 * (std::fabs(fastPeak) + bound);
    double low = fastPeak - bound + margin, high = fastPeak + bound - margin;
    if (openCase >= 3) {
        const double split = std::fabs(peakA - peakB);
        margin = 1.0e-10 * (std::fabs(peakA) + split);
        if (openCase == 3) {
            low = std::max(low, peakA - split + margin);
            high = std::min(high, peakA + split - margin);
        } else if (eps > peakA) {
            low = std::max(low, peakA + split + margin);
        } else {
            high = std::min(high, peakA - split - margin);
        }
    }
    fastLow = std::max(low, minStrain);
    fastHigh = std::min(high, maxStrain);
}

int FatigueMaterial::countCommit() {
    clearFastWindow();
    if (failed)
        return 0;
    const double eps = trialStrain;
    if (eps >= maxStrain || eps <= minStrain) {
        failed = true;
        errorStream << "FatigueMaterial: material tag " << getTag() << " failed from excessive strain\n";
        DI = DL = Dmax;
        levelPending = false;
        return 0;
    }
    if (started == 0) {
        countingEpoch++;
        peakA = strainPrev = eps;
        started = 1;
        peakCount = 0;
        peakB = peakC = peakD = 0.0;
    }
    slope = eps - strainPrev;
    if (slope == 0.0)
        slope = slopePrev;

    // a reversal of the committed strain (the sign of the slope changes from -1 or +1 to
    // anything else): strainPrev is a peak
    if ((slopePrev > 0.0 && !(slope > 0.0)) || (slopePrev < 0.0 && !(slope < 0.0)))
        countReversal();

    // the damage of the cycle still open at the committed strain: DL = (DI + first) + second, one
    // of the two terms following the committed strain, the other fixed until the next reversal
    if (!failed) {
        if (patternEpoch != countingEpoch) {
            patternEpoch = countingEpoch;
            if (peakB == 0.0 && peakC == 0.0 && peakD == 0.0)
                pattern = 1;
            else if (peakB != 0.0 && peakC == 0.0 && peakD == 0.0)
                pattern = 2;
            else if (peakB != 0.0 && peakC != 0.0 && peakD == 0.0)
                pattern = 3;
            else
                pattern = 0;
        }
        int openCase = pattern;
        double rMoving = 0.0;
        switch (pattern) {
        case 1: rMoving = rangeX = std::fabs(eps - peakA); break;
        case 2: rMoving = rangeX = std::fabs(eps - peakB); break;
        case 3:
            if (std::fabs(peakA - eps) <= std::fabs(peakA - peakB)) {
                rMoving = std::fabs(peakC - eps);
            } else {
                openCase = 4;
                rMoving = rangeX = std::fabs(eps - peakA);
            }
            break;
        default: break;
        }
        bool exceeds;
        if (openCase != 0) {
            if (boundEpoch[openCase] != countingEpoch)
                setBound(openCase);
            levelCase = openCase;
            levelMoving = rMoving;
            levelFixedRange = fixedRange[openCase];
            levelFixed = fixedTerm[openCase];
            levelPending = true;  // below the bound DL <= Dmax surely: summed only when asked for
            const bool belowBound = rMoving < boundLimit[openCase];
            exceeds = !belowBound && damageLevel() > Dmax;
            if (belowBound && slope != 0.0)
                setFastWindow(openCase, eps, slope);
        } else {
            exceeds = damageLevel() > Dmax;  // DL stays as it was
        }
        if (exceeds && component->getStress() > 0.0) {
            DI = DL;
            failed = true;
            errorStream << "FatigueMaterial: material tag " << getTag() << " failed at pseudo peak\n";
        }
    }
    slopePrev = slope;
    strainPrev = eps;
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
            double pending[4];
            pendingRecords(pending);
            const double v[6] = {cycleWeight, cycleRange, pending[1], pending[0], pending[3], pending[2]};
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

namespace {
const WrappedMaterialRecord::Texts &fatigueTexts() {
    static const WrappedMaterialRecord::NamedTexts texts("FatigueMaterial", WrappedMaterialRecord::TheID);
    return texts.get();
}
// the 21 counting values, then the open cycle of the last commit (case, moving and fixed ranges,
// fixed term), the trial strain and the cycle counted in the last commit
const int fatigueValueCount = 28;
}  // namespace

// Record: an ID of 3 (tag, component class tag, component database tag), a Vector of 28 (the
// counting state of 21, the open cycle, the trial strain and the last counted cycle), then the
// component's own record.
int FatigueMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector values(fatigueValueCount);
    const double level = damageLevel();
    const double v[fatigueValueCount] = {DI, rangeX, rangePrev, peakA, peakB, peakC, peakD,
                                         static_cast<double>(peakCount), static_cast<double>(firstPeakFound),
                                         static_cast<double>(reserved), slope, slopePrev, strainPrev,
                                         static_cast<double>(started), level, Dmax, E0, m, minStrain, maxStrain,
                                         failed ? 1.0 : 0.0, static_cast<double>(levelCase), levelMoving,
                                         levelFixedRange, levelFixed, trialStrain, cycleRange, cycleWeight};
    for (int i = 0; i < fatigueValueCount; i++)
        values(i) = v[i];
    int result = 0;
    return -WrappedMaterialRecord::send(*this, component, &values, commitTag, theChannel, fatigueTexts(), result);
}

// The component is received into a new object, which takes the old one's place only when the
// whole record came and checked, so that a bad record leaves the material as it was.
int FatigueMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(3);
    static Vector values(fatigueValueCount);
    if (theChannel.recvID(getDbTag(), commitTag, idData) < 0) {
        errorStream << "FatigueMaterial::recvSelf() - failed to get the ID\n";
        return -1;
    }
    if (theChannel.recvVector(getDbTag(), commitTag, values) < 0) {
        errorStream << "FatigueMaterial::recvSelf() - failed to get the Vector\n";
        return -3;
    }
    int counts[4] = {0, 0, 0, 0}, openCase = 0;
    bool failedFlag = false;
    const char *name = "FatigueMaterial";
    // Dmax in [0, 1] as the law keeps it, m a divisor (1/m), the other values any finite number
    const bool valid = MaterialRecordChecks::stored(values, name, idData(0),
                                                    {{0, "DI"}, {1, "rangeX"}, {2, "rangePrev"}, {3, "peakA"},
                                                     {4, "peakB"}, {5, "peakC"}, {6, "peakD"}, {10, "slope"},
                                                     {11, "slopePrev"}, {12, "strainPrev"}, {14, "DL"},
                                                     {15, "Dmax", RecordChecks::unitClosed}, {16, "E0", RecordChecks::positive},
                                                     MaterialRecordChecks::nonZero(17, "m"), {18, "min"},
                                                     {19, "max"}, {22, "levelMoving"}, {23, "levelFixedRange"},
                                                     {24, "levelFixed"}, {25, "trialStrain"}, {26, "cycleRange"},
                                                     {27, "cycleWeight"}}) &&
                       RecordChecks::storedFlag(values, 20, failedFlag) &&
                       MaterialRecordChecks::integer(values, 7, counts[0], 0, 2) &&
                       MaterialRecordChecks::integer(values, 8, counts[1], 0, 1) &&
                       MaterialRecordChecks::integer(values, 9, counts[2]) &&
                       MaterialRecordChecks::integer(values, 13, counts[3], 0, 1) &&
                       MaterialRecordChecks::integer(values, 21, openCase, 0, 4) && values(17) != 0.0 &&
                       values(15) >= 0.0 && values(15) <= 1.0;
    if (!valid) {
        errorStream << "FatigueMaterial::recvSelf() - the record of material " << idData(0)
                    << " is not one of a FatigueMaterial (a count that is no integer of its range, a value that is "
                       "no number, m zero or Dmax outside [0, 1])\n";
        return -3;
    }
    std::unique_ptr<UniaxialMaterial> received(theBroker.getNewUniaxialMaterial(idData(1)));
    if (!received) {
        errorStream << "FatigueMaterial::recvSelf() - failed to create Material with classTag " << idData(1) << "\n";
        return -2;
    }
    received->setDbTag(idData(2));
    if (received->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "FatigueMaterial::recvSelf() - failed to get the Material\n";
        return -4;
    }
    delete component;
    component = received.release();
    setTag(idData(0));
    DI = values(0);
    rangeX = values(1);
    rangePrev = values(2);
    peakA = values(3);
    peakB = values(4);
    peakC = values(5);
    peakD = values(6);
    peakCount = counts[0];
    firstPeakFound = counts[1];
    reserved = counts[2];
    slope = values(10);
    slopePrev = values(11);
    strainPrev = values(12);
    started = counts[3];
    DL = values(14);
    Dmax = values(15);
    E0 = values(16);
    m = values(17);
    invM = 1.0 / m;
    minStrain = values(18);
    maxStrain = values(19);
    failed = failedFlag;
    levelCase = openCase;
    levelMoving = values(22);
    levelFixedRange = values(23);
    levelFixed = values(24);
    trialStrain = values(25);
    cycleRange = values(26);
    cycleWeight = values(27);
    // the level is summed; the cached patterns, bounds and the fast window are found again at
    // the next commit
    levelPending = false;
    patternEpoch = -1;
    for (long &epoch : boundEpoch)
        epoch = -1;
    countingEpoch = 0;
    clearFastWindow();
    return 0;
}
