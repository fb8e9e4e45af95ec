/*
 * Finds the force at which a near-field spring, a gap spring and a far-field spring in series add
 * up to a given displacement. A trial is cut into sub-steps, and each is iterated: the springs
 * move to carry the common force, then the displacement still missing corrects that force. T holds
 * the trial and C the last commit; the springs read their history from C and write to T, so a
 * trial can be repeated or dropped. The constants and starting tangents set by revertToStart,
 * copied or received, must be in place before the first trial, because the iteration divides by
 * them.
 */
#include "material/uniaxial/soil/PySimple1.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/uniaxial/soil/SoilSpringRecords.h"
#include "core/TVL_Stream.h"
#include "material/MaterialRecordChecks.h"

namespace {
// Zero counts as positive, so the clamps below never multiply by zero.
double signOf(double v) { return v < 0.0 ? -1.0 : 1.0; }
}

PySimple1::PySimple1(int tag, int classTag, int type, double pu, double y5, double dr, double dp)
    : UniaxialMaterial(tag, classTag), soilType(type), pult(pu), y50(y5), drag(dr), dashpot(dp) {
    // During construction this runs the PySimple1 version even for a derived class, and it sets
    // the tangent read on the next line.
    revertToStart();
    initialTangent = T.tangent;
}

PySimple1::PySimple1(int classTag)
    : UniaxialMaterial(0, classTag), soilType(0), pult(0.0), y50(0.0), drag(0.0), dashpot(0.0) {}

std::string PySimple1::checkParameters(int type, double pu, double y5) {
    std::ostringstream s;
    // The negated comparisons also catch NaN, for which pu > 0.0 is false; isfinite then rules out
    // infinity.
    if (!(pu > 0.0) || !(y5 > 0.0) || !std::isfinite(pu) || !std::isfinite(y5)) {
        s << "WARNING -- only accepts positive nonzero pult and y50\nPyLiq1: \npult: " << pu << "   y50: " << y5
          << "\n";
    } else if (type != 1 && type != 2) {
        s << "WARNING -- only accepts soilType of 1 or 2\nPyLiq1: \nsoilType: " << type << "\n";
    }
    return s.str();
}

const char *PySimple1::classTypeName() const { return getClassTag() == 210 ? "PySimple2" : "PySimple1"; }

// Near-field plastic spring: elastic inside [pinl, pinr], power-law approach to +-pult outside.
void PySimple1::nearFieldStep(double dy, double dyPrev) {
    const double y = T.nfY;
    // Damps an iteration that swings back and forth: after a step of 0.4, a step of -0.3 is cut to
    // -0.2.
    if (dy * dyPrev < 0.0 && std::fabs(dy / dyPrev) > 0.5)
        dy = -0.5 * dyPrev;
    // A large swing restarts from the middle of the elastic range. After the halving above this
    // needs a previous step beyond about 1.41 y50: with y50 = 1, steps of 2 and then -1 give -2,
    // which is below -1.
    if (dy * dyPrev < -y50 * y50)
        dy = 0.5 * (T.nfYinr + T.nfYinl) - y;
    T.nfY = y + dy;
    // Loading direction is judged from the committed displacement, not from the last pass, so
    // corrections within a trial do not count as reversals by themselves.
    const double d = T.nfY - C.nfY;

    // A movement this small is followed along the current tangent, which keeps rounding noise from
    // starting a reversal.
    if (std::fabs(T.nfTangent * d / pult) < 1.0e-11) {
        T.nfP += T.nfTangent * dy;
        if (std::fabs(T.nfP) >= pult)
            T.nfP = signOf(T.nfP) * capacityClamp();
        return;
    }

    // Starts again from the committed range, so a reversal found in an earlier pass is dropped if
    // this pass no longer shows it.
    T.nfPinr = C.nfPinr;
    T.nfPinl = C.nfPinl;
    T.nfYinr = C.nfYinr;
    T.nfYinl = C.nfYinl;
    bool reversed = false;
    // Unloading from the upper plastic branch puts the top of a new elastic range at the committed
    // force. With pult 100, C0 0.35 and a force of 80, the lower end would be 80 - 70 = 10, but it
    // is held at or below -25, so the range runs from -25 to 80.
    if (C.nfPinr < C.nfP && d < 0.0) {
        reversed = true;
        // At the clamp the end is placed slightly further inside the capacity, which leaves pult -
        // nfPinr above zero for the power law.
        T.nfPinr = std::fabs(C.nfP) >= capacityClamp() ? signOf(C.nfP) * 0.999999999998 * pult : C.nfP;
        T.nfPinl = T.nfPinr - 2.0 * C0 * pult;
        if (T.nfPinl > -0.25 * pult)
            T.nfPinl = -0.25 * pult;
        T.nfYinr = C.nfY;
        T.nfYinl = C.nfY - (T.nfPinr - T.nfPinl) / kNF;
    }
    // Mirror case, reloading from the lower plastic branch: a force of -80 gives a range from -80
    // to 25.
    if (C.nfPinl > C.nfP && d > 0.0) {
        reversed = true;
        T.nfPinl = std::fabs(C.nfP) >= capacityClamp() ? signOf(C.nfP) * 0.999999999998 * pult : C.nfP;
        T.nfPinr = T.nfPinl + 2.0 * C0 * pult;
        if (T.nfPinr < 0.25 * pult)
            T.nfPinr = 0.25 * pult;
        T.nfYinl = C.nfY;
        T.nfYinr = C.nfY + (T.nfPinr - T.nfPinl) / kNF;
    }
    // The step that turns the spring is held to a quarter of the capacity in elastic force, which
    // is 0.005 y50.
    if (reversed && std::fabs(dy) > 0.25 * pult / kNF)
        dy = signOf(dy) * 0.25 * pult / kNF;
    T.nfY = y + dy;

    if (d >= 0.0) {
        if (T.nfY > T.nfYinr) {
            const double x = y0 + T.nfY - T.nfYinr;
            // At nfYinr, x equals y0 and the force equals nfPinr, so the branches join without a
            // jump. With pult 100, n 2, nfPinr 20 and a movement of y0 past the end, the force is
            // 100 - 80/4 = 80.
            T.nfP = pult - (pult - T.nfPinr) * std::pow(y0 / x, n);
            T.nfTangent = n * (pult - T.nfPinr) * std::pow(y0, n) * std::pow(x, -n - 1.0);
        } else {
            T.nfTangent = kNF;
            T.nfP = T.nfPinl + (T.nfY - T.nfYinl) * kNF;
        }
    } else {
        if (T.nfY < T.nfYinl) {
            const double x = y0 + T.nfYinl - T.nfY;
            T.nfP = (pult + T.nfPinl) * std::pow(y0 / x, n) - pult;
            T.nfTangent = n * (pult + T.nfPinl) * std::pow(y0, n) * std::pow(x, -n - 1.0);
        } else {
            T.nfTangent = kNF;
            T.nfP = T.nfPinr + (T.nfY - T.nfYinr) * kNF;
        }
    }
    if (std::fabs(T.nfP) >= pult)
        T.nfP = signOf(T.nfP) * capacityClamp();
    // The floor keeps the tangent usable as a divisor in setTrialStrain when the curve is almost
    // flat near capacity.
    if (T.nfTangent <= 0.01 * pult / y50)
        T.nfTangent = 0.01 * pult / y50;
}

// Closure spring: stiffens as the gap closes against either boundary; plastic near-field
// movement pushes the boundaries away (the gap opens).
void PySimple1::closureStep(double y, double dy) {
    T.closeYleft = C.closeYleft;
    T.closeYright = C.closeYright;
    T.closeY = y + dy;
    // Uses the near-field displacement of the same pass, so nearFieldStep must run before gapStep.
    const double s = T.closeY + T.nfY;
    // Movement to one side pushes out the opposite boundary. With y50 = 1 and closeYleft = -0.01
    // nothing changes up to s = 1.51, while s = 2 moves the boundary to -0.5. Starting from the
    // committed value, it can only widen the gap.
    if (s > 1.5 * y50 - T.closeYleft)
        T.closeYleft = 1.5 * y50 - s;
    if (s < -T.closeYright - 1.5 * y50)
        T.closeYright = -s - 1.5 * y50;

    const double r = y50 / 50.0;
    const double k = 1.8 * pult * r;
    // Distances to the two boundaries, each enlarged by r so that the reciprocal at a boundary is
    // 1/r, not infinite. Touching the right boundary of the initial gap gives b = r and a = 2r,
    // hence a force of 1.8 pult - 0.9 pult.
    const double a = r + T.closeY - T.closeYleft;
    const double b = r + T.closeYright - T.closeY;
    T.closeP = k * (1.0 / b - 1.0 / a);
    T.closeTangent = k * (1.0 / (a * a) + 1.0 / (b * b));
    if (T.closeTangent < 0.01 * pult / y50)
        T.closeTangent = 0.01 * pult / y50;
}

// Drag spring: hyperbolic toward +-drag pult from the last reversal.
void PySimple1::dragStep(double y, double dy) {
    const double pmax = drag * pult;
    const double r = 0.5 * y50;
    T.dragY = y + dy;
    const double d = T.dragY - C.dragY;

    if (std::fabs(T.dragTangent * d / pult) < 1.0e-11) {
        T.dragP += T.dragTangent * dy;
        if (std::fabs(T.dragP) >= pmax)
            T.dragP = signOf(T.dragP) * 0.99999999 * pmax;
        return;
    }
    T.dragPin = C.dragPin;
    T.dragYin = C.dragYin;
    // The curve gets a new origin only when the movement turns back from the direction in which
    // the committed state had left the old one.
    if ((C.dragYin < C.dragY && d < 0.0) || (C.dragY < C.dragYin && d > 0.0)) {
        T.dragYin = C.dragY;
        T.dragPin = C.dragP;
    }
    const double rn = std::pow(r, nd);
    if (d >= 0.0) {
        // With nd = 1 the rest of the capacity halves after a movement of r: from zero force, 0.5
        // y50 mobilises half of pmax.
        const double x = r + T.dragY - T.dragYin;
        T.dragP = pmax - (pmax - T.dragPin) * rn * std::pow(x, -nd);
        T.dragTangent = nd * (pmax - T.dragPin) * rn * std::pow(x, -nd - 1.0);
    } else {
        const double x = r - T.dragY + T.dragYin;
        T.dragP = (pmax + T.dragPin) * rn * std::pow(x, -nd) - pmax;
        T.dragTangent = nd * (pmax + T.dragPin) * rn * std::pow(x, -nd - 1.0);
    }
    if (std::fabs(T.dragP) >= pmax)
        T.dragP = signOf(T.dragP) * 0.999999999999 * pmax;
    if (T.dragTangent < 0.01 * pult / y50)
        T.dragTangent = 0.01 * pult / y50;
}

void PySimple1::gapStep(double dy, double dyPrev) {
    const double y = T.gapY;
    // A step that would pass a boundary covers three quarters of the remaining distance instead:
    // from 0.002 toward a boundary at 0.01 it goes to 0.008.
    if (y + dy > T.closeYright)
        dy = 0.75 * (T.closeYright - y);
    else if (y + dy < T.closeYleft)
        dy = 0.75 * (T.closeYleft - y);
    if (dy * dyPrev < 0.0 && std::fabs(dy / dyPrev) > 0.5)
        dy = -0.5 * dyPrev;
    T.gapY = y + dy;
    // Closure and drag act in parallel: both get the same displacement, and their forces and
    // tangents add.
    closureStep(y, dy);
    dragStep(y, dy);
    T.gapP = T.closeP + T.dragP;
    T.gapTangent = T.closeTangent + T.dragTangent;
    if (std::fabs(T.gapP) >= pult)
        T.gapP = signOf(T.gapP) * capacityClamp();
}

void PySimple1::farFieldStep(double u) {
    T.farY = u;
    T.farP = u * T.farTangent;
}

int PySimple1::setTrialStrain(double newStrain, double newRate) {
    // the chain already balances the current trial strain: iterating it again would only move
    // its springs by rounding, so the state stays as it is (a repeated update, or one at the
    // committed strain after a restore, leaves the spring exactly where it was)
    if (newStrain == T.strain) {
        // Only the rate is taken over, so the dashpot force can change although the springs stay
        // put.
        strainRate = newRate;
        return 0;
    }
    const double dy = newStrain - T.strain;

    // one sub-step per half capacity of tangent force, or per y50 when the increment exceeds it
    double count = std::isnan(dy) ? dy : 1.0;
    // With y50 = 0.01, an increment of 0.035 gives a count of 4.5. When both tests apply, the one
    // on displacement sets the count.
    if (std::fabs(dy * T.tangent / pult) > 0.5)
        count = 1.0 + std::fabs(dy * T.tangent / (0.5 * pult));
    if (std::fabs(dy / y50) > 1.0)
        count = 1.0 + std::fabs(dy / y50);
    int N = 1;
    // A NaN increment makes both tests above false, so count starts as NaN to be refused here.
    // Nothing in T or strainRate has changed yet.
    if (!IntegerConversion::truncate(count, N, 1, maxSubStepCount)) {
        errorStream << classTypeName() << "::setTrialStrain - trial displacement " << newStrain
                    << " refused: its increment " << dy << " from " << T.strain
                    << " is not finite or needs more than " << maxSubStepCount << " sub-steps\n";
        return -1;
    }
    if (N > 100)
        N = 100;
    strainRate = newRate;
    const double step = dy / N;

    for (int i = 0; i < N; i++) {
        T.strain += step;
        // First estimate of the force change from the tangent left by the previous sub-step; later
        // passes replace it by the correction below.
        double dp = step * T.tangent;
        double dyNFPrev = 0.0, dyGapPrev = 0.0;
        for (int pass = 0; pass < 19; pass++) {
            T.stress += dp;

            // The force the spring does not yet carry, divided by its tangent, is the movement it
            // still needs.
            const double dyNF = (T.stress - T.nfP) / T.nfTangent;
            // The first pass gives its own step as the previous one, which switches off the swing
            // limits because the product cannot be negative.
            nearFieldStep(dyNF, pass == 0 ? dyNF : dyNFPrev);
            dyNFPrev = dyNF;
            const double rNF = T.stress - T.nfP;
            const double kN = T.nfTangent;

            const double dyGap = (T.stress - T.gapP) / T.gapTangent;
            gapStep(dyGap, pass == 0 ? dyGap : dyGapPrev);
            dyGapPrev = dyGap;
            const double rGap = T.stress - T.gapP;
            const double kG = T.gapTangent;

            farFieldStep(T.farY + (T.stress - T.farP) / T.farTangent);

            T.tangent = 1.0 / (1.0 / T.nfTangent + 1.0 / T.gapTangent + 1.0 / T.farTangent);
            const double rFar = T.stress - T.farP;
            // The force mismatches are measured against pult, so the tolerance does not depend on
            // the units.
            if ((std::fabs(rGap) + std::fabs(rNF) + std::fabs(rFar)) / pult < 1.0e-12)
                break;
            // Each spring's displacement is extended by its leftover force over its tangent, and
            // the gap to the target becomes a force. If the target is 1.0, the sum 0.9 and the
            // chain tangent 200, the correction is 20.
            dp = (T.strain - (T.gapY + rGap / kG) - (T.nfY + rNF / kN) - (T.farY + rFar / T.farTangent)) *
                 T.tangent;
        }
    }
    // the sub-steps add up to the requested strain up to round-off
    T.strain = newStrain;
    // Needs the final T.strain, since the share is a ratio of increments from the committed state.
    T.share = trialShare();
    return 0;
}

double PySimple1::restingShare() const {
    // Flexibilities add in series: tangents of 4, 4 and 1 for near field, gap and far field give 1
    // / 1.5, about 0.67.
    return (1.0 / T.farTangent) / (1.0 / T.nfTangent + 1.0 / T.farTangent + 1.0 / T.gapTangent);
}

double PySimple1::trialShare() const {
    // Avoids a division by zero where there is no increment to share out.
    if (T.strain == C.strain)
        return restingShare();
    const double ratio = (T.farY - C.farY) / (T.strain - C.strain);
    return std::clamp(ratio, 0.0, 1.0);
}

double PySimple1::getStress() {
    double s = T.stress + dashpot * strainRate * getFarFieldShare();
    if (std::fabs(s) >= capacityClamp())
        s = signOf(s) * capacityClamp();
    return s;
}

double PySimple1::getDampingTangent() {
    const double ratio = getFarFieldShare();
    // At the clamp the reported force no longer varies with the rate, so its derivative is zero.
    if (std::fabs(T.stress + dashpot * strainRate * ratio) >= capacityClamp())
        return 0.0;
    double dt = dashpot * ratio;
    if (dt < 1.0e-12 * T.farTangent)
        dt = 1.0e-12 * T.farTangent;
    return dt;
}

int PySimple1::commitState() {
    C = T;
    return 0;
}

int PySimple1::revertToLastCommit() {
    T = C;
    return 0;
}

int PySimple1::revertToStart() {
    // a spring without data (the broker's) gets a vanishing capacity
    if (soilType == 0) {
        pult = 1.0e-12;
        y50 = 1.0e12;
    }
    // The small floor keeps the drag capacity above zero.
    if (drag <= 1.0e-12)
        drag = 1.0e-12;
    if (dashpot < 0.0)
        dashpot = 0.0;

    nd = 1.0;
    // With this stiffness the first elastic range ends at C0 y50 / 50, which is 0.007 y50 for C0 =
    // 0.35.
    kNF = 50.0 * pult / y50;
    double kFar;
    if (soilType == 2) {
        n = 2.0;
        if (getClassTag() == 210) {
            C0 = 0.33;
            y0 = 1.1 * y50;
        } else {
            C0 = 0.2;
            y0 = 0.5 * y50;
        }
        kFar = 0.542 * pult / y50;
    } else {
        // soil type 1 (the parser admits 1 and 2 only)
        n = 5.0;
        C0 = 0.35;
        y0 = 10.0 * y50;
        // The divisor is 0.98 y50, so the stiffness is about 1.02 pult / y50.
        kFar = pult / (8.0 * 0.35 * 0.35 * y50);
    }

    T = State();
    strainRate = 0.0;
    // The first elastic range is centred on zero. The tangents set below are needed because the
    // first trial divides by them before any spring has moved.
    T.nfPinr = C0 * pult;
    T.nfPinl = -C0 * pult;
    T.nfYinr = C0 * pult / kNF;
    T.nfYinl = -T.nfYinr;
    T.nfTangent = kNF;
    T.dragTangent = 2.0 * drag * pult / y50;
    T.closeYright = y50 / 100.0;
    T.closeYleft = -y50 / 100.0;
    const double r = y50 / 50.0;
    // Slope of the closure law at the centre of the initial gap, where both distances are 0.03
    // y50; it amounts to 80 pult / y50.
    T.closeTangent = 2.0 * 1.8 * pult * r / ((r + y50 / 100.0) * (r + y50 / 100.0));
    T.gapTangent = T.closeTangent + T.dragTangent;
    T.farTangent = kFar;
    T.tangent = 1.0 / (1.0 / T.gapTangent + 1.0 / kNF + 1.0 / kFar);
    T.share = restingShare();
    // Makes C equal to the fresh T, so a revert before the first commit returns to this state. The
    // call is virtual and reaches the override of a derived class.
    commitState();
    return 0;
}

// Takes over constants and both states but not the tag, which callers set themselves.
void PySimple1::copyStateFrom(const PySimple1 &o) {
    soilType = o.soilType;
    pult = o.pult;
    y50 = o.y50;
    drag = o.drag;
    dashpot = o.dashpot;
    y0 = o.y0;
    n = o.n;
    C0 = o.C0;
    nd = o.nd;
    kNF = o.kNF;
    strainRate = o.strainRate;
    initialTangent = o.initialTangent;
    T = o.T;
    C = o.C;
}

UniaxialMaterial *PySimple1::getCopy() {
    // The broker constructor skips revertToStart, so the copied history is not reset.
    auto *copy = new PySimple1(getClassTag());
    copy->setTag(getTag());
    copy->copyStateFrom(*this);
    return copy;
}

void PySimple1::Print(TVL_Stream &s, int) {
    s << classTypeName() << ", tag: " << getTag() << "\n";
    s << "  soilType: " << soilType << "\n";
    s << "  pult: " << pult << "\n";
    s << "  y50: " << y50 << "\n";
    s << "  drag: " << drag << "\n";
    s << "  dashpot: " << dashpot << "\n";
}

namespace {
const int pySimpleRecordSize = 40;
}

// The committed fields in the order of the record, positions 6-36 (the soil constants, then the
// committed state of each spring of the chain and of the whole).
#define PY_SIMPLE_FIELDS                                                                                           \
    &y0, &n, &C0, &nd, &kNF, &C.nfPinr, &C.nfPinl, &C.nfYinr, &C.nfYinl, &C.nfP, &C.nfY, &C.nfTangent, &C.dragPin, \
        &C.dragYin, &C.dragP, &C.dragY, &C.dragTangent, &C.closeYleft, &C.closeYright, &C.closeP, &C.closeY,       \
        &C.closeTangent, &C.gapY, &C.gapP, &C.gapTangent, &C.farY, &C.farP, &C.farTangent, &C.strain, &C.stress,   \
        &C.tangent

// Everything after the tag and soil type, in the order of the record.
#define PY_SIMPLE_VALUES &pult, &y50, &drag, &dashpot, PY_SIMPLE_FIELDS, &strainRate, &initialTangent, &C.share

int PySimple1::sendSelf(int commitTag, Channel &theChannel) {
    double *values[] = {PY_SIMPLE_VALUES};
    // Stops the build when a field is added to the lists without changing the record size; the 2
    // stands for the tag and the soil type.
    static_assert(sizeof(values) / sizeof(values[0]) + 2 == pySimpleRecordSize, "the PySimple1 record");
    return SoilSpringRecords::send(*this, commitTag, theChannel, soilType, values, pySimpleRecordSize - 2);
}

int PySimple1::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    double *values[] = {PY_SIMPLE_VALUES};
    const auto accepts = [](int type, const Vector &data) {
        // Positions 2 and 3 hold pult and y50, and the last one holds the committed share.
        return checkParameters(type, data(2), data(3)).empty() &&
               RecordChecks::unitClosed.contains(data(pySimpleRecordSize - 1));
    };
    const int res = SoilSpringRecords::receive(*this, commitTag, theChannel, "soil type", accepts, soilType, values,
                                               pySimpleRecordSize - 2, {"pult", "y50", "drag", "dashpot"});
    if (res < 0)
        return res;
    // The record fills C alone, so the trial state is copied from it here.
    revertToLastCommit();
    return res;
}
#undef PY_SIMPLE_VALUES
#undef PY_SIMPLE_FIELDS
