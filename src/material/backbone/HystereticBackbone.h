#ifndef HystereticBackbone_h
#define HystereticBackbone_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

// A monotonic envelope curve: stress, tangent and energy at a strain, and its yield strain.
// A backbone holds only constant parameters; evaluating it changes nothing. The curves themselves
// and the hystereticBackbone command build on this interface.
class HystereticBackbone : public TaggedObject, public MovableObject {
  public:
    HystereticBackbone(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}
    ~HystereticBackbone() override = default;

    void Print(TVL_Stream &s, int flag = 0) override = 0;
    virtual double getStress(double strain) = 0;
    virtual double getTangent(double strain) = 0;
    virtual double getEnergy(double strain) = 0;
    virtual double getYieldStrain() = 0;
    // A new curve of the same class, tag and parameters, owned by the caller.
    virtual HystereticBackbone *getCopy() = 0;
    virtual int getParameterID(const char *name) { return -1; }
    virtual int getParameterValue(int id, double &value) { return -1; }
    virtual int parameterHook() { return -1; }
};

// The process-wide backbone registry (ordered by tag; it owns what it holds).
// True when stored; false when the tag is taken (the map's own message; the caller keeps it).
bool storeHystereticBackbone(HystereticBackbone &backbone);
// The stored backbone, or null after "HystereticBackbone *getHystereticBackbone(int tag) - none
// found with tag: ".
HystereticBackbone *getHystereticBackbone(int tag);
// The same without the message when there is none.
HystereticBackbone *findHystereticBackbone(int tag);
// Deletes every stored backbone.
void clearHystereticBackbones();

#endif
