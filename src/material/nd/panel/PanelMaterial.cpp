/*
 * Turns a membrane strain into stress and tangent for a panel of uniaxial bar layers and two
 * concrete struts. A trial strain starts determineTrialStress, which picks a strut angle through
 * getPrincipalStressAngle; that call strains the constituents and writes the panel's stress and
 * tangent. Some constituent data passes through response handles, which must be opened again
 * whenever the constituents are replaced. Commit and revert are passed on to the constituents,
 * whose committed strains feed the yield check of later trials. sendSelf and recvSelf must keep
 * the same order of records and entries.
 */
#include "material/nd/panel/PanelMaterial.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/DummyStream.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "material/MaterialRecordChecks.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/Response.h"

// The names count parts of a half turn: quarter is 45 degrees, half is 90 and whole is 180. The
// two sets are rounded differently, so swapping them shifts results in the last digits.
const PanelMaterial::AngleConstants PanelMaterial::rotatingConstants = {0.785398163375, 1.57079632675, 3.1415926535};
const PanelMaterial::AngleConstants PanelMaterial::fixedConstants = {0.7853981633975, 1.570796326795, 3.14159265359};

namespace {

// [T(a)] on (x, y, half-shear) triples: the components in axes turned by a.
void rotation(double a, double T[3][3]) {
    double c = std::cos(a), s = std::sin(a);
    T[0][0] = c * c;
    T[0][1] = s * s;
    // The third component is the half shear, which puts the factor 2 in the third column and none
    // in the third row. T(-a) undoes T(a); at a = 90 degrees x and y change places and the shear
    // changes sign.
    T[0][2] = 2.0 * c * s;
    T[1][0] = s * s;
    T[1][1] = c * c;
    T[1][2] = -2.0 * c * s;
    T[2][0] = -c * s;
    T[2][1] = c * s;
    T[2][2] = c * c - s * s;
}

// C must be a different array from A and B, because its entries are written while theirs are still
// being read.
void multiply(const double A[3][3], const double B[3][3], double C[3][3]) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            C[i][j] = A[i][0] * B[0][j] + A[i][1] * B[1][j] + A[i][2] * B[2][j];
}

// Both values are in radians, and the tolerance is slightly wider than one step.
const double searchStep = 0.008726646259972222;  // half a degree
const double searchTolerance = 0.0088;

}  // namespace

PanelMaterial::PanelMaterial(int tag, const Layout &layout_, double rho_, UniaxialMaterial *const *constituents,
                             const double *params)
    : NDMaterial(tag, layout_.classTag), layout(layout_), rho(rho_), materials{}, responses{},
      constituentCount(layout_.layers + 2), complete(true), parameters{}, angle{}, ratio{}, prestrain{},
      cosA{}, sinA{}, yieldLimit{}, steelStatus(0), citaStrain(10.0), citaStress(10.0), v12(0.0), v21(0.0),
      Tstress{}, evaluations(0), crackAngle(10.0), strainVec(3), stressVec(3), tangentMatrix(3, 3) {
    const int L = layout.layers;
    // params must hold parameterCount values in the order computeDerived reads them: angles,
    // ratios, prestrains, fpc, the yield stresses, E0, epsc0.
    std::copy(params, params + layout.parameterCount, parameters);
    computeDerived();

    // Constituents come in the order tendons, steels, concrete1, concrete2. With four layers of
    // which two are tendons, index 2 is steel1, 4 is concrete1 and 5 is concrete2. The panel owns
    // the copies made here and the caller keeps its originals; a failed copy ends the constructor
    // with complete false and the remaining slots null.
    for (int m = 0; m < constituentCount; m++) {
        materials[m] = constituents[m] != nullptr ? constituents[m]->getCopy() : nullptr;
        if (materials[m] == nullptr) {
            static const char *steels[] = {"steel1", "steel2", "steel3", "steel4"};
            static const char *tendons[] = {"tendon1", "tendon2"};
            const char *role = m >= L ? (m == L ? "concrete1" : "concrete2")
                                      : (m < layout.tendons ? tendons[m] : steels[m - layout.tendons]);
            errorStream << " " << layout.name << "::" << layout.name << " - failed to get a copy for " << role
                        << "\n";
            complete = false;
            return;
        }
    }
    complete = openResponses();
    if (!complete) {
        errorStream << layout.handleMessage;
        if (layout.handleMessageHasTag)
            errorStream << tag;
        errorStream << "\n";
        return;
    }
    revertToStart();
}

// The angles, ratios, prestrains, strengths and moduli from the parameters, the directions of the
// layers and the apparent yield strains of the bars.
const char *PanelMaterial::invalidParameters(const Layout &layout, const double *p) {
    const int L = layout.layers;
    // The tests are written as a negated comparison so that a NaN, for which every comparison is
    // false, is refused as well.
    for (int k = 0; k < L; k++)
        if (!(p[L + k] >= 0.0))
            return "rou - a steel ratio must not be negative";
    for (int k = 0; k < layout.tendons; k++)
        if (!(p[2 * L + k] >= 0.0))
            return "pstrain - a tendon's prestrain must not be negative (the tendon law takes its power)";
    // Skips the angles, ratios, prestrains and fpc. With four layers and two tendons this gives
    // 11, so p[11] is fy1, p[12] is fy2 and p[13] is E0; without tendons there is a single yield
    // stress and the index moves on one place less.
    int i = 2 * L + layout.tendons + 1;
    if (layout.tendons > 0 && !(p[i++] > 0.0))
        return "fy1 - the tendons' yield stress must be positive";
    if (!(p[i++] > 0.0))
        return "fy - the bars' yield stress must be positive (the apparent yield strain takes (sqrt(fpc)/fy)^1.5)";
    if (!(p[i] > 0.0))
        return "E0 - the bars' modulus must be positive";
    return nullptr;
}

// Runs in the constructor and again in recvSelf, each time after the parameters array is filled.
// The order of the reads defines the parameter list, so it has to agree with invalidParameters.
void PanelMaterial::computeDerived() {
    const int L = layout.layers;
    int i = 0;
    for (int k = 0; k < L; k++)
        angle[k] = parameters[i++];
    for (int k = 0; k < L; k++)
        ratio[k] = parameters[i++];
    for (int k = 0; k < layout.tendons; k++)
        prestrain[k] = parameters[i++];
    // The strength may be given with either sign; the square root below needs it non-negative.
    fpc = std::fabs(parameters[i++]);
    if (layout.tendons > 0)
        fyTendon = parameters[i++];
    else
        fyTendon = 0.0;
    fySteel = parameters[i++];
    E0 = parameters[i++];
    epsc0 = parameters[i++];
    for (int k = 0; k < L; k++) {
        cosA[k] = std::cos(angle[k]);
        sinA[k] = std::sin(angle[k]);
    }

    // Apparent yield strain of a bar in concrete: B = (0.31 sqrt(fpc)/fy)^1.5/rho,
    // eps_n = fy/E0 (0.91 - 2B)/(0.98 - 0.25B). A group of zero ratios has no limit.
    for (int k = 0; k < L; k++) {
        bool tendon = k < layout.tendons;
        double fy = tendon ? fyTendon : fySteel;
        double r = 0.0;
        // Chooses the steel ratio that enters B. Ratios of 0.001 and 0.02 give 0.0025 under
        // SmallerAtLeastMinimum, because the floor replaces the smaller one, while Own gives each
        // layer its own value. LargestAtLeastMinimum and LargestOfPair read ratio[2] and ratio[3]
        // and so belong to layouts of four layers; the latter takes entries 0 and 1 for tendons
        // and 2 and 3 for steels.
        switch (layout.ratioRule) {
        case RatioRule::SmallerAtLeastMinimum: r = std::max(std::min(ratio[0], ratio[1]), 0.0025); break;
        case RatioRule::LargestAtLeastMinimum:
            r = std::max(std::max(std::max(ratio[0], ratio[1]), std::max(ratio[2], ratio[3])), 0.0025);
            break;
        case RatioRule::Own: r = ratio[k]; break;
        case RatioRule::LargestOfPair:
            r = tendon ? std::max(0.0, std::max(ratio[0], ratio[1])) : std::max(0.0, std::max(ratio[2], ratio[3]));
            break;
        }
        // a group without bars never yields
        if (!(r > 0.0)) {
            // No strain exceeds infinity, so such a layer cannot set steelStatus, and the division
            // by r below is avoided.
            yieldLimit[k] = std::numeric_limits<double>::infinity();
            continue;
        }
        // With fpc = 25, fy = 400, E0 = 200000 and r = 0.01, B is about 0.0241 and the limit about
        // 0.00177, below the bare bar's fy/E0 of 0.002.
        double B = std::pow(0.31 * std::sqrt(fpc) / fy, 1.5) / r;
        yieldLimit[k] = fy / E0 * (0.91 - 2.0 * B) / (0.98 - 0.25 * B);
    }
}

// Opens the handles the solution reads its constituents through (any open ones are closed
// first); false when a constituent does not answer the word its role needs.
bool PanelMaterial::openResponses() {
    // Slots 0 to L-1 read the layers' committed strains, L and L+1 pass the wall record to the two
    // concretes, and L+2 and L+3 read their lateral derivatives. With two layers that is slots
    // 0-1, 2-3 and 4-5; four layers fill all eight. On failure the handles already opened stay in
    // the array, for the caller or the destructor to delete.
    const int L = layout.layers;
    for (Response *&r : responses) {
        delete r;
        r = nullptr;
    }
    DummyStream quiet;
    const char *committedStrain[] = {"getCommittedStrain"};
    const char *wallVariables[] = {"setWallVar"};
    const char *lateralDerivative[] = {"getPD"};
    for (int k = 0; k < L; k++)
        responses[k] = materials[k]->setResponse(committedStrain, 1, quiet);
    responses[L] = materials[L]->setResponse(wallVariables, 1, quiet);
    responses[L + 1] = materials[L + 1]->setResponse(wallVariables, 1, quiet);
    responses[L + 2] = materials[L]->setResponse(lateralDerivative, 1, quiet);
    responses[L + 3] = materials[L + 1]->setResponse(lateralDerivative, 1, quiet);
    for (int r = 0; r < L + 4; r++)
        if (responses[r] == nullptr)
            return false;
    // the wall record travels in the handle's vector: it must hold the five values
    for (int r = L; r < L + 2; r++)
        if (responses[r] != nullptr &&
            (responses[r]->getInformation().theVector == nullptr || responses[r]->getInformation().theVector->Size() != 5))
            return false;
    return true;
}

// Leaves the constituents null and complete false; a successful recvSelf fills the panel and sets
// the flag.
PanelMaterial::PanelMaterial(const Layout &layout_)
    : NDMaterial(0, layout_.classTag), layout(layout_), rho(0.0), materials{}, responses{},
      constituentCount(layout_.layers + 2), complete(false), parameters{}, angle{}, ratio{}, prestrain{}, fpc(0.0),
      fyTendon(0.0), fySteel(0.0), E0(0.0), epsc0(0.0), cosA{}, sinA{}, yieldLimit{}, steelStatus(0),
      citaStrain(10.0), citaStress(10.0), v12(0.0), v21(0.0), Tstress{}, evaluations(0), crackAngle(10.0),
      strainVec(3), stressVec(3), tangentMatrix(3, 3) {}

// The panel owns its handles and constituents. Unused slots are null, which delete ignores.
PanelMaterial::~PanelMaterial() {
    for (Response *r : responses)
        delete r;
    for (UniaxialMaterial *m : materials)
        delete m;
}

// The new panel takes the parameters and copies of the constituents but not the trial state, since
// the constructor behind build ends in revertToStart.
NDMaterial *PanelMaterial::getCopy() { return build(getTag(), rho, materials, parameters); }

// Does the whole solution at once, so stress and tangent are current when it returns. A vector of
// the wrong size is refused before anything changes.
int PanelMaterial::setTrialStrain(const Vector &strain) {
    if (strain.Size() != 3) {
        errorStream << layout.name << "::setTrialStrain - strain vector of size " << strain.Size()
                    << ", want 3 (eps_xx, eps_yy, gamma_xy)\n";
        return -1;
    }
    strainVec(0) = strain(0);
    strainVec(1) = strain(1);
    strainVec(2) = strain(2);
    Tstress[0] = Tstress[1] = Tstress[2] = 0.0;
    // Counts the strut angles tried for this trial strain; getPrincipalStressAngle raises it on
    // each call.
    evaluations = 0;
    determineTrialStress();
    return 0;
}

// The membrane strain with the tendons' prestrain: a uniaxial strain p along a adds
// (p c^2, p s^2, p c s) to (ex, ey, gamma/2).
void PanelMaterial::strainTriple(double &ex, double &ey, double &h) const {
    // Works on the caller's variables, so strainVec keeps the membrane strain as it was given,
    // without prestrain.
    ex = strainVec(0);
    ey = strainVec(1);
    h = 0.5 * strainVec(2);
    for (int k = 0; k < layout.tendons; k++) {
        ex += prestrain[k] * cosA[k] * cosA[k];
        ey += prestrain[k] * sinA[k] * sinA[k];
        h += prestrain[k] * cosA[k] * sinA[k];
    }
}

// Principal direction of a (x, y, z) triple in [0, half turn], with the solution's constants.
double PanelMaterial::principalAngle(double x, double y, double z, const AngleConstants &k, const char *operation,
                                     const char *what, const char *label) const {
    double a = 0.0;
    // With equal normal components the quotient below would divide by zero; the direction is taken
    // as 45 degrees, also when the shear is zero.
    if (std::fabs(x - y) < 1e-7) {
        a = k.quarter;
    } else {
        // Solves tan(2a) = 2z/(x - y) for the size of the angle only, which gives t between 0 and
        // 45 degrees; the signs of x - y and z then place it. For (1, 3, 1) t is 22.5 degrees and
        // the result 90 - 22.5 = 67.5.
        double t = 0.5 * std::atan(std::fabs((2000000.0 * z) / (1000000.0 * x - 1000000.0 * y)));
        if (std::fabs(z) < 1e-7)
            a = 0.0;
        else if (x > y && z > 0.0)
            a = t;
        else if (x > y && z < 0.0)
            a = k.whole - t;
        else if (x < y && z > 0.0)
            a = k.half - t;
        else if (x < y && z < 0.0)
            a = k.half + t;
        else {
            // Reached when the comparisons above all fail, as with a NaN entry. The angle becomes
            // 0 and the solution goes on.
            errorStream << layout.name << "::" << operation << ": " << what << "\n";
            errorStream << " " << label << "[0] = " << x << "\n";
            errorStream << " " << label << "[1] = " << y << "\n";
            errorStream << " " << label << "[2] = " << z << "\n";
            a = 0.0;
        }
    }
    // Principal axes repeat every 90 degrees, so larger angles are folded back: (3, 1, -1) gives
    // 157.5 and then 67.5 degrees. The slack of 1e-8 keeps an angle that passes 90 degrees by
    // rounding alone from dropping to about 0.
    while (a - k.half > 1e-8)
        a -= k.half;
    return a;
}

// Evaluates the panel with the struts held at theta and returns the principal direction of the
// resulting total stress. This is no mere query: it sets the constituents' trial strains, the
// ratios, the stress and the tangent, so the last angle evaluated decides the state the panel is
// left in.
double PanelMaterial::getPrincipalStressAngle(double theta) {
    evaluations++;
    crackAngle = theta;
    const int L = layout.layers;
    const bool fixed = layout.fixedAngle;
    const char *operation = fixed ? "getPrincipalStressAngle" : "determineTrialStress";
    double ex, ey, h;
    strainTriple(ex, ey, h);

    double T[3][3], Tminus[3][3];
    rotation(theta, T);
    rotation(-theta, Tminus);
    // Strains in the strut axes: e1 and e2 are normal to each other and h12 is the half shear
    // between them.
    const double e1 = T[0][0] * ex + T[0][1] * ey + T[0][2] * h;
    const double e2 = T[1][0] * ex + T[1][1] * ey + T[1][2] * h;
    const double h12 = T[2][0] * ex + T[2][1] * ey + T[2][2] * h;

    // a layer whose committed strain passed its limit keeps the post-yield Poisson ratios
    for (int k = 0; k < L; k++)
        responses[k]->getResponse();
    // The test uses committed strains, so a trial that is never committed cannot set the status.
    // Once set it stays through later trials and through revertToLastCommit, until revertToStart
    // clears it or recvSelf replaces it.
    for (int k = 0; k < L; k++)
        if (responses[k]->getInformation().theDouble > yieldLimit[k])
            steelStatus = 1;

    // Velkor ratios from the largest layer strain
    double es = -1e300;
    // Every layer counts here, whatever its ratio. The strain along a layer is taken from the
    // membrane strain with prestrain, before the Poisson coupling below.
    for (int k = 0; k < L; k++) {
        double ek = cosA[k] * cosA[k] * ex + sinA[k] * sinA[k] * ey + 2.0 * cosA[k] * sinA[k] * h;
        es = std::max(es, ek);
    }
    // Both ramps start at 0.2 and join their caps without a jump at 0.002. At es = 0.001 they give
    // 0.6 and 0.575.
    double tensionRamp = es < 0.0 ? 0.2 : (es <= 0.002 ? 0.2 + 400.0 * es : 1.0);
    double compressionRamp = es < 0.0 ? 0.2 : (es <= 0.002 ? 0.2 + 375.0 * es : 0.95);
    if (std::isnan(es))
        tensionRamp = compressionRamp = es;
    // v12 carries the strain of axis 2 into axis 1, and v21 the reverse. With one axis in tension
    // and the other not, only the tensile axis receives such a share; with both in tension there
    // is no coupling.
    if (e1 > 0.0 && e2 > 0.0) {
        v12 = v21 = 0.0;
    } else if (e1 > 0.0 && e2 <= 0.0) {
        v12 = steelStatus == 1 ? 1.0 : tensionRamp;
        v21 = 0.0;
    } else if (e1 <= 0.0 && e2 > 0.0) {
        v12 = 0.0;
        v21 = steelStatus == 1 ? 1.0 : tensionRamp;
    } else if (e1 <= 0.0 && e2 <= 0.0) {
        v12 = v21 = steelStatus == 1 ? 0.95 : compressionRamp;
    } else {
        errorStream << layout.name << "::" << operation << ": failure to get Velkor ratio!\n";
        v12 = v21 = 0.2;
    }

    double V[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    if (v12 * v21 == 1.0) {
        errorStream << layout.name << "::" << operation << ": failure to get matrix [V]!\n";
        errorStream << "v12= " << v12 << "\n";
        errorStream << "v21= " << v21 << "\n";
    } else {
        // Only the case without tension has both ratios nonzero, and their cap of 0.95 keeps D at
        // 1 - 0.9025 = 0.0975 or more. Raising that cap towards 1 would drive D to zero.
        double D = 1.0 - v12 * v21;
        V[0][0] = 1.0 / D;
        V[0][1] = v12 / D;
        V[1][0] = v21 / D;
        V[1][1] = 1.0 / D;
    }
    // Equivalent uniaxial strains that the concrete laws are given. For e1 = 0.001, e2 = -0.0005,
    // v12 = 0.6 and v21 = 0, eb1 is 0.001 - 0.0003 = 0.0007 and eb2 stays -0.0005.
    const double eb1 = V[0][0] * e1 + V[0][1] * e2 + V[0][2] * h12;
    const double eb2 = V[1][0] * e1 + V[1][1] * e2 + V[1][2] * h12;

    // deviation of the strut axes from the principal strain axes (prestressed members)
    double X1 = 1.0, X2 = 1.0;
    if (layout.tendons > 0) {
        // Only 0/0 has to be kept out. With equal normal strains and some shear the quotient is
        // infinite and the arctangent still gives 45 degrees in size.
        if (e1 == e2 && h12 == 0.0) {
            X1 = X2 = 0.0;
        } else {
            X1 = 0.5 * std::atan((2.0 * h12) / (e1 - e2));
            X2 = 0.5 * std::atan((2.0 * h12) / (e2 - e1));
        }
    }
    UniaxialMaterial *concrete1 = materials[L], *concrete2 = materials[L + 1];
    // The vector belongs to the handle and is filled before getResponse passes it on. Each strut
    // is told the strain of the other, eb2 for concrete1 and eb1 for concrete2, and both records
    // go out before either trial strain is set.
    Vector &wall1 = *responses[L]->getInformation().theVector;
    wall1(0) = 2.0;
    wall1(1) = 1.0;
    wall1(2) = 1.0;
    wall1(3) = X1;
    wall1(4) = eb2;
    responses[L]->getResponse();
    Vector &wall2 = *responses[L + 1]->getInformation().theVector;
    wall2(0) = 2.0;
    wall2(1) = 1.0;
    wall2(2) = 1.0;
    wall2(3) = X2;
    wall2(4) = eb1;
    responses[L + 1]->getResponse();

    concrete1->setTrialStrain(eb1, 0.0);
    concrete2->setTrialStrain(eb2, 0.0);
    const double fc1 = concrete1->getStress();
    const double fc2 = concrete2->getStress();
    // A fixed-angle panel carries shear on its strut axes through a secant modulus capped at
    // 10000. Stresses 2 and -10 at strains 0.001 and -0.001 give 12/0.002 = 6000; half that strain
    // difference would give 12000 and be cut to the cap. Equal strains take the cap directly,
    // which avoids dividing by zero.
    double G12 = 0.01;
    if (fixed) {
        if (e1 == e2)
            G12 = 10000.0;
        else
            G12 = std::min(std::fabs((fc1 - fc2) / (e1 - e2)), 10000.0);
    }
    const double Ec1 = concrete1->getTangent();
    // Read after the trial strains are set, so that the derivatives belong to this trial. They
    // fill the off-diagonal terms of Dc, tying each strut's stress to the other's strain.
    responses[L + 2]->getResponse();
    const double PD1 = responses[L + 2]->getInformation().theDouble;
    responses[L + 3]->getResponse();
    const double PD2 = responses[L + 3]->getInformation().theDouble;
    const double Ec2 = concrete2->getTangent();
    const double Dc[3][3] = {{Ec1, PD1, 0.0}, {PD2, Ec2, 0.0}, {0.0, 0.0, G12}};

    // K = [T(-theta)] [Dc] [V] [T(theta)] + sum_k [T(-a_k)] [S_k]
    double VT[3][3], DVT[3][3], K[3][3];
    // VT maps the membrane strain to the equivalent strains in the strut axes; it is kept because
    // the layers below use it too.
    multiply(V, T, VT);
    multiply(Dc, VT, DVT);
    multiply(Tminus, DVT, K);

    const double c = std::cos(theta), s = std::sin(theta);
    const double tau12 = G12 * h12;
    // Turns the strut stresses back to the panel axes, as T(-theta) would. At theta = 90 degrees
    // sx is fc2 and sy is fc1.
    double sx = c * c * fc1 + s * s * fc2 - 2.0 * c * s * tau12;
    double sy = s * s * fc1 + c * c * fc2 + 2.0 * c * s * tau12;
    double txy = c * s * (fc1 - fc2) + (c * c - s * s) * tau12;

    for (int k = 0; k < L; k++) {
        double Tk[3][3];
        // The angle runs from the strut axis to the layer, because VT already delivers strut-axis
        // values. Only the first row is needed, since a layer feels strain along its own direction
        // only; ek thus includes the Poisson coupling, unlike the strain used for the ramps.
        rotation(angle[k] - theta, Tk);
        double r[3];
        for (int j = 0; j < 3; j++)
            r[j] = Tk[0][0] * VT[0][j] + Tk[0][1] * VT[1][j] + Tk[0][2] * VT[2][j];
        const double ek = r[0] * ex + r[1] * ey + r[2] * h;
        materials[k]->setTrialStrain(ek, 0.0);
        const double Ek = materials[k]->getTangent();
        const double fk = materials[k]->getStress();
        // first column of [T(-a_k)]: (c_k^2, s_k^2, c_k s_k)
        const double col[3] = {cosA[k] * cosA[k], sinA[k] * sinA[k], cosA[k] * sinA[k]};
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                K[i][j] += col[i] * ratio[k] * Ek * r[j];
        sx += ratio[k] * col[0] * fk;
        sy += ratio[k] * col[1] * fk;
        txy += ratio[k] * col[2] * fk;
    }
    for (int i = 0; i < 3; i++) {
        tangentMatrix(i, 0) = K[i][0];
        tangentMatrix(i, 1) = K[i][1];
        // K acts on the half shear while callers work with the full shear angle, so the third
        // column is halved.
        tangentMatrix(i, 2) = 0.5 * K[i][2];
    }
    Tstress[0] = sx;
    Tstress[1] = sy;
    Tstress[2] = txy;
    stressVec(0) = sx;
    stressVec(1) = sy;
    stressVec(2) = txy;

    citaStress = principalAngle(sx, sy, txy, fixed ? fixedConstants : rotatingConstants, operation,
                                "Failure to calculate principal stress direction", "Tstress");
    return citaStress;
}

// Distance between the strut axes at theta and the principal stress axes, modulo a quarter turn.
double PanelMaterial::getAngleError(double theta) {
    // Strut and stress axes both repeat every quarter turn, so the distance is the smallest of
    // three differences. For theta = 1 and a = 89 degrees these are 88, 2 and 178, and the error
    // is 2. Each call carries out a full evaluation at theta.
    const double half = fixedConstants.half;
    double a = getPrincipalStressAngle(theta);
    return std::min(std::fabs(theta - a), std::min(std::fabs(theta - a + half), std::fabs(a - theta + half)));
}

void PanelMaterial::determineTrialStress() {
    double ex, ey, h;
    strainTriple(ex, ey, h);
    const AngleConstants &k = layout.fixedAngle ? fixedConstants : rotatingConstants;
    citaStrain = principalAngle(ex, ey, h, k, "determineTrialStress", "Failure to calculate citaR", "Tstrain");
    if (!layout.fixedAngle) {
        // A rotating-angle panel needs one evaluation, because its struts follow the principal
        // strain direction.
        getPrincipalStressAngle(citaStrain);
        return;
    }

    // Fixed angle: from the principal strain direction, half-degree steps both ways until the
    // principal stress axes fall within the tolerance of the strut axes, else the best candidate.
    if (getAngleError(citaStrain) < searchTolerance)
        return;
    double down = citaStrain, up = citaStrain;
    double bestError = 100.0, bestAngle = 100.0;
    while (true) {
        // Both ends have left the range between 0 and 90 degrees without a match. The evaluation
        // is repeated at the best angle because the constituents, stress and tangent still belong
        // to the last one tried. The full range takes about 180 half-degree trials.
        if (down <= 0.0 && up >= k.half) {
            getAngleError(bestAngle);
            return;
        }
        up += searchStep;
        down -= searchStep;
        if (down > 0.0) {
            double e = getAngleError(down);
            // The strict comparison keeps the earlier candidate on a tie, and the lower angle is
            // tried first in each round. A return after a match needs no further evaluation, since
            // the accepted angle is the last one evaluated.
            if (e < bestError) {
                bestError = e;
                bestAngle = down;
            }
            if (e < searchTolerance)
                return;
        }
        if (up < k.half) {
            double e = getAngleError(up);
            if (e < bestError) {
                bestError = e;
                bestAngle = up;
            }
            if (e < searchTolerance)
                return;
        }
    }
}

int PanelMaterial::commitState() {
    for (int m = 0; m < constituentCount; m++)
        materials[m]->commitState();
    return 0;
}

int PanelMaterial::revertToLastCommit() {
    for (int m = 0; m < constituentCount; m++)
        materials[m]->revertToLastCommit();
    return 0;
}

int PanelMaterial::revertToStart() {
    for (int m = 0; m < constituentCount; m++)
        if (materials[m] != nullptr)
            materials[m]->revertToStart();
    Tstress[0] = Tstress[1] = Tstress[2] = 0.0;
    strainVec.Zero();
    stressVec.Zero();
    steelStatus = 0;
    return 0;
}

namespace {
// The panel's own state after the parameters: epsc0, the steel status, the principal angles, the
// Velkor ratios, the strut angle and evaluation count of the last trial, the trial stress of the
// solution, the strain and stress vectors and the tangent.
const int panelStateSize = 26;
}  // namespace

// Record: a Vector of the tag, rho and the parameters without epsc0 (9, 11, 13 or 16 values),
// then the panel's own state; an ID of the constituents' class tags, then their database tags;
// then each constituent's own record.
int PanelMaterial::sendSelf(int commitTag, Channel &theChannel) {
    // Shared by all panels, whose layouts differ in size, so the lengths are checked and adjusted
    // on each call.
    static Vector data(0);
    static ID idData(0);
    const int n = 1 + layout.parameterCount;
    if (data.Size() != n + panelStateSize)
        data.resize(n + panelStateSize);
    if (idData.Size() != 2 * constituentCount)
        idData.resize(2 * constituentCount);
    data(0) = getTag();
    data(1) = rho;
    for (int i = 0; i + 1 < layout.parameterCount; i++)
        data(2 + i) = parameters[i];
    // Offsets from here: 0 to 7 hold the head below, 8 the trial stress, 11 the strain, 14 the
    // stress and 17 to 25 the tangent by rows, 26 entries together. recvSelf reads the same
    // offsets.
    double *state = &data(n);
    const double head[8] = {epsc0, static_cast<double>(steelStatus), citaStrain, citaStress, v12, v21,
                            crackAngle, static_cast<double>(evaluations)};
    for (int i = 0; i < 8; i++)
        state[i] = head[i];
    for (int i = 0; i < 3; i++) {
        state[8 + i] = Tstress[i];
        state[11 + i] = strainVec(i);
        state[14 + i] = stressVec(i);
        for (int j = 0; j < 3; j++)
            state[17 + 3 * i + j] = tangentMatrix(i, j);
    }
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING " << layout.name << "::sendSelf() - " << getTag() << " failed to send Vector\n";
        return res;
    }
    for (int m = 0; m < constituentCount; m++) {
        if (materials[m] == nullptr) {
            errorStream << layout.name << "::sendSelf() - " << getTag() << " has no material " << m << " to send\n";
            return -1;
        }
        // A constituent without a database tag asks the channel for one and keeps it, so later
        // sends reuse the same tag. This comes before idData is filled because the receiver needs
        // these tags to find the records.
        if (materials[m]->getDbTag() == 0) {
            const int dbTag = theChannel.getDbTag();
            if (dbTag != 0)
                materials[m]->setDbTag(dbTag);
        }
        idData(m) = materials[m]->getClassTag();
        idData(m + constituentCount) = materials[m]->getDbTag();
    }
    res += theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << layout.name << "::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    for (int m = 0; m < constituentCount; m++) {
        res += materials[m]->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << layout.name << "::sendSelf() - " << getTag() << " failed to send its Material\n";
            return res;
        }
    }
    return res;
}

namespace {
// The stored parameters as the command takes them, else the refusal naming the value.
bool parametersAccepted(const PanelMaterial::Layout &layout, const double *parameters, int tag) {
    const char *why = PanelMaterial::invalidParameters(layout, parameters);
    if (why == nullptr)
        return true;
    errorStream << "WARNING " << layout.name << "::recvSelf() - " << tag << ": stored " << why << "; record refused\n";
    return false;
}
}  // namespace

// The constituents are received into new objects and take their places only when the whole
// record has come and checked, so that a bad record leaves the panel as it was.
int PanelMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(0);
    static ID idData(0);
    const int n = 1 + layout.parameterCount;
    if (data.Size() != n + panelStateSize)
        data.resize(n + panelStateSize);
    if (idData.Size() != 2 * constituentCount)
        idData.resize(2 * constituentCount);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING " << layout.name << "::recvSelf() - failed to receive Vector\n";
        return res;
    }
    int tag = 0, status = 0, count = 0;
    // The tag is read first because the later checks name it in their messages. Status and count
    // are tested as integers, so the checks for finite entries leave them out. The parameters can
    // be tested in place from data(2), since epsc0, the first state entry at n, directly follows
    // the others and completes the list.
    if (!MaterialRecordChecks::integer(data, 0, tag) || !MaterialRecordChecks::integer(data, n + 1, status, 0, 1) ||
        !MaterialRecordChecks::integer(data, n + 7, count, 0) ||
        !MaterialRecordChecks::stored(data, layout.name, tag, {{1, "rho"}}) ||
        !RecordChecks::finiteEntries(data, layout.name, tag, "parameter", 2, n + 1) ||
        !parametersAccepted(layout, &data(2), tag) ||
        !RecordChecks::finiteEntries(data, layout.name, tag, "committed state entry", n + 2, n + 7) ||
        !RecordChecks::finiteEntries(data, layout.name, tag, "committed state entry", n + 8, data.Size())) {
        errorStream << layout.name << "::recvSelf() - the record is not one of a " << layout.name
                    << " (a tag, steel status or count that is no integer of its range, or a value that is no "
                       "number)\n";
        return -1;
    }
    res += theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << layout.name << "::recvSelf() - " << tag << " failed to receive ID\n";
        return res;
    }
    // Six slots cover the largest layout, four layers and two concretes; unused ones stay null.
    UniaxialMaterial *incoming[6] = {};
    auto discard = [&incoming]() {
        for (UniaxialMaterial *&m : incoming) {
            delete m;
            m = nullptr;
        }
    };
    for (int m = 0; m < constituentCount; m++) {
        incoming[m] = theBroker.getNewUniaxialMaterial(idData(m));
        if (incoming[m] == nullptr) {
            errorStream << layout.name << "::recvSelf() - material " << m << "failed to create\n";
            discard();
            return -1;
        }
        // Set before recvSelf so that the constituent looks for its record under the tag it was
        // sent with.
        incoming[m]->setDbTag(idData(m + constituentCount));
        res += incoming[m]->recvSelf(commitTag, theChannel, theBroker);
        if (res < 0) {
            errorStream << layout.name << "::recvSelf() - material " << m << "failed to recv itself\n";
            discard();
            return res;
        }
    }
    // the solution's handles on the received constituents, before anything of the panel changes
    UniaxialMaterial *previous[6] = {};
    Response *previousResponses[8] = {};
    // openResponses works on the member arrays, so the received constituents are put in place for
    // the test. The old handles are moved aside first, because openResponses deletes whatever it
    // finds in the array and they are needed again if the test fails.
    for (int m = 0; m < 6; m++) {
        previous[m] = materials[m];
        materials[m] = incoming[m];
    }
    for (int r = 0; r < 8; r++) {
        previousResponses[r] = responses[r];
        responses[r] = nullptr;
    }
    if (!openResponses()) {
        // Puts the panel back as it was: the newly opened handles are deleted, the old handles and
        // constituents return, and the received constituents are discarded.
        for (int r = 0; r < 8; r++) {
            delete responses[r];
            responses[r] = previousResponses[r];
        }
        for (int m = 0; m < 6; m++)
            materials[m] = previous[m];
        discard();
        errorStream << layout.name << "::recvSelf() - " << tag
                    << " received a constituent that does not answer the word its role needs\n";
        return -1;
    }
    for (int m = 0; m < 6; m++)
        delete previous[m];
    for (Response *r : previousResponses)
        delete r;
    // Nothing below can refuse the record, so the panel's own values are overwritten only from
    // here on.
    complete = true;
    setTag(tag);
    rho = data(1);
    for (int i = 0; i + 1 < layout.parameterCount; i++)
        parameters[i] = data(2 + i);
    const double *state = &data(n);
    // epsc0 travels in the state part and has to be back in its last place before computeDerived
    // reads the whole list.
    parameters[layout.parameterCount - 1] = state[0];
    computeDerived();
    steelStatus = status;
    citaStrain = state[2];
    citaStress = state[3];
    v12 = state[4];
    v21 = state[5];
    crackAngle = state[6];
    evaluations = count;
    for (int i = 0; i < 3; i++) {
        Tstress[i] = state[8 + i];
        strainVec(i) = state[11 + i];
        stressVec(i) = state[14 + i];
        for (int j = 0; j < 3; j++)
            tangentMatrix(i, j) = state[17 + 3 * i + j];
    }
    return res;
}

void PanelMaterial::Print(TVL_Stream &s, int flag) {
    s << "\n\t" << layout.name << ", material id: " << getTag() << "\n";
    if (layout.fixedAngle && layout.tendons > 0) {
        // The stored angles are in radians and are printed in degrees, for fixed-angle panels with
        // tendons only.
        s << "Principal Strain: citaStrain = " << citaStrain / 3.14159 * 180.0 << "\n";
        s << "Principal Stress: citaStress = " << citaStress / 3.14159 * 180.0 << "\n";
    }
    s << "\t call the material print() function : " << "\n";
    static const char *steelRoles[] = {"steel 1", "steel 2", "steel 3", "steel 4"};
    static const char *tendonRoles[] = {"tendon 1", "tendon 2"};
    // Labels follow the storage order of tendons, steels and concretes. On an empty panel the
    // headings still appear and the null constituents are passed over.
    for (int m = 0; m < constituentCount; m++) {
        const char *role;
        if (m >= layout.layers)
            role = m == layout.layers ? "concrete 1" : "concrete 2";
        else if (m < layout.tendons)
            role = tendonRoles[m];
        else
            role = steelRoles[m - layout.tendons];
        s << "\t the " << role << " information is : " << "\n";
        if (materials[m] != nullptr)
            materials[m]->Print(s, flag);
    }
}
