/*
 * Maps request words to numbered handles and answers those numbers with the current trial values.
 */
#include "element/bearing/FrictionModel.h"

#include <cstring>

#include "domain/Information.h"
#include "element/bearing/FrictionResponse.h"

Response *FrictionModel::setResponse(const char **argv, int argc) {
    // Tested first, so argv[0] is not read from an empty list.
    if (argc < 1)
        return nullptr;
    if (std::strcmp(argv[0], "velocity") == 0)
        return new FrictionResponse(this, 1, getVelocity());
    if (std::strcmp(argv[0], "normalForce") == 0)
        return new FrictionResponse(this, 2, getNormalForce());
    // The id must match the case in getResponse: this handle stores 3 and later calls back into
    // case 3. It also keeps this model's address, so the model must outlive it.
    if (std::strcmp(argv[0], "frictionForce") == 0)
        return new FrictionResponse(this, 3, getFrictionForce());
    if (std::strcmp(argv[0], "frictionCoeff") == 0)
        return new FrictionResponse(this, 4, getFrictionCoeff());
    return nullptr;
}

int FrictionModel::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1:
        info.setDouble(getVelocity());
        return 0;
    case 2:
        info.setDouble(getNormalForce());
        return 0;
    case 3:
        info.setDouble(getFrictionForce());
        return 0;
    case 4:
        info.setDouble(getFrictionCoeff());
        return 0;
    default:
        // info is left unchanged for an unknown id.
        return -1;
    }
}
