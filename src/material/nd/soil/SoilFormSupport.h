#ifndef SoilFormSupport_h
#define SoilFormSupport_h

class Vector;
class Matrix;

// Pieces shared by the soil laws that come as a prototype with a plane-strain and a
// three-dimensional form (DruckerPrager, ManzariDafalias, BoundingCamClay): the type word of
// getCopy(type) to a form, the plane-strain mapping of the six-component layout (positions 0, 1, 3
// are 11, 22, 12), and the prototype's refusals.
namespace SoilFormSupport {

enum class Form { None, PlaneStrain, ThreeDimensional };

// "PlaneStrain" (and "PlaneStrain2D" when `acceptPlaneStrain2D`) or "ThreeDimensional"/"3D";
// anything else None after "<className>::getCopy failed to get copy: <type>".
Form formOf(const char *type, const char *className, bool acceptPlaneStrain2D);

// (e11, e22, g12) as (e11, e22, 0, g12, 0, 0).
void spreadPlaneStrain(const Vector &plane, Vector &full);
// Entries 0, 1, 3 of a six-component vector, and rows/columns 0, 1, 3 of a 6x6 matrix.
void planeVector(const Vector &full, Vector &plane);
void planeMatrix(const Matrix &full, Matrix &plane);

// "<className>::<operation> -- subclass responsibility" on the error stream: the argument-free
// getCopy, getType and getOrder of a prototype, which then give null, the class name and 0.
void refuseOnPrototype(const char *className, const char *operation);

}  // namespace SoilFormSupport

#endif
