/*
 * Treats a layer of reinforcing bars as a plate material that is stiff in one in-plane direction.
 * The plate strain is projected on the bar direction, the owned uniaxial law answers with a stress
 * and a modulus, and the same direction factors spread these back over the in-plane components.
 * The cosine and sine are kept beside the angle and must be recomputed whenever it changes. Stress
 * and tangent are returned in buffers shared by all objects of the class.
 */
#include "material/nd/PlateRebarMaterial.h"

#include <cmath>

#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "material/WrappedMaterialRecord.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/MaterialRecordChecks.h"

namespace {
// Radians per degree: angles are given and stored in degrees and multiplied by this before cos and
// sin.
const double degree = 0.0174532925;
// The next getStress on any object of this class overwrites the returned vector, so callers must
// not hold on to it.
Vector &stressWork() {
    static Vector v(5);
    return v;
}
Matrix &tangentWork() {
    static Matrix m(5, 5);
    return m;
}
}  // namespace

PlateRebarMaterial::PlateRebarMaterial(int tag, UniaxialMaterial &m, double angle_)
    : NDMaterial(tag, 6001), material(m.getCopy()), angle(angle_), c(std::cos(angle_ * degree)),
      s(std::sin(angle_ * degree)), strain(5) {}

PlateRebarMaterial::PlateRebarMaterial()
    : NDMaterial(0, 6001), material(nullptr), angle(0.0), c(1.0), s(0.0), strain(5) {}

PlateRebarMaterial::~PlateRebarMaterial() { delete material; }

// the uniaxial laws carry no density: a rebar layer adds no mass
double PlateRebarMaterial::getRho() { return 0.0; }

int PlateRebarMaterial::setTrialStrain(const Vector &e) {
    strain = e;
    // Strain along the bar. At 45 degrees the three factors are 0.5, so a plate strain of (0.002,
    // 0, 0) gives 0.001. The last term has no factor 2 because e(2) is the engineering shear
    // strain. Entries 3 and 4 do not strain the bar.
    return material->setTrialStrain(c * c * e(0) + s * s * e(1) + c * s * e(2), 0.0);
}

const Vector &PlateRebarMaterial::getStress() {
    const double sig = material->getStress();
    Vector &v = stressWork();
    // Uses the factors of the strain projection, which keeps the work equal in both descriptions:
    // at 45 degrees a bar stress of 100 becomes 50 in each in-plane component.
    v(0) = c * c * sig;
    v(1) = s * s * sig;
    v(2) = c * s * sig;
    v(3) = 0.0;
    v(4) = 0.0;
    return v;
}

const Matrix &PlateRebarMaterial::fillTangent(double E) {
    // The in-plane block is the outer product of the direction factors times the modulus, so it is
    // symmetric and of rank one. For 45 degrees and E = 200 each of its entries is 200 * 0.5 * 0.5
    // = 50.
    const double t[3] = {c * c, s * s, c * s};
    Matrix &D = tangentWork();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            D(i, j) = E * t[i] * t[j];
    return D;
}

const Matrix &PlateRebarMaterial::getTangent() { return fillTangent(material->getTangent()); }

const Matrix &PlateRebarMaterial::getInitialTangent() { return fillTangent(material->getInitialTangent()); }

int PlateRebarMaterial::commitState() { return material->commitState(); }

int PlateRebarMaterial::revertToLastCommit() { return material->revertToLastCommit(); }

int PlateRebarMaterial::revertToStart() {
    strain.Zero();
    return material->revertToStart();
}

// Passing the angle in degrees lets the constructor derive the cosine and sine again.
NDMaterial *PlateRebarMaterial::getCopy() { return new PlateRebarMaterial(getTag(), *material, angle); }

void PlateRebarMaterial::Print(TVL_Stream &out, int flag) {
    out << "PlateRebar Material tag: " << getTag() << "\n";
    out << "using uniaxialmaterials : " << "\n";
    if (material != nullptr)
        material->Print(out, flag);
}

static const WrappedMaterialRecord::Texts &recordTexts() {
    static const WrappedMaterialRecord::NamedTexts texts("PlateRebarMaterial", WrappedMaterialRecord::PlainData);
    return texts.get();
}

// Record: the wrapped law's identity; a Vector of angle and then the five imposed plate strains,
// which the wrapped law cannot give back; the wrapped law's own record.
int PlateRebarMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector values(6);
    values(0) = angle;
    for (int i = 0; i < 5; i++)
        values(1 + i) = strain(i);
    int result = 0;
    WrappedMaterialRecord::send(*this, material, &values, commitTag, theChannel, recordTexts(), result);
    return result;
}

int PlateRebarMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector values(6);
    int result = 0;
    const int failed =
        WrappedMaterialRecord::recv(*this, material, &values, commitTag, theChannel, theBroker, recordTexts(), result);
    // Code 4 goes on to store the angle and strains without the value checks, and result still
    // reports the outcome; other nonzero codes leave these members alone.
    if (failed != 0 && failed != 4)
        return result;
    if (failed == 0 && (!MaterialRecordChecks::stored(values, "PlateRebarMaterial", getTag(), {{0, "angle"}}) ||
                        !RecordChecks::finiteEntries(values, "PlateRebarMaterial", getTag(), "strain", 1, 6)))
        return -1;
    angle = values(0);
    // The record carries just the angle, so the direction factors must be renewed here or the
    // projection would keep the old direction.
    c = std::cos(angle * degree);
    s = std::sin(angle * degree);
    for (int i = 0; i < 5; i++)
        strain(i) = values(1 + i);
    return result;
}
