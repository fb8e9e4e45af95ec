/*
 * Adapts a material routine called through pointers to the UniaxialMaterial interface. Trial,
 * commit and revert requests all go through one call that hands the routine the record, the shared
 * model state and this object's trial values to read or overwrite. Each wrapper owns its record
 * and its copy of the name.
 */
#include "material/uniaxial/WrapperUniaxialMaterial.h"

#include <cstring>

#include "core/TVL_Stream.h"

WrapperUniaxialMaterial::WrapperUniaxialMaterial(const char *name, MaterialRoutineRecord *rec)
    : UniaxialMaterial(rec->tag, 101), routineName(new char[std::strlen(name) + 1]), record(rec), trialStrain(0.0),
      trialStress(0.0), trialTangent(0.0), initialTangent(0.0) {
    std::strcpy(routineName, name);
    int request = ROUTINE_TRIAL;
    int flag = 0;
    // Passes initialTangent where call() passes trialTangent, so the tangent at zero strain is
    // kept apart from later trials.
    record->routine(record, &theModelStateRecord, &trialStrain, &initialTangent, &trialStress, &request, &flag);
    trialTangent = initialTangent;
}

WrapperUniaxialMaterial::~WrapperUniaxialMaterial() {
    delete[] routineName;
    deleteRoutineRecord(record);
}

int WrapperUniaxialMaterial::call(int request) {
    int flag = 0;
    // Commit and revert requests pass the same trial members, so the routine can rewrite them then
    // too. The flag stays 0 unless the routine sets it.
    record->routine(record, &theModelStateRecord, &trialStrain, &trialTangent, &trialStress, &request, &flag);
    return flag;
}

int WrapperUniaxialMaterial::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    return call(ROUTINE_TRIAL);
}

int WrapperUniaxialMaterial::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    trialStrain = strain;
    int flag = call(ROUTINE_TRIAL);
    stress = trialStress;
    tangent = trialTangent;
    return flag;
}

UniaxialMaterial *WrapperUniaxialMaterial::getCopy() {
    // The record is duplicated because each destructor deletes its own. The constructor then runs
    // a trial at zero strain, so the copy does not take over the current trial strain.
    return new WrapperUniaxialMaterial(routineName, copyRoutineRecord(*record));
}

void WrapperUniaxialMaterial::Print(TVL_Stream &s, int flag) {
    s << "WrapperUniaxialMaterial - wrapping function  matTag: " << record->tag << "\n";
}
