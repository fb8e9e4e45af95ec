#ifndef SpanLoadSectionForces3d_h
#define SpanLoadSectionForces3d_h

class ElementalLoad;
class ID;

// Section forces of the member loads at x: equilibrium of the part between x and end J of a simply
// supported span (Mz, Vy from wy/Py; My, Vz from wz/Pz with the opposite moment sign; N from wx/N).
// Adds to s (ordered as the section's response code) the forces of the loadCount member loads
// (beamUniform type 5, beamPoint type 6) scaled by their load factors.
void addSpanLoadSectionForces3d(ElementalLoad *const *elementLoads, const double *loadFactors, int loadCount,
                                double x, double L, const ID &code, double *s);

#endif
