/*
 * Turns a force-deformation path into a stiffness degradation factor. The owner passes each trial
 * point to setCurrent, may read getCurrentFactor, and closes the step with commitState. That call
 * records yields and peaks, lets getFactor start, follow or end a branch, and then moves the
 * current values into the committed ones. The derived class supplies getTaskFactor, which can draw
 * on the branch bounds and k_init kept here. revertToLastCommit drops a trial point instead.
 */
#include "material/cyclic/CyclicModel.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

// Before the first yield the normalisers follow the trial values; a zero normaliser gives a
// normalised value of 0 rather than 0/0.
static double normalised(double value, double norm) { return norm == 0.0 ? 0.0 : value / norm; }

// Until a yield is committed both normalisers equal the trial values, so a point with nonzero
// force and deformation becomes (1, 1) whatever its signs. Afterwards they stay fixed, and the
// direction of the first yield counts as positive: norms of -50 and -0.01 turn a later force of 25
// into -0.5.
void CyclicModel::setCurrent(double force, double deformation, bool yieldingNow) {
    if (!initYieldPos && !initYieldNeg) {
        f_norm = force;
        d_norm = deformation;
    }
    f_curr = normalised(force, f_norm);
    d_curr = normalised(deformation, d_norm);
    yielding = yieldingNow;
    if (std::fabs(f_hist) > std::fabs(f_curr) && std::fabs(d_hist) > std::fabs(d_curr) &&
        sign(f_hist) == sign(f_curr))
        state = 2;
    else
        state = 1;
    // A force that changed sign since the last commit replaces the 1 just assigned; a force of
    // exactly 0 is no crossing.
    if (f_hist * f_curr < 0.0) state = 3;
}

int CyclicModel::commitState(double resultantFactor) {
    if (!initYieldPos && yielding && d_curr > 0.0) {
        initDpos = d_curr;
        initFpos = f_curr;
        initYieldPos = true;
        // The initial stiffness comes from the first yield alone; a later yield on the other side
        // leaves it as it is.
        if (!initYieldNeg) k_init = f_curr / d_curr;
    }
    if (!initYieldNeg && yielding && d_curr < 0.0) {
        initDneg = d_curr;
        initFneg = f_curr;
        initYieldNeg = true;
        if (!initYieldPos) k_init = f_curr / d_curr;
    }
    // Until the other side yields, its yield point is the mirror image, so a first reversal
    // already has a target: (1, 1) gives (-1, -1).
    if (initYieldPos && !initYieldNeg) {
        initDneg = -initDpos;
        initFneg = -initFpos;
    } else if (initYieldNeg && !initYieldPos) {
        initDpos = -initDneg;
        initFpos = -initFneg;
    }
    if (d_curr > dpeakPos) {
        dpeakPos = d_curr;
        fpeakPos = f_curr;
    }
    if (d_curr < 0.0 && std::fabs(d_curr) > std::fabs(dpeakNeg)) {
        dpeakNeg = d_curr;
        fpeakNeg = f_curr;
    }
    // Has to run before the shift below, because it compares current with committed values.
    // resFactor is replaced only afterwards, so this step's factor still uses the resultant of the
    // previous commit.
    getFactor();
    resFactor = resultantFactor;
    f_hist = f_curr;
    d_hist = d_curr;
    cycFactor_hist = cycFactor;
    state_hist = state;
    delT_hist = delT_curr;
    return 0;
}

void CyclicModel::getFactor() {
    // The side being loaded has not yielded yet, so it counts as undamaged.
    if ((d_curr > 0.0 && !initYieldPos) || (d_curr < 0.0 && !initYieldNeg)) {
        cycFactor = 1.0;
        return;
    }
    if (std::fabs(d_curr - d_hist) < 1e-10) {
        state = 1;
        cycFactor = cycFactor_hist;
        return;
    }
    // Unloading straight after loading, with the force still on the same side, opens a new branch
    // even if another is running.
    if (state == 2 && state_hist == 1 && f_curr * f_hist > 0.0) {
        if (createFullCycleTask() < 0) {
            errorStream << "WARNING - CyclicModel::getFactor(), createFullCycleTask failed\n";
            cycFactor = resFactor;
        } else {
            cycFactor = getTaskFactor();
        }
        return;
    }
    const int s = taskStatus();
    // The point moved away from the target, so the branch is laid out again from the last
    // committed point.
    if (s < 0) {
        errorStream << "Task aborted, creating new half-cycle task\n";
        if (createHalfCycleTask() < 0) {
            errorStream << "WARNING - CyclicModel::getFactor(), createHalfCycleTask failed\n";
            cycFactor = resFactor;
        } else {
            cycFactor = getTaskFactor();
        }
    } else if (s > 0) {
        cycFactor = getTaskFactor();
    } else {
        // No branch is running, or its end has just been reached: the committed factor holds.
        cycFactor = cycFactor_hist;
    }
    if (cycFactor > 1.001) cycFactor = 1.0;
}

// The direction of the step selects the target side. getFactor has already returned for steps
// below 1e-10, so there is a direction to read.
void CyclicModel::setTaskBounds() {
    d_bgn = d_hist;
    f_bgn = f_hist;
    if (d_curr - d_hist > 0.0) {
        d_end = initYieldPos ? dpeakPos : initDpos;
        f_end = initYieldPos ? fpeakPos : initFpos;
    } else {
        d_end = initYieldNeg ? dpeakNeg : initDneg;
        f_end = initYieldNeg ? fpeakNeg : initFneg;
    }
}

int CyclicModel::createFullCycleTask() {
    errorStream << "Creating new full-cycle task\n";
    fullCycleTask = true;
    setTaskBounds();
    delT_hist = std::fabs(d_hist - d_end);
    delT_curr = std::fabs(d_curr - d_end);
    return 0;
}

int CyclicModel::createHalfCycleTask() {
    setTaskBounds();
    delT_hist = std::fabs(d_hist - d_end);
    delT_curr = std::fabs(d_curr - d_end);
    return 0;
}

int CyclicModel::taskStatus() {
    if (!fullCycleTask) return 0;
    delT_curr = std::fabs(d_curr - d_end);
    if (std::fabs(d_curr) >= std::fabs(d_end) && sign(d_end) == sign(d_curr)) {
        fullCycleTask = false;
        return 0;
    }
    return delT_curr <= delT_hist ? 1 : -1;
}

// Reading can write: the floor and the substituted resFactor are stored in cycFactor.
// cycFactor_hist is untouched, and getFactor assigns cycFactor anew at the next commit.
double CyclicModel::getCurrentFactor() {
    if (cycFactor < 0.05) cycFactor = 0.05;
    if (state == 2 && state_hist == 1) cycFactor = resFactor;
    return cycFactor;
}

// Needs x1 != x2 and a nonzero k_init. With k_init = 1, the points (1, 1) and (-3, -1) give 2 / 4
// = 0.5.
double CyclicModel::secantRatio(double x1, double y1, double x2, double y2) const {
    return std::fabs((y2 - y1) / (x2 - x1)) / k_init;
}

void CyclicModel::Print(TVL_Stream &s, int) {
    s << "+CyclicModel, Tag: " << getTag() << "\n";
    s << "|  f curr  = " << f_curr << ", d curr  = " << d_curr << "\n";
    s << "|  f commit = " << f_hist << ", d commit = " << d_hist << "\n";
    s << "|  state = " << state << "\n";
    s << "|  (1: loading, 2:unloading, 3: cross-over)\n";
    s << "|  Yielding: " << (yielding ? "TRUE\n" : "FALSE\n");
    s << "|  " << "\n";
    s << "|  d_bgn = " << d_bgn << ", f_bgn = " << f_bgn << "\n";
    s << "|  d_end = " << d_end << ", f_end = " << f_end << "\n";
    s << "|  " << "\n";
    s << "|  delT curr = " << delT_curr << ", delT_hist = " << delT_hist << "\n";
    s << "|  initFpos: " << initFpos << ", initDpos: " << initDpos << "\n";
    s << "|  initFneg: " << initFneg << ", initDneg: " << initDneg << "\n";
    s << "|  k_init  : " << k_init << "\n";
    s << "|  dpeakPos: " << dpeakPos << ", fpeakPos: " << fpeakPos << "\n";
    s << "|  dpeakNeg: " << dpeakNeg << ", fpeakNeg: " << fpeakNeg << "\n";
    s << "|  " << "\n";
    s << "|  resFactor  -> " << resFactor << "\n";
    s << "|  realFactor -> " << getCurrentFactor() << "\n";
}

void CyclicModel::printLawEnd(TVL_Stream &s) {
    s << "----------------------------------------" << "----------------------------------------" << "\n";
}

// Peaks, yield points and branch bounds need no restoring, since they change only during
// commitState.
void CyclicModel::revertToLastCommit() {
    f_curr = f_hist;
    d_curr = d_hist;
    state = state_hist;
}
