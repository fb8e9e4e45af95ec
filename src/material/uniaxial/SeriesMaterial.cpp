#include "material/uniaxial/SeriesMaterial.h"

#include "material/uniaxial/ComponentResponses.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"

SeriesMaterial::SeriesMaterial(int tag, int num, UniaxialMaterial **theMaterials, int maxIter, double tol)
    : UniaxialMaterial(tag, 12), trialStrain(0.0), commitStrain(0.0), trialStress(0.0), commitStress(0.0),
      trialTangent(0.0), commitTangent(0.0), maxIterations(maxIter), tolerance(tol), stress(nullptr),
      flex(nullptr), strain(nullptr), initialFlag(false), numMaterials(0), theModels(nullptr) {
    allocate(num);
    for (int i = 0; i < numMaterials; i++)
        theModels[i] = theMaterials[i]->getCopy();
    // start from the series stiffness of the components, so that a degree of freedom held only
    // by this material is not singular at the first iteration
    trialTangent = commitTangent = getInitialTangent();
}

SeriesMaterial::SeriesMaterial()
    : UniaxialMaterial(0, 12), trialStrain(0.0), commitStrain(0.0), trialStress(0.0), commitStress(0.0),
      trialTangent(0.0), commitTangent(0.0), maxIterations(1), tolerance(1.0e-10), stress(nullptr),
      flex(nullptr), strain(nullptr), initialFlag(false), numMaterials(0), theModels(nullptr) {}

SeriesMaterial::~SeriesMaterial() {
    for (int i = 0; i < numMaterials; i++)
        delete theModels[i];
    delete[] theModels;
    delete[] stress;
    delete[] flex;
    delete[] strain;
}

void SeriesMaterial::allocate(int num) {
    numMaterials = num;
    theModels = new UniaxialMaterial *[num];
    stress = new double[num]();
    flex = new double[num]();
    strain = new double[num]();
    for (int i = 0; i < num; i++)
        theModels[i] = nullptr;
}

// Inverse with the limits of the local iteration: tiny values become +-1e12.
double SeriesMaterial::invert(double x) {
    if (std::fabs(x) > 1.0e-12)
        return 1.0 / x;
    return x < 0.0 ? -1.0e12 : 1.0e12;
}

// Newton's method on the common stress s: every pass brings each component to s along its own
// tangent, e_j += (s - s_j) f_j, and moves s by K r, with r = strain - sum (e_j + (s - s_j) f_j) the
// strain the components leave unaccounted for and K = 1 / sum f_j; the passes go on until
// |K r^2| < tolerance and |r| is within 1e-10 of the strains' size (a component on a yield plateau makes
// K, and with it K r^2, vanish at any r), so the components' strains add up to the strain at one
// stress whether or not an outer iteration follows (an imposed strain has none). A trial that does
// not converge within the passes fails.
int SeriesMaterial::setTrialStrain(double newStrain, double strainRate) {
    double dv = newStrain - trialStrain;
    if (std::fabs(dv) < 2.220446049250313e-16)
        return 0;

    trialStrain = newStrain;
    trialStress += trialTangent * dv;  // predictor with the tangent of the previous trial

    const int passes = maxIterations > minimumPasses ? maxIterations : minimumPasses;
    // the stress is carried as trialStress + d, d the part of the corrections below its last bit: on
    // a plateau, where f_j is 1e12, a correction of 1e-18 is a strain of 1e-6
    double d = 0.0;
    for (int iter = 0; iter < passes; iter++) {
        double F = 0.0;
        double S = 0.0;
        double size = std::fabs(trialStrain);
        // the first pass after construction or a revert evaluates the components where they are
        const bool moved = initialFlag;
        for (int j = 0; j < numMaterials; j++) {
            if (initialFlag)
                strain[j] += ((trialStress - stress[j]) + d) * flex[j];
            theModels[j]->setTrialStrain(strain[j], 0.0);
            stress[j] = theModels[j]->getStress();
            flex[j] = invert(theModels[j]->getTangent());
            F += flex[j];
            S += ((trialStress - stress[j]) + d) * flex[j] + strain[j];
            size += std::fabs(strain[j]);
        }
        trialTangent = invert(F);
        double r = trialStrain - S;
        double c = r * trialTangent;
        initialFlag = true;
        d += c;
        double next = trialStress + d;
        d -= next - trialStress;
        trialStress = next;
        if (moved && std::fabs(c * r) < tolerance && std::fabs(r) <= 1.0e-10 * size)
            return 0;
        if (!std::isfinite(trialStress))
            break;
    }
    return -1;
}

double SeriesMaterial::getInitialTangent() {
    if (numMaterials == 0)
        return 0.0;
    double K = theModels[0]->getInitialTangent();
    for (int i = 1; i < numMaterials; i++) {
        double k = theModels[i]->getInitialTangent();
        if (k + K == 0.0)
            return 0.0;
        K = k * K / (k + K);
    }
    return K;
}

int SeriesMaterial::commitState() {
    // The last trial left the component strains one update behind the common stress; bring
    // them to it before their histories are committed.
    if (initialFlag) {
        for (int j = 0; j < numMaterials; j++) {
            strain[j] += (trialStress - stress[j]) * flex[j];
            theModels[j]->setTrialStrain(strain[j], 0.0);
            stress[j] = theModels[j]->getStress();
            flex[j] = invert(theModels[j]->getTangent());
        }
    }
    commitStrain = trialStrain;
    commitStress = trialStress;
    commitTangent = trialTangent;
    int err = 0;
    for (int i = 0; i < numMaterials; i++)
        err += theModels[i]->commitState();
    return err;
}

int SeriesMaterial::revertToLastCommit() {
    trialStrain = commitStrain;
    trialStress = commitStress;
    trialTangent = commitTangent;
    int err = 0;
    for (int i = 0; i < numMaterials; i++) {
        err += theModels[i]->revertToLastCommit();
        strain[i] = theModels[i]->getStrain();
        stress[i] = theModels[i]->getStress();
        flex[i] = invert(theModels[i]->getTangent());
    }
    // The arrays now hold the committed component states, which the commit brought to the
    // committed stress: they are consistent with the trial stress, so the next trial repeats
    // exactly the first trial after the commit.
    initialFlag = true;
    return err;
}

int SeriesMaterial::revertToStart() {
    int err = 0;
    for (int i = 0; i < numMaterials; i++) {
        err += theModels[i]->revertToStart();
        strain[i] = stress[i] = flex[i] = 0.0;
    }
    // the whole state goes back to the virgin one, trial values included
    trialStrain = commitStrain = 0.0;
    trialStress = commitStress = 0.0;
    trialTangent = commitTangent = getInitialTangent();
    initialFlag = false;
    return err;
}

UniaxialMaterial *SeriesMaterial::getCopy() {
    auto *theCopy = new SeriesMaterial(getTag(), numMaterials, theModels, maxIterations, tolerance);
    theCopy->commitStrain = commitStrain;
    theCopy->commitStress = commitStress;
    theCopy->commitTangent = commitTangent;
    theCopy->initialFlag = initialFlag;
    for (int i = 0; i < numMaterials; i++) {
        theCopy->strain[i] = strain[i];
        theCopy->stress[i] = stress[i];
        theCopy->flex[i] = flex[i];
    }
    // the copy's trial state is its committed one
    theCopy->trialStrain = commitStrain;
    theCopy->trialStress = commitStress;
    theCopy->trialTangent = commitTangent;
    return theCopy;
}

void SeriesMaterial::Print(TVL_Stream &s, int flag) {
    s << "\nSeriesMaterial, tag: " << getTag() << "\n";
    s << "\tUniaxial Componenets" << "\n";
    for (int i = 0; i < numMaterials; i++)
        s << "\t\tUniaxial Material, tag: " << theModels[i]->getTag() << "\n";
}

Response *SeriesMaterial::setResponse(const char **argv, int argc, TVL_Stream &output) {
    return setComponentMaterialResponse(*this, theModels, numMaterials, "strains", "eps11", argv, argc,
                                        output);
}

int SeriesMaterial::getResponse(int responseID, Information &info) {
    if (responseID != 100)
        return UniaxialMaterial::getResponse(responseID, info);
    static Vector values(0);
    if (values.Size() != numMaterials)
        values.resize(numMaterials);  // sized once per component count
    for (int i = 0; i < numMaterials; i++)
        values(i) = strain[i];
    return info.setVector(values);
}

// Record: a Vector of 5 (tag, count, the consistency flag, iteration limit, tolerance) with the
// committed strain, stress and tangent appended; an ID of the components' class tags then
// database tags; then each component's own record. On receipt the component arrays are read back
// from the received components, as after a revert.
int SeriesMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(8);
    const double v[8] = {double(getTag()), double(numMaterials), initialFlag ? 1.0 : 0.0, double(maxIterations),
                         tolerance, commitStrain, commitStress, commitTangent};
    for (int i = 0; i < 8; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "SeriesMaterial::sendSelf -- failed to send data Vector\n";
        return res;
    }
    ID classTags(2 * numMaterials);
    for (int i = 0; i < numMaterials; i++) {
        classTags(i) = theModels[i]->getClassTag();
        int dbTag = theModels[i]->getDbTag();
        if (dbTag == 0) {
            dbTag = theChannel.getDbTag();
            if (dbTag != 0)
                theModels[i]->setDbTag(dbTag);
        }
        classTags(i + numMaterials) = dbTag;
    }
    res = theChannel.sendID(getDbTag(), commitTag, classTags);
    if (res < 0) {
        errorStream << "SeriesMaterial::sendSelf -- failed to send classTags ID\n";
        return res;
    }
    for (int i = 0; i < numMaterials; i++) {
        res = theModels[i]->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << "SeriesMaterial::sendSelf -- failed to send UniaxialMaterial: " << i << "\n";
            return res;
        }
    }
    return res;
}

int SeriesMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(8);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "SeriesMaterial::recvSelf -- failed to receive data Vector\n";
        return res;
    }
    // a count is checked before it sizes anything; the tag and the iteration limit are ints
    int n, tag, iterations;
    if (!RecordChecks::storedInt(data, 1, n, 0, 1 << 20) || !RecordChecks::storedInt(data, 0, tag) ||
        !RecordChecks::storedInt(data, 3, iterations)) {
        errorStream << "SeriesMaterial::recvSelf -- failed to allocate UniaxialMaterial array\n";
        return -1;
    }
    bool initial;
    if (!RecordChecks::storedFlag(data, 2, initial)) {
        errorStream << "SeriesMaterial::recvSelf -- failed to allocate UniaxialMaterial array\n";
        return -1;
    }
    if (!MaterialRecordChecks::stored(data, "SeriesMaterial", tag,
                                      {{4, "tolerance", RecordChecks::positive}, {5, "commitStrain"},
                                       {6, "commitStress"}, {7, "commitTangent"}}))
        return -1;
    ID classTags(2 * n);
    res = theChannel.recvID(getDbTag(), commitTag, classTags);
    if (res < 0) {
        errorStream << "SeriesMaterial::recvSelf -- failed to receive classTags ID\n";
        return res;
    }
    setTag(tag);
    maxIterations = iterations;
    tolerance = data(4);
    commitStrain = data(5), commitStress = data(6), commitTangent = data(7);
    if (n != numMaterials) {
        for (int i = 0; i < numMaterials; i++)
            delete theModels[i];
        delete[] theModels;
        delete[] stress;
        delete[] flex;
        delete[] strain;
        allocate(n);
    }
    for (int i = 0; i < n; i++) {
        if (theModels[i] == nullptr || theModels[i]->getClassTag() != classTags(i)) {
            delete theModels[i];
            theModels[i] = theBroker.getNewUniaxialMaterial(classTags(i));
            if (theModels[i] == nullptr) {
                errorStream << "SeriesMaterial::recvSelf -- failed to get a newUniaxialMaterial\n";
                return -1;
            }
        }
        theModels[i]->setDbTag(classTags(i + n));
        res = theModels[i]->recvSelf(commitTag, theChannel, theBroker);
        if (res < 0) {
            errorStream << "SeriesMaterial::recvSelf -- failed to receive UniaxialMaterial: " << i << "\n";
            return res;
        }
    }
    revertToLastCommit();
    initialFlag = initial;
    return res;
}
