/*
 * Extends a plane-stress law to the five plate components by adding two elastic transverse shears.
 * The first three strains go to the owned law, while the shears never reach it: their stresses are
 * computed from the stored strain and gmod whenever getStress is called. Stress and tangent are
 * assembled in work storage shared by the whole class. The constructor does not stop when no
 * suitable copy is obtained, so isValid should be asked before the object is used.
 */
#include "material/nd/PlateFromPlaneStressMaterial.h"

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/WrappedMaterialRecord.h"
#include "material/MaterialRecordChecks.h"

namespace {
// One buffer serves every object of this class, so a returned stress must be used or copied before
// getStress is called on any of them. The function-local static is built at first use; tangentWork
// follows the same rule for both tangents.
Vector &stressWork() {
    static Vector v(5);
    return v;
}
Matrix &tangentWork() {
    static Matrix m(5, 5);
    return m;
}
}  // namespace

PlateFromPlaneStressMaterial::PlateFromPlaneStressMaterial(int tag, NDMaterial &m, double gmod_)
    : NDMaterial(tag, 6002), material(m.getCopy("PlaneStress")), gmod(gmod_), strain(5), inPlaneStrain(3) {}

PlateFromPlaneStressMaterial::PlateFromPlaneStressMaterial()
    : NDMaterial(0, 6002), material(nullptr), gmod(0.0), strain(5), inPlaneStrain(3) {}

PlateFromPlaneStressMaterial::~PlateFromPlaneStressMaterial() { delete material; }

// The order test matters as well as the null test, because three components are read from and
// written to the wrapped law without further checks.
bool PlateFromPlaneStressMaterial::isValid() const { return material != nullptr && material->getOrder() == 3; }

double PlateFromPlaneStressMaterial::getRho() { return material != nullptr ? material->getRho() : 0.0; }

int PlateFromPlaneStressMaterial::setTrialStrain(const Vector &e) {
    // The full strain is kept because getStress needs entries 3 and 4 later; the wrapped law sees
    // just entries 0 to 2.
    strain = e;
    for (int i = 0; i < 3; i++)
        inPlaneStrain(i) = e(i);
    return material->setTrialStrain(inPlaneStrain);
}

const Vector &PlateFromPlaneStressMaterial::getStress() {
    const Vector &p = material->getStress();
    Vector &v = stressWork();
    for (int i = 0; i < 3; i++)
        v(i) = p(i);
    // With gmod = 100 and a shear strain of 0.002 the shear stress is 0.2, whatever the in-plane
    // state or the load history.
    v(3) = gmod * strain(3);
    v(4) = gmod * strain(4);
    return v;
}

const Matrix &PlateFromPlaneStressMaterial::fillTangent(const Matrix &inPlane) {
    Matrix &D = tangentWork();
    // The code below writes 11 of the 25 entries; the rest, which would couple in-plane and shear
    // components, must read zero.
    D.Zero();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            D(i, j) = inPlane(i, j);
    D(3, 3) = gmod;
    D(4, 4) = gmod;
    return D;
}

const Matrix &PlateFromPlaneStressMaterial::getTangent() { return fillTangent(material->getTangent()); }

const Matrix &PlateFromPlaneStressMaterial::getInitialTangent() {
    return fillTangent(material->getInitialTangent());
}

int PlateFromPlaneStressMaterial::commitState() { return material->commitState(); }

int PlateFromPlaneStressMaterial::revertToLastCommit() { return material->revertToLastCommit(); }

int PlateFromPlaneStressMaterial::revertToStart() {
    // Also brings the shear stresses back to zero, since they are computed from this vector and
    // not held by the wrapped law.
    strain.Zero();
    return material->revertToStart();
}

NDMaterial *PlateFromPlaneStressMaterial::getCopy() {
    // An empty object has no law to hand to the main constructor, so its copy is another empty
    // object.
    if (material == nullptr)
        return new PlateFromPlaneStressMaterial();
    return new PlateFromPlaneStressMaterial(getTag(), *material, gmod);
}

void PlateFromPlaneStressMaterial::Print(TVL_Stream &out, int flag) {
    out << "PlateFromPlaneStress Material tag: " << getTag() << "\n";
    out << "using PlaneStress material : " << "\n";
    if (material != nullptr)
        material->Print(out, flag);
}

static const WrappedMaterialRecord::Texts &recordTexts() {
    static const WrappedMaterialRecord::NamedTexts texts("PlateFromPlaneStressMaterial", WrappedMaterialRecord::PlainData);
    return texts.get();
}

// Record: the wrapped law's identity; a Vector of gmod and then the five imposed plate strains,
// which the wrapped law cannot give back; the wrapped law's own record.
int PlateFromPlaneStressMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector values(6);
    values(0) = gmod;
    for (int i = 0; i < 5; i++)
        values(1 + i) = strain(i);
    int result = 0;
    WrappedMaterialRecord::send(*this, material, &values, commitTag, theChannel, recordTexts(), result);
    return result;
}

int PlateFromPlaneStressMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector values(6);
    int result = 0;
    const int failed =
        WrappedMaterialRecord::recv(*this, material, &values, commitTag, theChannel, theBroker, recordTexts(), result);
    // Code 4 does not end the call: the order and value checks are skipped, gmod and the strains
    // are still taken from the values, and result goes back to the caller. Any other nonzero code
    // returns with gmod and strain unchanged.
    if (failed != 0 && failed != 4)
        return result;
    if (failed == 0 && material->getOrder() != 3) {  // the constructor wraps a plane-stress copy
        errorStream << recordTexts().recvMaterial;
        return -1;
    }
    const char *name = "PlateFromPlaneStressMaterial";
    // Entry 0 is checked as gmod and the strains from entry 1 on, and a refusal comes before
    // either member is overwritten.
    if (failed == 0 && (!MaterialRecordChecks::stored(values, name, getTag(), {{0, "gmod"}}) ||
                        !RecordChecks::finiteEntries(values, name, getTag(), "strain", 1, 6)))
        return -1;
    gmod = values(0);
    for (int i = 0; i < 5; i++)
        strain(i) = values(1 + i);
    return result;
}
