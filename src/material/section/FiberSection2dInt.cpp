#include "material/section/FiberSection2dInt.h"

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "material/section/Fiber.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/MaterialResponse.h"
#include "material/MaterialRecordChecks.h"

namespace {
const double EPS = 2.220446049250313e-16;
const double RIGHT_ANGLE = 1.570796325;
const double RX_TOL = 1e-8;
const int MAX_STRIP_EVALUATIONS = 200;
const int MAX_STRIPS = 100;
const int MAX_FIBERS = 1000;
const int MAX_STRIP_FIBERS = 998;

// fmin and fmax as the C library computes them on x86-64 (the first argument when it is the smaller
// or larger, else the second; a NaN argument gives the other), inline.
inline double minOf(double a, double b) {
    if (a != a)
        return b;
    if (b != b)
        return a;
    return a < b ? a : b;
}
inline double maxOf(double a, double b) {
    if (a != a)
        return b;
    if (b != b)
        return a;
    return a > b ? a : b;
}

// Compression softening of one concrete copy by the strain ep of the other direction: the stress and
// tangent are scaled by beta, and the derivative of the softened stress with respect to ep is returned.
double softenCompression(bool hasEc, double ec, double ep, double &sigma, double &tangent) {
    if (!hasEc || ec == 0.0)
        return 0.0;  // a law that does not tell its peak strain is not softened
    // no softening (beta 1) for a stress in tension or a compressed other direction
    if (sigma > 0.0 || ep < 0.0)
        return 0.0;
    double beta = 1.0 / (1.0 + 0.27 * (-ep / ec - 0.37));
    if (beta > 1.0)
        return 0.0;
    const double d = 0.27 * beta * beta / ec;
    const double dsigma = d * sigma;
    sigma *= beta;
    tangent *= beta;
    return dsigma;
}

Vector &zeroVector3() {
    static Vector v(3);
    v.Zero();
    return v;
}
}  // namespace

FiberSection2dInt::FiberSection2dInt(int tag, int nF, Fiber **fibers, int nH, Fiber **hFibers, int n1, double th1,
                                     int n2, double th2, int n3, double th3)
    : SectionForceDeformation(tag, 35), numFibers(0), numHFibers(0), nStrips(0), NStrip1(n1), NStrip2(n2),
      NStrip3(n3), t1(th1), t2(th2), t3(th3), yBar(0.0), e(3), eCommit(3), ks{}, s{}, ks0{}, ksView(ks, 3, 3),
      ks0View(ks0, 3, 3), sView(s, 3), code(3), valid(false) {
    code(0) = SECTION_RESPONSE_P;
    code(1) = SECTION_RESPONSE_MZ;
    code(2) = SECTION_RESPONSE_VY;
    if (n1 < 0 || n2 < 0 || n3 < 0 || th1 <= 0.0 || th2 <= 0.0 || th3 <= 0.0) {
        errorStream << "FiberSection2dInt::FiberSection2dInt -- strip counts must not be negative and thicknesses "
                       "must be positive\n";
        return;
    }
    nStrips = n1 + n2 + n3;
    if (nStrips > MAX_STRIPS || nF > MAX_FIBERS) {
        errorStream << "FiberSection2dInt::FiberSection2dInt -- " << nStrips << " strips and " << nF
                    << " fibers: at most 100 strips and 1000 fibers\n";
        nStrips = 0;
        return;
    }
    // strips: a fiber whose location differs from that of the last opened strip opens the next one
    std::vector<int> strip(nF, 0);
    int opened = 0;
    double lastY = 0.0;
    for (int i = 0; i < nF; i++) {
        double y, z;
        fibers[i]->getFiberLocation(y, z);
        if (i == 0 || std::fabs(-y - (-lastY)) >= EPS) {
            opened++;
            lastY = y;
        }
        strip[i] = opened - 1;
    }
    if (opened != nStrips) {
        errorStream << "\n Failed - Not consistent number of fibers \n";
        nStrips = 0;
        return;
    }
    std::vector<int> count(nStrips, 0);
    for (int i = 0; i < nF; i++)
        if (++count[strip[i]] > MAX_STRIP_FIBERS) {
            errorStream << "FiberSection2dInt::FiberSection2dInt -- strip " << strip[i]
                        << " holds more than 998 fibers\n";
            nStrips = 0;
            return;
        }

    double sumA = 0.0, sumAY = 0.0;
    for (int i = 0; i < nF; i++) {
        double y, z;
        fibers[i]->getFiberLocation(y, z);
        const double A = fibers[i]->getArea();
        UniaxialMaterial *m = fibers[i]->getMaterial();
        UniaxialMaterial *c1 = m->getCopy();
        UniaxialMaterial *c2 = m->getCopy();
        theMaterials.push_back(c1);
        theMaterials2.push_back(c2);
        fiberY.push_back(y);
        fiberA.push_back(A);
        numFibers++;
        if (c1 == nullptr || c2 == nullptr) {
            errorStream << "FiberSection2dInt::FiberSection2dInt -- failed to get copy of a Material\n";
            return;
        }
        concrete.push_back(m->getTag() <= 1000 ? 1 : 0);
        Information info;
        const bool answered = c1->getNamedVariable("ec", info) == 0;
        hasEc.push_back(answered ? 1 : 0);
        fiberEc.push_back(answered ? -std::fabs(info.theDouble) : 0.0);
        sumA += A;
        sumAY += A * y;
    }
    yBar = sumA != 0.0 ? sumAY / sumA : 0.0;
    for (int k = 0; k < nH; k++) {
        double y, z;
        hFibers[k]->getFiberLocation(y, z);
        hY.push_back(y);
        hA.push_back(hFibers[k]->getArea());
        for (int j = 0; j < nStrips; j++) {
            UniaxialMaterial *c = hFibers[k]->getMaterial()->getCopy();
            theHMaterials.push_back(c);
            if (c == nullptr) {
                errorStream << "FiberSection2dInt::FiberSection2dInt -- failed to get copy of a HMaterial\n";
                numHFibers = k + 1;
                return;
            }
        }
        numHFibers++;
    }
    stripStart.assign(nStrips + 1, 0);
    for (int j = 0; j < nStrips; j++)
        stripStart[j + 1] = stripStart[j] + count[j];
    stripFibers.assign(nF, 0);
    std::vector<int> fill(stripStart.begin(), stripStart.end() - 1);
    for (int i = 0; i < nF; i++)
        stripFibers[fill[strip[i]]++] = i;
    fiberStrip = strip;
    stripY.assign(nStrips, 0.0);
    stripArea.assign(nStrips, 0.0);
    for (int j = 0; j < nStrips; j++) {
        const int first = stripFibers[stripStart[j]];
        stripY[j] = yBar - fiberY[first];
        for (int n = stripStart[j]; n < stripStart[j + 1]; n++)
            stripArea[j] += fiberA[stripFibers[n]];
    }
    for (std::vector<double> *a : {&stripSigmaY, &stripTau, &stripAlpha, &stripIter, &stripIterCommitted, &stripEx,
                                   &stripExCommitted, &stripEy, &stripE1, &stripE2, &stripAlphaCommitted, &stripSx,
                                   &stripSy, &stripS1, &stripS2})
        a->assign(nStrips, 0.0);
    sizeWork();
    valid = true;
}

FiberSection2dInt::FiberSection2dInt()
    : SectionForceDeformation(0, 35), numFibers(0), numHFibers(0), nStrips(0), NStrip1(0), NStrip2(0), NStrip3(0),
      t1(0), t2(0), t3(0), yBar(0.0), e(3), eCommit(3), ks{}, s{}, ks0{}, ksView(ks, 3, 3), ks0View(ks0, 3, 3),
      sView(s, 3), code(3), valid(true) {
    code(0) = SECTION_RESPONSE_P;
    code(1) = SECTION_RESPONSE_MZ;
    code(2) = SECTION_RESPONSE_VY;
}

FiberSection2dInt::~FiberSection2dInt() {
    for (UniaxialMaterial *m : theMaterials)
        delete m;
    for (UniaxialMaterial *m : theMaterials2)
        delete m;
    for (UniaxialMaterial *m : theHMaterials)
        delete m;
}

double FiberSection2dInt::thickness(int j) const {
    if (j < NStrip1)
        return t1;
    if (j < NStrip1 + NStrip2)
        return t2;
    return t3;
}

// theta is the direction of the second copy from X (the first works at theta + 90 deg), with
// tan 2 theta = gamma / (eX - eY); at zero shear the committed shear strain decides the orientation.
// With t = tan(theta): cos 2theta = (1 - t^2) / (1 + t^2), sin 2theta = 2t / (1 + t^2), so the principal
// strains and directions need no trigonometric call. theta itself (one arc tangent) is wanted only for
// the converged strip: below t = 1e8 it lies more than 1e-8 under 90 deg, so the general branch is
// certain and the arc tangent is left pending.
inline void FiberSection2dInt::principal(double eX, double eY, double gamma, double gammaCommitted, double &theta,
                                  double &tanTheta, bool &thetaPending, double &eps1, double &eps2, double &c2,
                                  double &s2) const {
    thetaPending = false;
    if (std::fabs(gamma) > EPS) {
        const double r = (eY - eX) / gamma;
        const double t = r + std::sqrt(r * r + 1.0);
        const bool general = t < 1.0e8 || std::fabs((theta = std::atan(t)) - RIGHT_ANGLE) > EPS;
        if (general) {
            if (t < 1.0e8) {
                thetaPending = true;
                tanTheta = t;
            }
            eps1 = eY - 0.5 * gamma * t;
            eps2 = eX + 0.5 * gamma * t;
            const double tt = t * t;
            c2 = (1.0 - tt) / (1.0 + tt);
            s2 = 2.0 * t / (1.0 + tt);
            return;
        }
        eps1 = eX;
        eps2 = eY;
    } else if ((eY - eX) * gammaCommitted > 0.0) {
        theta = RIGHT_ANGLE;
        eps1 = eX;
        eps2 = eY;
    } else {
        theta = 0.0;
        eps1 = eY;
        eps2 = eX;
    }
    c2 = std::cos(2.0 * theta);
    s2 = std::sin(2.0 * theta);
}

// The horizontal fibers' shares of the strips depend on the element length only.
void FiberSection2dInt::prepareHorizontalShares(double L) {
    if (hShare.size() != static_cast<size_t>(numHFibers) * nStrips || steelSig.size() != static_cast<size_t>(numFibers) ||
        hSig.size() != static_cast<size_t>(numHFibers))
        sizeWork();
    if (L == hShareL)
        return;
    for (int k = 0; k < numHFibers; k++)
        for (int j = 0; j < nStrips; j++)
            hShare[k * nStrips + j] = L > 0.0 ? hA[k] * stripArea[j] / (thickness(j) * L) : 0.0;
    hShareL = L;
}

void FiberSection2dInt::sizeWork() {
    hShare.assign(static_cast<size_t>(numHFibers) * nStrips, 0.0);
    hShareL = -1.0;
    steelSig.assign(numFibers, 0.0);
    hSig.assign(numHFibers, 0.0);
    hTan.assign(numHFibers, 0.0);
    steelTan.assign(numFibers, 0.0);
}

// One evaluation of strip j at the transverse strain eX. The materials that do not follow the principal
// strains (horizontal fibers on eX, vertical steel on eY) are updated first, so that their calls run
// while the orientation is solved; their terms are summed in the fixed order all the same.
void FiberSection2dInt::evaluateStrip(int j, double eX, double eY, double gamma, StripPass pass, StripSums &z) {
    // field by field: a block clear of the whole struct costs more than the evaluation's arithmetic
    z.N = z.V = z.Rx = z.S1 = z.S2 = z.E1 = z.E2 = z.O1 = z.O2 = 0.0;
    z.Ac = z.As = z.Ks = z.Kh = z.Ah = 0.0;
    z.sx = z.sy = z.s1 = z.s2 = 0.0;
    z.theta = z.eps1 = z.eps2 = z.tanTheta = 0.0;
    z.thetaPending = false;
    const bool current = pass == StripPass::Current;
    for (int k = 0; k < numHFibers; k++) {
        UniaxialMaterial *m = theHMaterials[k * nStrips + j];
        if (current) {
            hSig[k] = m->getStress();
            hTan[k] = m->getTangent();
        } else {
            m->setTrial(eX, hSig[k], hTan[k], 0.0);
        }
    }
    if (pass == StripPass::Trial)
        for (int n = stripStart[j]; n < stripStart[j + 1]; n++) {
            const int i = stripFibers[n];
            if (!concrete[i])
                theMaterials[i]->setTrial(eY, steelSig[i], steelTan[i], 0.0);
        }
    double c2, s2;
    if (current) {
        z.theta = stripAlpha[j];
        c2 = std::cos(2.0 * z.theta);
        s2 = std::sin(2.0 * z.theta);
        if (std::fabs(z.theta - RIGHT_ANGLE) <= EPS) {
            z.eps1 = eX;
            z.eps2 = eY;
        } else {
            const double t = std::tan(z.theta);
            z.eps1 = eY - 0.5 * gamma * t;
            z.eps2 = eX + 0.5 * gamma * t;
        }
    } else {
        principal(eX, eY, gamma, eCommit(2), z.theta, z.tanTheta, z.thetaPending, z.eps1, z.eps2, c2, s2);
    }
    circleGeometry(eX, eY, gamma, z);
    for (int n = stripStart[j]; n < stripStart[j + 1]; n++) {
        const int i = stripFibers[n];
        const double A = fiberA[i];
        if (concrete[i]) {
            double sig1, tan1, sig2, tan2;
            if (current) {
                sig1 = theMaterials[i]->getStress();
                tan1 = theMaterials[i]->getTangent();
                sig2 = theMaterials2[i]->getStress();
                tan2 = theMaterials2[i]->getTangent();
            } else {
                theMaterials[i]->setTrial(z.eps1, sig1, tan1, 0.0);
                theMaterials2[i]->setTrial(z.eps2, sig2, tan2, 0.0);
            }
            const double d1 = softenCompression(hasEc[i], fiberEc[i], z.eps2, sig1, tan1);
            const double d2 = softenCompression(hasEc[i], fiberEc[i], z.eps1, sig2, tan2);
            const double avg = 0.5 * (sig1 + sig2), half = 0.5 * (sig1 - sig2);
            z.N += A * (avg + c2 * half);
            z.V += -A * s2 * half;
            z.Rx += A * (avg - c2 * half);
            z.S1 += A * sig1;
            z.S2 += A * sig2;
            z.E1 += A * tan1;
            z.E2 += A * tan2;
            z.O1 += A * d1;
            z.O2 += A * d2;
            z.Ac += A;
        } else {
            double sig, tan;
            if (current) {
                sig = theMaterials[i]->getStress();
                tan = theMaterials[i]->getTangent();
            } else {
                sig = steelSig[i];
                tan = steelTan[i];
            }
            z.N += A * sig;
            z.As += A;
            z.Ks += A * tan;
            z.sy += A * sig;
        }
    }
    for (int k = 0; k < numHFibers; k++) {
        const double ck = hShare[k * nStrips + j];
        z.Rx += ck * hSig[k];
        z.Kh += ck * hTan[k];
        z.sx += ck * hSig[k];
        z.Ah += hA[k];
    }
}

// The averages and the orientation of the evaluation the strip keeps.
void FiberSection2dInt::finishStrip(StripSums &z) const {
    if (z.thetaPending)
        z.theta = std::atan(z.tanTheta);
    z.s1 = z.Ac != 0.0 ? z.S1 / z.Ac : 0.0;
    z.s2 = z.Ac != 0.0 ? z.S2 / z.Ac : 0.0;
    z.sx = z.Ah != 0.0 ? z.sx / z.Ah : 0.0;
    z.sy = z.As != 0.0 ? z.sy / z.As : 0.0;
}

// Formed at the start of an evaluation, so that its square root and divisions run beside the material
// updates instead of after them.
void FiberSection2dInt::circleGeometry(double eX, double eY, double gamma, StripSums &z) {
    z.Delta = eY - eX;
    z.R = std::sqrt(gamma * gamma + z.Delta * z.Delta);
    if (z.R == 0.0) {
        z.sg = z.q = z.a = z.b = z.D3 = 0.0;
        return;
    }
    z.sg = gamma >= 0.0 || std::fabs(gamma) <= EPS ? 1.0 : -1.0;
    z.q = z.sg * z.Delta / z.R;
    z.a = 0.5 * (1.0 - z.q);
    z.b = 0.5 * (1.0 + z.q);
    z.D3 = 1.0 / (2.0 * z.R * z.R * z.R);
}

// dRx / deX (eps1 moves with b deX, eps2 with a deX):
//   D = -sign(gamma) gamma^2 / (2 R^3) (S1 - S2) + b (b E1 + a O1) + a (a E2 + b O2) + Kh
inline double FiberSection2dInt::transverseDerivative(double gamma, const StripSums &z) {
    if (z.R == 0.0)
        return 0.5 * (z.E1 + z.E2) + z.Kh;
    const double sg = z.sg, a = z.a, b = z.b;
    return -sg * gamma * gamma * z.D3 * (z.S1 - z.S2) + b * (b * z.E1 + a * z.O1) + a * (a * z.E2 + b * z.O2) + z.Kh;
}

// The strip's axial and shear forces differentiated with eX following the transverse equilibrium:
//   kNE = dN/deY, dNg = dN/dgamma, dVe = dV/deY, kVG = dV/dgamma.
// Along the principal axes (zero shear, theta 0 or 90 deg) the axial copy and the transverse copy
// decouple and the shear stiffness is the secant of Mohr's circle, (S1 - S2) / (2 (eps1 - eps2)).
void FiberSection2dInt::stripTangent(double gamma, const StripSums &z, double &kNE, double &dNg, double &dVe,
                                     double &kVG) {
    const double theta = z.theta;
    if (std::fabs(gamma) <= EPS || std::fabs(theta) <= EPS || std::fabs(theta - RIGHT_ANGLE) <= EPS) {
        const bool firstAxial = std::fabs(theta) <= EPS;  // theta 0: the first copy carries eY
        const double Ea = firstAxial ? z.E1 : z.E2, Oa = firstAxial ? z.O1 : z.O2;
        const double Et = firstAxial ? z.E2 : z.E1, Ot = firstAxial ? z.O2 : z.O1;
        kNE = Ea + z.Ks;
        if (Et + z.Kh != 0.0)
            kNE -= Oa * Ot / (Et + z.Kh);
        const double de = z.eps1 - z.eps2;
        kVG = std::fabs(de) > EPS ? (z.S1 - z.S2) / (2.0 * de) : 0.25 * (z.E1 + z.E2);
        dNg = dVe = 0.0;
        return;
    }
    // here |gamma| > EPS, so R > 0 and sign(gamma) is that of the geometry
    const double Delta = z.Delta, R = z.R, sg = z.sg, a = z.a, b = z.b, D3 = z.D3;
    const double g = std::fabs(gamma) / (2.0 * R);
    const double dS = z.S1 - z.S2;
    const double E1 = z.E1, E2 = z.E2, O1 = z.O1, O2 = z.O2;
    const double N_eX = sg * gamma * gamma * D3 * dS + a * (E1 * b + O1 * a) + b * (E2 * a + O2 * b);
    const double N_eY = -sg * gamma * gamma * D3 * dS + a * (E1 * a + O1 * b) + b * (E2 * b + O2 * a) + z.Ks;
    const double N_g = sg * Delta * gamma * D3 * dS + g * (a * (O1 - E1) + b * (E2 - O2));
    const double Rx_eX = -sg * gamma * gamma * D3 * dS + b * (E1 * b + O1 * a) + a * (E2 * a + O2 * b) + z.Kh;
    const double Rx_eY = sg * gamma * gamma * D3 * dS + b * (E1 * a + O1 * b) + a * (E2 * b + O2 * a);
    const double Rx_g = -sg * Delta * gamma * D3 * dS + g * (b * (O1 - E1) + a * (E2 - O2));
    const double V_eX = -std::fabs(gamma) * Delta * D3 * dS - g * (E1 * b + O1 * a - E2 * a - O2 * b);
    const double V_eY = std::fabs(gamma) * Delta * D3 * dS - g * (E1 * a + O1 * b - E2 * b - O2 * a);
    const double V_g = -sg * Delta * Delta * D3 * dS + g * g * (E1 - O1 + E2 - O2);
    const double xY = Rx_eX != 0.0 ? -Rx_eY / Rx_eX : 0.0;
    const double xG = Rx_eX != 0.0 ? -Rx_g / Rx_eX : 0.0;
    kNE = N_eY + N_eX * xY;
    dNg = N_g + N_eX * xG;
    dVe = V_eY + V_eX * xY;
    kVG = V_g + V_eX * xG;
}

// Rows (P, M, V), columns (e0, kappa, gamma); ks holds the Jacobian of the resultants.
void FiberSection2dInt::assemble(int j, double kNE, double dNg, double dVe, double kVG) {
    const double y = stripY[j];
    ks[0 + 3 * 0] += kNE;
    ks[0 + 3 * 1] += kNE * y;
    ks[1 + 3 * 0] += kNE * y;
    ks[1 + 3 * 1] += kNE * y * y;
    ks[0 + 3 * 2] += dNg;
    ks[1 + 3 * 2] += dNg * y;
    ks[2 + 3 * 0] += dVe;
    ks[2 + 3 * 1] += dVe * y;
    ks[2 + 3 * 2] += kVG;
}

// The initial-tangent share of strip j: k = A E0 of the first copy, 0.5 k on the shear for concrete.
void FiberSection2dInt::addInitialShare(int j, double *k) const {
    const double y = stripY[j];
    for (int n = stripStart[j]; n < stripStart[j + 1]; n++) {
        const int i = stripFibers[n];
        const double kk = fiberA[i] * theMaterials[i]->getInitialTangent();
        k[0] += kk;
        k[3] += kk * y;
        k[1] += kk * y;
        k[4] += kk * y * y;
        if (concrete[i])
            k[8] += 0.5 * kk;
    }
}

FiberSection2dInt::StripSolveCounts &FiberSection2dInt::stripSolveCounts() {
    static StripSolveCounts counts;
    return counts;
}

int FiberSection2dInt::setTrialSectionDeformationInt(const Vector &def, double L) {
    for (int i = 0; i < 3; i++) {
        e(i) = def(i);
        s[i] = 0.0;
    }
    for (double &k : ks)
        k = 0.0;
    prepareHorizontalShares(L);
    const double e0 = e(0), kappa = e(1), gamma = e(2);
    StripSums z{};
    int result = 0;
    for (int j = 0; j < nStrips; j++) {
        const double eY = e0 + kappa * stripY[j];
        // an unstrained strip adds its initial-tangent share and no force
        if (std::fabs(gamma) <= EPS && std::fabs(eY) <= EPS) {
            for (int n = stripStart[j]; n < stripStart[j + 1]; n++) {
                const int i = stripFibers[n];
                double sig, tan;
                theMaterials[i]->setTrial(0.0, sig, tan, 0.0);
                if (concrete[i])
                    theMaterials2[i]->setTrial(0.0, sig, tan, 0.0);
            }
            for (int k = 0; k < numHFibers; k++) {
                double sig, tan;
                theHMaterials[k * nStrips + j]->setTrial(0.0, sig, tan, 0.0);
            }
            addInitialShare(j, ks);
            stripEx[j] = stripEy[j] = stripE1[j] = stripE2[j] = 0.0;
            stripSigmaY[j] = stripTau[j] = stripSx[j] = stripSy[j] = stripS1[j] = stripS2[j] = 0.0;
            stripIter[j] = 0.0;
            continue;
        }
        double eX = stripExCommitted[j];
        StripPass pass = StripPass::Trial;
        // A Newton iteration at a kink of a material law often cycles through the same few transverse
        // strains; the last evaluations are kept by the bits of their eX and reused, as an evaluation is
        // a function of eX alone within the step. If the last one used was such a copy, the materials
        // are given that eX again at the end.
        struct Seen {
            std::uint64_t bits;
            StripSums z;
        };
        Seen seen[4];
        int seenCount = 0, seenNext = 0;
        const StripSums *cur = nullptr;  // the evaluation at evalX
        bool fromCopy = false;
        double evalX = eX;
        // Safeguarded Newton on Rx(eX) = 0 with eX in [-1, 1]. xPos and xNeg are the last strains with a
        // positive and a negative transverse force; once both are known they bracket a root (Rx is
        // continuous in eX). A Newton step is taken while it stays inside the bracket (before there is
        // one, inside [-1, 1]) and the Newton step before it at least halved |Rx|; otherwise the bracket
        // is bisected, or, before there is one, the end of [-1, 1] that the step points to is tried.
        double xPos = 0.0, xNeg = 0.0, newtonFrom = 0.0;
        bool havePos = false, haveNeg = false, lastNewton = false, triedLow = false, triedHigh = false;
        bool converged = false;
        int n = 1;
        while (true) {
            std::uint64_t bits;
            std::memcpy(&bits, &eX, sizeof bits);
            int hit = -1;
            for (int c = 0; c < seenCount; c++)
                if (seen[c].bits == bits) {
                    hit = c;
                    break;
                }
            fromCopy = hit >= 0;
            if (!fromCopy) {
                hit = seenNext;
                seenNext = (seenNext + 1) % 4;
                if (seenCount < 4)
                    seenCount++;
                seen[hit].bits = bits;
                evaluateStrip(j, eX, eY, gamma, pass, seen[hit].z);
            }
            cur = &seen[hit].z;
            evalX = eX;
            pass = StripPass::RepeatTrial;
            const double r = cur->Rx;
            if (std::fabs(r) < RX_TOL) {
                converged = true;
                break;
            }
            if (!(r == r) || n >= MAX_STRIP_EVALUATIONS)
                break;
            triedLow = triedLow || eX == -1.0;
            triedHigh = triedHigh || eX == 1.0;
            if (r > 0.0) {
                xPos = eX;
                havePos = true;
            } else {
                xNeg = eX;
                haveNeg = true;
            }
            const bool bracketed = havePos && haveNeg;
            const double lo = bracketed ? minOf(xPos, xNeg) : -1.0, hi = bracketed ? maxOf(xPos, xNeg) : 1.0;
            const double D = transverseDerivative(gamma, *cur);
            const double step = D != 0.0 && std::isfinite(D) ? -r / D : 0.0;
            const double xN = eX + step;
            const bool progress = !lastNewton || std::fabs(r) <= 0.5 * newtonFrom;
            const bool inside = bracketed ? xN > lo && xN < hi : xN >= -1.0 && xN <= 1.0;
            if (step != 0.0 && inside && progress) {
                newtonFrom = std::fabs(r);
                lastNewton = true;
                eX = xN;
            } else if (bracketed) {
                lastNewton = false;
                eX = lo + 0.5 * (hi - lo);
                if (!(eX > lo && eX < hi))
                    break;  // the bracket holds no double between its ends
            } else {
                // the root is searched towards the end the step points to (an increasing Rx without
                // a usable step), then towards the other one
                lastNewton = false;
                const bool down = step != 0.0 ? step < 0.0 : r > 0.0;
                if (down && !triedLow)
                    eX = -1.0;
                else if (!down && !triedHigh)
                    eX = 1.0;
                else if (!triedLow)
                    eX = -1.0;
                else if (!triedHigh)
                    eX = 1.0;
                else
                    break;  // both ends of [-1, 1] have the sign of every strain tried: no root
            }
            n++;
        }
        StripSolveCounts &counts = stripSolveCounts();
        counts.solves++;
        counts.evaluations += n;
        if (!converged) {
            counts.unconverged++;
            counts.worstResidual = maxOf(counts.worstResidual, std::fabs(cur->Rx));
            if (result == 0)
                errorStream << "WARNING FiberSection2dInt::setTrialSectionDeformationInt - section " << getTag()
                            << ": strip " << j + 1 << " finds no transverse equilibrium (|Rx| = " << std::fabs(cur->Rx)
                            << " after " << n << " evaluations)\n";
            result = -1;
        }
        if (fromCopy)
            evaluateStrip(j, evalX, eY, gamma, StripPass::RepeatTrial, z);
        else
            z = *cur;
        finishStrip(z);
        stripAlpha[j] = z.theta;
        stripIter[j] = converged ? n : MAX_STRIP_EVALUATIONS + 1;
        stripEx[j] = evalX;
        stripEy[j] = eY;
        stripE1[j] = z.eps1;
        stripE2[j] = z.eps2;
        stripSx[j] = z.sx;
        stripSy[j] = z.sy;
        stripS1[j] = z.s1;
        stripS2[j] = z.s2;
        double kNE, dNg, dVe, kVG;
        stripTangent(gamma, z, kNE, dNg, dVe, kVG);
        assemble(j, kNE, dNg, dVe, kVG);
        s[0] += z.N;
        s[1] += z.N * stripY[j];
        s[2] += z.V;
        stripSigmaY[j] = z.N / stripArea[j];
        stripTau[j] = z.V / stripArea[j];
    }
    return result;
}

int FiberSection2dInt::commitStateInt() {
    int result = 0;
    for (int i = 0; i < numFibers; i++) {
        result += theMaterials[i]->commitState();
        result += theMaterials2[i]->commitState();
    }
    for (UniaxialMaterial *m : theHMaterials)
        result += m->commitState();
    eCommit = e;
    for (int j = 0; j < nStrips; j++) {
        stripIterCommitted[j] = stripIter[j];
        stripAlphaCommitted[j] = stripAlpha[j];
        stripExCommitted[j] = stripEx[j];
    }
    return result;
}

int FiberSection2dInt::revertToLastCommitInt(double L) {
    int result = 0;
    for (int i = 0; i < numFibers; i++) {
        result += theMaterials[i]->revertToLastCommit();
        result += theMaterials2[i]->revertToLastCommit();
    }
    for (UniaxialMaterial *m : theHMaterials)
        result += m->revertToLastCommit();
    e = eCommit;
    for (int j = 0; j < nStrips; j++)
        stripAlpha[j] = stripAlphaCommitted[j];
    for (double &k : ks)
        k = 0.0;
    for (double &v : s)
        v = 0.0;
    prepareHorizontalShares(L);
    const double gamma = e(2);
    StripSums z{};
    for (int j = 0; j < nStrips; j++) {
        const double eX = stripExCommitted[j];
        const double eY = e(0) + e(1) * stripY[j];
        if (std::fabs(gamma) <= EPS && std::fabs(eY) <= EPS) {
            addInitialShare(j, ks);
            stripSigmaY[j] = stripTau[j] = 0.0;
            continue;
        }
        evaluateStrip(j, eX, eY, gamma, StripPass::Current, z);
        finishStrip(z);
        double kNE, dNg, dVe, kVG;
        stripTangent(gamma, z, kNE, dNg, dVe, kVG);
        assemble(j, kNE, dNg, dVe, kVG);
        s[0] += z.N;
        s[1] += z.N * stripY[j];
        s[2] += z.V;
        stripSigmaY[j] = z.N / stripArea[j];
        stripTau[j] = z.V / stripArea[j];
    }
    return result;
}

// Back to the virgin state: materials, deformations and strip history.
int FiberSection2dInt::revertToStartInt() {
    int result = 0;
    for (double &k : ks)
        k = 0.0;
    for (double &v : s)
        v = 0.0;
    for (int i = 0; i < numFibers; i++) {
        result += theMaterials[i]->revertToStart();
        result += theMaterials2[i]->revertToStart();
    }
    for (UniaxialMaterial *m : theHMaterials)
        result += m->revertToStart();
    for (int j = 0; j < nStrips; j++) {
        const double y = stripY[j];
        for (int n = stripStart[j]; n < stripStart[j + 1]; n++) {
            const int i = stripFibers[n];
            const double kk = fiberA[i] * theMaterials[i]->getTangent();
            ks[0] += kk;
            ks[3] += kk * y;
            ks[1] += kk * y;
            ks[4] += kk * y * y;
            if (concrete[i])
                ks[8] += 0.5 * kk;
        }
    }
    e.Zero();
    eCommit.Zero();
    for (std::vector<double> *a : {&stripSigmaY, &stripTau, &stripAlpha, &stripIter, &stripIterCommitted, &stripEx,
                                   &stripExCommitted, &stripEy, &stripE1, &stripE2, &stripAlphaCommitted, &stripSx,
                                   &stripSy, &stripS1, &stripS2})
        for (double &v : *a)
            v = 0.0;
    return result;
}

// In its own storage: the current tangent is kept.
const Matrix &FiberSection2dInt::getInitialTangent() {
    for (double &k : ks0)
        k = 0.0;
    for (int j = 0; j < nStrips; j++)
        addInitialShare(j, ks0);
    return ks0View;
}

SectionForceDeformation *FiberSection2dInt::getCopy() {
    FiberSection2dInt *c = new FiberSection2dInt();
    c->setTag(getTag());
    c->numFibers = numFibers;
    for (int i = 0; i < numFibers; i++) {
        c->theMaterials.push_back(theMaterials[i]->getCopy());
        c->theMaterials2.push_back(theMaterials2[i]->getCopy());
    }
    c->fiberY = fiberY;
    c->fiberA = fiberA;
    c->concrete = concrete;
    c->fiberEc = fiberEc;
    c->hasEc = hasEc;
    c->numHFibers = numHFibers;
    for (UniaxialMaterial *m : theHMaterials)
        c->theHMaterials.push_back(m->getCopy());
    c->hY = hY;
    c->hA = hA;
    c->nStrips = nStrips;
    c->NStrip1 = NStrip1;
    c->NStrip2 = NStrip2;
    c->NStrip3 = NStrip3;
    c->t1 = t1;
    c->t2 = t2;
    c->t3 = t3;
    c->stripStart = stripStart;
    c->stripFibers = stripFibers;
    c->fiberStrip = fiberStrip;
    c->stripY = stripY;
    c->stripArea = stripArea;
    c->yBar = yBar;
    c->stripSigmaY = stripSigmaY;
    c->stripTau = stripTau;
    c->stripAlpha = stripAlpha;
    c->stripIter = stripIter;
    c->stripIterCommitted = stripIterCommitted;
    c->stripEx = stripEx;
    c->stripExCommitted = stripExCommitted;
    c->stripEy = stripEy;
    c->stripE1 = stripE1;
    c->stripE2 = stripE2;
    c->stripAlphaCommitted = stripAlphaCommitted;
    c->stripSx = stripSx;
    c->stripSy = stripSy;
    c->stripS1 = stripS1;
    c->stripS2 = stripS2;
    c->e = e;
    c->eCommit = eCommit;
    for (int i = 0; i < 9; i++)
        c->ks[i] = ks[i];
    for (int i = 0; i < 3; i++)
        c->s[i] = s[i];
    c->sizeWork();
    c->valid = valid;
    for (UniaxialMaterial *m : c->theMaterials)
        if (m == nullptr)
            c->valid = false;
    for (UniaxialMaterial *m : c->theMaterials2)
        if (m == nullptr)
            c->valid = false;
    for (UniaxialMaterial *m : c->theHMaterials)
        if (m == nullptr)
            c->valid = false;
    if (!c->valid)
        errorStream << "FiberSection2dInt::getCopy -- failed to get copy of a Material";
    return c;
}

const Vector &FiberSection2dInt::getStressResultantSensitivity(int, bool) { return zeroVector3(); }

const Vector &FiberSection2dInt::getSectionDeformationSensitivity(int) { return zeroVector3(); }

const Matrix &FiberSection2dInt::getSectionTangentSensitivity(int) {
    static Matrix zero(3, 3);
    zero.Zero();
    return zero;
}

namespace {
// Record buffers, one per kind of part and kept at their largest size: the parts of a section
// depend on its fiber and strip counts.
std::vector<int> &tagStore() {
    static std::vector<int> v;
    return v;
}
std::vector<int> &layoutStore() {
    static std::vector<int> v;
    return v;
}
std::vector<double> &fiberStore() {
    static std::vector<double> v;
    return v;
}
std::vector<double> &stateStore() {
    static std::vector<double> v;
    return v;
}
const int fiberTagExtras = 7;  // after the fibers' tags: nH, nS, NStrip1..3, layout and state tags
int layoutSize(int nF, int nH, int nS) { return nS + 1 + 4 * nF + 2 * nH * nS; }
int stateSize(int nF, int nH, int nS) { return 4 + nF + 2 * nH + 17 * nS + 18; }

// A database tag for a part without one, when the channel hands tags out.
void takeDbTag(Channel &theChannel, int &dbTag) {
    if (dbTag == 0)
        dbTag = theChannel.getDbTag();
}
int materialDbTag(Channel &theChannel, UniaxialMaterial *m) {
    int dbTag = m->getDbTag();
    if (dbTag == 0) {
        dbTag = theChannel.getDbTag();
        if (dbTag != 0)
            m->setDbTag(dbTag);
    }
    return dbTag;
}
}  // namespace

// Record: an ID of 3 (tag, the number of vertical fibers, 0); an ID of the vertical fibers' class and
// database tags (first copies), followed by the second copies' database tags, the numbers of
// horizontal fibers and strips, the three strip group sizes and the database tags of the layout and
// state parts; a Vector of -y and A per vertical fiber; each vertical fiber's first and then second
// copy. Then what the section needs to go on from where it stopped: an ID of the strip layout
// (stripStart, stripFibers, fiberStrip), the concrete and peak-strain flags, the horizontal copies'
// class and database tags; each horizontal copy; a Vector of the thicknesses, the centroid, the peak
// strains, the horizontal fibers' -y and A, stripY and the strip areas, the fifteen strip arrays, the
// trial and committed deformations, the tangent and the resultants.
int FiberSection2dInt::sendSelf(int commitTag, Channel &theChannel) {
    const int dbTag = getDbTag();
    static ID head(3);
    head(0) = getTag();
    head(1) = numFibers;
    head(2) = 0;
    int res = theChannel.sendID(dbTag, commitTag, head);
    if (res < 0) {
        errorStream << "FiberSection2dInt::sendSelf - failed to send ID data\n";
        return res;
    }
    if (numFibers == 0)
        return res;
    const int nF = numFibers, nH = numHFibers, nS = nStrips;
    takeDbTag(theChannel, layoutDbTag);
    takeDbTag(theChannel, stateDbTag);
    secondDbTags.resize(nF, 0);
    std::vector<int> &tags = tagStore();
    tags.resize(3 * nF + fiberTagExtras);
    for (int i = 0; i < nF; i++) {
        tags[2 * i] = theMaterials[i]->getClassTag();
        tags[2 * i + 1] = materialDbTag(theChannel, theMaterials[i]);
        secondDbTags[i] = materialDbTag(theChannel, theMaterials2[i]);
        tags[2 * nF + i] = secondDbTags[i];
    }
    const int extras[fiberTagExtras] = {nH, nS, NStrip1, NStrip2, NStrip3, layoutDbTag, stateDbTag};
    for (int k = 0; k < fiberTagExtras; k++)
        tags[3 * nF + k] = extras[k];
    ID tagRecord(tags.data(), static_cast<int>(tags.size()));
    std::vector<double> &fibers = fiberStore();
    fibers.resize(2 * nF);
    for (int i = 0; i < nF; i++) {
        fibers[2 * i] = -fiberY[i];
        fibers[2 * i + 1] = fiberA[i];
    }
    Vector fiberRecord(fibers.data(), 2 * nF);
    int r;
    if ((r = theChannel.sendID(dbTag, commitTag, tagRecord)) < 0 ||
        (r = theChannel.sendVector(dbTag, commitTag, fiberRecord)) < 0) {
        errorStream << "FiberSection2dInt::sendSelf - failed to send material data\n";
        return r;
    }
    res += 2 * r;
    for (int i = 0; i < nF; i++)
        if (theMaterials[i]->sendSelf(commitTag, theChannel) < 0 || theMaterials2[i]->sendSelf(commitTag, theChannel) < 0) {
            errorStream << "FiberSection2dInt::sendSelf - fiber " << i << " failed to send its materials\n";
            return -1;
        }

    std::vector<int> &layout = layoutStore();
    layout.resize(layoutSize(nF, nH, nS));
    int at = 0;
    for (int j = 0; j <= nS; j++)
        layout[at++] = stripStart[j];
    for (int i = 0; i < nF; i++)
        layout[at++] = stripFibers[i];
    for (int i = 0; i < nF; i++)
        layout[at++] = fiberStrip[i];
    for (int i = 0; i < nF; i++)
        layout[at++] = concrete[i];
    for (int i = 0; i < nF; i++)
        layout[at++] = hasEc[i];
    for (int k = 0; k < nH * nS; k++) {
        layout[at++] = theHMaterials[k]->getClassTag();
        layout[at++] = materialDbTag(theChannel, theHMaterials[k]);
    }
    ID layoutRecord(layout.data(), at);
    if (theChannel.sendID(layoutDbTag, commitTag, layoutRecord) < 0) {
        errorStream << "FiberSection2dInt::sendSelf - failed to send its strip layout\n";
        return -1;
    }
    for (int k = 0; k < nH * nS; k++)
        if (theHMaterials[k]->sendSelf(commitTag, theChannel) < 0) {
            errorStream << "FiberSection2dInt::sendSelf - horizontal fiber " << k / nS << " failed to send its "
                        << "material of strip " << k % nS << "\n";
            return -1;
        }
    std::vector<double> &state = stateStore();
    state.resize(stateSize(nF, nH, nS));
    at = 0;
    auto put = [&](const double *v, int n) {
        for (int i = 0; i < n; i++)
            state[at++] = v[i];
    };
    const double scalars[4] = {t1, t2, t3, yBar};
    put(scalars, 4);
    put(fiberEc.data(), nF);
    put(hY.data(), nH);
    put(hA.data(), nH);
    put(stripY.data(), nS);
    put(stripArea.data(), nS);
    for (const std::vector<double> *a : {&stripSigmaY, &stripTau, &stripAlpha, &stripIter, &stripIterCommitted, &stripEx,
                                         &stripExCommitted, &stripEy, &stripE1, &stripE2, &stripAlphaCommitted,
                                         &stripSx, &stripSy, &stripS1, &stripS2})
        put(a->data(), nS);
    for (const Vector *v : {&e, &eCommit})
        for (int i = 0; i < 3; i++)
            state[at++] = (*v)(i);
    put(ks, 9);
    put(s, 3);
    Vector stateRecord(state.data(), at);
    if (theChannel.sendVector(stateDbTag, commitTag, stateRecord) < 0) {
        errorStream << "FiberSection2dInt::sendSelf - failed to send its strip state\n";
        return -1;
    }
    return res;
}

// The whole record is read and checked before the section changes: counts beyond the section's
// limits, a strip layout that does not index its fibers and strips, flags other than 0 and 1,
// values that are not finite or a material the broker cannot make or that fails to arrive are
// refused, and the section is left as it was (the materials made for the record are deleted).
int FiberSection2dInt::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    const int dbTag = getDbTag();
    static ID head(3);
    int res = theChannel.recvID(dbTag, commitTag, head);
    if (res < 0) {
        errorStream << "FiberSection2dInt::recvSelf - failed to recv ID data\n";
        return res;
    }
    const int nF = head(1);
    if (nF == 0) {
        setTag(head(0));
        return res;
    }
    auto refuse = [](const char *why) {
        errorStream << "FiberSection2dInt::recvSelf - " << why << "\n";
        return -1;
    };
    if (nF < 0 || nF > MAX_FIBERS)
        return refuse("the record's fiber count is beyond the section's limits");
    std::vector<int> &tags = tagStore();
    tags.resize(3 * nF + fiberTagExtras);
    ID tagRecord(tags.data(), static_cast<int>(tags.size()));
    std::vector<double> &fibers = fiberStore();
    fibers.resize(2 * nF);
    Vector fiberRecord(fibers.data(), 2 * nF);
    int r;
    if ((r = theChannel.recvID(dbTag, commitTag, tagRecord)) < 0 ||
        (r = theChannel.recvVector(dbTag, commitTag, fiberRecord)) < 0) {
        errorStream << "FiberSection2dInt::recvSelf - failed to recv material data\n";
        return r;
    }
    res += 2 * r;
    const int nH = tags[3 * nF], nS = tags[3 * nF + 1], n1 = tags[3 * nF + 2], n2 = tags[3 * nF + 3],
              n3 = tags[3 * nF + 4], lTag = tags[3 * nF + 5], sTag = tags[3 * nF + 6];
    if (nS < 1 || nS > MAX_STRIPS || n1 < 0 || n2 < 0 || n3 < 0 || n1 + n2 + n3 != nS || nH < 0 ||
        static_cast<long>(nH) * nS > 1000000L || lTag < 0 || sTag < 0)
        return refuse("the record's strip or horizontal fiber counts are not those of a section");
    if (!RecordChecks::finiteEntries(fiberRecord, "FiberSection2dInt", head(0), "fiber location or area"))
        return refuse("the record's fiber locations or areas are not finite");

    // every material arrives in a new object; all are dropped when any fails
    std::vector<UniaxialMaterial *> made;
    made.reserve(2 * nF + static_cast<size_t>(nH) * nS);
    auto dropMade = [&made] {
        for (UniaxialMaterial *m : made)
            delete m;
        made.clear();
    };
    auto receive = [&](int classTag, int matDbTag) -> bool {
        UniaxialMaterial *m = matDbTag < 0 ? nullptr : theBroker.getNewUniaxialMaterial(classTag);
        if (m == nullptr) {
            errorStream << "FiberSection2dInt::recvSelf -- the broker could not create a material of class "
                        << classTag << "\n";
            return false;
        }
        made.push_back(m);
        m->setDbTag(matDbTag);
        if (m->recvSelf(commitTag, theChannel, theBroker) < 0) {
            errorStream << "FiberSection2dInt::recvSelf - failed to recv material data\n";
            return false;
        }
        return true;
    };
    for (int i = 0; i < nF; i++)
        if (!receive(tags[2 * i], tags[2 * i + 1]) || !receive(tags[2 * i], tags[2 * nF + i])) {
            dropMade();
            return -1;
        }
    std::vector<int> &layout = layoutStore();
    layout.resize(layoutSize(nF, nH, nS));
    ID layoutRecord(layout.data(), static_cast<int>(layout.size()));
    if (theChannel.recvID(lTag, commitTag, layoutRecord) < 0) {
        dropMade();
        errorStream << "FiberSection2dInt::recvSelf - failed to recv its strip layout\n";
        return -1;
    }
    // the layout: strips start at 0, end at nF and grow; every fiber lies in one strip; flags 0 or 1
    const int *start = &layout[0], *order = start + nS + 1, *strip = order + nF, *flags = strip + nF;
    bool ok = start[0] == 0 && start[nS] == nF;
    for (int j = 0; j < nS && ok; j++)
        ok = start[j + 1] > start[j] && start[j + 1] - start[j] <= MAX_STRIP_FIBERS;
    for (int i = 0; i < nF && ok; i++)
        ok = order[i] >= 0 && order[i] < nF && strip[i] >= 0 && strip[i] < nS && (flags[i] == 0 || flags[i] == 1) &&
             (flags[nF + i] == 0 || flags[nF + i] == 1);
    if (!ok) {
        dropMade();
        return refuse("the record's strip layout does not index the section's fibers and strips");
    }
    const int *hTags = flags + 2 * nF;
    for (int k = 0; k < nH * nS; k++)
        if (!receive(hTags[2 * k], hTags[2 * k + 1])) {
            dropMade();
            return -1;
        }
    std::vector<double> &state = stateStore();
    state.resize(stateSize(nF, nH, nS));
    Vector stateRecord(state.data(), static_cast<int>(state.size()));
    if (theChannel.recvVector(sTag, commitTag, stateRecord) < 0) {
        dropMade();
        errorStream << "FiberSection2dInt::recvSelf - failed to recv its strip state\n";
        return -1;
    }
    // the strip thicknesses t1, t2, t3 as the command takes them, then the rest of the state
    if (!MaterialRecordChecks::stored(stateRecord, "FiberSection2dInt", head(0),
                                      {{0, "t1", RecordChecks::positive}, {1, "t2", RecordChecks::positive},
                                       {2, "t3", RecordChecks::positive}})) {
        dropMade();
        return refuse("the record's strip thicknesses are not positive");
    }
    if (!RecordChecks::finiteEntries(stateRecord, "FiberSection2dInt", head(0), "strip state entry")) {
        dropMade();
        return refuse("the record's strip state is not finite");
    }

    for (UniaxialMaterial *m : theMaterials)
        delete m;
    for (UniaxialMaterial *m : theMaterials2)
        delete m;
    for (UniaxialMaterial *m : theHMaterials)
        delete m;
    theMaterials.assign(nF, nullptr);
    theMaterials2.assign(nF, nullptr);
    theHMaterials.assign(static_cast<size_t>(nH) * nS, nullptr);
    for (int i = 0; i < nF; i++) {
        theMaterials[i] = made[2 * i];
        theMaterials2[i] = made[2 * i + 1];
    }
    for (int k = 0; k < nH * nS; k++)
        theHMaterials[k] = made[2 * nF + k];
    setTag(head(0));
    numFibers = nF;
    numHFibers = nH;
    nStrips = nS;
    NStrip1 = n1;
    NStrip2 = n2;
    NStrip3 = n3;
    layoutDbTag = lTag;
    stateDbTag = sTag;
    secondDbTags.assign(tags.begin() + 2 * nF, tags.begin() + 3 * nF);
    fiberY.resize(nF);
    fiberA.resize(nF);
    for (int i = 0; i < nF; i++) {
        fiberY[i] = -fibers[2 * i];
        fiberA[i] = fibers[2 * i + 1];
    }
    stripStart.assign(start, start + nS + 1);
    stripFibers.assign(order, order + nF);
    fiberStrip.assign(strip, strip + nF);
    concrete.assign(flags, flags + nF);
    hasEc.assign(flags + nF, flags + 2 * nF);
    int at = 0;
    auto take = [&](std::vector<double> &v, int n) {
        v.assign(state.begin() + at, state.begin() + at + n);
        at += n;
    };
    t1 = state[0];
    t2 = state[1];
    t3 = state[2];
    yBar = state[3];
    at = 4;
    take(fiberEc, nF);
    take(hY, nH);
    take(hA, nH);
    take(stripY, nS);
    take(stripArea, nS);
    for (std::vector<double> *a : {&stripSigmaY, &stripTau, &stripAlpha, &stripIter, &stripIterCommitted, &stripEx,
                                   &stripExCommitted, &stripEy, &stripE1, &stripE2, &stripAlphaCommitted, &stripSx,
                                   &stripSy, &stripS1, &stripS2})
        take(*a, nS);
    for (Vector *v : {&e, &eCommit})
        for (int i = 0; i < 3; i++)
            (*v)(i) = state[at++];
    for (double &k : ks)
        k = state[at++];
    for (double &v : s)
        v = state[at++];
    sizeWork();
    valid = true;
    return res;
}

void FiberSection2dInt::Print(TVL_Stream &out, int flag) {
    out << "\nFiberSection2d, tag: " << getTag() << "\n";
    out << "\tSection code: ";
    for (int i = 0; i < 3; i++)
        out << code(i) << " ";
    out << "\n";
    out << "\tNumber of Fibers: " << numFibers << "\n";
    out << "\tCentroid: " << yBar << "\n";
    if (flag == 1)
        for (int i = 0; i < numFibers; i++) {
            out << "\nLocation (y) = (" << fiberY[i] << ")";
            out << "\nArea = " << fiberA[i] << "\n";
            theMaterials[i]->Print(out, 1);
            theMaterials2[i]->Print(out, 1);
        }
}

int FiberSection2dInt::nearestFiber(double y, int matTag, bool second) const {
    int best = -1;
    double bestDist = 0.0;
    for (int i = 0; i < numFibers; i++) {
        const UniaxialMaterial *m = second ? theMaterials2[i] : theMaterials[i];
        if (matTag >= 0 && m->getTag() != matTag)
            continue;
        const double d = std::fabs(fiberY[i] - y);
        if (best < 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}

int FiberSection2dInt::nearestHFiber(double y, int matTag, int strip) const {
    int best = -1;
    double bestDist = 0.0;
    for (int k = 0; k < numHFibers; k++) {
        if (matTag >= 0 && theHMaterials[k * nStrips + strip]->getTag() != matTag)
            continue;
        const double d = std::fabs(hY[k] - y);
        if (best < 0 || d < bestDist) {
            best = k;
            bestDist = d;
        }
    }
    return best;
}

Response *FiberSection2dInt::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    if (std::strcmp(w, "deformations") == 0 || std::strcmp(w, "deformation") == 0 || std::strcmp(w, "forces") == 0 ||
        std::strcmp(w, "force") == 0 || std::strcmp(w, "forceAndDeformation") == 0)
        return SectionForceDeformation::setResponse(argv, argc, output);
    static const char *const stripWords[12] = {"sigmaY", "tau", "alpha", "iter", "eX", "eY",
                                               "e1",     "e2",  "sX",    "sY",   "s1", "s2"};
    const std::vector<double> *stripValues[12] = {&stripSigmaY, &stripTau, &stripAlpha, &stripIter,
                                                  &stripExCommitted, &stripEy, &stripE1, &stripE2,
                                                  &stripSx, &stripSy, &stripS1, &stripS2};
    output.tag("SectionOutput");
    output.attr("secType", classTypeName());
    output.attr("secTag", getTag());
    Response *r = nullptr;
    for (int k = 0; k < 12; k++)
        if (std::strcmp(w, stripWords[k]) == 0) {
            Vector v(nStrips > 0 ? nStrips : 1);
            for (int j = 0; j < nStrips; j++)
                v(j) = (*stripValues[k])[j];
            r = new MaterialResponse(this, 105 + k, v);
        }
    const bool first = std::strcmp(w, "fiber") == 0 || std::strcmp(w, "fiber1") == 0;
    const bool second = std::strcmp(w, "fiber2") == 0;
    if ((first || second) && argc >= 3) {
        int i = -1, from = 0;
        if (argc == 3) {
            i = std::atoi(argv[1]);
            from = 2;
        } else if (argc == 4) {
            i = nearestFiber(std::atof(argv[1]), -1, second);
            from = 3;
        } else {
            i = nearestFiber(std::atof(argv[1]), std::atoi(argv[3]), second);
            from = 4;
        }
        if (i >= 0 && i < numFibers)
            r = (second ? theMaterials2[i] : theMaterials[i])->setResponse(argv + from, argc - from, output);
    }
    if (std::strcmp(w, "Hfiber") == 0 && argc >= 4) {
        const int strip = std::atoi(argv[1]) - 1;
        if (strip >= 0 && strip < nStrips) {
            int k = -1, from = 0;
            if (argc == 4) {
                k = std::atoi(argv[2]);
                from = 3;
            } else if (argc == 5) {
                k = nearestHFiber(std::atof(argv[2]), -1, strip);
                from = 4;
            } else {
                k = nearestHFiber(std::atof(argv[2]), std::atoi(argv[4]), strip);
                from = 5;
            }
            if (k >= 0 && k < numHFibers)
                r = theHMaterials[k * nStrips + strip]->setResponse(argv + from, argc - from, output);
        }
    }
    output.endTag();
    return r;
}

int FiberSection2dInt::getResponse(int responseID, Information &info) {
    if (responseID == 3)
        return info.setMatrix(ksView);
    if (responseID >= 105 && responseID <= 116) {
        const std::vector<double> *stripValues[12] = {&stripSigmaY, &stripTau, &stripAlpha, &stripIter,
                                                      &stripExCommitted, &stripEy, &stripE1, &stripE2,
                                                      &stripSx, &stripSy, &stripS1, &stripS2};
        if (info.theVector == nullptr)
            return -1;
        const std::vector<double> &values = *stripValues[responseID - 105];
        for (int j = 0; j < nStrips && j < info.theVector->Size(); j++)
            (*info.theVector)(j) = values[j];
        return 0;
    }
    return SectionForceDeformation::getResponse(responseID, info);
}
