#include "material/nd/user/PlaneStressUserMaterial.h"

#include <algorithm>

#include "core/TVL_Stream.h"

PlaneStressUserMaterial::PlaneStressUserMaterial(int tag, int nstatevs_, int nprops_, const double *values,
                                                 PlaneStressUserRoutine routine_)
    : NDMaterial(tag, 6004), routine(routine_), nstatevs(nstatevs_), nprops(nprops_), props(values, values + nprops_),
      work(nstatevs_, 0.0), committedState(nstatevs_, 0.0), trialState(nstatevs_, 0.0), trialStrain(3),
      committedStrain(3), trialStress(3), committedStress(3), tangent(3, 3), initialTangent(3, 3) {
    initialise();
}

void PlaneStressUserMaterial::callRoutine() {
    routine(nstatevs, nprops, props.data(), bufStress, bufCommittedStrain, bufStrain, bufIncrement, work.data(),
            bufTangent);
}

// the routine's tangent at the virgin state
void PlaneStressUserMaterial::initialise() {
    for (int i = 0; i < 3; i++)
        bufStress[i] = bufCommittedStrain[i] = bufStrain[i] = bufIncrement[i] = 0.0;
    std::fill(work.begin(), work.end(), 0.0);
    callRoutine();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            initialTangent(i, j) = tangent(i, j) = bufTangent[j + 3 * i];
}

int PlaneStressUserMaterial::setTrialStrain(const Vector &strain) {
    for (int i = 0; i < 3; i++)
        trialStrain(i) = strain(i);
    tangent = initialTangent;
    for (int i = 0; i < 3; i++) {
        bufStress[i] = committedStress(i);
        bufCommittedStrain[i] = committedStrain(i);
        bufStrain[i] = trialStrain(i);
        bufIncrement[i] = trialStrain(i) - committedStrain(i);
    }
    std::copy(committedState.begin(), committedState.end(), work.begin());
    callRoutine();
    for (int i = 0; i < 3; i++)
        trialStress(i) = bufStress[i];
    std::copy(work.begin(), work.end(), trialState.begin());
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            tangent(i, j) = bufTangent[j + 3 * i];
    return 0;
}

int PlaneStressUserMaterial::commitState() {
    committedStrain = trialStrain;
    committedStress = trialStress;
    committedState = trialState;
    return 0;
}

int PlaneStressUserMaterial::revertToStart() {
    trialStrain.Zero();
    committedStrain.Zero();
    trialStress.Zero();
    committedStress.Zero();
    std::fill(committedState.begin(), committedState.end(), 0.0);
    std::fill(trialState.begin(), trialState.end(), 0.0);
    return 0;
}

NDMaterial *PlaneStressUserMaterial::getCopy() {
    return new PlaneStressUserMaterial(getTag(), nstatevs, nprops, props.data(), routine);
}

void PlaneStressUserMaterial::Print(TVL_Stream &s, int flag) {
    s << "PlaneStressUserMaterial Material tag: " << getTag() << "\n";
    for (int i = 0; i < nprops; i++)
        s << "prop" << i << ":  " << props[i] << " ";
}
