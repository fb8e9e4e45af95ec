/*
 * Forwards each fetch to the damage model under the stored id, so the model must outlive this
 * handle.
 */
#include "material/damage/DamageResponse.h"

#include "material/damage/DamageModel.h"

DamageResponse::DamageResponse(DamageModel *model, int id, double value)
    : Response(value), theModel(model), responseID(id) {}

DamageResponse::DamageResponse(DamageModel *model, int id, const Vector &value)
    : Response(value), theModel(model), responseID(id) {}

int DamageResponse::getResponse() { return theModel->getResponse(responseID, responseInfo); }

// No sensitivity is computed; the call reports success and leaves the held value alone.
int DamageResponse::getResponseSensitivity(int) { return 0; }
