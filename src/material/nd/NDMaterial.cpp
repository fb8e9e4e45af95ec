/*
 * Supplies the fallbacks of the multi-dimensional material interface. The strain, stress and
 * tangent methods report an error when a subclass has not replaced them, while the sensitivity
 * methods quietly return shared placeholders. Recorders go through setResponse once to describe
 * the output and get a response object, whose number getResponse later turns into current values.
 * getCopy(type) derives reduced layouts from a three-dimensional copy of the law.
 */
#include "material/nd/NDMaterial.h"

#include <cstring>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/nd/BeamFiberMaterial.h"
#include "material/nd/PlaneStressMaterial.h"
#include "material/nd/PlateFiberMaterial.h"
#include "recorder/MaterialResponse.h"

// Class-level results of the defaults, shared by every material.
static Matrix &defaultTangent() {
    // Built on the first call, so it does not depend on the order in which static objects of
    // different files are constructed.
    static Matrix m(1, 1);
    return m;
}
static Vector &defaultVector() {
    static Vector v(1);
    return v;
}
static Vector &sensitivityVector() {
    static Vector v(1);
    return v;
}
static Matrix &sensitivityMatrix() {
    static Matrix m(1, 1);
    return m;
}

NDMaterial::NDMaterial(int tag, int classTag) : Material(tag, classTag) {}
NDMaterial::NDMaterial() : Material(0, 0) {}
NDMaterial::~NDMaterial() = default;

// The four setters do not forward to one another, so a subclass has to override each form its
// callers use.
int NDMaterial::setTrialStrain(const Vector &, const Vector &) {
    errorStream << "NDMaterial::setTrialStrain -- subclass responsibility\n";
    return -1;
}
int NDMaterial::setTrialStrain(const Vector &) {
    errorStream << "NDMaterial::setTrialStrain -- subclass responsibility\n";
    return -1;
}
int NDMaterial::setTrialStrainIncr(const Vector &, const Vector &) {
    errorStream << "NDMaterial::setTrialStrainIncr -- subclass responsibility\n";
    return -1;
}
int NDMaterial::setTrialStrainIncr(const Vector &) {
    errorStream << "NDMaterial::setTrialStrainIncr -- subclass responsibility\n";
    return -1;
}
// The reference is valid but 1 by 1, whatever getOrder() says. The default getInitialTangent()
// also ends here when neither is overridden.
const Matrix &NDMaterial::getTangent() {
    errorStream << "NDMaterial::getTangent -- subclass responsibility\n";
    return defaultTangent();
}
const Vector &NDMaterial::getStress() {
    errorStream << "NDMaterial::getStress -- subclass responsibility\n";
    return defaultVector();
}
const Vector &NDMaterial::getStrain() {
    errorStream << "NDMaterial::getStrain -- subclass responsibility\n";
    return defaultVector();
}

// No message is printed here, so a caller cannot tell from these results that a material has no
// sensitivities.
const Vector &NDMaterial::getStressSensitivity(int, bool) { return sensitivityVector(); }
const Vector &NDMaterial::getStrainSensitivity(int) { return sensitivityVector(); }
const Matrix &NDMaterial::getMatrixSensitivityA(int) { return sensitivityMatrix(); }
const Matrix &NDMaterial::getMatrixSensitivityB(int) { return sensitivityMatrix(); }
const Matrix &NDMaterial::getMatrixSensitivityC(int) { return sensitivityMatrix(); }

// Returns null when there is no argument or the first one is not a known name; the output element
// is opened and closed in either case. The caller owns the response.
Response *NDMaterial::setResponse(const char **argv, int argc, TVL_Stream &output) {
    const char *type = getType();
    output.tag("NdMaterialOutput");
    output.attr("matType", classTypeName());
    output.attr("matTag", getTag());
    Response *r = nullptr;
    if (argc > 0) {
        bool planar = strcmp(type, "PlaneStress") == 0 || strcmp(type, "PlaneStrain") == 0;
        bool solid = strcmp(type, "ThreeDimensional") == 0;
        if (strcmp(argv[0], "stress") == 0 || strcmp(argv[0], "stresses") == 0) {
            const Vector &s = getStress();
            int n = s.Size();
            static const char *const planarLabels[] = {"sigma11", "sigma22", "sigma12"};
            static const char *const solidLabels[] = {"sigma11", "sigma22", "sigma33",
                                                      "sigma12", "sigma13", "sigma23"};
            for (int i = 0; i < n; i++) {
                // A label is used only when both the layout and the size agree, which also keeps i
                // inside the label arrays. A plate fiber with five stresses gets five
                // UnknownStress entries.
                const char *label = (planar && n == 3) ? planarLabels[i]
                                    : (solid && n == 6) ? solidLabels[i]
                                                        : "UnknownStress";
                output.tag("ResponseType", label);
            }
            // The number 1 is what getResponse later receives to choose the stress.
            r = new MaterialResponse(this, 1, s);
        } else if (strcmp(argv[0], "strain") == 0 || strcmp(argv[0], "strains") == 0) {
            const Vector &e = getStrain();
            int n = e.Size();
            static const char *const planarLabels[] = {"eta11", "eta22", "eta12"};
            static const char *const solidLabels[] = {"eps11", "eps22", "eps33", "eps12", "eps13", "eps23"};
            for (int i = 0; i < n; i++) {
                const char *label = (planar && n == 3) ? planarLabels[i]
                                    : (solid && n == 6) ? solidLabels[i]
                                                        : "UnknownStrain";
                output.tag("ResponseType", label);
            }
            r = new MaterialResponse(this, 2, getStress());
        }
    }
    output.endTag();
    return r;
}

// The numbers must match those given to MaterialResponse in setResponse; another number gives -1
// and leaves info untouched.
int NDMaterial::getResponse(int responseID, Information &info) {
    if (responseID == 1)
        return info.setVector(getStress());
    if (responseID == 2)
        return info.setVector(getStrain());
    return -1;
}

// Wraps a three-dimensional copy of this law in the reduction the layout asks for; null when the
// layout is none of these or this law has no three-dimensional form.
NDMaterial *NDMaterial::getCopy(const char *type) {
    bool planeStress = strcmp(type, "PlaneStress") == 0 || strcmp(type, "PlaneStress2D") == 0;
    bool beamFiber = strcmp(type, "BeamFiber") == 0 || strcmp(type, "TimoshenkoFiber") == 0;
    bool plateFiber = strcmp(type, "PlateFiber") == 0;
    if (!planeStress && !beamFiber && !plateFiber)
        return nullptr;
    // This is a virtual call, so a subclass that knows the three-dimensional layout answers it. If
    // it falls back to this method, the name matches none of the three reductions and null comes
    // back, which ends the recursion after one step.
    NDMaterial *solid = getCopy("ThreeDimensional");
    if (solid == nullptr)
        return nullptr;
    // The reductions work on six components, so a solid of another order is freed and the request
    // refused.
    if (solid->getOrder() != 6) {
        delete solid;
        return nullptr;
    }
    NDMaterial *wrapper;
    if (planeStress)
        wrapper = new PlaneStressMaterial(getTag(), *solid);
    else if (beamFiber)
        wrapper = new BeamFiberMaterial(getTag(), *solid);
    else
        wrapper = new PlateFiberMaterial(getTag(), *solid);
    // The temporary solid is freed here, so each wrapper constructor has to make its own copy and
    // not keep the reference it was given.
    delete solid;
    return wrapper;
}
