#ifndef BarElementSupport_h
#define BarElementSupport_h

class Element;
class Matrix;
class Node;
class Response;
class SectionForceDeformation;
class TVL_Stream;
class Vector;

// Pieces shared by the two-node bars (Truss, TrussSection, CorotTruss, CorotTrussSection), whose
// element vectors hold the `dimension` translations of node 1 followed by those of node 2
// (numDOF / 2 entries per node).

// Axial stiffness k along the unit member direction c (cosX): adds k c c^T to the node blocks (I,I),
// (J,J) and subtracts it from (I,J), (J,I).
void addBarStiffness(Matrix &K, const double *cosX, double k, int dimension, int numDOF);

// End forces of the axial force N: P_I = -N c, P_J = +N c on the translations (other entries untouched).
void setBarEndForces(Vector &P, const double *cosX, double N, int dimension, int numDOF);

// Lumped mass: m = rho L / 2 on the translations of each node (mass is zeroed first).
void formBarLumpedMass(Matrix &mass, double m, int dimension, int numDOF);

// Inertia load of a uniform excitation with the lumped mass m at each node: load -= m R_i accel.
void addBarInertiaLoad(Vector &load, Node *const nodes[2], const Vector &accel, double m, int dimension,
                       int numDOF);

// Inertia forces of the lumped mass m at each node: P += m a (the nodes' trial accelerations).
void addBarInertiaForces(Vector &P, Node *const nodes[2], double m, int dimension, int numDOF);

// The responses every bar answers: the global end forces ("force" ..., id 1, numDOF values), the axial
// force (one of `axialWords`, a null-terminated list; id 2) and the elongation ("defo" ..., id 3).
// Writes the response-type tags and returns the new response, or nullptr when `word` is none of these.
Response *setBarResponse(Element *element, const char *word, TVL_Stream &output, int numDOF,
                         const char *const *axialWords);

// The section bars (TrussSection, CorotTrussSection) use only the axial (P) components of their
// section; the sums run over the components in order.
// The sum of the axial components of s (a stress resultant or its derivative).
double sectionAxialSum(SectionForceDeformation &section, const Vector &s);
// The sum of the axial diagonal terms of a section tangent k.
double sectionAxialStiffness(SectionForceDeformation &section, const Matrix &k);
// The section deformation of the axial strain e: e in the axial components, 0 in the others.
void setSectionAxialDeformation(SectionForceDeformation &section, double e, Vector &deformation);
// Commits de, the derivative of the axial strain for parameter gradIndex, as the derivative of the
// section's deformation (of at most 12 components); a section without a history of derivatives has
// nothing to commit.
void commitSectionAxialSensitivity(SectionForceDeformation &section, double de, int gradIndex, int numGrads);

#endif
