/*
 * Runs a three-dimensional material law under plane strain by placing three in-plane strains in a
 * six-component vector and reading back the matching stresses and stiffness entries. No iteration
 * is needed, because the out-of-plane strains are fixed at zero and the out-of-plane stresses are
 * simply not reported. A trial strain goes to the owned copy of the law, and commit and revert
 * calls are passed on to it. An object made by the default constructor needs a successful recvSelf
 * before it can take strains.
 */
#include "material/nd/PlaneStrainMaterial.h"

#include <cstdlib>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/WrappedMaterialRecord.h"

// Position of each plane component in the six-component order: the shear, plane index 2, sits at
// 3, so entry (2, 0) of the plane tangent is read from (3, 0).
static const int planeStrainMap[3] = {0, 1, 3};

PlaneStrainMaterial::PlaneStrainMaterial(int tag, NDMaterial &material)
    : NDMaterial(tag, 2003), theMaterial(nullptr), strain(3), stress(3), eps6(6), tangent(3, 3) {
    theMaterial = material.getCopy("ThreeDimensional");
    // A law that does not offer the named type may still be three-dimensional by itself, so its
    // plain copy is tried and then judged by the order test.
    if (theMaterial == nullptr)
        theMaterial = material.getCopy();
    if (theMaterial == nullptr || theMaterial->getOrder() != 6) {
        errorStream << "PlaneStrainMaterial::PlaneStrainMaterial -- failed to get a three-dimensional copy of "
                       "material\n";
        exit(-1);
    }
}

PlaneStrainMaterial::~PlaneStrainMaterial() { delete theMaterial; }

PlaneStrainMaterial::PlaneStrainMaterial()
    : NDMaterial(0, 2003), theMaterial(nullptr), strain(3), stress(3), eps6(6), tangent(3, 3) {
}

double PlaneStrainMaterial::getRho() { return theMaterial != nullptr ? theMaterial->getRho() : 0.0; }

int PlaneStrainMaterial::setTrialStrain(const Vector &e) {
    strain(0) = e(0);
    strain(1) = e(1);
    strain(2) = e(2);
    // Clears components 2, 4 and 5, so a strain of (0.001, 0.002, 0.003) reaches the law as
    // (0.001, 0.002, 0, 0.003, 0, 0).
    eps6.Zero();
    eps6(0) = e(0);
    eps6(1) = e(1);
    eps6(3) = e(2);
    return theMaterial->setTrialStrain(eps6);
}

static void pick(const Matrix &D, Matrix &out) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            out(i, j) = D(planeStrainMap[i], planeStrainMap[j]);
}

const Matrix &PlaneStrainMaterial::getTangent() {
    pick(theMaterial->getTangent(), tangent);
    return tangent;
}

const Matrix &PlaneStrainMaterial::getInitialTangent() {
    // The buffer is the one getTangent fills, so a reference kept from either method shows the
    // newer values after this call.
    pick(theMaterial->getInitialTangent(), tangent);
    return tangent;
}

const Vector &PlaneStrainMaterial::getStress() {
    const Vector &s = theMaterial->getStress();
    for (int i = 0; i < 3; i++)
        stress(i) = s(planeStrainMap[i]);
    return stress;
}

int PlaneStrainMaterial::commitState() { return theMaterial->commitState(); }
int PlaneStrainMaterial::revertToLastCommit() { return theMaterial->revertToLastCommit(); }
int PlaneStrainMaterial::revertToStart() {
    strain.Zero();
    return theMaterial->revertToStart();
}

NDMaterial *PlaneStrainMaterial::getCopy() { return new PlaneStrainMaterial(getTag(), *theMaterial); }

void PlaneStrainMaterial::Print(TVL_Stream &s, int flag) {
    s << "General Plane Strain Material \n" << " Tag: " << getTag() << "\n" << "using the 3D material : \n";
    if (theMaterial != nullptr)
        theMaterial->Print(s, flag);
}

static const WrappedMaterialRecord::Texts &recordTexts() {
    static const WrappedMaterialRecord::NamedTexts texts("PlaneStrainMaterial", WrappedMaterialRecord::IdData);
    return texts.get();
}

// Record: the wrapped law's identity, then its own record.
// The imposed strains are the wrapped law's own components, so they are taken back from it.
int PlaneStrainMaterial::sendSelf(int commitTag, Channel &theChannel) {
    int result = 0;
    WrappedMaterialRecord::send(*this, theMaterial, nullptr, commitTag, theChannel, recordTexts(), result);
    return result;
}

int PlaneStrainMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    int result = 0;
    if (WrappedMaterialRecord::recv(*this, theMaterial, nullptr, commitTag, theChannel, theBroker, recordTexts(),
                                    result) != 0)
        return result;
    if (theMaterial->getOrder() != 6) {  // the constructor wraps a three-dimensional copy
        errorStream << recordTexts().recvMaterial;
        return -1;
    }
    const Vector &e = theMaterial->getStrain();
    // Component 3 is read below, so a strain vector of another size leaves strain as it was.
    if (e.Size() == 6)
        for (int i = 0; i < 3; i++)
            strain(i) = e(planeStrainMap[i]);
    return result;
}
