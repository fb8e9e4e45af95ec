/*
 * Evaluates an isotropic linear law on six strain components, with moduli scaled by a power of the
 * mean stress stored at the last commit. Setting a strain only stores it; getStress and getTangent
 * compute on demand from the same factor, so they agree within a step. getStress also records the
 * mean stress, which commitState then promotes to drive the next step's factor. A stress
 * evaluation must therefore come between a new strain and its commit, or the older mean stress is
 * committed.
 */
#include "material/nd/soil/PressureDependentElastic3D.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/StepState.h"
#include "material/MaterialRecordChecks.h"

namespace {
// One buffer serves every instance, so a returned stress reference holds only until the next
// getStress on any of these objects.
Vector &stressWork() {
    static Vector s(6);
    return s;
}
// Shared by getTangent and getInitialTangent of all instances: a caller needing both matrices must
// copy the first before asking for the second.
Matrix &tangentWork() {
    static Matrix D(6, 6);
    return D;
}
}  // namespace

PressureDependentElastic3D::PressureDependentElastic3D(int tag, double E, double v, double rho, double exponent,
                                                       double reference, double cutoff)
    : ElasticIsotropicMaterial(tag, 22, E, v, rho), expp(exponent), prp(reference), pop(cutoff), epsilon(6),
      committedEpsilon(6), committedMeanStress(0.0), trialMeanStress(0.0) {}

// The reference pressure is zero here and the modulus factor divides by it, so the object cannot
// give a stress or tangent until recvSelf has filled it.
PressureDependentElastic3D::PressureDependentElastic3D()
    : ElasticIsotropicMaterial(0, 22, 0.0, 0.0, 0.0), expp(0.0), prp(0.0), pop(0.0), epsilon(6), committedEpsilon(6),
      committedMeanStress(0.0), trialMeanStress(0.0) {}

double PressureDependentElastic3D::getModulusFactor() const {
    // Mean stress is negative in compression. Zero or tensile values fall back to the cutoff, so a
    // positive cutoff keeps some stiffness before the first commit. With a committed mean of -400,
    // a reference of 100 and an exponent of 0.5, the factor is 4^0.5 = 2.
    double confinement = -committedMeanStress > pop ? -committedMeanStress : pop;
    return std::pow(confinement / prp, expp);
}

// Isotropic D with E' = factor E: 2G = E' / (1 + v), lambda = v 2G / (1 - 2v).
void PressureDependentElastic3D::fill(Matrix &D, double factor) const {
    // For E = 2600, v = 0.3 and factor 1: twoG = 2000, lambda = 600 / 0.4 = 1500, normal diagonal
    // 3500, shear diagonal 1000.
    double twoG = factor * E / (1.0 + v);
    double lambda = v * twoG / (1.0 - 2.0 * v);
    D.Zero();
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++)
            D(i, j) = lambda;
        D(i, i) = twoG + lambda;
        // G rather than 2G, because the shear strains are engineering strains; getStress uses the
        // same convention.
        D(i + 3, i + 3) = 0.5 * twoG;
    }
}

int PressureDependentElastic3D::setTrialStrain(const Vector &strain) {
    if (strain.Size() != 6) {
        errorStream << "PressureDependentElastic3D::setTrialStrain() - strain of size " << strain.Size()
                    << ", want 6\n";
        return -1;
    }
    epsilon = strain;
    return 0;
}

int PressureDependentElastic3D::setTrialStrainIncr(const Vector &increment) {
    if (increment.Size() != 6) {
        errorStream << "PressureDependentElastic3D::setTrialStrainIncr() - strain of size " << increment.Size()
                    << ", want 6\n";
        return -1;
    }
    // Adds to the trial strain, not the committed one, so repeated calls within a step accumulate.
    epsilon += increment;
    return 0;
}

const Matrix &PressureDependentElastic3D::getTangent() {
    Matrix &D = tangentWork();
    fill(D, getModulusFactor());
    return D;
}

const Matrix &PressureDependentElastic3D::getInitialTangent() {
    Matrix &D = tangentWork();
    // Factor 1 gives the moduli at the reference pressure, whatever confinement has been
    // committed.
    fill(D, 1.0);
    return D;
}

// Works from the total strain, not an increment: once a commit changes the factor, the same strain
// returns a different stress.
const Vector &PressureDependentElastic3D::getStress() {
    double f = getModulusFactor();
    double twoG = f * E / (1.0 + v), G = 0.5 * twoG;
    double lambda = v * twoG / (1.0 - 2.0 * v);
    const Vector &e = epsilon;
    Vector &s = stressWork();
    double trace = e(0) + e(1) + e(2);
    for (int i = 0; i < 3; i++) {
        s(i) = lambda * trace + twoG * e(i);
        s(i + 3) = G * e(i + 3);
    }
    // Kept apart from the committed value so that repeated evaluations in a step leave the moduli
    // unchanged.
    trialMeanStress = (s(0) + s(1) + s(2)) / 3.0;
    return s;
}

int PressureDependentElastic3D::commitState() {
    committedEpsilon = epsilon;
    committedMeanStress = trialMeanStress;
    return 0;
}

int PressureDependentElastic3D::revertToLastCommit() {
    epsilon = committedEpsilon;
    return 0;
}

int PressureDependentElastic3D::revertToStart() {
    // During an initial-state analysis the strains and confinement reached so far are kept.
    if (!theInitialStateAnalysisFlag) {
        epsilon.Zero();
        committedEpsilon.Zero();
        committedMeanStress = trialMeanStress = 0.0;
    }
    return 0;
}

NDMaterial *PressureDependentElastic3D::getCopy() {
    PressureDependentElastic3D *copy = new PressureDependentElastic3D(getTag(), E, v, rho, expp, prp, pop);
    // Carrying the mean stresses over gives the copy the same modulus factor; the strains are not
    // copied.
    copy->committedMeanStress = committedMeanStress;
    copy->trialMeanStress = trialMeanStress;
    return copy;
}

NDMaterial *PressureDependentElastic3D::getCopy(const char *type) {
    if (std::strcmp(type, "ThreeDimensional") == 0)
        return getCopy();
    errorStream << "PressureDependentElastic3D::getCopy " << type << " not supported" << "\n";
    return nullptr;
}

void PressureDependentElastic3D::Print(TVL_Stream &s, int) {
    s << "PressureDependentElastic3D" << "\n";
    s << "tag: " << getTag() << "\n";
    s << "E: " << E << "\n";
    s << "v: " << v << "\n";
    s << "exp: " << expp << "\n";
    s << "p_ref: " << prp << "\n";
    s << "p_cutoff: " << pop << "\n";
}

namespace {
// the 7 of the law, then rho, the trial and committed strains and the mean stress of the last
// stress evaluation
const int pressureElasticRecordSize = 7 + 1 + 12 + 1;
}  // namespace

int PressureDependentElastic3D::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(pressureElasticRecordSize);
    const double head[8] = {static_cast<double>(getTag()), E, v, expp, prp, pop, committedMeanStress, rho};
    for (int i = 0; i < 8; i++)
        data(i) = head[i];
    for (int i = 0; i < 6; i++) {
        data(8 + i) = epsilon(i);
        data(14 + i) = committedEpsilon(i);
    }
    // Sent so that a commit on the receiving side, before any new stress evaluation, still stores
    // the right confinement.
    data(20) = trialMeanStress;
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "PressureDependentElastic3D::sendSelf -- could not send Vector\n";
    return res;
}

int PressureDependentElastic3D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(pressureElasticRecordSize);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "PressureDependentElastic3D::recvSelf -- could not recv Vector\n";
        return res;
    }
    int tag = 0;
    const bool integers = MaterialRecordChecks::integer(data, 0, tag);
    // All checks come before the first assignment, so a refused record leaves the object as it
    // was. The open range for v keeps 1 + v and 1 - 2v above zero, and a positive reference
    // pressure keeps the factor's division defined.
    if (!integers ||
        !MaterialRecordChecks::stored(data, "PressureDependentElastic3D", tag,
                                      {{1, "E", RecordChecks::positive}, {2, "v", RecordChecks::open(-1.0, 0.5)},
                                       {3, "expp"}, {4, "prp", RecordChecks::positive}, {5, "pop"},
                                       {6, "committed mean stress"}, {7, "rho"}}) ||
        !RecordChecks::finiteEntries(data, "PressureDependentElastic3D", tag, "strain entry", 8, 21)) {
        errorStream << "PressureDependentElastic3D::recvSelf -- the record is not one of a PressureDependentElastic3D "
                       "(a tag that is no integer, a value that is no number or a reference pressure that is not "
                       "positive)\n";
        return -1;
    }
    setTag(tag);
    E = data(1);
    v = data(2);
    expp = data(3);
    prp = data(4);
    pop = data(5);
    committedMeanStress = data(6);
    rho = data(7);
    // Offsets must match sendSelf: trial strain in 8 to 13, committed strain in 14 to 19, last
    // mean stress in 20.
    for (int i = 0; i < 6; i++) {
        epsilon(i) = data(8 + i);
        committedEpsilon(i) = data(14 + i);
    }
    trialMeanStress = data(20);
    return res;
}
