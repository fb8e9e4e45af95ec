#ifndef Material_h
#define Material_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

class Information;
class Response;
class TVL_Stream;

// Common base of every constitutive object: uniaxial and multi-dimensional materials, sections
// and plastic-hardening materials. It adds to a tagged, movable object the response operations
// that recorders use (a response is named once with setResponse, then fetched by its id).
class Material : public TaggedObject, public MovableObject {
  public:
    Material(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}
    ~Material() override = default;

    void Print(TVL_Stream &s, int flag = 0) override = 0;

    // Returns a new handle owned by the caller, or null when the words name no response.
    virtual Response *setResponse(const char **argv, int argc, TVL_Stream &output) { return nullptr; }
    virtual int getResponse(int responseID, Information &info) { return -1; }
    virtual int getResponseSensitivity(int responseID, int gradNumber, Information &info) { return -1; }
    virtual void update() {}
};

#endif
