/*
 * Finds the four internal displacements at which a panel of thirteen springs is in equilibrium,
 * then gives the forces and stiffness its twelve outer DOFs see. setMaterials and setGeometry have
 * to come first, because the other steps read the material copies and the matrix B without
 * checking them. In solve, each Newton pass runs evaluate, residual and internalTangent and
 * corrects uInt; stepFactor and smaller sub-steps take over when plain passes fail, and condense
 * eliminates the internal DOFs at the end. The materials hold the trial state that evaluate sets,
 * which commitState and the two reverts then accept or drop.
 */
#include "element/joint/BeamColumnJointCore.h"

#include <cmath>

#include "core/StandardStream.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {
// Used both as a relative factor and as an absolute floor: a first residual norm of 1e6 gives tolR
// = 1e-6, one of 0.01 gives 1e-12.
const double TOL = 1.0e-12;

double norm(const double *v, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; i++)
        sum += v[i] * v[i];
    return std::sqrt(sum);
}

double dot(const double *a, const double *b, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; i++)
        sum += a[i] * b[i];
    return sum;
}

// x = A^-1 b for a 4 x 4 row-major A by Gaussian elimination with partial pivoting; false when singular.
bool solve4(const double Ain[16], const double bin[4], double x[4]) {
    double A[4][5];
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++)
            A[i][j] = Ain[4 * i + j];
        A[i][4] = bin[i];
    }
    // Each column takes the largest remaining entry as pivot. Only a pivot of exactly 0 counts as
    // singular; x is then left as the caller had it, because it is written in the back
    // substitution alone.
    for (int c = 0; c < 4; c++) {
        int p = c;
        for (int i = c + 1; i < 4; i++)
            if (std::fabs(A[i][c]) > std::fabs(A[p][c]))
                p = i;
        if (A[p][c] == 0.0)
            return false;
        if (p != c)
            for (int j = 0; j < 5; j++) {
                const double t = A[c][j];
                A[c][j] = A[p][j];
                A[p][j] = t;
            }
        for (int i = c + 1; i < 4; i++) {
            const double m = A[i][c] / A[c][c];
            for (int j = c; j < 5; j++)
                A[i][j] -= m * A[c][j];
        }
    }
    for (int i = 3; i >= 0; i--) {
        double s = A[i][4];
        for (int j = i + 1; j < 4; j++)
            s -= A[i][j] * x[j];
        x[i] = s / A[i][i];
    }
    return true;
}
}  // namespace

// The null pointers matter: setMaterials and the destructor delete whatever the slots hold.
BeamColumnJointCore::BeamColumnJointCore() : B{}, nonzeroCount{}, nonzero{}, H(0), W(0), Hp(0), Wp(0), f{}, k{},
                                             lastEvaluations(0) {
    for (int c = 0; c < 13; c++) {
        materials[c] = nullptr;
        scale[c] = 1.0;
    }
}

BeamColumnJointCore::~BeamColumnJointCore() {
    for (UniaxialMaterial *m : materials)
        delete m;
}

// The core owns its copies. Each old copy is deleted before the new one is made, so `given` must
// not point at materials held here. A failure does not end the loop: every slot ends up with a
// fresh copy or null, and evaluate and initialStiffness need all thirteen.
bool BeamColumnJointCore::setMaterials(UniaxialMaterial *const given[13]) {
    bool ok = true;
    for (int c = 0; c < 13; c++) {
        delete materials[c];
        materials[c] = given[c] != nullptr ? given[c]->getCopy() : nullptr;
        if (materials[c] == nullptr) {
            errorStream << "ERROR : BeamColumnJoint::Constructor failed to get a copy of material " << c + 1 << "\n";
            ok = false;
        }
    }
    return ok;
}

void BeamColumnJointCore::setGeometry(double h, double w, double hp, double wp, double alpha, double beta,
                                      const double componentScale[13]) {
    H = h;
    W = w;
    Hp = hp;
    Wp = wp;
    for (int c = 0; c < 13; c++) {
        scale[c] = componentScale[c];
        for (int j = 0; j < 16; j++)
            B[c][j] = 0.0;
    }
    // The weights of the two faces add up to 1, so a bar slip is measured against a displacement
    // interpolated between them. With beta = 0.5, bm = 0.25 and bp = 0.75, and component 0 takes
    // 0.25 xi2 + 0.75 xi4; with beta = 1 it follows xi4 alone.
    const double bm = (1.0 - beta) / 2.0, bp = (1.0 + beta) / 2.0;
    const double am = (1.0 - alpha) / 2.0, ap = (1.0 + alpha) / 2.0;
    // u: u1x u1y t1 | u2x u2y t2 | u3x u3y t3 | u4x u4y t4 | xi1 xi2 xi3 xi4
    B[0][1] = -1.0, B[0][2] = Wp / 2.0, B[0][13] = bm, B[0][15] = bp;
    B[1][1] = -1.0, B[1][2] = -Wp / 2.0, B[1][13] = bp, B[1][15] = bm;
    B[2][0] = 1.0, B[2][12] = -1.0;
    B[3][3] = 1.0, B[3][5] = Hp / 2.0, B[3][12] = -ap, B[3][14] = -am;
    B[4][3] = 1.0, B[4][5] = -Hp / 2.0, B[4][12] = -am, B[4][14] = -ap;
    B[5][4] = 1.0, B[5][13] = -1.0;
    B[6][7] = 1.0, B[6][8] = -Wp / 2.0, B[6][13] = -bm, B[6][15] = -bp;
    B[7][7] = 1.0, B[7][8] = Wp / 2.0, B[7][13] = -bp, B[7][15] = -bm;
    B[8][6] = 1.0, B[8][14] = -1.0;
    B[9][9] = -1.0, B[9][11] = -Hp / 2.0, B[9][12] = ap, B[9][14] = am;
    B[10][9] = -1.0, B[10][11] = Hp / 2.0, B[10][12] = am, B[10][14] = ap;
    B[11][10] = 1.0, B[11][15] = -1.0;
    // The panel shear strain is (xi3 - xi1) / H + (xi2 - xi4) / W, so H and W must not be 0. With
    // H = 2 and only xi3 = 0.01, it is 0.005.
    B[12][12] = -1.0 / H, B[12][13] = 1.0 / W, B[12][14] = 1.0 / H, B[12][15] = -1.0 / W;
    // Lists the columns in use per row, so that the loops elsewhere skip the zeros of B. No row
    // above fills more than four columns, the width of `nonzero`; a longer row would lose its last
    // entries to the count test. A weight of 0 is not listed, so the lists must be rebuilt
    // whenever B changes.
    for (int c = 0; c < 13; c++) {
        nonzeroCount[c] = 0;
        for (int j = 0; j < 16; j++)
            if (B[c][j] != 0.0 && nonzeroCount[c] < 4)
                nonzero[c][nonzeroCount[c]++] = j;
    }
}

// Moves the trial state of every material, so the materials stay at the last u passed in,
// whichever caller that was.
void BeamColumnJointCore::evaluate(const double u[16], double fo[13], double ko[13]) {
    for (int c = 0; c < 13; c++) {
        double delta = 0.0;
        for (int n = 0; n < nonzeroCount[c]; n++)
            delta += B[c][nonzero[c][n]] * u[nonzero[c][n]];
        UniaxialMaterial *m = materials[c];
        // Scaling both strain and stress keeps the work of the component consistent, which puts
        // scale^2 on the tangent. With scale 2 and delta 0.01 the material sees 0.02; a stress of
        // 5 becomes a force of 10 and a tangent of 100 becomes 400.
        m->setTrialStrain(scale[c] * delta, 0.0);
        ko[c] = m->getTangent() * scale[c] * scale[c];
        fo[c] = m->getStress() * scale[c];
    }
}

// Sums the component forces on the internal columns only; the external columns 0 to 11 give the
// resisting force at the end of solve.
void BeamColumnJointCore::residual(const double fo[13], double r[4]) const {
    for (int j = 0; j < 4; j++)
        r[j] = 0.0;
    for (int c = 0; c < 13; c++)
        for (int n = 0; n < nonzeroCount[c]; n++) {
            const int col = nonzero[c][n];
            if (col >= 12)
                r[col - 12] += B[c][col] * fo[c];
        }
}

// Row-major 4 x 4 B_int^T diag(k) B_int.
void BeamColumnJointCore::internalTangent(const double ko[13], double Kint[16]) const {
    for (int i = 0; i < 16; i++)
        Kint[i] = 0.0;
    for (int c = 0; c < 13; c++)
        for (int a = 0; a < nonzeroCount[c]; a++) {
            const int i = nonzero[c][a];
            if (i < 12)
                continue;
            for (int b = 0; b < nonzeroCount[c]; b++) {
                const int j = nonzero[c][b];
                if (j >= 12)
                    Kint[4 * (i - 12) + (j - 12)] += ko[c] * B[c][i] * B[c][j];
            }
        }
}

// K11 - K12 K22^-1 K21 of B^T diag(k) B, entries below 1e-15 in K12 K22^-1 and in the product cleaned.
void BeamColumnJointCore::condense(const double ko[13], double *Kc) const {
    double K[16][16] = {};
    for (int c = 0; c < 13; c++)
        for (int a = 0; a < nonzeroCount[c]; a++) {
            const int i = nonzero[c][a];
            for (int b = 0; b < nonzeroCount[c]; b++) {
                const int j = nonzero[c][b];
                K[i][j] += ko[c] * B[c][i] * B[c][j];
            }
        }
    double K22[16];
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            K22[4 * i + j] = K[12 + i][12 + j];
    double X[4][4];  // X = K22^-1, column by column
    for (int j = 0; j < 4; j++) {
        // x starts at zero because solve4 does not touch it for a singular matrix; X is then zero
        // throughout and Kc is K11 alone.
        double e[4] = {0, 0, 0, 0}, x[4] = {0, 0, 0, 0};
        e[j] = 1.0;
        solve4(K22, e, x);
        for (int i = 0; i < 4; i++)
            X[i][j] = x[i];
    }
    double A[12][4];
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 4; j++) {
            double s = 0.0;
            for (int m = 0; m < 4; m++)
                s += K[i][12 + m] * X[m][j];
            A[i][j] = std::fabs(s) < 1e-15 ? 0.0 : s;
        }
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++) {
            double s = 0.0;
            for (int m = 0; m < 4; m++)
                s += A[i][m] * K[12 + m][j];
            if (std::fabs(s) < 1e-15)
                s = 0.0;
            // Column-major storage: row 1, column 2 goes to Kc[25]. The caller's array must hold
            // 144 values.
            Kc[i + 12 * j] = K[i][j] - s;
        }
}

// Line search along the Newton correction: growth to 2, 4, 8, 16, then bisection of the bracket.
double BeamColumnJointCore::stepFactor(double s0, double s, const double uExt[12], const double dExt[12],
                                       const double uInt[4], const double d[4]) {
    // The full step stands when it has brought the ratio |s / s0| down to 0.8 or less. With s0 =
    // 2, s = 1.5 gives 0.75 and returns 1; s = -1.8 gives 0.9 and goes on to the bisection, whose
    // first trial is 0.5.
    if (s0 == 0.0 || std::fabs(s / s0) <= 0.8 || s == s0)
        return 1.0;
    const double r0 = std::fabs(s / s0);
    double tU = 1.0, sU = s, tL = 0.0, sL = s0, tPrev = 1.0, t = 1.0, ratio = r0;
    double u[16], fT[13], kT[13], rT[4];
    for (int i = 0; i < 12; i++)
        u[i] = uExt[i] + dExt[i];
    // Works on local arrays, so the members f and k stay those of the Newton pass. The materials
    // do move with each trial; the next pass in solve sets them again.
    auto trial = [&](double at) {
        for (int i = 0; i < 4; i++)
            u[12 + i] = uInt[i] - (at - tPrev) * d[i];
        evaluate(u, fT, kT);
        lastEvaluations++;
        residual(fT, rT);
        return dot(d, rT, 4);
    };
    if (s0 * s > 0.0) {
        // The limit is tested on the factor before doubling, so 8 still leads to a trial at 16.
        // Without a change of sign by then there is no bracket to bisect, and the full step is
        // returned.
        while (tU < 10.0) {
            const double tT = 2.0 * tU;
            const double sT = trial(tT);
            ratio = std::fabs(sT / s0);
            if (ratio < 0.8)
                return tT;
            tPrev = tT;
            tU = tT;
            sU = sT;
            if (s0 * sT <= 0.0)
                break;
        }
        if (s0 * sU > 0.0)
            return 1.0;
    }
    int count = 0;
    while (ratio > 0.8 && count < 20) {
        count++;
        t = ratio > r0 ? 1.0 : (tL + tU) / 2.0;
        const double sT = trial(t);
        ratio = std::fabs(sT / s0);
        tPrev = t;
        if (sU * sT < 0.0) {
            tL = t;
            sL = sT;
        } else if (sU * sT == 0.0) {
            // Setting the count to its limit ends the loop with the present t, here and where both
            // ends carry the same value.
            count = 20;
        } else {
            tU = t;
            sU = sT;
        }
        if (sL == sU)
            count = 20;
    }
    return t;
}

int BeamColumnJointCore::solve(const double uExt0[12], const double dExt0[12], double uInt[4],
                               const Options &options, double *Kc, double *R) {
    // Private copies, because sub-stepping rescales dExt and advances uExt. uIntStart keeps the
    // entry values for restarts.
    double uExt[12], dExt[12], uIntStart[4], dInt[4] = {0, 0, 0, 0}, rPrev[4] = {0, 0, 0, 0};
    for (int i = 0; i < 12; i++) {
        uExt[i] = uExt0[i];
        dExt[i] = dExt0[i];
    }
    for (int i = 0; i < 4; i++)
        uIntStart[i] = uInt[i];
    double lambda = 0.0, dLambda = 1.0;
    bool search = false;
    int stepCount = 0, iterLimit = 20, total = 0;
    const double tolU = std::fmax(TOL * norm(uInt, 4), TOL);
    double tolR = TOL, tolE = TOL, normD = tolU;
    bool met = false;
    double u[16], r[4], Kint[16];
    lastEvaluations = 0;
    // The cap is tested between sub-steps only: one begun at 999 passes may still use all of its
    // 25.
    while (total < 1000) {
        int count = 0;
        bool subConverged = false, loose = false;
        while (count < iterLimit) {
            total++;
            count++;
            lastEvaluations++;
            for (int i = 0; i < 12; i++)
                u[i] = uExt[i] + dExt[i];
            for (int i = 0; i < 4; i++)
                u[12 + i] = uInt[i];
            evaluate(u, f, k);
            residual(f, r);
            internalTangent(k, Kint);
            const double nr = norm(r, 4);
            // On the very first pass dInt is zero and so is e, which would pass the energy test at
            // once; hence the condition count > 1. The second pass has the first real correction
            // and sets tolE.
            const double e = std::fabs(dot(r, dInt, 4));
            if (total == 1) {
                tolR = std::fmax(TOL * nr, TOL);
                tolE = TOL;
            } else if (total == 2) {
                tolE = std::fmax(TOL * e, TOL);
            }
            bool converged;
            if (options.absoluteTest)
                converged = nr < TOL || (e < TOL && count > 1) || normD < tolU || dLambda < 0.001;
            else
                converged = nr < std::fmax(tolR * dLambda, TOL) || (e < std::fmax(tolE * dLambda, TOL) && count > 1) ||
                            normD < tolU || dLambda < 0.001;
            // One measure is enough to converge. A share dLambda below 0.001 is also accepted,
            // which bounds the reductions 1, 0.1, 0.01 and so on. `loose` records that another
            // measure was still above its limit.
            if (converged) {
                loose = options.looseSubsteps &&
                        (nr > std::fmax(tolR * dLambda, TOL) || e > tolE || normD > tolU);
                subConverged = true;
                break;
            }
            double minusR[4] = {-r[0], -r[1], -r[2], -r[3]};
            solve4(Kint, minusR, dInt);
            normD = norm(dInt, 4);
            if (!search) {
                for (int i = 0; i < 4; i++)
                    uInt[i] += dInt[i];
            } else {
                // rPrev is zero until the first pass with the search on, so s0 is 0 there and
                // stepFactor returns the full step.
                const double s0 = dot(dInt, rPrev, 4), s = dot(dInt, r, 4);
                double eta = 1.0;
                if (std::fabs(s) > 1e-12 * s0) {
                    const double d[4] = {-dInt[0], -dInt[1], -dInt[2], -dInt[3]};
                    eta = stepFactor(s0, s, uExt, dExt, uInt, d);
                    if (std::fabs(eta) <= 0.001)
                        eta = 1.0;
                }
                for (int i = 0; i < 4; i++) {
                    uInt[i] += eta * dInt[i];
                    rPrev[i] = r[i];
                }
            }
        }
        // The first failure repeats the sub-step with the line search; later ones also cut dExt
        // and dLambda to a tenth, and the two must shrink together. uInt returns to its entry
        // values, while lambda and the uExt already reached are kept.
        if (!subConverged) {
            if (lambda >= 1.0)
                break;
            stepCount = 0;
            iterLimit = 25;
            for (int i = 0; i < 4; i++) {
                uInt[i] = uIntStart[i];
                dInt[i] = 0.0;
            }
            if (!search) {
                search = true;
            } else {
                if (options.warnOnRepeatedFailure)
                    errorStream << "WARNING : BeamColumnJoint::getGlobalDispls() - convergence problem in state "
                                   "determination\n";
                for (int i = 0; i < 12; i++)
                    dExt[i] *= 0.1;
                dLambda *= 0.1;
            }
            continue;
        }
        lambda += dLambda;
        // The tolerance is needed because ten additions of 0.1 fall just short of 1 in floating
        // point.
        if (std::fabs(1.0 - lambda) < TOL || lambda >= 1.0) {
            met = true;
            break;
        }
        iterLimit = 10;
        stepCount++;
        // Equal to the limit, not below it, so the strict test on normD cannot accept the next
        // sub-step before it has made a correction.
        normD = tolU;
        for (int i = 0; i < 12; i++)
            uExt[i] += dExt[i];
        // ten converged sub-steps in a row: the increment grows back, dExt with dLambda
        if (stepCount >= 10 && !loose) {
            stepCount = 0;
            dLambda *= 10.0;
            for (int i = 0; i < 12; i++)
                dExt[i] *= 10.0;
        }
        // Trims the last sub-step to end at lambda = 1. From lambda = 0.93 with dLambda = 0.1,
        // dExt is multiplied by 0.7 and dLambda becomes 0.07; dExt has to be scaled before dLambda
        // is overwritten.
        if (lambda + dLambda > 1.0) {
            for (int i = 0; i < 12; i++)
                dExt[i] *= (1.0 - lambda) / dLambda;
            dLambda = 1.0 - lambda;
            stepCount = 9;
        }
    }
    // A converged pass leaves its loop before uInt changes, so f and k belong to the uInt
    // returned. With -1, R and Kc are still filled, from the last pass that was run.
    for (int i = 0; i < 12; i++)
        R[i] = 0.0;
    for (int c = 0; c < 13; c++)
        for (int n = 0; n < nonzeroCount[c]; n++) {
            const int col = nonzero[c][n];
            if (col < 12)
                R[col] += B[c][col] * f[c];
        }
    condense(k, Kc);
    return met ? 0 : -1;
}

// Leaves the materials' trial state and the members f and k alone, so it can be called between
// solves.
void BeamColumnJointCore::initialStiffness(double *Kc) {
    double k0[13];
    for (int c = 0; c < 13; c++)
        k0[c] = materials[c]->getInitialTangent() * scale[c] * scale[c];
    condense(k0, Kc);
}

// Uses the raw deformations, without `scale`. The difference of two slips over their lever arm is
// a rotation, and d[0] adds the absolute values of the four sides: slips of 0.003 and -0.001 with
// Hp = 0.4 add 0.01. d[1] and d[2] keep their signs, so they can reduce the total d[3].
void BeamColumnJointCore::jointDeformations(const double u[16], double d[4]) const {
    double delta[13];
    for (int c = 0; c < 13; c++) {
        delta[c] = 0.0;
        for (int n = 0; n < nonzeroCount[c]; n++)
            delta[c] += B[c][nonzero[c][n]] * u[nonzero[c][n]];
    }
    // delta numbered from 1 in the formulas: delta_k = delta[k - 1]
    d[0] = std::fabs(delta[10] - delta[9]) / Hp + std::fabs(delta[4] - delta[3]) / Hp +
           std::fabs(delta[7] - delta[6]) / Wp + std::fabs(delta[0] - delta[1]) / Wp;
    d[1] = (delta[11] + delta[5]) / Wp + (delta[8] + delta[2]) / Hp;
    d[2] = delta[12];
    d[3] = d[0] + d[1] + d[2];
}

// Stops at the first material that reports an error, so those after it are not committed. Empty
// slots are skipped.
int BeamColumnJointCore::commitState() {
    for (UniaxialMaterial *m : materials)
        if (m != nullptr) {
            const int result = m->commitState();
            if (result != 0)
                return result;
        }
    return 0;
}

// Restores the materials only. The internal displacements belong to the caller of solve, who has
// to reset them as well; f and k keep their last values until the next solve.
int BeamColumnJointCore::revertToLastCommit() {
    for (UniaxialMaterial *m : materials)
        if (m != nullptr) {
            const int result = m->revertToLastCommit();
            if (result != 0)
                return result;
        }
    return 0;
}

int BeamColumnJointCore::revertToStart() {
    for (UniaxialMaterial *m : materials)
        if (m != nullptr) {
            const int result = m->revertToStart();
            if (result != 0)
                return result;
        }
    return 0;
}
