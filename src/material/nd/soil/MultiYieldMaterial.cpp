/*
 * Turns a trial strain into an increment over the committed strain, runs the subclass's stress
 * update on it and keeps the outcome until the strain or the table row changes. The strain setters
 * and getStress go through ensureEvaluated, so a changed stage or modulus takes effect at the next
 * request for stress, without a new strain. The commit helpers fold the trial members into the
 * committed ones, while revertToLastCommit drops the increment. The rest names parameter targets
 * and builds recorder responses.
 */
#include "material/nd/soil/MultiYieldMaterial.h"

#include "core/ModelReceive.h"

#include <cmath>
#include <cstring>

#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Parameter.h"
#include "material/nd/soil/MultiYieldSupport.h"
#include "recorder/MaterialResponse.h"

using namespace MultiYieldSupport;

MultiYieldMaterial::MultiYieldMaterial(int tag, int classTag, int row, int result, const char *prefix)
    : NDMaterial(tag, classTag), tableRow(row), plasticStarted(0), activeSurface(0), committedActiveSurface(0),
      evaluated(false), evaluatedVersion(0), evaluationResult(result), subSteps(0), trialTouched(0),
      strainPrefix(prefix) {}

// The copy shares the table row, so a parameter change there reaches it too. It also takes over
// the cached update with its version and need not evaluate again while the row is unchanged; only
// the sub-step count starts from 0.
MultiYieldMaterial::MultiYieldMaterial(const MultiYieldMaterial &o)
    : NDMaterial(o.getTag(), o.getClassTag()), tableRow(o.tableRow), plasticStarted(o.plasticStarted),
      trialSurfaces(o.trialSurfaces), committedSurfaces(o.committedSurfaces), activeSurface(o.activeSurface),
      committedActiveSurface(o.committedActiveSurface), currentStress(o.currentStress), trialStress(o.trialStress),
      currentStrain(o.currentStrain), strainIncrement(o.strainIncrement), evaluated(o.evaluated),
      evaluatedVersion(o.evaluatedVersion), evaluationResult(o.evaluationResult), subSteps(0),
      trialTouched(o.trialTouched), strainPrefix(o.strainPrefix) {}

int MultiYieldMaterial::setTrialStrain(const Vector &strain) {
    // The row index is tested first, so a blank object (-1) never asks about a row it does not
    // have.
    if (tableRow < 0 || !rowUsable())
        return -1;
    // While the model is received its update gives the strain its displacements show, which
    // differs in the last bits from the strain the law sums its increments to: the received law
    // stays at its committed state with no increment, as the saved one stood.
    if (ModelReceive::active())
        return 0;
    const Vector *full = fullStrain(strain, rowNd(), strainPrefix);
    if (full == nullptr)
        return -1;
    // The increment is measured from the committed strain, so repeated trials within one step
    // replace each other and do not add up.
    MultiYieldSupport::strainIncrement(*full, currentStrain, strainIncrement);
    evaluated = false;
    return ensureEvaluated();
}

bool MultiYieldMaterial::wholeSubSteps(double x, int &count) const {
    // A NaN fails this comparison and goes on to the conversion, which refuses it. A count of 3.7
    // gives 3.
    if (x <= 0.0) {
        count = 0;
        return true;
    }
    if (IntegerConversion::truncate(x, count, 0, maxSubStepCount))
        return true;
    errorStream << classTypeName() << "::setTrialStrain - a strain increment that is not finite or needs "
                << x << " sub-steps (more than " << maxSubStepCount << ") is refused\n";
    return false;
}

int MultiYieldMaterial::setTrialStrainIncr(const Vector &increment) {
    if (tableRow < 0 || !rowUsable())
        return -1;
    const Vector *full = fullStrain(increment, rowNd(), strainPrefix);
    if (full == nullptr)
        return -1;
    // Replaces the earlier increment: two calls with 0.001 before a commit leave 0.001, not 0.002.
    strainIncrement.setData(*full, 1);
    evaluated = false;
    return ensureEvaluated();
}

int MultiYieldMaterial::ensureEvaluated() {
    if (tableRow < 0)
        return -1;
    // A failed update is cached like a good one, so asking again returns the same code without
    // another run until the strain or the row version changes.
    if (!evaluated || evaluatedVersion != rowVersion()) {
        evaluationResult = evaluate();
        evaluated = true;
        evaluatedVersion = rowVersion();
    }
    return evaluationResult;
}

const Vector &MultiYieldMaterial::getStress() {
    ensureEvaluated();
    return stressOut(trialStress, layout());
}

// This is the committed strain; the present increment enters it only at commitStressAndStrain.
const Vector &MultiYieldMaterial::getStrain() { return strainOut(currentStrain, layout()); }

int MultiYieldMaterial::revertToLastCommit() {
    // trialStress keeps its old value until the next request evaluates the zero increment.
    strainIncrement.reset();
    evaluated = false;
    return 0;
}

const char *MultiYieldMaterial::getType() const {
    int nd = layout();
    // Layout 0 is a plane-strain row switched to six-entry output, so it still counts as plane
    // strain with three strain components.
    return (nd == 2 || nd == 0) ? "PlaneStrain" : "ThreeDimensional";
}

int MultiYieldMaterial::getOrder() const {
    int nd = layout();
    return (nd == 2 || nd == 0) ? 3 : 6;
}

int MultiYieldMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    if (!namesMaterial(argv, argc, getTag()))
        return -1;
    if (std::strcmp(argv[0], "updateMaterialStage") == 0)
        return param.addTarget(1, this);
    // The ids given here are the cases that updateRowParameter switches on.
    if (std::strcmp(argv[0], "shearModulus") == 0)
        return param.addTarget(10, this);
    if (std::strcmp(argv[0], "bulkModulus") == 0)
        return param.addTarget(11, this);
    return -1;
}

Response *MultiYieldMaterial::sharedResponse(const char **argv, int argc, const Vector &stress, int numSurfaces,
                                             Confinements kept) {
    if (std::strcmp(argv[0], "stress") == 0 || std::strcmp(argv[0], "stresses") == 0)
        return new MaterialResponse(this, 1, stress);
    if (std::strcmp(argv[0], "strain") == 0 || std::strcmp(argv[0], "strains") == 0)
        return new MaterialResponse(this, 2, getStrain());
    if (std::strcmp(argv[0], "tangent") == 0)
        return new MaterialResponse(this, 3, getTangent());
    if (std::strcmp(argv[0], "backbone") != 0)
        return nullptr;
    // Each confinement gets two columns: "backbone 50 100" with 20 surfaces makes a 21 x 4 matrix
    // with 50 at (0, 0) and 100 at (0, 2).
    Matrix backbone(numSurfaces + 1, 2 * (argc - 1));
    if (argc < 2 || !readConfinements(argv, argc, backbone))
        return nullptr;
    for (int j = 0; j < argc - 1; j++) {
        if (kept == Confinements::Whole)
            backbone(0, 2 * j) = std::trunc(backbone(0, 2 * j));  // whole pressures, as integers are read
        else
            errorStream << backbone(0, 2 * j) << "\n";
    }
    // The matrix carries the confinements in row 0, where backboneResult later reads them to fill
    // each pair.
    return new MaterialResponse(this, 4, backbone);
}

int MultiYieldMaterial::strainOrTangent(int responseID, Information &info) {
    switch (responseID) {
    case 2:
        if (info.theVector != nullptr)
            *info.theVector = getStrain();
        return 0;
    case 3:
        if (info.theMatrix != nullptr)
            *info.theMatrix = getTangent();
        return 0;
    default:
        return -1;
    }
}

void MultiYieldMaterial::reportConfinement(int pair, double p) const {
    errorStream << pair << "\nNDMaterial " << getTag() << ": invalid confinement for backbone recorder, " << p << "\n";
}

void MultiYieldMaterial::commitStressAndStrain() {
    currentStress = trialStress;
    // With 0.002 committed and an increment of 0.001 the strain becomes 0.003. Clearing the
    // increment afterwards keeps a second commit from adding it again.
    add(currentStrain, strainIncrement, currentStrain);
    strainIncrement.reset();
}

void MultiYieldMaterial::commitSurfaces() {
    committedActiveSurface = activeSurface;
    const int last = static_cast<int>(committedSurfaces.size()) - 1;
    // Copies only what the trial may have changed: with trialTouched = 3, surfaces 1 to 3. The
    // bound `last` is -1 for an empty vector, so a blank object copies nothing.
    for (int k = 1; k <= trialTouched && k <= last; k++)
        committedSurfaces[k] = trialSurfaces[k];
    trialTouched = 0;
}

void MultiYieldMaterial::resetToSetup(const std::vector<MultiYieldSurface> &setup) {
    plasticStarted = 0;
    activeSurface = committedActiveSurface = 0;
    trialSurfaces = committedSurfaces = setup;
    trialTouched = 0;
    currentStress.reset();
    trialStress.reset();
    currentStrain.reset();
    strainIncrement.reset();
    // Without this the stress cached before the reset would still count as current, since the row
    // version has not changed.
    evaluated = false;
}
