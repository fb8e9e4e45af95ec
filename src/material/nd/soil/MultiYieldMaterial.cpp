#include "material/nd/soil/MultiYieldMaterial.h"

#include <cstring>

#include "core/Vector.h"
#include "domain/Parameter.h"
#include "material/nd/soil/MultiYieldSupport.h"

using namespace MultiYieldSupport;

MultiYieldMaterial::MultiYieldMaterial(int tag, int classTag, int row, int result, const char *prefix)
    : NDMaterial(tag, classTag), tableRow(row), plasticStarted(0), activeSurface(0), committedActiveSurface(0),
      evaluated(false), evaluatedVersion(0), evaluationResult(result), subSteps(0), trialTouched(0),
      strainPrefix(prefix) {}

MultiYieldMaterial::MultiYieldMaterial(const MultiYieldMaterial &o)
    : NDMaterial(o.getTag(), o.getClassTag()), tableRow(o.tableRow), plasticStarted(o.plasticStarted),
      trialSurfaces(o.trialSurfaces), committedSurfaces(o.committedSurfaces), activeSurface(o.activeSurface),
      committedActiveSurface(o.committedActiveSurface), currentStress(o.currentStress), trialStress(o.trialStress),
      currentStrain(o.currentStrain), strainIncrement(o.strainIncrement), evaluated(o.evaluated),
      evaluatedVersion(o.evaluatedVersion), evaluationResult(o.evaluationResult), subSteps(0),
      trialTouched(o.trialTouched), strainPrefix(o.strainPrefix) {}

int MultiYieldMaterial::setTrialStrain(const Vector &strain) {
    if (tableRow < 0 || !rowUsable())
        return -1;
    const Vector *full = fullStrain(strain, rowNd(), strainPrefix);
    if (full == nullptr)
        return -1;
    MultiYieldSupport::strainIncrement(*full, currentStrain, strainIncrement);
    evaluated = false;
    return ensureEvaluated();
}

int MultiYieldMaterial::setTrialStrainIncr(const Vector &increment) {
    if (tableRow < 0 || !rowUsable())
        return -1;
    const Vector *full = fullStrain(increment, rowNd(), strainPrefix);
    if (full == nullptr)
        return -1;
    strainIncrement.setData(*full, 1);
    evaluated = false;
    return ensureEvaluated();
}

int MultiYieldMaterial::ensureEvaluated() {
    if (tableRow < 0)
        return -1;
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

const Vector &MultiYieldMaterial::getStrain() { return strainOut(currentStrain, layout()); }

int MultiYieldMaterial::revertToLastCommit() {
    strainIncrement.reset();
    evaluated = false;
    return 0;
}

const char *MultiYieldMaterial::getType() const {
    int nd = layout();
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
    if (std::strcmp(argv[0], "shearModulus") == 0)
        return param.addTarget(10, this);
    if (std::strcmp(argv[0], "bulkModulus") == 0)
        return param.addTarget(11, this);
    return -1;
}
