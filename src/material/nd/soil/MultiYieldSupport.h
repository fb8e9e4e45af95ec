#ifndef MultiYieldSupport_h
#define MultiYieldSupport_h

#include <vector>

class Vector;
class Matrix;
class T2Vector;
class MultiYieldSurface;

// Pieces shared by the multi-yield soil materials: the exchange of strains, stresses and tangents
// between the six-component tensors the laws work in and the layouts elements use (nd 3: six
// entries; nd 2: plane strain 11, 22, 12; nd 0: plane strain reported in six entries), the
// stage-protocol word test, and the backbone-curve response.
namespace MultiYieldSupport {

// The parameters a pressure-dependent sand's record keeps first (entries 0 to 18: rho, e, the
// reference moduli, the friction angle, peak shear strain, reference pressure, cohesion, pressure
// coefficient, phase-transformation angle, contraction, dilation and liquefaction parameters,
// volume limits, pAtm) as its command leaves them: the moduli and the peak shear strain positive,
// the friction angle in (0, 90], rho, e, cohesion and the pressure coefficient not negative, the
// rest finite. The first refused value is named as className's.
bool storedSandParameters(const Vector &v, const char *className, int tag);

// The element strain in six engineering components: nd 2 and 0 take (e11, e22, g12) as
// (e11, e22, 0, g12, 0, 0). A wrong size gives null after the message
//   "<prefix> Material dimension is: <2 or 3>" / "But strain vector size is: <n>".
const Vector *fullStrain(const Vector &strain, int nd, const char *prefix);
// increment = strain - committed (both as tensors, the strain given in engineering form).
void strainIncrement(const Vector &engineeringStrain, const T2Vector &committed, T2Vector &increment);
// sum = a + b, entry by entry.
void add(const T2Vector &a, const T2Vector &b, T2Vector &sum);

// The stress in the element's layout (nd 2: 11, 22, 12), in a class-wide vector for nd 2.
const Vector &stressOut(const T2Vector &stress, int nd);
// The committed strain in engineering form in the element's layout (nd 2 and 0: 11, 22, 12).
const Vector &strainOut(const T2Vector &strain, int nd);
// The tangent in the element's layout: nd 2 the rows and columns 11, 22, 12 of the 6x6.
const Matrix &tangentOut(const Matrix &tangent6, int nd);
// Stress record: the stress (nd 3: six entries; nd 2 and 0: 11, 22, 33, 12) and `ratio`.
const Vector &stressRecord(const T2Vector &stress, int nd, double ratio);

// Isotropic elasticity in engineering shear: K + 4G/3 and K - 2G/3 on the normal block, G on the
// shear diagonal.
void elasticTangent(Matrix &D, double K, double G);

// The pressure-independent (von Mises) cylinder of a surface: f = 1.5 (s - a) && (s - a) - r^2.
double cylinderYield(const T2Vector &stress, const MultiYieldSurface &surface);
// The pressure-dependent cone of a surface, with p' = p - shift (the apex or residual pressure):
//   f = 1.5 (s - p' a) && (s - p' a) - (r p')^2.
double coneYield(const T2Vector &stress, const MultiYieldSurface &surface, double shift);
// Brings the stress back onto a cone surface: an inner surface (outermost false) that the stress
// lies inside is reached along s - p' a, a few passes at most; on the outermost surface the
// deviator is scaled to it. `scratch` holds six entries.
void pullBackToCone(T2Vector &stress, const MultiYieldSurface &surface, bool outermost, double shift,
                    Vector &scratch);
// The cone surfaces 1 .. m-1 are moved to touch surface m at the stress:
//   a_i = (s + (r_i / r_m)(p' a_m - s)) / p'.
void alignInnerCones(std::vector<MultiYieldSurface> &surfaces, int m, const T2Vector &stress, double shift,
                     Vector &scratch);
// (trial - committed) && n, the stress increment along a normal (tensor shear counted twice).
double incrementAlong(const T2Vector &trial, const T2Vector &committed, const T2Vector &normal);

// The stage-protocol test: the second word names `tag` (read as C's atoi reads it).
bool namesMaterial(const char **argv, int argc, int tag);

// The confinements after "backbone" as numbers, into row 0 of every second column of a
// (N + 1) x 2 argc matrix; false (and a message) when a word is no number.
bool readConfinements(const char **argv, int argc, Matrix &backbone);
// One pair of backbone columns: surface j has stress tau_j = tauScale r_j / sqrt(3) and the
// plastic modulus hScale H_(j-1) acts from surface j-1 to j; row 1 holds (gamma_1, Gp), row j the
// strain and the secant modulus tau_j / gamma_j.
void fillBackbonePair(Matrix &backbone, int column, const std::vector<MultiYieldSurface> &surfaces,
                      int numSurfaces, double Gp, double tauScale, double hScale);

// Record pieces: a surface as eight entries at `at` (size, plastic modulus, centre); a tensor as
// its six stored components at `at`; its split as seven entries at `at` (deviator, mean), so a
// received tensor comes back bit for bit from the two.
void recordSurface(Vector &v, int at, const MultiYieldSurface &s);
MultiYieldSurface readSurface(const Vector &v, int at);
void recordTensor(Vector &v, int at, const T2Vector &t);
void recordSplit(Vector &v, int at, const T2Vector &t);
void readTensor(const Vector &v, int tensorAt, int splitAt, T2Vector &t);

}  // namespace MultiYieldSupport

#endif
