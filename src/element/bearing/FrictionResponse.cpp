/*
 * Fetches a friction value by passing the stored id back to the model, which must therefore
 * outlive the handle.
 */
#include "element/bearing/FrictionResponse.h"

#include "element/bearing/FrictionModel.h"

FrictionResponse::FrictionResponse(FrictionModel *model, int id, double value)
    : Response(value), theModel(model), responseID(id) {}

int FrictionResponse::getResponse() { return theModel->getResponse(responseID, responseInfo); }

// Reports success without touching responseInfo.
int FrictionResponse::getResponseSensitivity(int) { return 0; }
