/*
 * Turns a request word into a recorder response by testing it against groups of synonyms in turn.
 * The first group that matches writes one response-type tag per component and returns a
 * heap-allocated ElementResponse carrying the element, an id and a vector of that many components.
 * Nothing is computed or kept here.
 */
#include "element/beamcolumn/ForceBeamEndResponses.h"

#include <cstring>
#include <initializer_list>

#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "recorder/ElementResponse.h"

Response *forceBeamEndResponse(Element *element, int ndm, const char *word, TVL_Stream &output, int basicForceId) {
    // Exact, case-sensitive comparison, so word must be a non-null terminated string.
    auto is = [&](const char *w) { return strcmp(word, w) == 0; };
    // Tags go out in list order, one per component, so each list must be as long as the Vector
    // built after it: 12 or 6 for end forces, 6 or 3 for basic quantities.
    auto types = [&](std::initializer_list<const char *> names) {
        for (const char *name : names)
            output.tag("ResponseType", name);
    };
    // Every ndm other than 3 takes the plane branch.
    const bool threeD = ndm == 3;
    if (is("forces") || is("force") || is("globalForce") || is("globalForces")) {
        if (threeD)
            types({"Px_1", "Py_1", "Pz_1", "Mx_1", "My_1", "Mz_1", "Px_2", "Py_2", "Pz_2", "Mx_2", "My_2", "Mz_2"});
        else
            types({"Px_1", "Py_1", "Mz_1", "Px_2", "Py_2", "Mz_2"});
        return new ElementResponse(element, 1, Vector(threeD ? 12 : 6));
    }
    if (is("localForce") || is("localForces")) {
        if (threeD)
            types({"N_ 1", "Vy_1", "Vz_1", "T_1", "My_1", "Tz_1", "N_2", "Py_2", "Pz_2", "T_2", "My_2", "Mz_2"});
        else
            types({"N_1", "V_1", "M_1", "N_2", "V_2", "M_2"});
        return new ElementResponse(element, 2, Vector(threeD ? 12 : 6));
    }
    if (is("basicForce") || is("basicForces")) {
        if (threeD)
            types({"N", "Mz_1", "Mz_2", "My_1", "My_2", "T"});
        else
            types({"N", "M_1", "M_2"});
        return new ElementResponse(element, basicForceId, Vector(threeD ? 6 : 3));
    }
    // Same component order as the basic forces, so entry k is the deformation conjugate to basic
    // force k: eps with N, thetaX with T.
    if (is("chordRotation") || is("chordDeformation") || is("basicDeformation")) {
        if (threeD)
            types({"eps", "thetaZ_1", "thetaZ_2", "thetaY_1", "thetaY_2", "thetaX"});
        else
            types({"eps", "theta_1", "theta_2"});
        return new ElementResponse(element, 3, Vector(threeD ? 6 : 3));
    }
    if (is("plasticRotation") || is("plasticDeformation")) {
        if (threeD)
            types({"epsP", "thetaZP_1", "thetaZP_2", "thetaYP_1", "thetaYP_2", "thetaXP"});
        else
            types({"epsP", "thetaP_1", "thetaP_2"});
        return new ElementResponse(element, 4, Vector(threeD ? 6 : 3));
    }
    // No tag has been written at this point, so the caller can go on to test its own words with
    // the output unchanged.
    return nullptr;
}
