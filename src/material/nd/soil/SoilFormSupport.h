#ifndef SoilFormSupport_h
#define SoilFormSupport_h

#include "core/Matrix.h"
#include "core/Vector.h"

class Information;
class NDMaterial;
class Parameter;
class Response;

// Pieces shared by the soil laws that come as a prototype with a plane-strain and a
// three-dimensional form (DruckerPrager, ManzariDafalias, BoundingCamClay): the type word of
// getCopy(type) to a form, the plane-strain mapping of the six-component layout (positions 0, 1, 3
// are 11, 22, 12), and the prototype's refusals.
namespace SoilFormSupport {

enum class Form { None, PlaneStrain, ThreeDimensional };

// "PlaneStrain" (and "PlaneStrain2D" when `acceptPlaneStrain2D`) or "ThreeDimensional"/"3D";
// anything else None after "<className>::getCopy failed to get copy: <type>".
Form formOf(const char *type, const char *className, bool acceptPlaneStrain2D);
// As formOf without "PlaneStrain2D", the word "PlanStrain2D" also giving the plane-strain form.
Form formOfCopy(const char *type, const char *className);

// (e11, e22, g12) as (e11, e22, 0, g12, 0, 0). Inline, as these run at every call of a form.
inline void spreadPlaneStrain(const Vector &plane, Vector &full) {
    full(0) = plane(0);
    full(1) = plane(1);
    full(2) = 0.0;
    full(3) = plane(2);
    full(4) = full(5) = 0.0;
}
// Entries 0, 1, 3 of a six-component vector, and rows/columns 0, 1, 3 of a 6x6 matrix.
inline void planeVector(const Vector &full, Vector &plane) {
    plane(0) = full(0);
    plane(1) = full(1);
    plane(2) = full(3);
}
inline void planeMatrix(const Matrix &full, Matrix &plane) {
    const int index[3] = {0, 1, 3};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            plane(i, j) = full(index[i], index[j]);
}

// The three-component strain of a plane-strain form spread into `full`; false, leaving `full` as it
// was, after "<className>::setTrialStrain - strain of size <n>, want 3" when it has another size.
bool takePlaneStrain(const Vector &plane, Vector &full, const char *className);
// The six-component strain of a three-dimensional form copied into `full`; false, leaving `full` as
// it was, after "<className>::setTrialStrain - strain of size <n>, want 6" when it has another size.
bool takeFullStrain(const Vector &strain, Vector &full, const char *className);

// The 11, 22, 12 parts of a three-dimensional strain, stress and tangent, in results kept at class
// scope for each plane-strain form `Owner`: valid until the next call on any object of that class.
template <class Owner> struct PlaneResults {
    static const Vector &strain(const Vector &full) { return part(full, strainResult()); }
    static const Vector &stress(const Vector &full) { return part(full, stressResult()); }
    static const Matrix &tangent(const Matrix &full) {
        static Matrix result(3, 3);
        planeMatrix(full, result);
        return result;
    }

  private:
    static const Vector &part(const Vector &full, Vector &result) {
        planeVector(full, result);
        return result;
    }
    static Vector &strainResult() {
        static Vector result(3);
        return result;
    }
    static Vector &stressResult() {
        static Vector result(3);
        return result;
    }
};

// "<className>::<operation> -- subclass responsibility" on the error stream: the argument-free
// getCopy, getType and getOrder of a prototype, which then give null, the class name and 0.
void refuseOnPrototype(const char *className, const char *operation);

// The responses every form gives: "stress"/"stresses" (1), "strain"/"strains" (2) and "state" (3,
// the vector `state`); null for any other word or no word.
Response *formResponse(NDMaterial *material, const char **argv, int argc, const Vector &state);
// The value of response 1, 2 or 3 above into `info`, 0; -1 for any other id.
int formResponseValue(NDMaterial *material, int responseID, Information &info, const Vector &state);

// "updateMaterialStage <tag>" naming this material's tag as parameter 1 of `material`; -1 otherwise.
int stageParameter(NDMaterial *material, const char **argv, int argc, Parameter &param);

// The forms are not sent over a channel: "<className>::sendSelf - failed to send vector to
// channel" (recvSelf: "... failed to recv vector from channel") and -1.
int refuseSend(const char *className);
int refuseRecv(const char *className);

// A flat record of doubles, written and read back in one order through the cursor `at`.
void put(Vector &record, int &at, double value);
void put(Vector &record, int &at, const Vector &values);
void put(Vector &record, int &at, const Matrix &values);
double take(const Vector &record, int &at);
void take(const Vector &record, int &at, Vector &values);
void take(const Vector &record, int &at, Matrix &values);

// The form code a record carries: 0 the prototype, 3 plane strain, 6 three-dimensional.
double formCode(Form form);

}  // namespace SoilFormSupport

#endif
