/*
 * Runs a three-dimensional law for a plate fiber: five strains are imposed and the
 * through-thickness strain is solved so that its stress vanishes. setTrialStrain runs the shared
 * condensation iteration on the owned law, and the stress and tangent methods then reduce the
 * law's six-component answers to five. The one solved strain is kept in a trial and a committed
 * version, which follow the wrapped law through commit, revert, copying and the send and receive
 * pair.
 */
#include "material/nd/PlateFiberMaterial.h"

#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/WrappedMaterialRecord.h"
#include "material/nd/StaticCondensation.h"
#include "material/MaterialRecordChecks.h"

static const condensation::Split &split() {
    // Component 2 is the one condensed; the transverse shears 4 and 5 stay imposed. Plate index 3
    // therefore reads component 4 and plate index 4 reads component 5, in strains, stresses and
    // tangent alike.
    static const condensation::Split sp = {5, {0, 1, 3, 4, 5}, 1, {2}};
    return sp;
}

PlateFiberMaterial::PlateFiberMaterial(int tag, NDMaterial &material)
    : NDMaterial(tag, 2001), theMaterial(nullptr), strain(5), stress(5), tangent(5, 5), eps6(6) {
    trialCond[0] = commitCond[0] = 0.0;
    theMaterial = material.getCopy("ThreeDimensional");
    // Kept index 5 exists only in a six-component law, hence the order test even when a copy was
    // obtained.
    if (theMaterial == nullptr || theMaterial->getOrder() != 6) {
        errorStream << "PlateFiberMaterial::PlateFiberMaterial -- failed to get copy of material\n";
        exit(-1);
    }
}

PlateFiberMaterial::~PlateFiberMaterial() { delete theMaterial; }

PlateFiberMaterial::PlateFiberMaterial()
    : NDMaterial(0, 2001), theMaterial(nullptr), strain(5), stress(5), tangent(5, 5), eps6(6) {
    trialCond[0] = commitCond[0] = 0.0;
}

double PlateFiberMaterial::getRho() { return theMaterial != nullptr ? theMaterial->getRho() : 0.0; }

int PlateFiberMaterial::setTrialStrain(const Vector &e) {
    for (int i = 0; i < 5; i++)
        strain(i) = e(i);
    // The solver gets the five imposed strains as a plain array and trialCond as its one unknown,
    // with a limit of 10 passes. The wrapped law is driven directly, so after a refused step it
    // may stand at an unconverged trial state until the next trial strain or a revert.
    condensation::Outcome r = condensation::iterate(*theMaterial, split(), &strain(0), trialCond, 10, eps6);
    if (r.status == -1) {
        errorStream << "PlateFiberMaterial::setTrialStrain - material failed in setTrialStrain() with strain " << eps6;
        return -1;
    }
    // The law accepted its strains but the thickness stress stayed above the tolerance; the pass
    // count and the residual show how far the iteration got.
    if (r.status != 0) {
        errorStream << "PlateFiberMaterial::setTrialStrain - the condensed stresses did not vanish after " << r.passes
                    << " passes (residual " << r.residual << ")\n";
        return -1;
    }
    return 0;
}

const Vector &PlateFiberMaterial::getStress() {
    const Vector &sig = theMaterial->getStress();
    const condensation::Split &sp = split();
    for (int i = 0; i < sp.nKept; i++)
        stress(i) = sig(sp.kept[i]);
    return stress;
}

const Matrix &PlateFiberMaterial::getTangent() {
    // With a single condensed component the reduction is D(i, j) - D(i, 2) * D(2, j) / D(2, 2).
    // For D(0, 0) = 4, D(0, 2) = D(2, 0) = 2 and D(2, 2) = 4, the plate entry (0, 0) is 4 - 2 * 2
    // / 4 = 3. The division is why a zero D(2, 2) counts as singular.
    if (!condensation::condenseTangent(theMaterial->getTangent(), split(), tangent))
        errorStream << "PlateFiberMaterial::getTangent - singular condensed block\n";
    return tangent;
}

// The condensed tangent of the unloaded wrapped law.
const Matrix &PlateFiberMaterial::getInitialTangent() {
    if (!condensation::condenseTangent(theMaterial->getInitialTangent(), split(), tangent))
        errorStream << "PlateFiberMaterial::getInitialTangent - singular condensed block\n";
    return tangent;
}

int PlateFiberMaterial::commitState() {
    for (int i = 0; i < 1; i++)
        commitCond[i] = trialCond[i];
    return theMaterial->commitState();
}

int PlateFiberMaterial::revertToLastCommit() {
    // Restores the thickness strain that belongs to the law's committed state, so the two stay a
    // matching pair.
    for (int i = 0; i < 1; i++)
        trialCond[i] = commitCond[i];
    return theMaterial->revertToLastCommit();
}

// eps33 goes back to 0; the stored plate-fiber strain stays until the next trial strain.
int PlateFiberMaterial::revertToStart() {
    trialCond[0] = commitCond[0] = 0.0;
    return theMaterial->revertToStart();
}

NDMaterial *PlateFiberMaterial::getCopy(const char *type) {
    return getCopy();
}

NDMaterial *PlateFiberMaterial::getCopy() {
    // A new object starts with a thickness strain of zero, while the wrapped copy comes from the
    // current law, so the solved strains are transferred separately.
    PlateFiberMaterial *c = new PlateFiberMaterial(getTag(), *theMaterial);
    for (int i = 0; i < 1; i++) {
        c->trialCond[i] = trialCond[i];
        c->commitCond[i] = commitCond[i];
    }
    return c;
}

void PlateFiberMaterial::Print(TVL_Stream &s, int flag) {
    s << "General Plate Fiber Material \n" << " Tag: " << getTag() << "\n" << "using the 3D material : \n";
    if (theMaterial != nullptr)
        theMaterial->Print(s, flag);
}

static const WrappedMaterialRecord::Texts &recordTexts() {
    static const WrappedMaterialRecord::NamedTexts texts("PlateFiberMaterial", WrappedMaterialRecord::IdData);
    return texts.get();
}

// Record: the wrapped law's identity, a Vector of the committed condensed strain, then the wrapped law's own record.
// The imposed strains are the wrapped law's own components, so they are taken back from it.
int PlateFiberMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector values(1);
    // The trial value is not sent; the receiver sets both versions from this committed one.
    values(0) = commitCond[0];
    int result = 0;
    WrappedMaterialRecord::send(*this, theMaterial, &values, commitTag, theChannel, recordTexts(), result);
    return result;
}

int PlateFiberMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector values(1);
    int result = 0;
    if (WrappedMaterialRecord::recv(*this, theMaterial, &values, commitTag, theChannel, theBroker, recordTexts(),
                                    result) != 0)
        return result;
    if (theMaterial->getOrder() != 6) {  // the constructor wraps a three-dimensional copy
        errorStream << recordTexts().recvMaterial;
        return -1;
    }
    // A non-finite thickness strain is refused here, before it can become the committed state that
    // later reverts return to.
    if (!RecordChecks::finiteEntries(values, "PlateFiberMaterial", getTag(), "condensed strain"))
        return -1;
    trialCond[0] = commitCond[0] = values(0);
    const Vector &e = theMaterial->getStrain();
    // Reads components up to 5, which needs the full six-component vector; with any other size
    // strain is not touched.
    if (e.Size() == 6)
        for (int i = 0; i < 5; i++)
            strain(i) = e(split().kept[i]);
    return result;
}
