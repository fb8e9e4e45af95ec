/*
 * Integrates a strain-driven cyclic plasticity law with a bounding surface in deviatoric stress
 * space. setTrialComponents turns a layout vector into a strain tensor and, by a stage value
 * shared by the whole process, runs elasticIntegrator or plasticIntegrator. Both start from the
 * committed values, whose names end in _n, and leave their results in the trial members;
 * commitState copies the trial history over the committed one and revertToLastCommit goes the
 * other way. X1 and X2 carry the secant deviatoric modulus and the surface-distance ratio, which
 * are committed as Psi_n and kappa_n.
 */
#include "material/nd/cyclic/MultiaxialCyclicPlasticity.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "channel/Channel.h"
#include "core/Matrix.h"
#include "core/ModelReceive.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/MaterialRecordChecks.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticity3D.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticityAxiSymm.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticityPlaneStrain.h"

namespace {
// the incompressible stage 1 is reported once in a process
bool incompressibleStageReported = false;

int &stageValue() {
    static int stage = 2;
    return stage;
}
typedef double Tensor[3][3];

double contract(const Tensor &a, const Tensor &b) {
    double v = 0.0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            v += a[i][j] * b[i][j];
    return v;
}
double norm(const Tensor &a) {
    const double v = contract(a, a);
    return v > 0.0 ? std::sqrt(v) : 0.0;
}
double trace(const Tensor &a) { return a[0][0] + a[1][1] + a[2][2]; }
void deviator(const Tensor &a, Tensor &d) {
    const double p = trace(a) / 3.0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            d[i][j] = a[i][j] - (i == j ? p : 0.0);
}
// r = a + f b
void combine(const Tensor &a, double f, const Tensor &b, Tensor &r) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            r[i][j] = a[i][j] + f * b[i][j];
}
void copyTensor(const Tensor &a, Tensor &r) { std::memcpy(r, a, sizeof(Tensor)); }
void zero(Tensor &a) { std::memset(a, 0, sizeof(Tensor)); }
inline double kd(int i, int j) { return i == j ? 1.0 : 0.0; }
}  // namespace

int MultiaxialCyclicPlasticity::getStage() { return stageValue(); }
// Switches every instance at once. An instance notices at its next tangentComponents call, where
// its tangentStage differs from the stage.
void MultiaxialCyclicPlasticity::setStage(int stage) { stageValue() = stage; }

// Su becomes the radius R of the surface in the tensor norm: Su = 30 gives R = 1.633 * 30 = 48.99.
// A class tag of 0 is replaced by 10031. deriveElasticStage must come before setStageTangent,
// which reads the stage-1 moduli.
MultiaxialCyclicPlasticity::MultiaxialCyclicPlasticity(int tag, int classTag, double rho_, double K_, double G_, double Su,
                                                       double Ho_, double h_, double m_, double beta_,
                                                       double KCoeff_, double eta_)
    : NDMaterial(tag, classTag != 0 ? classTag : 10031), rho(rho_), K(K_), G(G_), R(std::sqrt(8.0 / 3.0) * Su), Ho(Ho_), h(h_), m(m_),
      beta(beta_), KCoeff(KCoeff_), eta(eta_) {
    deriveElasticStage();
    resetState();
    // before any trial the tangent is the elastic tensor of the current stage
    setStageTangent();
}

void MultiaxialCyclicPlasticity::setStageTangent() {
    if (stageValue() == 1)
        setTangent(elasticStageBulk, 2.0 * elasticStageShear, 0.0, nullptr);
    else
        setTangent(K, 2.0 * G, 0.0, nullptr);
}

MultiaxialCyclicPlasticity::MultiaxialCyclicPlasticity() : MultiaxialCyclicPlasticity(0) {}

void MultiaxialCyclicPlasticity::deriveElasticStage() {
    elasticStageModuli(K, G, KCoeff, elasticStageBulk, elasticStageShear);
}

// The elastic stage keeps Young's modulus of K and G with the at-rest Poisson ratio
// nu0 = KCoeff / (1 + KCoeff): bulk E / (3 (1 - 2 nu0)), infinite for KCoeff 1, and shear E / (2 (1 + nu0)).
void MultiaxialCyclicPlasticity::elasticStageModuli(double K, double G, double KCoeff, double &bulk, double &shear) {
    // With K = 5, G = 3 and KCoeff = 0.5, E = 135 / 18 = 7.5 and nu0 = 1/3, so shear = 7.5 / (8/3)
    // = 2.8125 and bulk = 7.5 / (3 * 1/3) = 7.5.
    const double E = 9.0 * K * G / (3.0 * K + G);
    const double nu0 = KCoeff / (1.0 + KCoeff);
    shear = E / (2.0 * (1.0 + nu0));
    const double compressibility = 1.0 - 2.0 * nu0;
    bulk = compressibility != 0.0 ? E / (3.0 * compressibility) : std::numeric_limits<double>::infinity();
}

namespace {
// A derived modulus of the record: the value its inputs give, an infinite one included.
bool derivedModulus(double stored, double derived, int tag, const char *field) {
    // Infinity is matched by equality because the difference of two infinities is NaN.
    return (std::isinf(derived) && stored == derived) ||
           MaterialRecordChecks::derivedMatches(stored, derived, "MultiaxialCyclicPlasticity", tag, field);
}

// The tangent entries data[from, to) of a record: finite, except in an incompressible elastic
// stage (KCoeff 1), whose elastic tangent of an infinite bulk modulus holds infinities on its
// volumetric entries and is taken as the law held it.
bool tangentAcceptable(const Vector &data, int tag, int from, int to, bool incompressible) {
    return incompressible || RecordChecks::finiteEntries(data, "MultiaxialCyclicPlasticity", tag, "tangent", from, to);
}
}  // namespace

// With K and G at 0 the elastic-stage formulas would be 0 / 0, so the stage moduli and the tangent
// are set to zero directly until recvSelf fills them in.
MultiaxialCyclicPlasticity::MultiaxialCyclicPlasticity(int classTag)
    : NDMaterial(0, classTag), rho(0.0), K(0.0), G(0.0), R(0.0), Ho(0.0), h(0.0), m(0.0), beta(0.0), KCoeff(0.0), eta(0.0),
      elasticStageBulk(0.0), elasticStageShear(0.0) {
    resetState();
    for (double &c : tangent)
        c = 0.0;
}

// A ratio of 1e12 stands for a stress still at the unloading point, with the elastic modulus 2G to
// match. G has to be set before this runs.
void MultiaxialCyclicPlasticity::resetState() {
    zero(strain);
    zero(stress);
    zero(stress_n);
    zero(strain_n);
    zero(backStress);
    zero(backStress_n);
    zero(unloadPoint);
    zero(unloadPoint_n);
    plasticflag = plasticflag_n = icounter = plasticCallCount = plasticCallCount_n = 0;
    kappa_n = X2 = 1e12;
    Psi_n = X1 = 2.0 * G;
    alpha = load = 0.0;
}

double MultiaxialCyclicPlasticity::getSu() const { return R * std::sqrt(3.0 / 8.0); }

// C = bulk Ivol + dev Idev - nn (n x n). The bulk term lives only where Ivol is 1 (i = j, k = l), so
// an infinite bulk modulus (the incompressible elastic stage) fills those entries and no other.
void MultiaxialCyclicPlasticity::setTangent(double bulk, double dev, double nn, const Tensor *n) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 3; k++)
                for (int l = 0; l < 3; l++) {
                    const double Ivol = kd(i, j) * kd(k, l);
                    // With dev = 2G and no nn term this gives C_1111 = K + 4G/3, C_1122 = K - 2G/3
                    // and C_1212 = G.
                    const double Idev = 0.5 * (kd(i, k) * kd(j, l) + kd(i, l) * kd(j, k)) - Ivol / 3.0;
                    double v = (Ivol != 0.0 ? bulk : 0.0) + dev * Idev;
                    if (n != nullptr)
                        v -= nn * (*n)[i][j] * (*n)[k][l];
                    tangent[((i * 3 + j) * 3 + k) * 3 + l] = v;
                }
    // Remembers which stage the tangent belongs to, so tangentComponents can tell when it is out
    // of date.
    tangentStage = stageValue();
}

// sigma = s_n + 2 G1 dev(d_eps) + (p_n + K1 tr(d_eps)) I. With KCoeff = 1 the at-rest Poisson ratio is
// 1/2 and K1 = E / (3 (1 - 2 nu0)) is infinite: the stage is incompressible, an increment without
// volume change (a zero one included) keeps the committed mean stress, and one with a volume change
// has no finite stress.
void MultiaxialCyclicPlasticity::elasticIntegrator() {
    Tensor d, de, sn;
    combine(strain, -1.0, strain_n, d);
    const double trD = trace(d);
    deviator(d, de);
    const double pn = trace(stress_n) / 3.0;
    deviator(stress_n, sn);
    if (!std::isfinite(elasticStageBulk) && !incompressibleStageReported) {
        incompressibleStageReported = true;
        errorStream << "WARNING MultiaxialCyclicPlasticity " << getTag() << ": KCoeff " << KCoeff
                    << " gives an at-rest Poisson ratio of 0.5, so stage 1 is incompressible: a strain"
                    << " that changes the volume has no finite stress\n";
    }
    // The product is skipped for a zero volume change because infinity times zero is NaN.
    const double p = trD != 0.0 ? pn + elasticStageBulk * trD : pn;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            stress[i][j] = sn[i][j] + 2.0 * elasticStageShear * de[i][j] + (i == j ? p : 0.0);
    setTangent(elasticStageBulk, 2.0 * elasticStageShear, 0.0, nullptr);
    // A count of 0, once committed, makes the next plastic step a first one, which centres the
    // surface on the stress reached in the elastic stage.
    plasticCallCount = 0;
}

// Sorts the step by plasticflag: 0 stays inside the bounding surface and uses a secant modulus, 1
// is plastic from its start, 2 begins inside and reaches the surface at the fraction alpha. The
// branches choose flag and modulus first; the two blocks at the end then compute stress, back
// stress and tangent from them.
void MultiaxialCyclicPlasticity::plasticIntegrator() {
    const double twoG = 2.0 * G;
    Tensor d, de, sn;
    // nothing of an earlier trial of the step survives into this one
    load = 0.0;
    alpha = 0.0;
    icounter = 0;
    X1 = 0.0;
    X2 = 0.0;
    combine(strain, -1.0, strain_n, d);
    const double trD = trace(d);
    deviator(d, de);
    const double pn = trace(stress_n) / 3.0;
    deviator(stress_n, sn);
    const double normde = norm(de);
    // the count of the committed plastic steps, this one included (it saturates: only 1 and more
    // than 1 are told apart)
    plasticCallCount = plasticCallCount_n < 2 ? plasticCallCount_n + 1 : 2;
    bool unloading = false;
    double Psi_split = 0.0;
    // the committed history as this trial sees it: only commitState changes the committed values
    double kappa = kappa_n, Psi = Psi_n;
    int flagN = plasticflag_n;
    Tensor bn;
    copyTensor(backStress_n, bn);

    if (plasticCallCount == 1) {
        // the first plastic step centres the bounding surface on the committed deviatoric stress;
        // every trial of that step does so again, and commitState keeps the centre
        copyTensor(sn, unloadPoint);
        copyTensor(sn, bn);
        plasticflag = 0;
        X1 = twoG;
        X2 = 1e12;
    } else {
        copyTensor(unloadPoint_n, unloadPoint);
        // So small an increment gives no reliable direction, and normde is squared in the
        // denominator of alpha, so the step is treated as elastic.
        if (normde <= 1e-10) {
            X1 = twoG;
            X2 = 1e12;
            plasticflag = 0;
            load = 1000.0;
        } else {
            Tensor t;
            combine(sn, -1.0, bn, t);
            // fn is the distance of the committed stress from the surface, negative inside. The
            // local flag follows this distance, and a stress on the surface whose committed flag
            // says otherwise is reported.
            const double fn = norm(t) - R;
            if (fn >= 0.0) {
                if (flagN != 1)
                    errorStream << "MCP::995:strange, fn=" << fn << " plasticflag_n=" << flagN << "\n";
                flagN = 1;
            } else {
                flagN = 0;
            }
            Tensor c, sc;
            // c is the centre of the loading surface through the stress: the Newton condition |s -
            // b + kappa (s - u)| = R is the same as |s - c| = R / (kappa + 1). With kappa = 0, c
            // is the back stress b and the radius R; with kappa = 3 the radius is R / 4; for a
            // huge kappa, c falls on the unloading point u.
            for (int i = 0; i < 3; i++)
                for (int j = 0; j < 3; j++)
                    c[i][j] = unloadPoint_n[i][j] + (bn[i][j] - unloadPoint_n[i][j]) / (kappa + 1.0);
            const double Hn = Ho + h * std::pow(kappa, m);
            // A hardening modulus H gives the secant modulus 2G (H/3) / (H/3 + G): H = 9 and G = 3
            // give 6 * 3 / 6 = 3, H = 0 gives 0 and a very large H gives nearly 2G.
            Psi = twoG * (1.0 - G / (Hn / 3.0 + G));
            // Same formula for a step that ends on the bounding surface, where the hardening at
            // its end, weighted by beta, is Ho.
            Psi_split = twoG * (1.0 - G / (((1.0 - beta) * Hn + beta * Ho) / 3.0 + G));
            combine(sn, -1.0, c, sc);
            // load is the part of the increment along the outward normal of the loading surface; a
            // value below 1e-10 of normde counts as unloading.
            load = contract(sc, de) / norm(sc);
            // Starts a new loading surface at the committed stress: the unloading point moves
            // there, the ratio returns to 1e12 and the modulus to 2G. The unloading flag keeps the
            // check after the stress update from declaring the step plastic.
            auto unload = [&]() {
                kappa = 1e12;
                Psi = twoG;
                copyTensor(sn, unloadPoint);
                X1 = twoG;
                X2 = 1e12;
                plasticflag = 0;
                unloading = true;
            };
            // Distance from the bounding surface, centred on the committed back stress, of the
            // stress that the whole increment would reach with this modulus; positive is outside.
            auto distance = [&](double modulus) {
                Tensor q;
                for (int i = 0; i < 3; i++)
                    for (int j = 0; j < 3; j++)
                        q[i][j] = sn[i][j] + modulus * de[i][j] - bn[i][j];
                return norm(q) - R;
            };
            if (1e-10 * normde > load) {
                unload();
            } else if (flagN == 1) {
                // From a stress on the surface, an elastic trial that ends outside is continued
                // plastic loading, and one that ends inside is unloading.
                if (distance(twoG) > 0.0) {
                    plasticflag = 1;
                } else {
                    errorStream << "MCP1419::unload from plastic" << "\n";
                    unload();
                }
            } else {
                plasticflag = 0;
                // The step crosses the surface if it gets there both with the modulus of its start
                // and with the one for ending on the surface; otherwise the Newton solve looks for
                // an end point inside.
                if (distance(Psi) >= 0.0 && distance(Psi_split) >= 0.0)
                    plasticflag = 2;
                if (plasticflag == 0) {
                    // Newton on (Psi, kappa): the secant modulus of the step and the image point on the surface
                    X1 = Psi;
                    X2 = kappa;
                    Tensor s, su, T;
                    double r1 = 0.0, r2 = 0.0, D = 0.0, normT = 0.0, nrm = 0.0;
                    // r1 asks X1 to be the secant modulus for the hardening averaged over the
                    // step, with weight beta on its end, and r2 asks the stress reached with X1 to
                    // lie on the loading surface of ratio X2.
                    auto residual = [&]() {
                        combine(sn, X1, de, s);
                        D = ((1.0 - beta) * Hn + beta * (Ho + h * std::pow(X2, m))) / 3.0 + G;
                        r1 = X1 - twoG * (1.0 - G / D);
                        combine(s, -1.0, unloadPoint, su);
                        for (int i = 0; i < 3; i++)
                            for (int j = 0; j < 3; j++)
                                T[i][j] = s[i][j] - bn[i][j] + X2 * su[i][j];
                        normT = norm(T);
                        r2 = R - normT;
                        const double sq = r1 * r1 + r2 * r2;
                        nrm = sq > 0.0 ? std::sqrt(sq) : 0.0;
                    };
                    residual();
                    while (nrm > 1e-6 && icounter < 60 && X2 > 0.0) {
                        // The Jacobian is [1, J12; J21, J22], with J12 = dr1/dX2 from the
                        // hardening law and the second row from the surface condition; d1 and d2
                        // below solve it by Cramer's rule.
                        const double J12 = -(2.0 / 3.0) * beta * G * G * h * m * std::pow(X2, m - 1.0) / (D * D);
                        double J21 = 0.0, J22 = 0.0;
                        if (normT > 1e-16) {
                            J21 = -(1.0 + X2) * contract(T, de) / normT;
                            J22 = -contract(T, su) / normT;
                        } else {
                            errorStream << "MCP:: singularity in Jacobian, dottemp6=" << normT * normT << "\n";
                        }
                        const double det = J22 - J21 * J12;
                        if (std::fabs(det) >= 1e-16) {
                            const double d1 = (J22 * r1 - J12 * r2) / det;
                            const double d2 = (r2 - J21 * r1) / det;
                            X1 -= d1;
                            X2 -= d2;
                        } else {
                            errorStream << "MCP:: Fatal error: infinite Jacobian" << "\n";
                        }
                        if (X2 <= 0.0)
                            icounter = 100;
                        residual();
                        icounter++;
                    }
                    if (nrm > 1e-6 && X2 != 0.0)
                        errorStream << "\n\nMCP::X[1] X[2] is not converged!! norm = " << nrm
                                    << " icounter=" << icounter << "\n";
                    // A ratio of 0 or less puts the stress on or beyond the bounding surface. The
                    // ratio is then held at 0 with the modulus Psi_split, and the step counts as
                    // crossing if that modulus takes it to the surface.
                    if (X2 <= 0.0) {
                        X2 = 0.0;
                        X1 = Psi_split;
                        plasticflag = distance(Psi_split) >= 0.0 ? 2 : 0;
                    }
                }
                if (plasticflag == 2) {
                    Tensor t2;
                    combine(sn, -1.0, bn, t2);
                    const double A = contract(t2, t2), B = contract(t2, de);
                    // alpha solves |sn - b + alpha Psi_split de| = R, the share of the step used
                    // before the surface. With R = 10, sn - b of norm 6 along de, normde = 1 and
                    // Psi_split = 8: A = 36, B = 6, disc = 64 + 36 = 100 and alpha = (10 - 6) / 8
                    // = 0.5.
                    const double disc = normde * normde * (R * R - A) + B * B;
                    alpha = (std::sqrt(disc) - B) / (Psi_split * normde * normde);
                    // A root outside 0 to 1 cannot be a share of the step, which is then taken as
                    // plastic from its start.
                    if (alpha > 1.0 || disc < 0.0 || alpha < 0.0 || std::isnan(alpha)) {
                        errorStream << "MCP:1394::WRONG!!! alpha=" << alpha << " chichi-R*R=" << (A - R * R) << "\n";
                        alpha = 0.0;
                        plasticflag = 1;
                    }
                }
            }
        }
    }

    Tensor s;
    if (plasticflag == 0) {
        // Inside the surface the deviatoric stress follows the secant X1 and the back stress stays
        // at its starting value; the mean stress follows K separately.
        combine(sn, X1, de, s);
        const double p = pn + K * trD;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                stress[i][j] = s[i][j] + (i == j ? p : 0.0);
        copyTensor(bn, backStress);
        Tensor t;
        combine(s, -1.0, backStress, t);
        setTangent(K, X1, 0.0, nullptr);
        // A stress that still lands on or outside the surface goes on to the plastic block, which
        // computes stress, back stress and tangent again. This is also how the first plastic step,
        // tried here with 2G, becomes plastic.
        if (norm(t) - R >= 0.0 && !unloading)
            plasticflag = 1;
    }
    if (plasticflag > 0) {
        if (plasticflag == 1) {
            alpha = 0.0;
            Psi_split = 0.0;
        }
        Tensor str, chi, n;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                str[i][j] = sn[i][j] + alpha * Psi_split * de[i][j] + (1.0 - alpha) * twoG * de[i][j];
        combine(str, -1.0, bn, chi);
        const double normchi = norm(chi);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                n[i][j] = normchi > 0.0 ? chi[i][j] / normchi : 0.0;
        double ftrial = normchi - R;
        if (ftrial < 1e-16) {
            errorStream << "MCP1472:: ftrial = " << ftrial << "\n";
            ftrial = 0.0;
        }
        // Radial return with linear kinematic hardening: Ho = 6, G = 3 and ftrial = 10 give the
        // divisor 4 + 6 = 10 and dlam about 1, so the back stress moves 4 outward and the stress 6
        // inward. The factor just below 1 leaves the stress slightly outside the surface, where
        // the next step's fn >= 0 recognises it as plastic.
        const double dlam = ftrial / ((2.0 / 3.0) * Ho + twoG) * 0.99999999;
        combine(bn, (2.0 / 3.0) * Ho * dlam, n, backStress);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                s[i][j] = sn[i][j] + alpha * Psi_split * de[i][j] + twoG * ((1.0 - alpha) * de[i][j] - dlam * n[i][j]);
        Tensor t;
        combine(s, -1.0, backStress, t);
        const double f = norm(t) - R;
        if (f > 0.001 * R || f < 0.0)
            errorStream << "MCP1690::plastic: |S|-R = " << f << "\n";
        const double p = pn + K * trD;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                stress[i][j] = s[i][j] + (i == j ? p : 0.0);
        // This is the secant formula for H = Ho, in a form where Ho = 0 needs its own case. With a
        // ratio of 0 it describes a state on the surface.
        X1 = Ho == 0.0 ? 0.0 : twoG / (3.0 * G / Ho + 1.0);
        X2 = 0.0;
        // These scale the tangent for the return. With the numbers above and R = 10, normchi is
        // 20, so bbar = 1 - 6 / 20 = 0.7 and gbar = 1 / (6/9 + 1) - 0.3 = 0.3. For alpha 0 the
        // stiffness along n is 6 * 0.7 - 6 * 0.3 = 2.4, against 4.2 across it.
        const double bbar = normchi > 0.0 ? 1.0 - twoG * dlam / normchi : 1.0;
        const double gbar = 1.0 / (Ho / (3.0 * G) + 1.0) - (1.0 - bbar);
        setTangent(K, (1.0 - alpha) * twoG * bbar + alpha * Psi_split, (1.0 - alpha) * twoG * gbar, &n);
    }
}

void MultiaxialCyclicPlasticity::setTrialComponents(const Vector &v, int n) {
    // While a model is being received, a state read from a record is not integrated again, or the
    // restored stress, tangent and counters would be replaced. commitState or revertToStart ends
    // the hold.
    if (heldFromRecord && ModelReceive::active())
        return;
    zero(strain);
    for (int a = 0; a < n; a++) {
        int i, j;
        indexMap(a, i, j);
        if (i == j) {
            strain[i][j] = v(a);
        } else {
            // The input has engineering shears: gamma12 = 0.002 becomes 0.001 in both strain[0][1]
            // and strain[1][0].
            strain[i][j] = 0.5 * v(a);
            strain[j][i] = 0.5 * v(a);
        }
    }
    if (stageValue() == 1)
        elasticIntegrator();
    else if (stageValue() == 2)
        plasticIntegrator();
}

void MultiaxialCyclicPlasticity::stressComponents(Vector &s, int n) const {
    for (int a = 0; a < n; a++) {
        int i, j;
        indexMap(a, i, j);
        s(a) = stress[i][j];
    }
}

void MultiaxialCyclicPlasticity::strainComponents(Vector &e, int n) const {
    for (int a = 0; a < n; a++) {
        int i, j;
        indexMap(a, i, j);
        e(a) = i == j ? strain[i][j] : 2.0 * strain[i][j];
    }
}

// The initial tangent is built from K and G in either stage. Shear columns need no factor: C_1212
// and C_1221 each multiply half of gamma12, so C_1212 alone is the stiffness for the engineering
// shear.
void MultiaxialCyclicPlasticity::tangentComponents(Matrix &D, int n, bool initial) {
    // a stage switch since the last trial: the first solve of the new stage runs on its law
    if (!initial && tangentStage != stageValue())
        setStageTangent();
    for (int a = 0; a < n; a++) {
        int i, j;
        indexMap(a, i, j);
        for (int b = 0; b < n; b++) {
            int k, l;
            indexMap(b, k, l);
            if (initial) {
                const double Ivol = kd(i, j) * kd(k, l);
                const double Idev = 0.5 * (kd(i, k) * kd(j, l) + kd(i, l) * kd(j, k)) - Ivol / 3.0;
                D(a, b) = K * Ivol + 2.0 * G * Idev;
            } else {
                D(a, b) = tangent[((i * 3 + j) * 3 + k) * 3 + l];
            }
        }
    }
}

// The order is 11, 22, 33, 12, 23, 31; an index outside 0 to 5 is read as 11.
void MultiaxialCyclicPlasticity::indexMap(int component, int &i, int &j) const {
    static const int pairs[6][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}, {2, 0}};
    if (component < 0 || component > 5)
        component = 0;
    i = pairs[component][0];
    j = pairs[component][1];
}

int MultiaxialCyclicPlasticity::commitState() {
    copyTensor(stress, stress_n);
    copyTensor(strain, strain_n);
    copyTensor(backStress, backStress_n);
    copyTensor(unloadPoint, unloadPoint_n);
    kappa_n = X2;
    Psi_n = X1;
    // A crossing step ends on the surface, so the next step sees it as a plastic one.
    plasticflag_n = plasticflag == 2 ? 1 : plasticflag;
    plasticCallCount_n = plasticCallCount;
    heldFromRecord = false;
    return 0;
}

// The trial state goes back to the committed one (the tangent stays that of the last trial).
int MultiaxialCyclicPlasticity::revertToLastCommit() {
    copyTensor(stress_n, stress);
    copyTensor(strain_n, strain);
    copyTensor(backStress_n, backStress);
    copyTensor(unloadPoint_n, unloadPoint);
    X2 = kappa_n;
    X1 = Psi_n;
    plasticflag = plasticflag_n;
    plasticCallCount = plasticCallCount_n;
    return 0;
}

int MultiaxialCyclicPlasticity::revertToStart() {
    heldFromRecord = false;
    resetState();
    // resetState does not touch the tangent, so it is rebuilt here for the current stage.
    setStageTangent();
    return 0;
}

// Builds the layout's class from the parameters alone, so the new material starts from the initial
// state. getSu undoes the scaling to R that the constructor applies again.
NDMaterial *MultiaxialCyclicPlasticity::getCopy(const char *type) {
    const double Su = getSu();
    if (strcmp(type, "PlaneStress2D") == 0 || strcmp(type, "PlaneStress") == 0) {
        errorStream << "MultiaxialCyclicPlasticity type plane stress material is NOT available now....";
        return nullptr;
    }
    if (strcmp(type, "PlaneStrain2D") == 0 || strcmp(type, "PlaneStrain") == 0)
        return new MultiaxialCyclicPlasticityPlaneStrain(getTag(), rho, K, G, Su, Ho, h, m, beta, KCoeff, eta);
    if (strcmp(type, "AxiSymmetric2D") == 0 || strcmp(type, "AxiSymmetric") == 0)
        return new MultiaxialCyclicPlasticityAxiSymm(getTag(), rho, K, G, Su, Ho, h, m, beta, KCoeff, eta);
    if (strcmp(type, "ThreeDimensional") == 0 || strcmp(type, "3D") == 0)
        return new MultiaxialCyclicPlasticity3D(getTag(), rho, K, G, Su, Ho, h, m, beta, KCoeff, eta);
    if (strcmp(type, "PlateFiber") == 0) {
        errorStream << "MultiaxialCyclicPlasticity type plate fiber material is NOT available now....";
        return nullptr;
    }
    errorStream << "MultiaxialCyclicPlasticity::getModel failed to get model: " << type << "\n";
    return nullptr;
}

NDMaterial *MultiaxialCyclicPlasticity::getCopy() {
    errorStream << "MultiaxialCyclicPlasticity::getCopy -- subclass responsibility\n";
    return nullptr;
}

const char *MultiaxialCyclicPlasticity::getType() const { return "MultiaxialCyclicPlasticity"; }

int MultiaxialCyclicPlasticity::getOrder() const { return 0; }

int MultiaxialCyclicPlasticity::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1 || strcmp(argv[0], "updateMaterialStage") != 0)
        return -1;
    // A second argument, if given, limits the request to the material with that tag.
    if (argc > 1 && std::atoi(argv[1]) != getTag())
        return -1;
    return param.addTarget(1, this);
}

int MultiaxialCyclicPlasticity::updateParameter(int parameterID, Information &info) {
    if (parameterID != 1)
        return -1;
    const int stage = info.getInt();
    if (stage != 1 && stage != 2) {
        errorStream << "WARNING MultiaxialCyclicPlasticity " << getTag() << " - stage " << stage
                    << " is neither 1 (elastic) nor 2 (plastic)\n";
        return -1;
    }
    // Though one material receives the call, the stage changes for the whole process.
    stageValue() = stage;
    return 0;
}

void MultiaxialCyclicPlasticity::Print(TVL_Stream &s, int flag) {
    s << "\n" << "MultiaxialCyclicPlasticity : " << getType() << "\n";
    s << "K    =   " << K << "\n";
    s << "Gmax =   " << G << "\n";
    s << "Rho  =   " << rho << "\n";
    s << "R    =   " << R << "\n";
    s << "Ho   =   " << Ho << "\n";
    s << "h    =   " << h << "\n";
    s << "m    =   " << m << "\n";
    s << "beta =   " << beta << "\n";
    s << "eta  =   " << eta << "\n";
    s << "\n";
}

namespace {
// the ten parameters, then KCoeff, the stage-1 moduli, the class-wide stage, the committed and
// trial tensors and scalars, the counters, the tangent tensor and the committed plastic-step count
const int mcpRecordSize = 10 + 4 + 36 + 3 + 36 + 7 + 81 + 1;
}  // namespace

int MultiaxialCyclicPlasticity::sendSelf(int commitTag, Channel &theChannel) {
    // Positions: 0 to 13 tag, parameters, stage moduli and stage; 14 to 49 committed tensors; 50
    // to 52 their scalars; 53 to 88 trial tensors; 89 to 95 trial scalars; 96 to 176 tangent; 177
    // the committed step count. recvSelf relies on them.
    static Vector data(mcpRecordSize);
    int k = 0;
    const double head[14] = {static_cast<double>(getTag()), rho, K, G, R, Ho, h, m, beta, eta, KCoeff,
                             elasticStageBulk, elasticStageShear, static_cast<double>(stageValue())};
    for (double v : head)
        data(k++) = v;
    const Tensor *committed[4] = {&strain_n, &stress_n, &backStress_n, &unloadPoint_n};
    for (const Tensor *t : committed)
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                data(k++) = (*t)[i][j];
    data(k++) = kappa_n;
    data(k++) = Psi_n;
    data(k++) = plasticflag_n;
    const Tensor *trial[4] = {&strain, &stress, &backStress, &unloadPoint};
    for (const Tensor *t : trial)
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                data(k++) = (*t)[i][j];
    const double tail[7] = {X1, X2, static_cast<double>(plasticflag), alpha, load, static_cast<double>(icounter),
                            static_cast<double>(plasticCallCount)};
    for (double v : tail)
        data(k++) = v;
    for (double c : tangent)
        data(k++) = c;
    data(k++) = plasticCallCount_n;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "MultiaxialCyclicPlasticity::sendSelf - failed to send vector to channel\n";
        return -1;
    }
    return 0;
}

int MultiaxialCyclicPlasticity::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(mcpRecordSize);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "MultiaxialCyclicPlasticity::recvSelf - failed to recv vector from channel\n";
        return -1;
    }
    const int flagAt = 14 + 36 + 2, tailAt = flagAt + 1 + 36;
    int tag = 0, stage = 0, flags[2] = {0, 0}, counts[3] = {0, 0, 0};
    // the elastic stage's moduli as K, G and KCoeff give them (used once those are checked)
    double derivedBulk, derivedShear;
    elasticStageModuli(data(2), data(3), data(10), derivedBulk, derivedShear);
    // The whole record is tested before any member is assigned, so a refused one leaves the
    // material and the shared stage as they were. The tag is read first so that the later checks
    // can name it.
    if (!MaterialRecordChecks::integer(data, 0, tag) || !MaterialRecordChecks::integer(data, 13, stage, 1, 2) ||
        !MaterialRecordChecks::integer(data, flagAt, flags[0]) ||
        !MaterialRecordChecks::integer(data, tailAt + 2, flags[1]) ||
        !MaterialRecordChecks::integer(data, tailAt + 5, counts[0], 0) ||
        !MaterialRecordChecks::integer(data, tailAt + 6, counts[1], 0, 2) ||
        !MaterialRecordChecks::integer(data, mcpRecordSize - 1, counts[2], 0, 2) ||
        !MaterialRecordChecks::stored(data, "MultiaxialCyclicPlasticity", tag,
                                      {{1, "rho"}, {2, "K", RecordChecks::nonNegative}, {3, "G", RecordChecks::nonNegative}, {4, "R"}, {5, "Ho"}, {6, "h"}, {7, "m"},
                                       {8, "beta"}, {9, "eta"}, {10, "Kcoeff"}}) ||
        !derivedModulus(data(11), derivedBulk, tag, "elastic stage bulk modulus") ||
        !derivedModulus(data(12), derivedShear, tag, "elastic stage shear modulus") ||
        !RecordChecks::finiteEntries(data, "MultiaxialCyclicPlasticity", tag, "committed state", 14, flagAt) ||
        !RecordChecks::finiteEntries(data, "MultiaxialCyclicPlasticity", tag, "trial state", flagAt + 1, tailAt + 2) ||
        !RecordChecks::finiteEntries(data, "MultiaxialCyclicPlasticity", tag, "trial state", tailAt + 3, tailAt + 5) ||
        !tangentAcceptable(data, tag, tailAt + 7, mcpRecordSize - 1, std::isinf(derivedBulk) && stage == 1)) {
        errorStream << "MultiaxialCyclicPlasticity::recvSelf - the record is not one of a MultiaxialCyclicPlasticity "
                       "(a tag, stage, flag or count that is no integer of its range, or a value that is no number)\n";
        return -1;
    }
    setTag(tag);
    int k = 1;
    double *head[10] = {&rho, &K, &G, &R, &Ho, &h, &m, &beta, &eta, &KCoeff};
    for (double *v : head)
        *v = data(k++);
    elasticStageBulk = derivedBulk;
    elasticStageShear = derivedShear;
    k += 3;  // the elastic stage's moduli and the stage
    setStage(stage);
    Tensor *committed[4] = {&strain_n, &stress_n, &backStress_n, &unloadPoint_n};
    for (Tensor *t : committed)
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                (*t)[i][j] = data(k++);
    kappa_n = data(k++);
    Psi_n = data(k++);
    plasticflag_n = flags[0];
    // Steps over plasticflag_n, which the checks have already converted to an integer; the later
    // flag and counts are skipped in the same way.
    k++;
    Tensor *trial[4] = {&strain, &stress, &backStress, &unloadPoint};
    for (Tensor *t : trial)
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                (*t)[i][j] = data(k++);
    X1 = data(k++);
    X2 = data(k++);
    plasticflag = flags[1];
    k++;
    alpha = data(k++);
    load = data(k++);
    icounter = counts[0];
    plasticCallCount = counts[1];
    k += 2;
    for (double &c : tangent)
        c = data(k++);
    // Marks the received tangent as current, or tangentComponents could replace it with the
    // elastic one.
    tangentStage = stage;
    plasticCallCount_n = counts[2];
    heldFromRecord = true;
    return 0;
}
