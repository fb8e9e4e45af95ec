#ifndef PorousElementRecords_h
#define PorousElementRecords_h

class Channel;
class Element;
class FEM_ObjectBroker;
class ID;
class NDMaterial;
class Vector;

// The records of a porous-media (u-p) element with n point materials: a Vector of the element's
// scalars (its tag first, filled by the caller), an ID of 2n + m (the materials' class tags, their
// database tags, the m node tags), then each material in point order. The messages name the
// element by its class-type name.

// Sends the three records; a material without a database tag first takes one from the channel.
// Failures write "WARNING <name>::sendSelf() - <tag> failed to send Vector\n", "... ID\n" or
// "... its Material\n" (also for an element without materials) and return the negative sum.
int sendPorousElementRecords(Element &element, NDMaterial *const *materials, int n, Vector &data, ID &idData,
                             const ID &nodeTags, int commitTag, Channel &theChannel);

// Receives the Vector (the element takes its tag from entry 0; the caller reads the rest after a
// successful return), the node tags and the materials: an element without a material array gets
// one; a material missing or of another class is made anew by the broker. When the broker cannot
// make one, the element is left without materials (the message of recvPointMaterials, -1). A
// material of another order than the element's (6 for the bricks, 3 for the quadrilaterals) is
// refused (-1), as is a tag that is no int.
int recvPorousElementRecords(Element &element, NDMaterial **&materials, int n, int order, Vector &data, ID &idData,
                             ID &nodeTags, int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker);

// The Vector of the u-p bricks (13 entries): tag, fluid density, body force (3), the Rayleigh
// factors alphaM, betaK, betaK0, betaKc, fluid bulk modulus, permeabilities (3).
void writeBrickScalars(Vector &data, int tag, double fluidDensity, const double bodyForce[3], const double rayleigh[4],
                       double fluidBulk, const double perm[3]);
// Whether the brick scalars of a record are those the command takes (a fluid density and
// permeabilities not negative, a positive bulk modulus, finite body forces); the first refused is named.
bool brickScalarsAcceptable(const Vector &data, const char *className, int tag);
// The same entries back, but for the tag and the Rayleigh factors (entries 5 to 8), which the
// element takes itself.
void readBrickScalars(const Vector &data, double &fluidDensity, double bodyForce[3], double &fluidBulk, double perm[3]);

#endif
