#ifndef ForceBeamEndResponses_h
#define ForceBeamEndResponses_h

#include <cmath>

class Element;
class Response;
class TVL_Stream;

// End responses of the force-based beam-columns (ForceBeamColumn and ElasticForceBeamColumn, 2-D and
// 3-D): global end forces (id 1), local end forces (2), basic forces (basicForceId, 7 unless the element
// gives 7 another meaning), chord deformations (3) and plastic deformations (4). Writes the response-type
// tags and returns the new response, or nullptr when `word` names none of these. ndm is 2 or 3.
Response *forceBeamEndResponse(Element *element, int ndm, const char *word, TVL_Stream &output,
                               int basicForceId = 7);

// Location L q1 / (q1 + q2) of the zero of the moment line (xi - 1) q1 + xi q2, or 0 where the
// line has none: end moments that cancel up to the round-off of forming them (a member bent
// uniformly) leave a sum of a few units in the last place, whose quotient is no location.
inline double inflectionPoint(double L, double q1, double q2) {
    const double sum = q1 + q2;
    const double scale = std::fabs(q1) + std::fabs(q2);
    if (std::fabs(sum) <= 2.220446049250313e-16 || std::fabs(sum) <= 64 * 2.220446049250313e-16 * scale)
        return 0.0;
    return L * q1 / sum;
}

#endif
