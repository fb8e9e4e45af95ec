#ifndef BeamParameters_h
#define BeamParameters_h

#include "domain/Parameter.h"
#include "element/beamintegration/BeamIntegration.h"
#include "material/section/SectionForceDeformation.h"

// A parameter name no beam-column word claims goes to every section and to the integration rule; the
// result is the rule's id when it took the parameter, else the last section's that did, else -1;
// ruleTakesIt, when given, says whether the rule took it.
inline int setSectionsAndRuleParameter(SectionForceDeformation *const *sections, int numSections,
                                       BeamIntegration &rule, const char **argv, int argc, Parameter &param,
                                       bool *ruleTakesIt = nullptr) {
    int result = -1;
    for (int i = 0; i < numSections; i++) {
        const int r = sections[i]->setParameter(argv, argc, param);
        if (r != -1)
            result = r;
    }
    const int r = rule.setParameter(argv, argc, param);
    if (ruleTakesIt != nullptr)
        *ruleTakesIt = r != -1;
    return r != -1 ? r : result;
}

#endif
