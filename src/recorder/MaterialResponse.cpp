/*
 * Routes fetches for one stored response id to the material, which receives the Information held
 * by the base class. The constructors differ only in the kind of value given to that base, and the
 * material's return codes are passed back unchanged.
 */
#include "recorder/MaterialResponse.h"

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/Material.h"

MaterialResponse::MaterialResponse(Material *mat, int id, double value)
    : Response(value), theMaterial(mat), responseID(id) {}

MaterialResponse::MaterialResponse(Material *mat, int id, const Vector &value)
    : Response(value), theMaterial(mat), responseID(id) {}

MaterialResponse::MaterialResponse(Material *mat, int id, const Matrix &value)
    : Response(value), theMaterial(mat), responseID(id) {}

int MaterialResponse::getResponse() { return theMaterial->getResponse(responseID, responseInfo); }

int MaterialResponse::getResponseSensitivity(int gradNumber) {
    return theMaterial->getResponseSensitivity(responseID, gradNumber, responseInfo);
}
