#ifndef DamageResponse_h
#define DamageResponse_h

#include "recorder/Response.h"

class DamageModel;

// Response handle on one value of a damage model: each fetch asks the model to refill the held
// Information for the stored response id. The model is not owned.
class DamageResponse : public Response {
  public:
    DamageResponse(DamageModel *theModel, int responseID, double value);
    DamageResponse(DamageModel *theModel, int responseID, const Vector &value);
    ~DamageResponse() override = default;

    int getResponse() override;
    int getResponseSensitivity(int gradNumber) override;

  private:
    DamageModel *theModel;
    int responseID;
};

#endif
