/*
 * Default behaviour shared by damage models: the one-call commit and the response that exposes the
 * index.
 */
#include "material/damage/DamageModel.h"

#include <cstring>

#include "domain/Information.h"
#include "material/damage/DamageResponse.h"

Response *DamageModel::setResponse(const char **argv, int argc) {
    if (argc < 1)
        return nullptr;
    if (std::strcmp(argv[0], "damage") == 0 || std::strcmp(argv[0], "damageindex") == 0)
        return new DamageResponse(this, 1, 0.0);
    return nullptr;
}

// commitState runs even when setTrial failed, so whatever trial record is left gets committed; the
// setTrial error is still the one returned.
int DamageModel::commitTrial(const Vector &v) {
    const int r = setTrial(v);
    const int c = commitState();
    return r < 0 ? r : c;
}

int DamageModel::getResponse(int responseID, Information &info) {
    if (responseID == 1)
        return info.setDouble(getDamage());
    return -1;
}
