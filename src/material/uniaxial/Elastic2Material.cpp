#include "material/uniaxial/Elastic2Material.h"

#include <cstring>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

int Elastic2Material::zeroE = 0;

Elastic2Material::Elastic2Material(int tag, double e, double et)
    : UniaxialMaterial(tag, 1973), trialStrain(0.0), trialStrainRate(0.0), E(e), eta(et),
      initialStrain(unsetStrain), committedInitialStrain(unsetStrain) {}

Elastic2Material::Elastic2Material() : Elastic2Material(0, 0.0, 0.0) {}

// The first strain the material is given is its zero-stress strain; every later trial measures
// from it. The capture is trial state until the step that made it commits, so a trial reverted
// before the first commit leaves nothing behind.
void Elastic2Material::captureInitialStrain(double strain, double strainRate) {
    if (initialStrain == unsetStrain)
        initialStrain = strain;
    trialStrainRate = strainRate;
    trialStrain = strain - initialStrain;
}

int Elastic2Material::setTrialStrain(double strain, double strainRate) {
    captureInitialStrain(strain, strainRate);
    return 0;
}

int Elastic2Material::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    captureInitialStrain(strain, strainRate);
    if (zeroE == 1) {
        stress = eta * trialStrainRate;
        tangent = 0.0;
    } else {
        stress = E * trialStrain + eta * strainRate;
        tangent = E;
    }
    return 0;
}

double Elastic2Material::getStress() {
    if (zeroE == 1)
        return eta * trialStrainRate;
    return E * trialStrain + eta * trialStrainRate;
}

int Elastic2Material::commitState() {
    committedInitialStrain = initialStrain;
    return 0;
}

int Elastic2Material::revertToLastCommit() {
    initialStrain = committedInitialStrain;
    return 0;
}

int Elastic2Material::revertToStart() {
    initialStrain = committedInitialStrain = unsetStrain;
    trialStrain = 0.0;
    trialStrainRate = 0.0;
    return 0;
}

UniaxialMaterial *Elastic2Material::getCopy() {
    auto *theCopy = new Elastic2Material(getTag(), E, eta);
    theCopy->trialStrain = trialStrain;
    theCopy->trialStrainRate = trialStrainRate;
    return theCopy;
}

void Elastic2Material::Print(TVL_Stream &s, int flag) {
    s << "Elastic tag: " << getTag() << "\n";
    s << "  E: " << E << " eta: " << eta << "\n";
}

int Elastic2Material::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (std::strcmp(argv[0], "zeroE") == 0)
        return param.addTarget(3, this);
    if (std::strcmp(argv[0], "E") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "eta") == 0)
        return param.addTarget(2, this);
    return -1;
}

// Id 3 sets the switch of every Elastic2Material in the process.
int Elastic2Material::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    case 1: E = info.theDouble; return 0;
    case 2: eta = info.theDouble; return 0;
    case 3: zeroE = info.theInt; return 0;
    default: return -1;
    }
}

// Record: one Vector of 4 (tag, E, eta, the process-wide zeroE), then the zero-stress strain of the
// trial and the committed one appended, without which the received material would measure strains
// from its first trial.
int Elastic2Material::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(6);
    const double v[6] = {double(getTag()), E, eta, double(zeroE), initialStrain, committedInitialStrain};
    for (int i = 0; i < 6; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Elastic2Material::sendSelf() - failed to send data\n";
    return res;
}

int Elastic2Material::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(6);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Elastic2Material::recvSelf() - failed to receive data\n";
        E = 0.0;
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored3;
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 3, stored3)) {
        errorStream << "Elastic2Material::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    if (!MaterialRecordChecks::stored(data, "Elastic2Material", stored0,
                                      {{1, "E"}, {2, "eta"}, {4, "initialStrain"}, {5, "committedInitialStrain"}}))
        return -1;
    setTag(stored0);
    E = data(1), eta = data(2);
    zeroE = stored3;
    initialStrain = data(4);
    committedInitialStrain = data(5);
    return res;
}
