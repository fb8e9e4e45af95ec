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
      flex(nullptr), strain(nullptr), committedStrain(nullptr), start(nullptr), startFlex(nullptr), step(nullptr),
      initialFlag(false), numMaterials(0), theModels(nullptr) {
    // a copy that cannot be made (out of memory) takes the copies and arrays made before it along
    try {
        allocate(num);
        for (int i = 0; i < numMaterials; i++)
            theModels[i] = theMaterials[i]->getCopy();
    } catch (...) {
        release();
        throw;
    }
    // start from the series stiffness of the components, so that a degree of freedom held only
    // by this material is not singular at the first iteration
    trialTangent = commitTangent = getInitialTangent();
}

SeriesMaterial::SeriesMaterial()
    : UniaxialMaterial(0, 12), trialStrain(0.0), commitStrain(0.0), trialStress(0.0), commitStress(0.0),
      trialTangent(0.0), commitTangent(0.0), maxIterations(1), tolerance(1.0e-10), stress(nullptr),
      flex(nullptr), strain(nullptr), committedStrain(nullptr), start(nullptr), startFlex(nullptr), step(nullptr),
      initialFlag(false), numMaterials(0), theModels(nullptr) {}

SeriesMaterial::~SeriesMaterial() { release(); }

void SeriesMaterial::release() {
    if (theModels != nullptr)
        for (int i = 0; i < numMaterials; i++)
            delete theModels[i];
    delete[] theModels;
    delete[] stress;
    delete[] flex;
    delete[] strain;
    delete[] committedStrain;
    delete[] start;
    delete[] startFlex;
    delete[] step;
    theModels = nullptr;
    stress = flex = strain = committedStrain = start = startFlex = step = nullptr;
}

void SeriesMaterial::allocate(int num) {
    numMaterials = num;
    theModels = new UniaxialMaterial *[num]();
    stress = new double[num]();
    flex = new double[num]();
    strain = new double[num]();
    committedStrain = new double[num]();
    start = new double[num]();
    startFlex = new double[num]();
    step = new double[num]();
    for (int i = 0; i < num; i++)
        theModels[i] = nullptr;
}

// Inverse with the limits of the local iteration: tiny values become +-1e12.
double SeriesMaterial::invert(double x) {
    if (std::fabs(x) > 1.0e-12)
        return 1.0 / x;
    return x < 0.0 ? -1.0e12 : 1.0e12;
}

// Newton's method on the component strains e_j and the common stress s, for s_j(e_j) = s and
// sum e_j = strain: with f_j = 1 / t_j, the step is ds = K (strain - sum (e_j + (s - s_j) f_j)),
// K = 1 / sum f_j, and de_j = (s + ds - s_j) f_j. A step is taken whole when it lowers the strain
// residuals sum ((s_j - s) f_j)^2 + (strain - sum e_j)^2 (weighed with the f_j of its start) and
// halved until it does otherwise, since a component that unloads from a yielding state is far
// stiffer than its tangent says and a whole step would overshoot. The trial converges when the
// strains add up and every component carries s, each within the tolerance of the state's size,
// so that an imposed strain, which no outer iteration follows, is met at one stress. A trial that
// does not converge within the passes fails.
int SeriesMaterial::setTrialStrain(double newStrain, double strainRate) {
    double dv = newStrain - trialStrain;
    if (std::fabs(dv) < 2.220446049250313e-16)
        return 0;

    trialStrain = newStrain;
    // the components at their strains: after a commit or a revert the arrays hold their states,
    // before the first trial the flexibilities are still to be formed
    if (!initialFlag) {
        for (int j = 0; j < numMaterials; j++) {
            theModels[j]->setTrialStrain(strain[j], 0.0);
            stress[j] = theModels[j]->getStress();
            flex[j] = invert(theModels[j]->getTangent());
        }
        initialFlag = true;
    }
    trialStress += trialTangent * dv;  // predictor with the tangent of the previous trial

    const double rel = tolerance < 1.0e-6 ? tolerance : 1.0e-6;
    const int passes = maxIterations > minimumPasses ? maxIterations : minimumPasses;
    auto residual = [this](const double *weights) {
        double sum = 0.0, m = trialStrain;
        for (int j = 0; j < numMaterials; j++) {
            const double rj = (stress[j] - trialStress) * weights[j];
            m -= strain[j];
            sum += rj * rj;
        }
        return sum + m * m;
    };
    for (int iter = 0; iter < passes; iter++) {
        double F = 0.0, S = 0.0, size = std::fabs(trialStrain), gap = 0.0, scale = std::fabs(trialStress);
        for (int j = 0; j < numMaterials; j++) {
            F += flex[j];
            S += strain[j];
            size += std::fabs(strain[j]);
            gap = std::fmax(gap, std::fabs(stress[j] - trialStress));
            scale = std::fmax(scale, std::fabs(stress[j]));
        }
        const double mismatch = trialStrain - S;
        trialTangent = invert(F);
        if (std::fabs(mismatch) <= rel * size && gap <= rel * scale)
            return 0;
        if (!std::isfinite(trialStress) || !std::isfinite(S))
            break;
        // the Newton step, with the differences s - s_j formed before ds is added to them
        double r = mismatch;
        for (int j = 0; j < numMaterials; j++)
            r -= (trialStress - stress[j]) * flex[j];
        const double ds = r * trialTangent;
        for (int j = 0; j < numMaterials; j++) {
            start[j] = strain[j];
            startFlex[j] = flex[j];
            step[j] = ((trialStress - stress[j]) + ds) * flex[j];
        }
        const double s0 = trialStress;
        const double before = residual(startFlex);
        double lambda = 1.0;
        for (int cut = 0;; cut++) {
            trialStress = s0 + lambda * ds;
            for (int j = 0; j < numMaterials; j++) {
                strain[j] = start[j] + lambda * step[j];
                theModels[j]->setTrialStrain(strain[j], 0.0);
                stress[j] = theModels[j]->getStress();
                flex[j] = invert(theModels[j]->getTangent());
            }
            if (cut == 30 || residual(startFlex) < before)
                break;
            lambda *= 0.5;
        }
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
    // the trial left the components at the common stress: their states are committed as they are
    for (int j = 0; j < numMaterials; j++)
        committedStrain[j] = strain[j];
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
    // a law that keeps no committed strain of its own (an elastic one) still holds the strain of
    // the trial given up: each component is put back at the strain the series committed, so the
    // arrays and the components are those that the commit left, and the next trial repeats the
    // first trial after the commit
    for (int i = 0; i < numMaterials; i++) {
        err += theModels[i]->revertToLastCommit();
        strain[i] = committedStrain[i];
        theModels[i]->setTrialStrain(strain[i], 0.0);
        stress[i] = theModels[i]->getStress();
        flex[i] = invert(theModels[i]->getTangent());
    }
    initialFlag = true;
    return err;
}

int SeriesMaterial::revertToStart() {
    int err = 0;
    for (int i = 0; i < numMaterials; i++) {
        err += theModels[i]->revertToStart();
        strain[i] = stress[i] = flex[i] = committedStrain[i] = 0.0;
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
    for (int i = 0; i < numMaterials; i++)
        theCopy->committedStrain[i] = committedStrain[i];
    // the copy's trial state is its committed one, its components at the committed strains
    theCopy->revertToLastCommit();
    theCopy->initialFlag = initialFlag;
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
// database tags; then each component's own record; last a Vector of the first Vector's 8 entries
// and the components' committed strains. On receipt the components are put at those strains, as after a revert.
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
    // 8 + n entries: the leading 8 again, so that its size differs from the first Vector's
    if (numMaterials > 0) {
        Vector strains(8 + numMaterials);
        for (int i = 0; i < 8; i++)
            strains(i) = data(i);
        for (int i = 0; i < numMaterials; i++)
            strains(8 + i) = committedStrain[i];
        res = theChannel.sendVector(getDbTag(), commitTag, strains);
        if (res < 0) {
            errorStream << "SeriesMaterial::sendSelf -- failed to send the component strains\n";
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
        release();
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
    // A record written before the components' committed strains joined it ends here: the
    // components then start from the strains they restored themselves.
    Vector strains(8 + n);
    bool strainsSent = false;
    if (n > 0 && theChannel.recvVector(getDbTag(), commitTag, strains) >= 0) {
        for (int i = 0; i < n; i++)
            if (!std::isfinite(strains(8 + i))) {
                errorStream << "SeriesMaterial::recvSelf -- the committed strain of component " << i
                            << " is not a finite number\n";
                return -1;
            }
        strainsSent = true;
    }
    for (int i = 0; i < n; i++)
        committedStrain[i] = strainsSent ? strains(8 + i) : theModels[i]->getStrain();
    revertToLastCommit();
    initialFlag = initial;
    return res;
}
