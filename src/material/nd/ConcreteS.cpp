/*
 * Carries a plane strain step from the last committed stress through an elastic predictor, a
 * compression correction and a tension cut in principal axes. Two stresses result: the unsoftened
 * one is the history from which the next step starts, and the softened one is what getStress
 * reports. setUp derives the stiffness and the tension constants from the parameters and has to
 * run again when they change. setTrialStrain leaves the committed values alone and commitState
 * overwrites them, so a trial can be repeated or dropped without an undo.
 */
#include "material/nd/ConcreteS.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

// fc and Es are stored as magnitudes, so either sign may be given; the code below writes the
// compressive limit as -fc.
ConcreteS::ConcreteS(int tag, double E_, double nu_, double fc_, double ft_, double Es_)
    : NDMaterial(tag, 6003), Ct(3, 3), Ce(3, 3), committedStrain(3), trialStrain(3), committedHistory(3),
      trialHistory(3), reportedStress(3), E(E_), nu(nu_), fc(std::fabs(fc_)), ft(ft_), Es(std::fabs(Es_)), a(0.0),
      H(0.0), d(0.0), committedKappa(0.0), trialKappa(0.0) {
    setUp();
}

// setUp is not called here because it divides by E and ft, which are still zero; recvSelf calls it
// once the parameters are in.
ConcreteS::ConcreteS()
    : NDMaterial(0, 6003), Ct(3, 3), Ce(3, 3), committedStrain(3), trialStrain(3), committedHistory(3),
      trialHistory(3), reportedStress(3), E(0.0), nu(0.0), fc(0.0), ft(0.0), Es(0.0), a(0.0), H(0.0), d(0.0),
      committedKappa(0.0), trialKappa(0.0) {}

void ConcreteS::setUp() {
    // With E = 30000 and nu = 0.2, f is 31250, the coupling term 6250 and the shear term 12500,
    // which equals E / (2 (1 + nu)).
    const double f = E / (1.0 - nu * nu);
    Ce.Zero();
    Ce(0, 0) = Ce(1, 1) = f;
    Ce(0, 1) = Ce(1, 0) = f * nu;
    Ce(2, 2) = f * (1.0 - nu) * 0.5;
    Ct = Ce;
    // a is 1 / (E + H), so a stress beyond the threshold keeps 10/11 of its excess.
    a = 1.0 / (11.0 * E);
    H = 10.0 * E;
    // The reported tension (H kappa + ft) exp(d kappa) has the slope H + ft d = -11 Es at kappa =
    // 0. Since kappa grows by 1/11 of a strain step that raises the stress by E per unit,
    // softening starts at slope -Es.
    d = -(11.0 * Es + 10.0 * E) / ft;
}

int ConcreteS::setTrialStrain(const Vector &strain) {
    for (int i = 0; i < 3; i++)
        trialStrain(i) = strain(i);
    double s[3];
    for (int i = 0; i < 3; i++) {
        // The strain increment is measured from the committed strain, not from the previous trial,
        // so iterations within a step do not add up.
        double v = committedHistory(i);
        for (int j = 0; j < 3; j++)
            v += Ce(i, j) * (trialStrain(j) - committedStrain(j));
        s[i] = v;
    }
    Ct = Ce;
    // every trial restarts from the committed tension variable
    trialKappa = committedKappa;

    // one von Mises correction in compression
    double q = std::sqrt(s[0] * s[0] - s[0] * s[1] + s[1] * s[1] + 3.0 * s[2] * s[2]);
    double m = 0.5 * (s[0] + s[1]);
    double R = std::sqrt(0.25 * (s[0] - s[1]) * (s[0] - s[1]) + s[2] * s[2]);
    // q exceeds fc, which is not negative, so the divisions by q below are defined. States with a
    // principal stress above ft are left to the tension part.
    if (q - fc > 0.0 && m + R <= ft && m - R <= ft) {
        const double n[3] = {(s[0] - 0.5 * s[1]) / q, (s[1] - 0.5 * s[0]) / q, 3.0 * s[2] / q};
        double b[3], D = 0.0;
        for (int i = 0; i < 3; i++) {
            b[i] = Ce(i, 0) * n[0] + Ce(i, 1) * n[1] + Ce(i, 2) * n[2];
            D += n[i] * b[i];
        }
        // One linearised step, not iterated. With E = 30000, nu = 0.2, fc = 30 and s = (-40, 0,
        // 0), D is 32812.5 and s becomes about (-31.43, -2.86, 0), where q is 30.1.
        const double lambda = (q - fc) / D;
        for (int i = 0; i < 3; i++)
            s[i] -= lambda * b[i];
        // The small added term keeps a little stiffness along n; with D alone, Ct n would be zero
        // and the tangent singular.
        const double denominator = 0.001 * E + D;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                Ct(i, j) = Ce(i, j) - b[i] * b[j] / denominator;
    }

    // principal stresses
    m = 0.5 * (s[0] + s[1]);
    const double h = 0.5 * (s[0] - s[1]);
    // theta is twice the principal angle. It is kept while p1 and p2 change, so the results turn
    // back to the same axes; for equal normal stresses without shear atan2 gives 0 and the radius
    // is 0.
    const double theta = std::atan2(s[2], h);
    R = std::sqrt(s[2] * s[2] + h * h);
    double p1 = m + R, p2 = m - R;
    if (p1 > 0.0 && p2 < -fc)
        p2 = -fc;
    // Both principal stresses are compared with the committed threshold, so the cut of the first
    // does not shift the limit of the second.
    const double threshold = H * committedKappa + ft;
    if (p1 - threshold > 0.0) {
        // With E = 30000, ft = 3 and kappa = 0, p1 = 3.11 gives kappa = 0.11 / 330000 and p1 =
        // 3.1.
        trialKappa = (p1 - threshold) * a + committedKappa;
        p1 = H * trialKappa + ft;
    }
    if (p2 - threshold > 0.0) {
        const double k = (p2 - threshold) * a + committedKappa;
        p2 = H * k + ft;
        if (k > trialKappa)
            trialKappa = k;
    }
    const double c = std::cos(theta), sn = std::sin(theta);
    double centre = 0.5 * (p1 + p2), radius = 0.5 * std::fabs(p1 - p2);
    // Stored before the softening below; a softened history would be reduced again in each
    // following step.
    trialHistory(0) = centre + radius * c;
    trialHistory(1) = centre - radius * c;
    trialHistory(2) = radius * sn;

    // The factor follows kappa, not the current loading, so it still reduces tension after
    // unloading and reloading. Compressive principal stresses keep their full value.
    const double f = std::exp(d * trialKappa);
    if (p1 > 0.0)
        p1 *= f;
    if (p2 > 0.0)
        p2 *= f;
    centre = 0.5 * (p1 + p2);
    radius = 0.5 * std::fabs(p1 - p2);
    reportedStress(0) = centre + radius * c;
    reportedStress(1) = centre - radius * c;
    reportedStress(2) = radius * sn;
    return 0;
}

int ConcreteS::commitState() {
    committedHistory = trialHistory;
    committedStrain = trialStrain;
    committedKappa = trialKappa;
    return 0;
}

int ConcreteS::revertToStart() {
    committedStrain.Zero();
    trialStrain.Zero();
    committedHistory.Zero();
    trialHistory.Zero();
    committedKappa = trialKappa = 0.0;
    return 0;
}

NDMaterial *ConcreteS::getCopy() { return new ConcreteS(getTag(), E, nu, fc, ft, Es); }

void ConcreteS::Print(TVL_Stream &out, int flag) {
    out << "ConcreteS Material tag: " << getTag() << "\n";
    out << "  E:  " << E << " " << "  nu: " << nu << " " << "  fc: " << fc << " " << "  ft: " << ft << " "
        << "  Es: " << Es << " ";
}

// Record: tag, E, nu, fc, ft, Es, the committed kappa, strain (3) and history stress (3). The
// derived stiffness is rebuilt from the received parameters; every trial starts from the
// committed values, so the trial ones need not travel.
int ConcreteS::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(13);
    const double head[7] = {double(getTag()), E, nu, fc, ft, Es, committedKappa};
    for (int i = 0; i < 7; i++)
        data(i) = head[i];
    // Entries 7 to 9 hold the strain and 10 to 12 the history stress; recvSelf reads the same
    // layout.
    for (int i = 0; i < 3; i++) {
        data(7 + i) = committedStrain(i);
        data(10 + i) = committedHistory(i);
    }
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ConcreteS::sendSelf() - failed to send data\n";
    return res;
}

int ConcreteS::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(13);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ConcreteS::recvSelf -- could not recv Vector\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ConcreteS::recvSelf -- could not recv Vector\n";
        return -1;
    }
    // The ranges protect the divisions in setUp: E and ft must be positive and nu strictly between
    // -1 and 1. No member has changed yet, so a refused record leaves the material as it was.
    if (!MaterialRecordChecks::stored(data, "ConcreteS", stored0,
                                      {{1, "E", RecordChecks::positive}, {2, "nu", RecordChecks::open(-1.0, 1.0)},
                                       {3, "fc", RecordChecks::nonNegative}, {4, "ft", RecordChecks::positive},
                                       {5, "Es", RecordChecks::nonNegative}, {6, "committedKappa"}}) ||
        !RecordChecks::finiteEntries(data, "ConcreteS", stored0, "committed state", 7, 13))
        return -1;
    setTag(stored0);
    E = data(1);
    nu = data(2);
    fc = data(3);
    ft = data(4);
    Es = data(5);
    committedKappa = data(6);
    // Must follow the assignments above, as the stiffness, a, H and d are computed from them.
    setUp();
    for (int i = 0; i < 3; i++) {
        committedStrain(i) = data(7 + i);
        committedHistory(i) = data(10 + i);
    }
    return res;
}
