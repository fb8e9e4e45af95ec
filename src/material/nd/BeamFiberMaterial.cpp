/*
 * Reduces a six-component material law to the three strains of a beam fiber by solving for the
 * other three so that their stresses vanish. setTrialStrain runs that iteration and leaves the
 * wrapped law at the solved strain; getStress and getTangent then read the law where it stands, so
 * they answer for the last trial. The condensed strains exist as a trial and a committed set, and
 * the commit and revert methods move them together with the wrapped law. The send and receive
 * methods carry the committed set and the wrapped law's own record.
 */
#include "material/nd/BeamFiberMaterial.h"

#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/WrappedMaterialRecord.h"
#include "material/nd/StaticCondensation.h"
#include "material/MaterialRecordChecks.h"

// Positions in the six-component order 11, 22, 33, 12, 23, 31. The kept list fixes the order of
// this class's strain, stress and tangent: entry 1 here is entry 3 of the wrapped law.
static const condensation::Split &split() {
    static const condensation::Split sp = {3, {0, 3, 5}, 3, {1, 2, 4}};
    return sp;
}

BeamFiberMaterial::BeamFiberMaterial(int tag, NDMaterial &material)
    : NDMaterial(tag, 2002), theMaterial(nullptr), strain(3), stress(3), tangent(3, 3), eps6(6) {
    trialCond[0] = commitCond[0] = 0.0;
    trialCond[1] = commitCond[1] = 0.0;
    trialCond[2] = commitCond[2] = 0.0;
    theMaterial = material.getCopy("ThreeDimensional");
    // split() indexes up to component 5, so a law of another order cannot be wrapped; the process
    // ends here instead of leaving a half-built object.
    if (theMaterial == nullptr || theMaterial->getOrder() != 6) {
        errorStream << "BeamFiberMaterial::BeamFiberMaterial -- failed to get copy of material\n";
        exit(-1);
    }
}

BeamFiberMaterial::~BeamFiberMaterial() { delete theMaterial; }

BeamFiberMaterial::BeamFiberMaterial()
    : NDMaterial(0, 2002), theMaterial(nullptr), strain(3), stress(3), tangent(3, 3), eps6(6) {
    trialCond[0] = commitCond[0] = 0.0;
    trialCond[1] = commitCond[1] = 0.0;
    trialCond[2] = commitCond[2] = 0.0;
}

// The empty form has no wrapped law until recvSelf, hence the zero density.
double BeamFiberMaterial::getRho() { return theMaterial != nullptr ? theMaterial->getRho() : 0.0; }

int BeamFiberMaterial::setTrialStrain(const Vector &e) {
    for (int i = 0; i < 3; i++)
        strain(i) = e(i);
    // trialCond goes in as the previous trial, commit or revert left it, and holds the condensed
    // strains of this trial afterwards. eps6 is the full strain tried, kept as a member so that
    // the message below can show it.
    condensation::Outcome r = condensation::iterate(*theMaterial, split(), &strain(0), trialCond, 25, eps6);
    if (r.status == -1) {
        errorStream << "BeamFiberMaterial::setTrialStrain - setStrain failed in material with strain " << eps6;
        return -1;
    }
    if (r.status != 0) {
        errorStream << "BeamFiberMaterial::setTrialStrain - the condensed stresses did not vanish after " << r.passes
                    << " passes (residual " << r.residual << ")\n";
        return -1;
    }
    return 0;
}

// Nothing is cached between calls: the kept components are picked afresh from the wrapped law, so
// stress(1) is its entry 3 and stress(2) its entry 5.
const Vector &BeamFiberMaterial::getStress() {
    const Vector &sig = theMaterial->getStress();
    const condensation::Split &sp = split();
    for (int i = 0; i < sp.nKept; i++)
        stress(i) = sig(sp.kept[i]);
    return stress;
}

const Matrix &BeamFiberMaterial::getTangent() {
    // With k for kept and c for condensed, the result is Dkk - Dkc inv(Dcc) Dck, which needs an
    // invertible Dcc. getInitialTangent fills the same matrix, so a reference from one call shows
    // the other's values after the next.
    if (!condensation::condenseTangent(theMaterial->getTangent(), split(), tangent))
        errorStream << "BeamFiberMaterial::getTangent - singular condensed block\n";
    return tangent;
}

// The condensed tangent of the unloaded wrapped law.
const Matrix &BeamFiberMaterial::getInitialTangent() {
    if (!condensation::condenseTangent(theMaterial->getInitialTangent(), split(), tangent))
        errorStream << "BeamFiberMaterial::getInitialTangent - singular condensed block\n";
    return tangent;
}

int BeamFiberMaterial::commitState() {
    // The condensed strains and the wrapped law must commit together; otherwise the next iteration
    // would pair strains of one state with the history of another.
    for (int i = 0; i < 3; i++)
        commitCond[i] = trialCond[i];
    return theMaterial->commitState();
}

int BeamFiberMaterial::revertToLastCommit() {
    for (int i = 0; i < 3; i++)
        trialCond[i] = commitCond[i];
    return theMaterial->revertToLastCommit();
}

int BeamFiberMaterial::revertToStart() {
    for (int i = 0; i < 3; i++)
        trialCond[i] = commitCond[i] = 0.0;
    strain.Zero();
    return theMaterial->revertToStart();
}

// The reduction copies itself for its own layout word only; "TimoshenkoFiber" is a request that the
// base's default copy of a three-dimensional law answers.
NDMaterial *BeamFiberMaterial::getCopy(const char *type) {
    if (strcmp(type, "BeamFiber") == 0)
        return getCopy();
    return nullptr;
}

NDMaterial *BeamFiberMaterial::getCopy() {
    BeamFiberMaterial *c = new BeamFiberMaterial(getTag(), *theMaterial);
    // The constructor copies the wrapped law but zeroes both condensed sets, so they are carried
    // over here.
    for (int i = 0; i < 3; i++) {
        c->trialCond[i] = trialCond[i];
        c->commitCond[i] = commitCond[i];
    }
    return c;
}

void BeamFiberMaterial::Print(TVL_Stream &s, int flag) {
    s << "BeamFiberMaterial, tag: " << getTag() << "\n"
      << "\tWrapped material: " << (theMaterial != nullptr ? theMaterial->getTag() : 0) << "\n";
    if (theMaterial != nullptr)
        theMaterial->Print(s, flag);
}

static const WrappedMaterialRecord::Texts &recordTexts() {
    static const WrappedMaterialRecord::NamedTexts texts("BeamFiberMaterial", WrappedMaterialRecord::IdData);
    return texts.get();
}

// Record: the wrapped law's identity, a Vector of the committed condensed strains, then the wrapped law's own record.
// The imposed strains are the wrapped law's own components, so they are taken back from it.
int BeamFiberMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector values(3);
    values(0) = commitCond[0];
    values(1) = commitCond[1];
    values(2) = commitCond[2];
    int result = 0;
    WrappedMaterialRecord::send(*this, theMaterial, &values, commitTag, theChannel, recordTexts(), result);
    return result;
}

int BeamFiberMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector values(3);
    int result = 0;
    if (WrappedMaterialRecord::recv(*this, theMaterial, &values, commitTag, theChannel, theBroker, recordTexts(),
                                    result) != 0)
        return result;
    if (theMaterial->getOrder() != 6) {  // the constructor wraps a three-dimensional copy
        errorStream << recordTexts().recvMaterial;
        return -1;
    }
    // Checked before the assignments below, so a non-finite entry never reaches the condensed
    // strains.
    if (!RecordChecks::finiteEntries(values, "BeamFiberMaterial", getTag(), "condensed strain"))
        return -1;
    // Trial and committed values are made equal, as they are just after a commit.
    trialCond[0] = commitCond[0] = values(0);
    trialCond[1] = commitCond[1] = values(1);
    trialCond[2] = commitCond[2] = values(2);
    // Inverse of the kept mapping: strain(1) comes from entry 3 of the six. The size test keeps
    // the indexes within the vector.
    const Vector &e = theMaterial->getStrain();
    if (e.Size() == 6)
        for (int i = 0; i < 3; i++)
            strain(i) = e(split().kept[i]);
    return result;
}
