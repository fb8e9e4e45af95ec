#ifndef UniaxialRecords_h
#define UniaxialRecords_h

class Channel;
class FEM_ObjectBroker;
class ID;
class UniaxialMaterial;

// The uniaxial-material part of an element's record. The element's ID carries the class tag of
// material k at classAt + k and its database tag at dbAt + k; each material then sends itself
// under its own database tag, so that the materials of many elements never share a record in a
// file store.

// A database tag for a part of a record (or a material) that has none yet: taken from the channel
// when the channel hands tags out (a file store does; a stream channel gives 0 and needs none).
void takeDbTag(Channel &theChannel, int &dbTag);

// A material without a database tag first takes one from the channel; then its class and
// database tags go into id.
void fillUniaxialTags(Channel &theChannel, UniaxialMaterial *const *materials, int n, ID &id, int classAt, int dbAt);

// Each material sends itself. The first failure writes "<className>::sendSelf() - element <tag>
// failed to send uniaxial material <k>\n" and returns the channel's code.
int sendUniaxials(UniaxialMaterial *const *materials, int n, int commitTag, Channel &theChannel,
                  const char *className, int tag);

// Makes n new materials of the class tags in id (from the broker) into made[0..n-1], gives each its
// database tag and receives it. A class the broker cannot make writes "<className>::recvSelf() - "
// followed by blankMessage; a material that fails to receive writes "<className>::recvSelf() -
// element <tag> failed to receive uniaxial material <k>\n". On either failure every material made
// is deleted and made[] is left null, so the caller's element is untouched; the result is then
// blankCode or the material's code.
int recvUniaxials(UniaxialMaterial **made, int n, const ID &id, int classAt, int dbAt, int commitTag,
                  Channel &theChannel, FEM_ObjectBroker &theBroker, const char *className, int tag,
                  const char *blankMessage, int blankCode);

#endif
