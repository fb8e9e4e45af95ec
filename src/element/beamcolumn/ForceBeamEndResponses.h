#ifndef ForceBeamEndResponses_h
#define ForceBeamEndResponses_h

class Element;
class Response;
class TVL_Stream;

// End responses of the force-based beam-columns (ForceBeamColumn and ElasticForceBeamColumn, 2-D and
// 3-D): global end forces (id 1), local end forces (2), basic forces (basicForceId, 7 unless the element
// gives 7 another meaning), chord deformations (3) and plastic deformations (4). Writes the response-type
// tags and returns the new response, or nullptr when `word` names none of these. ndm is 2 or 3.
Response *forceBeamEndResponse(Element *element, int ndm, const char *word, TVL_Stream &output,
                               int basicForceId = 7);

#endif
