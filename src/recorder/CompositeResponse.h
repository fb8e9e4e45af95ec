#ifndef CompositeResponse_h
#define CompositeResponse_h

#include "recorder/Response.h"

// A list of handles whose values are concatenated, in the order of adding, into one ID (int and
// ID handles) or one Vector (double and Vector handles). Owns the handles it holds.
class CompositeResponse : public Response {
  public:
    CompositeResponse();
    ~CompositeResponse() override;

    // Takes the handle over; returns the new number of handles, 0 for null, -1 on a kind mismatch.
    int addResponse(Response *theResponse);
    int getResponse() override;
    int getNumResponses() const { return numResponses; }

  private:
    Response **theResponses;
    int numResponses;
};

#endif
