/*
 * Forms the stiffness of a beam whose inertia changes where the curvature changes sign, and
 * chooses the two segments from the accumulated end rotations. The choice is made anew in each
 * getLocalStiff call, from the committed deformation plus the step's increment; commitState keeps
 * the last trial deformation as the next start.
 */
#include "element/updatedlagrangian/Inelastic2DYS03.h"

#include <cmath>

#include "core/StandardStream.h"

void fillTwoSegmentStiffness(Matrix &K, double EA, double E, double I1, double I2, double L1, double L2) {
    K.Zero();
    const double L = L1 + L2;
    K(0, 0) = K(3, 3) = EA / L;
    K(0, 3) = K(3, 0) = -EA / L;
    const double L1_2 = L1 * L1, L1_3 = L1_2 * L1, L1_4 = L1_3 * L1;
    const double L2_2 = L2 * L2, L2_3 = L2_2 * L2, L2_4 = L2_3 * L2;
    const double T = I2 * I2 * L1_4 + 4 * I1 * I2 * L1_3 * L2 + 6 * I1 * I2 * L1_2 * L2_2 +
                     4 * I1 * I2 * L1 * L2_3 + I1 * I1 * L2_4;
    const double c = E * I1 * I2 / T;
    const double k11 = 12 * c * (I2 * L1 + I1 * L2);
    K(1, 1) = K(4, 4) = k11;
    K(1, 4) = K(4, 1) = -k11;
    // k12 and k15 differ when I1 and I2 do, but k12 + k15 = k11 * L must hold for moment balance.
    const double k12 = 6 * c * (I2 * L1_2 + 2 * I1 * L1 * L2 + I1 * L2_2);
    K(1, 2) = K(2, 1) = k12;
    K(2, 4) = K(4, 2) = -k12;
    const double k15 = 6 * c * (I2 * L1_2 + 2 * I2 * L1 * L2 + I1 * L2_2);
    K(1, 5) = K(5, 1) = k15;
    K(4, 5) = K(5, 4) = -k15;
    K(2, 2) = 4 * c * (I2 * L1_3 + 3 * I1 * L1_2 * L2 + 3 * I1 * L1 * L2_2 + I1 * L2_3);
    K(5, 5) = 4 * c * (I2 * L1_3 + 3 * I2 * L1_2 * L2 + 3 * I2 * L1 * L2_2 + I1 * L2_3);
    K(2, 5) = K(5, 2) = 2 * c * (I2 * L1_3 + 3 * I2 * L1_2 * L2 + 3 * I1 * L1 * L2_2 + I1 * L2_3);
}

Inelastic2DYS03::Inelastic2DYS03(int tag, double at, double ac, double e, double ip, double in, int nd1, int nd2,
                                 YieldSurface_BC *ys1, YieldSurface_BC *ys2, int algo, bool linear, double)
    : InelasticYS2DGNL(tag, nd1, nd2, ys1, ys2, algo, linear), A_ten(at), A_com(ac), E(e), IzPos(ip), IzNeg(in),
      defoTrial(6), defoHist(6) {}

void Inelastic2DYS03::getLocalStiff(Matrix &K) {
    static Vector d(6);
    getIncrNaturalDisp(d);
    // Adding to defoHist, not to the previous trial, keeps the iterations of one step from piling
    // up.
    for (int i = 0; i < 6; ++i) defoTrial(i) = defoHist(i) + d(i);
    errorStream << defoTrial << "\a";
    const double t1 = defoTrial(2), t2 = defoTrial(5);
    double L1, L2, I1, I2;
    // End rotations of opposite sign bend the member one way, so one inertia covers the whole
    // length; a product near zero is treated alike. For t1 = 0.01, t2 = -0.01 it is IzNeg.
    if (t1 * t2 < 0 || std::fabs(t1 * t2) < 1e-10) {
        L1 = L;
        L2 = 0;
        I1 = I2 = (t1 > 0 || t2 < 0) ? IzNeg : IzPos;
    } else {
        const double sum = std::fabs(t1) + std::fabs(t2);
        // The length is divided in proportion to the end rotations: t1 = 0.01, t2 = 0.03 and L = 4
        // give L1 = 1 with IzNeg and L2 = 3 with IzPos.
        L1 = sum < 1e-10 ? 0.0 : std::fabs(t1) * L / sum;
        L2 = L - L1;
        if (t1 > 0) {
            I1 = IzNeg;
            I2 = IzPos;
        } else {
            I1 = IzPos;
            I2 = IzNeg;
        }
    }
    errorStream << L1 << "  " << L2 << "\n";
    const double A = defoTrial(3) < 0 ? A_com : A_ten;
    fillTwoSegmentStiffness(K, E * A, E, I1, I2, L1, L2);
    errorStream << "\nInelastic2DYS03::getLocalStiff(..) = \n";
    errorStream << K;
}

int Inelastic2DYS03::commitState() {
    InelasticYS2DGNL::commitState();
    defoHist = defoTrial;
    return 0;
}

int Inelastic2DYS03::revertToStart() {
    defoTrial.Zero();
    defoHist.Zero();
    return InelasticYS2DGNL::revertToStart();
}
