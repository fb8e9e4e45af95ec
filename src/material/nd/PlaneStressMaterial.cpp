/*
 * Runs a three-dimensional law under plane stress by solving for the three out-of-plane strains
 * that make their stresses vanish. Each trial strain starts the shared condensation iteration,
 * which drives the wrapped law and keeps the solved strains in trialCond; getStress and getTangent
 * then read the law in the state that iteration left, so they belong after a successful
 * setTrialStrain. The solved strains are state of this class, so commit, revert, copy and record
 * handling must move them together with the wrapped law's own state.
 */
#include "material/nd/PlaneStressMaterial.h"

#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/WrappedMaterialRecord.h"
#include "material/nd/StaticCondensation.h"
#include "material/MaterialRecordChecks.h"

static const condensation::Split &split() {
    // Three components are kept (0, 1, 3) and three condensed (2, 4, 5). The order of the second
    // list fixes the meaning of trialCond and commitCond: index 0 is component 2, index 1 is
    // component 4 and index 2 is component 5.
    static const condensation::Split sp = {3, {0, 1, 3}, 3, {2, 4, 5}};
    return sp;
}

PlaneStressMaterial::PlaneStressMaterial(int tag, NDMaterial &material)
    : NDMaterial(tag, 2000), theMaterial(nullptr), strain(3), stress(3), tangent(3, 3), eps6(6) {
    trialCond[0] = commitCond[0] = 0.0;
    trialCond[1] = commitCond[1] = 0.0;
    trialCond[2] = commitCond[2] = 0.0;
    theMaterial = material.getCopy("ThreeDimensional");
    // The split addresses components up to 5, so a copy of any order but 6 cannot be used and ends
    // the program here.
    if (theMaterial == nullptr || theMaterial->getOrder() != 6) {
        errorStream << "PlaneStressMaterial::PlaneStressMaterial -- failed to get copy of material\n";
        exit(-1);
    }
}

PlaneStressMaterial::~PlaneStressMaterial() { delete theMaterial; }

PlaneStressMaterial::PlaneStressMaterial()
    : NDMaterial(0, 2000), theMaterial(nullptr), strain(3), stress(3), tangent(3, 3), eps6(6) {
    trialCond[0] = commitCond[0] = 0.0;
    trialCond[1] = commitCond[1] = 0.0;
    trialCond[2] = commitCond[2] = 0.0;
}

double PlaneStressMaterial::getRho() { return theMaterial != nullptr ? theMaterial->getRho() : 0.0; }

int PlaneStressMaterial::setTrialStrain(const Vector &e) {
    for (int i = 0; i < 3; i++)
        strain(i) = e(i);
    // The imposed strains are handed over as a plain array starting at strain(0), and trialCond as
    // an array the solver works on in place. At most 25 passes are made; eps6 is the full
    // six-component strain, which is why the failure message below prints it.
    condensation::Outcome r = condensation::iterate(*theMaterial, split(), &strain(0), trialCond, 25, eps6);
    if (r.status == -1) {
        errorStream << "PlaneStressMaterial::setTrialStrain() - setTrialStrain in material failed with strain " << eps6;
        return -1;
    }
    // Status -1 means the wrapped law itself refused a strain; any other nonzero status means the
    // passes ended without convergence. The caller gets -1 for both and can tell them apart only
    // by the message.
    if (r.status != 0) {
        errorStream << "PlaneStressMaterial::setTrialStrain - the condensed stresses did not vanish after " << r.passes
                    << " passes (residual " << r.residual << ")\n";
        return -1;
    }
    return 0;
}

const Vector &PlaneStressMaterial::getStress() {
    const Vector &sig = theMaterial->getStress();
    const condensation::Split &sp = split();
    for (int i = 0; i < sp.nKept; i++)
        stress(i) = sig(sp.kept[i]);
    return stress;
}

const Matrix &PlaneStressMaterial::getTangent() {
    // Static condensation takes from the kept block the part carried by the condensed strains, Dkk
    // - Dkc * inverse(Dcc) * Dck. It needs an invertible 3 by 3 condensed block, and a false
    // return reports that this was not so.
    if (!condensation::condenseTangent(theMaterial->getTangent(), split(), tangent))
        errorStream << "PlaneStressMaterial::getTangent - singular condensed block\n";
    return tangent;
}

// The condensed tangent of the unloaded wrapped law.
const Matrix &PlaneStressMaterial::getInitialTangent() {
    if (!condensation::condenseTangent(theMaterial->getInitialTangent(), split(), tangent))
        errorStream << "PlaneStressMaterial::getInitialTangent - singular condensed block\n";
    return tangent;
}

int PlaneStressMaterial::commitState() {
    // The solved strains are committed along with the law; otherwise a later revert would pair the
    // law's new state with older out-of-plane strains.
    for (int i = 0; i < 3; i++)
        commitCond[i] = trialCond[i];
    return theMaterial->commitState();
}

int PlaneStressMaterial::revertToLastCommit() {
    // Drops whatever the last iteration left in trialCond, including the values of a step that was
    // refused.
    for (int i = 0; i < 3; i++)
        trialCond[i] = commitCond[i];
    return theMaterial->revertToLastCommit();
}

int PlaneStressMaterial::revertToStart() {
    for (int i = 0; i < 3; i++)
        trialCond[i] = commitCond[i] = 0.0;
    strain.Zero();
    return theMaterial->revertToStart();
}

NDMaterial *PlaneStressMaterial::getCopy(const char *type) {
    return getCopy();
}

NDMaterial *PlaneStressMaterial::getCopy() {
    // The constructor copies the wrapped law but sets the condensed strains to zero, so both sets
    // are carried over by hand below.
    PlaneStressMaterial *c = new PlaneStressMaterial(getTag(), *theMaterial);
    for (int i = 0; i < 3; i++) {
        c->trialCond[i] = trialCond[i];
        c->commitCond[i] = commitCond[i];
    }
    return c;
}

void PlaneStressMaterial::Print(TVL_Stream &s, int flag) {
    s << "General Plane Stress Material \n" << " Tag: " << getTag() << "\n" << "using the 3D material : \n";
    if (theMaterial != nullptr)
        theMaterial->Print(s, flag);
}

static const WrappedMaterialRecord::Texts &recordTexts() {
    static const WrappedMaterialRecord::NamedTexts texts("PlaneStressMaterial", WrappedMaterialRecord::IdData);
    return texts.get();
}

// Record: the wrapped law's identity, a Vector of the committed condensed strains, then the wrapped law's own record.
// The imposed strains are the wrapped law's own components, so they are taken back from it.
int PlaneStressMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector values(3);
    // The record order differs from the member order: components 2, 5, 4 instead of 2, 4, 5.
    // Committed strains (0.1, 0.2, 0.3) are sent as (0.1, 0.3, 0.2), and recvSelf undoes the same
    // exchange, so the two must change together.
    values(0) = commitCond[0];
    values(1) = commitCond[2];
    values(2) = commitCond[1];
    int result = 0;
    WrappedMaterialRecord::send(*this, theMaterial, &values, commitTag, theChannel, recordTexts(), result);
    return result;
}

int PlaneStressMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector values(3);
    int result = 0;
    if (WrappedMaterialRecord::recv(*this, theMaterial, &values, commitTag, theChannel, theBroker, recordTexts(),
                                    result) != 0)
        return result;
    if (theMaterial->getOrder() != 6) {  // the constructor wraps a three-dimensional copy
        errorStream << recordTexts().recvMaterial;
        return -1;
    }
    // Checked before anything is stored, so a record with a non-finite entry leaves the condensed
    // strains as they were.
    if (!RecordChecks::finiteEntries(values, "PlaneStressMaterial", getTag(), "condensed strain"))
        return -1;
    // Trial and committed values start out equal, because the record holds just the committed
    // ones.
    trialCond[0] = commitCond[0] = values(0);
    trialCond[2] = commitCond[2] = values(1);
    trialCond[1] = commitCond[1] = values(2);
    const Vector &e = theMaterial->getStrain();
    if (e.Size() == 6)
        for (int i = 0; i < 3; i++)
            strain(i) = e(split().kept[i]);
    return result;
}
