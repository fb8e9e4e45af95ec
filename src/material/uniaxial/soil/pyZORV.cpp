/*
 * Evaluates a lateral soil spring as the sum of two one-sided plastic springs and a drag slider.
 * setTrialStrain starts each trial from the committed values (names ending in C) and writes only
 * trial values, so trials may be repeated in any order until commitState accepts the latest one or
 * revertToLastCommit drops it. plasticSpring and cap do the work for springs 1 and 2, while the
 * slider is evaluated in place. sendSelf and recvSelf carry both sets of values, and the derived
 * constants are formed again from the parameters.
 */
#include "material/uniaxial/soil/pyZORV.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/ModelReceive.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

pyZORV::pyZORV(int tag, int type, double pu, double y5, double cd)
    : UniaxialMaterial(tag, 49), soilType(type), pult(pu), y50(y5), Cd(cd) {
    // The derived constants come first because revertToStart takes its starting tangent from kel.
    computeDerived();
    revertToStart();
}

pyZORV::pyZORV()
    : UniaxialMaterial(0, 49), soilType(0), pult(0.0), y50(0.0), Cd(0.0), p50(0.0), kel(0.0), yYield(0.0), kc(0.0),
      pDrag(0.0) {}

// Must run again whenever pult, y50 or Cd changes, and needs pult and y50 positive. yYield works
// out to y50 apart from rounding, the point where the elastic line and the backbone meet at p50.
// kc is the constant part of the backbone's slope, which is kc |y|^(-2/3). With pult = 100 and y50
// = 0.01, p50 is 50 and kel is 5000.
void pyZORV::computeDerived() {
    p50 = 0.5 * pult;
    kel = p50 / y50;
    yYield = std::pow(p50 / (std::cbrt(y50) * kel), 1.4999999999999998);
    kc = (p50 / 3.0) / std::cbrt(y50);
    pDrag = Cd * pult;
}

// Tries the elastic line from the committed offset first, then picks a branch. With pult = 100 and
// y50 = 0.01, side +1 and a first push to y = 0.08, the elastic 400 exceeds pmaxC = 0, so the
// backbone gives 50 * cbrt(8) = 100 and the offset 0.08 - 100/5000 = 0.06. After a commit, going
// back to 0.07 gives (0.07 - 0.06) * 5000 = 50, which is below 100 and stays elastic.
void pyZORV::plasticSpring(double y, int side, double ypC, double pmaxC, double &p, double &k, double &yp,
                           double &pmax) const {
    k = kel;
    if (y == 0.0) {
        p = 0.0;
        yp = ypC;
        pmax = pmaxC;
        return;
    }
    p = (y - ypC) * kel;
    if (side * y - yYield < 1.0e-16 && pmaxC == 0.0) {
        // never yielded and not beyond the yield displacement on this side
        yp = 0.0;
        pmax = 0.0;
        p = kel * y;
    } else if (side * p - pmaxC >= 1.0e-16) {
        // beyond the largest force reached on this side: on the backbone
        const double s = y >= 0.0 ? 1.0 : -1.0;
        p = s * p50 * std::cbrt(std::fabs(y) / y50);
        pmax = std::fabs(p);
        k = kc * std::pow(std::fabs(y), -2.0 / 3.0);
        // The offset is where elastic unloading from this point reaches zero force, so the next
        // elastic trial starts on the backbone without a jump.
        yp = y - p / kel;
    } else {
        yp = ypC;
        pmax = pmaxC;
    }
}

// The cap in the form that stays finite for large positive forces:
// p - ln((e^(cp) + 1)/2)/c = (ln 2 - ln(1 + e^(-cp)))/c.
void pyZORV::cap(double &p, double &k) const {
    const double c = std::log(2.0) / a;
    // Each branch takes exp of a number that is not positive, so neither can overflow. With a = 1,
    // a force of 1 becomes about 0.415 and -1 becomes about -0.585.
    if (p > 0.0)
        p = (std::log(2.0) - std::log1p(std::exp(-c * p))) / c;
    else
        p = p - std::log((std::exp(c * p) + 1.0) * 0.5) / c;
    k = k / (std::pow(2.0, p / a) + 1.0);
}

int pyZORV::setTrialStrain(double y, double) {
    // while its model is received, the spring stands at its record's trial state: evaluating the
    // received strain again from the committed offsets (themselves y - p/kel of the saved trial)
    // would not give back the saved force and tangent to the last bit
    if (heldFromRecord && ModelReceive::active() && y == strain)
        return 0;
    strain = y;
    double p1, k1, p2, k2;
    plasticSpring(y, -1, yp1C, pmax1C, p1, k1, yp1, pmax1);
    plasticSpring(y, 1, yp2C, pmax2C, p2, k2, yp2, pmax2);

    // Elastic trial of the slider from its committed position. Above the limit, the excess e moves
    // ygap and the force falls back to pDrag with its sign kept: pDrag = 10 and y = 0.0001 from
    // rest give a trial of 100, e = 90, ygap = 0.00009 and p3 = 10.
    double p3 = (y - ygapC) * kSlider;
    double k3;
    const double e = std::fabs(p3) - pDrag;
    if (e > 1.0e-16) {
        k3 = 0.0;
        ygap = ygapC + (p3 < 0.0 ? -1.0 : 1.0) * e / kSlider;
        p3 = (1.0 - e / std::fabs(p3)) * p3;
    } else {
        ygap = ygapC;
        k3 = kSlider;
    }

    // Capping comes after plasticSpring has stored its offsets and peak forces, so those stay in
    // terms of the uncapped force that the next trial is compared with. The slider is not capped.
    cap(p1, k1);
    cap(p2, k2);
    stress = p1 + p2 + p3;
    tangent = k1 + k2 + k3;
    return 0;
}

int pyZORV::commitState() {
    // From here on the state is the spring's own, and an equal strain is evaluated in full again.
    heldFromRecord = false;
    yp1C = yp1;
    yp2C = yp2;
    ygapC = ygap;
    pmax1C = pmax1;
    pmax2C = pmax2;
    strainC = strain;
    stressC = stress;
    tangentC = tangent;
    return 0;
}

// Copies the stored stress and tangent instead of evaluating strainC again, so they return bit for
// bit.
int pyZORV::revertToLastCommit() {
    yp1 = yp1C;
    yp2 = yp2C;
    ygap = ygapC;
    pmax1 = pmax1C;
    pmax2 = pmax2C;
    strain = strainC;
    stress = stressC;
    tangent = tangentC;
    return 0;
}

int pyZORV::revertToStart() {
    heldFromRecord = false;
    yp1 = yp2 = ygap = pmax1 = pmax2 = 0.0;
    yp1C = yp2C = ygapC = pmax1C = pmax2C = 0.0;
    strain = stress = 0.0;
    strainC = stressC = 0.0;
    tangent = tangentC = kel;
    return 0;
}

// The constructor rebuilds the derived constants, then the trial and committed values are copied
// one by one. A new state field has to be added here as well as in commitState, both reverts and
// the record. The copy comes from new and no pointer to it is kept here, so releasing it is up to
// the caller.
UniaxialMaterial *pyZORV::getCopy() {
    auto *copy = new pyZORV(getTag(), soilType, pult, y50, Cd);
    copy->yp1 = yp1;
    copy->yp2 = yp2;
    copy->ygap = ygap;
    copy->pmax1 = pmax1;
    copy->pmax2 = pmax2;
    copy->yp1C = yp1C;
    copy->yp2C = yp2C;
    copy->ygapC = ygapC;
    copy->pmax1C = pmax1C;
    copy->pmax2C = pmax2C;
    copy->strain = strain;
    copy->stress = stress;
    copy->tangent = tangent;
    copy->strainC = strainC;
    copy->stressC = stressC;
    copy->tangentC = tangentC;
    return copy;
}

void pyZORV::Print(TVL_Stream &s, int) {
    s << "pyZORV, tag: " << getTag() << "\n";
    s << "  SoilType: " << soilType << "\n";
    s << "  Pult: " << pult << "\n";
    s << "  Y50: " << y50 << "\n";
    s << "  Cd: " << Cd << "\n";
}

namespace {
// the 13 of the spring, then the trial offsets and peak forces and the committed strain, stress
// and tangent a revert returns to
const int pyZORVRecordSize = 21;
}

int pyZORV::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(pyZORVRecordSize);
    // The order is the record's layout and must match the list of fields in recvSelf, entry for
    // entry.
    const double values[pyZORVRecordSize] = {static_cast<double>(getTag()), static_cast<double>(soilType),
                                             pult, y50, Cd, yp1C, yp2C, ygapC, pmax1C, pmax2C, strain, stress,
                                             tangent, yp1, yp2, ygap, pmax1, pmax2, strainC, stressC, tangentC};
    for (int i = 0; i < pyZORVRecordSize; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "pyZORV::sendSelf() - failed to send data\n";
    return res;
}

int pyZORV::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(pyZORVRecordSize);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "pyZORV::recvSelf() - failed to receive data\n";
        // A failed transfer leaves tag 0 and the other members as they were.
        setTag(0);
        return res;
    }
    int tag = 0, type = 0;
    // All checks run before a member is assigned, so a refused record leaves the spring unchanged.
    // The tag is converted first because the later checks are given it.
    if (!MaterialRecordChecks::integer(data, 0, tag) || !MaterialRecordChecks::integer(data, 1, type) ||
        !MaterialRecordChecks::stored(data, "pyZORV", tag,
                                      {{2, "pult", RecordChecks::positive}, {3, "y50", RecordChecks::positive},
                                       {4, "Cd", RecordChecks::nonNegative}}) ||
        !RecordChecks::finiteEntries(data, "pyZORV", tag, "state entry", 5, data.Size()) ||
        // the springs' constants divide by pult/2 and by cube roots of y50: normal numbers
        !std::isnormal(data(2)) || !std::isnormal(data(3))) {
        errorStream << "pyZORV::recvSelf() - the record is not one of a pyZORV (a tag or soil type that is no "
                       "integer, a value that is no number, or a capacity or reference displacement that is not "
                       "positive)\n";
        return -1;
    }
    setTag(tag);
    soilType = type;
    // Entry i of the record goes to fields[i - 2], since the tag and soil type are already
    // handled: data(5) lands in yp1C through fields[3].
    double *fields[pyZORVRecordSize - 2] = {&pult,   &y50,   &Cd,      &yp1C,    &yp2C, &ygapC, &pmax1C,
                                            &pmax2C, &strain, &stress,  &tangent, &yp1,  &yp2,   &ygap,
                                            &pmax1,  &pmax2, &strainC, &stressC, &tangentC};
    for (int i = 2; i < pyZORVRecordSize; i++)
        *fields[i - 2] = data(i);
    // Needs the pult, y50 and Cd just stored; the record does not carry the derived constants.
    computeDerived();
    heldFromRecord = true;
    return res;
}
