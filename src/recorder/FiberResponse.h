#ifndef FiberResponse_h
#define FiberResponse_h

#include "recorder/Response.h"

class Fiber;
class Vector;

// Response handle on a fiber: each fetch asks the fiber to refill the held Information.
class FiberResponse : public Response {
  public:
    FiberResponse(Fiber *theFiber, int responseID, const Vector &value);
    ~FiberResponse() override = default;

    int getResponse() override;

  private:
    Fiber *theFiber;  // not owned
    int responseID;
};

#endif
