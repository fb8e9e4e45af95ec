#ifndef BeamSectionResponses_h
#define BeamSectionResponses_h

class Response;
class SectionForceDeformation;
class TVL_Stream;

// Section responses of the beam-column elements with integration points (displacement- and
// force-based, 2-D and 3-D).

// The response of one section, wrapped in <GaussPointOutput number=.. eta=..>.
Response *sectionPointResponse(SectionForceDeformation *section, int number, double eta, const char **argv,
                               int argc, TVL_Stream &output);

// The same response of every section (locations xi in [0, 1] over the length L, eta = xi L): the
// composite of those that answer, or nullptr when none does.
Response *allSectionsResponse(SectionForceDeformation *const *sections, int numSections, const double *xi,
                              double L, const char **argv, int argc, TVL_Stream &output);

// Index of the section nearest to the distance x from node I, compared in single precision on x / L.
int nearestSectionSingle(const double *xi, int numSections, double L, double x);

#endif
