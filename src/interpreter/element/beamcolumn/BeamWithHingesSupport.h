#ifndef BeamWithHingesSupport_h
#define BeamWithHingesSupport_h

#include <memory>

#include "element/beamintegration/BeamIntegration.h"

class CrdTransf;
class Domain;
class SectionForceDeformation;
class TclModelBuilder;

// Steps shared by the 2-D and 3-D beamWithHinges commands (they differ only in the elastic interior
// section and the element built).

// Finds the hinge sections and the transformation and checks the hinge lengths: not negative, and
// their extent (lenI + lenJ, four times that for the Radau rules) within the distance between the nodes
// when both exist. Writes the message and returns false on any failure.
bool findBeamWithHingesParts(TclModelBuilder *theBuilder, Domain *theDomain, const char *type, int tag, int ndI,
                             int ndJ, int secTagI, double lenI, int secTagJ, double lenJ, int transfTag,
                             SectionForceDeformation *&secI, SectionForceDeformation *&secJ,
                             CrdTransf *&theTransf);

// Most sections a beamWithHinges lays out: those of a six-point rule.
const int maxBeamWithHingesSections = 6;

// Picks the hinge integration for the command word (beamWithHinges1: midpoint, 2: two-point Radau,
// 3 or none: Radau, 4: endpoint) and lays the hinge (secI, secJ) and interior (secE) sections out in
// `sections`. Returns the number of sections, or 0 after the message for an unknown word.
int layOutBeamWithHinges(const char *type, double lenI, double lenJ, SectionForceDeformation *secI,
                         SectionForceDeformation *secE, SectionForceDeformation *secJ,
                         SectionForceDeformation *sections[maxBeamWithHingesSections],
                         std::unique_ptr<BeamIntegration> &rule);

#endif
