#ifndef PointMaterialRecords_h
#define PointMaterialRecords_h

class Channel;
class FEM_ObjectBroker;
class ID;
class NDMaterial;
class SectionForceDeformation;

// The material part of a continuum or shell element's record: one material (or shell section) per
// integration point. The element's ID carries the class tag of point k at classAt + k and its
// database tag at dbAt + k; the materials then send themselves in point order, after the element's
// own records.

// A material without a database tag first takes one from the channel (when the channel has one
// to give); then the class and database tags go into id.
void fillPointMaterialTags(Channel &theChannel, NDMaterial *const *materials, int n, ID &id, int classAt, int dbAt);
void fillPointMaterialTags(Channel &theChannel, SectionForceDeformation *const *sections, int n, ID &id, int classAt,
                           int dbAt);

// Each material sends itself; the results are added to res, and the first negative sum ends the
// sends with "WARNING <className>::sendSelf() - <tag> failed to send its Material\n".
int sendPointMaterials(NDMaterial *const *materials, int n, int commitTag, Channel &theChannel, int res,
                       const char *className, int tag);
int sendPointMaterials(SectionForceDeformation *const *sections, int n, int commitTag, Channel &theChannel, int res,
                       const char *className, int tag);

// Receives the materials named by id into the array of n (null entries for an element from the
// empty constructor): a missing material, or one whose class tag differs from the record's, is made
// anew by the broker; each takes its database tag and receives itself, the results added to res.
// A class the broker cannot make prints "<className>::recvSelf() - Broker could not create
// NDMaterial of class type <c>\n", deletes every material (the element is never left with a hole
// in its array) and gives -1; a negative sum after a material prints "<className>::recvSelf() -
// material <k>failed to recv itself\n" and is returned.
int recvPointMaterials(NDMaterial **materials, int n, const ID &id, int classAt, int dbAt, int commitTag,
                       Channel &theChannel, FEM_ObjectBroker &theBroker, int res, const char *className);
int recvPointMaterials(SectionForceDeformation **sections, int n, const ID &id, int classAt, int dbAt, int commitTag,
                       Channel &theChannel, FEM_ObjectBroker &theBroker, int res, const char *className);

// Whether every received material (section) has the order the element's constructor asks of
// its copies (6 for "ThreeDimensional", 3 in the plane, 4 for "AxiSymmetric2D", 8 for a plate
// section): a record naming a material of another kind is refused, with
// "<className>::recvSelf() - material <k> is of order <m>, not <order>\n".
bool pointMaterialsOfOrder(NDMaterial *const *materials, int n, int order, const char *className);
bool pointMaterialsOfOrder(SectionForceDeformation *const *sections, int n, int order, const char *className);

#endif
