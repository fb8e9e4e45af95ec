#ifndef FrictionResponse_h
#define FrictionResponse_h

#include "recorder/Response.h"

class FrictionModel;

// Response handle on one value of a friction model: each fetch asks the model to refill the held
// Information for the stored id. The model is not owned.
class FrictionResponse : public Response {
  public:
    FrictionResponse(FrictionModel *theModel, int responseID, double value);
    ~FrictionResponse() override = default;

    int getResponse() override;
    int getResponseSensitivity(int gradNumber) override;

  private:
    FrictionModel *theModel;
    int responseID;
};

#endif
