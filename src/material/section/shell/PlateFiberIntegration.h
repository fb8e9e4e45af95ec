#ifndef PlateFiberIntegration_h
#define PlateFiberIntegration_h

class Matrix;
class Vector;

// Through-thickness integration shared by the fiber shell sections. A point at height z with
// thickness weight w and shear factor r maps the section deformation e (order 8) to the plate-fiber
// strain f = A_eps e and its stress s back to resultants with A_sig:
//   f = (e0 - z e3, e1 - z e4, e2 - z e5, r e6, r e7),
//   p += w s(0..2),  m += z w s(0..2),  q += r w s(3..4),
// so the tangent contribution is A_sig (w d) A_eps. Component i of the section vectors uses fiber
// component fiberIndex(i) with the resultant factor (1, z, r) and the strain factor (1, -z, r).

// f = A_eps e (f has 5 entries, e 8)
void plateFiberStrain(const Vector &e, double z, double r, Vector &f);
// resultant(0..7) += A_sig w s
void addPlateFiberResultant(const Vector &s, double z, double w, double r, Vector &resultant);
// k(0..7, 0..7) += A_sig (w d) A_eps
void addPlateFiberTangent(const Matrix &d, double z, double w, double r, Matrix &k);

#endif
