#ifndef FiberMaterialRecords_h
#define FiberMaterialRecords_h

#include <vector>

class Channel;
class FEM_ObjectBroker;
class ID;
class UniaxialMaterial;

// The material list in the record of a fiber section: an ID of (class tag, database tag) per
// fiber material, sent before the fiber geometry, and the materials' own records, sent after it.
// On receipt a material whose class differs from the recorded one is re-made through the broker.
// Messages begin with the section's class name; results are the channel's.
class FiberMaterialRecords {
  public:
    // Gives each material without a database tag one from the channel and sends the tag list
    // (held in work).
    static int sendTags(const char *className, const std::vector<UniaxialMaterial *> &materials, int dbTag,
                        int commitTag, Channel &theChannel, ID &work);
    static int sendMaterials(const char *className, const std::vector<UniaxialMaterial *> &materials, int commitTag,
                             Channel &theChannel);

    // Receives the tag list of numFibers materials into work.
    static int recvTags(const char *className, int numFibers, int dbTag, int commitTag, Channel &theChannel,
                        ID &work);
    // Re-makes the materials whose class differs from the tag list in work and receives each.
    static int recvMaterials(const char *className, std::vector<UniaxialMaterial *> &materials, const ID &work,
                             int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker);
};

#endif
